#pragma once

// What the rest of the game may name of the trials; the other headers of this folder are their own.

/// Opens the trials screen, unless it is open already.
void showOrdinaryActivityUI();
