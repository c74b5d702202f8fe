#pragma once

// What the rest of the game may name of the zodiac copy and its store; the other headers of this folder are their
// own. The team rooms reach the copy through the entry that its declaration fills (ZodiacRooms).

/// Opens the zodiac copy's lobby, unless it is open already.
void showZodiacCopyUI();

/// Opens the zodiac store, unless it is open already.
void showZodiacStoreUI();
