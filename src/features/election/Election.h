#pragma once

// What the rest of the game may name of the election; the other headers of this folder are the election's own. The
// manager (ElectionMgr::mCurrent) answers the server and drives both election screens itself.

#include "features/election/ElectionMgr.h"

/// Opens the boards of the voters and the candidates at the given page, unless they are open already.
void showElectionRankUI(int index);

/// Opens the election's hall, once the server has sent its common data.
void showElectionUI();
