#pragma once

// What the rest of the game may name of the cross-server war; the other headers of this folder are its own.

#include "features/crosswar/CrossServiceWarMgr.h"

/// Opens the war's screen, on the tab that the week's windows give; nothing happens while no game exists.
void showCrossServiceWarUI();
