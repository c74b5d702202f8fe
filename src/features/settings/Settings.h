#pragma once

// What the rest of the game may name of the settings; the other headers of this folder are their own.

/// Opens the settings: the switches for music, sounds and other players, and the ways out of the game.
void showSystemSettingUI();
