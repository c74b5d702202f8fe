#pragma once

// What the rest of the game may name of the friend copies and dungeons; the other headers of this folder are their
// own. Their managers are the main character's (MainRole::mTeamCopyMgr, mTeamDungeonMgr, mPetDungeonMgr,
// mDungeonMgr), which the sweeps, the team-up panel and the helper ask.

#include "features/friendcopy/FriendCopyMgrs.h"
