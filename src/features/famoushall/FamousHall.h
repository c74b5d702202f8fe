#pragma once

// What the rest of the game may name of the hall of fame; the other headers of this folder are its own. The manager
// (FamousDungeMgr::mCurrent) asks for the hall's data, whose answer opens the screen, and declares the events that tell
// the daily schedule when to stand aside.

#include "features/famoushall/FamousDungeMgr.h"

/// Opens the hall's screen on the waves that the manager holds, or fills it again when it is open already.
void showFamousHallUI(int wave);
