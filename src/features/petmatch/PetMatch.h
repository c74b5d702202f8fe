#pragma once

// What the rest of the game may name of the pet match; the other headers of this folder are its own.

/// Opens the match screen, if the activity's entry rule lets the player in, and asks the server for the bracket.
void showPetMatchUI();
