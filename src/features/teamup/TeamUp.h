#pragma once

// What the rest of the game may name of the panel that takes friends or guild members along; the other headers of
// this folder are its own.

#include "config/world/SceneType.h"

/// Opens the panel for a kind (the scene type of the copy, or of the screen that opens it), unless it is open already.
void showTeamWithFriendsUI(SceneType kind);

/// Opens the panel for a kind as showTeamWithFriendsUI does, and shows the friends' list on the panel that is open.
void showTeamWithFriendsList(SceneType kind);
