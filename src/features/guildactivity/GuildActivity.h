#pragma once

// What the rest of the game may name of the guild's activities (the guild boss, the guild's shop, the training
// challenge and the treasure fight); the other headers of this folder are their own. The managers
// (ChallengeMgr::mCurrent, TreasureFightMgr::mCurrent, TreasureManorsMgr::mCurrent, TreasureScoreMgr::mCurrent) are
// asked by the guild's hall and the schedule for their counts and entries.

#include "features/guildactivity/ChallengeMgr.h"
#include "features/guildactivity/TreasureFightMgr.h"
#include "features/guildactivity/TreasureResultMgrs.h"

/// Opens the guild boss's hall.
void showGuildBossUI();

/// Opens the guild's shop.
void showGuildShop();

/// Opens the treasure fight's lobby.
void showTreasureFightUI();

/// Opens the manors of the treasure fight's days.
void showTreasureManorsUI();

/// Opens the last treasure fight's result.
void showTreasureScoreUI();
