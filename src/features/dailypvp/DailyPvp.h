#pragma once

// What the rest of the game may name of the daily PvP; the other headers of this folder are its own. The daily
// quests' screen shows the day's figures on a page of its own, which reads the manager (DailyPvpMgr::mCurrent) and
// hears DailyPvpFiguresChanged.

#include "features/dailypvp/DailyPvpMgr.h"
