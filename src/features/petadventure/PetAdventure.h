#pragma once

// What the rest of the game may name of the pet adventure; the other headers of this folder are its own.

/// Opens the adventure's screen, the way in of the trials and the quest path: its copies with the runs left, no pet
/// chosen yet, and the server's time asked, which decides the activity copies that are open.
void showPetAdventureUI();
