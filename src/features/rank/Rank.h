#pragma once

// What the rest of the game may name of the rankings; the other headers of this folder are the rankings' own. The
// manager (RankMgr::mCurrent) holds the boards, which the alliance, the cross-server war, the dragon trial and the
// election read.

#include "features/rank/RankMgr.h"

/// Opens the menu of the rankings.
void showRankEntry();

/// Opens the boards of this server.
void showRankUI();

/// Opens the boards across the servers.
void showRankUICrossSever();
