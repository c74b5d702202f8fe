#pragma once

// What the rest of the game may name of the social panel and the chat: the friends (the main character's
// FriendsMgr), the chat's lines (ChatDataMgr::mCurrent), to which other features add theirs, and the chat screen. The
// other headers of this folder are its own.

#include "features/social/ChatDataMgr.h"
#include "features/social/FriendsMgr.h"

/// Opens the chat screen on its channels.
void showChartingDialog();
