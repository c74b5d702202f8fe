#pragma once

// What the rest of the game may name of the wake boss; the other headers of this folder are the wake boss's own. The
// manager (WakeBossMgr::mCurrent) is asked for the boss's state by the bag's ticket and the town's notices.

#include "features/wakeboss/WakeBossMgr.h"

/// Opens the ranking of the fight, closing the chat.
void showWakeBossRankUI();

/// Opens the wake boss's hall.
void showWakeBossUI();
