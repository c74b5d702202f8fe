#pragma once

// What the rest of the game may name of the kings' war; the other headers of this folder are its own.

/// Opens the list of the wars, unless it is open already.
void showKingsWarsUI();

/// Opens the chooser of the war's levels: over the war list if that is open, else in place of the other screens.
void showKingsWarsChooseUI();
