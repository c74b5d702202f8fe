#pragma once

// What the rest of the game may name of the time-limited monster copy; the other headers of this folder are its own.
// The ticket activity enters the copy, and the pass screen shows the run's kills and score, through the manager
// (LimitTimerMgr::mCurrent).

#include "features/limittimer/LimitTimerMgr.h"

/// Opens the run's accounts, the award and the card draw, unless they are open already.
void showTicketsAcounts();
