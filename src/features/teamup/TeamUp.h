#pragma once

// What the rest of the game may name of the panel that takes friends or guild members along; the other headers of
// this folder are its own.

#include <string>

#include "config/world/SceneType.h"

/// One role that may be taken along, blessed or worshipped; the test tool lists its partners by it too.
struct teamInfor {
  int roleId = 0;
  std::string name;
  int templateId = 0;
  int level = 0;
  bool fought = false;     ///< went into this kind of copy with the player today, and cannot be chosen
  bool blessable = false;  ///< guild bless only: the member is online
  int intimacy = 0;
  int battleForce = 0;
};

/// Opens the panel for a kind (the scene type of the copy, or of the screen that opens it), unless it is open already.
void showTeamWithFriendsUI(SceneType kind);

/// Opens the panel for a kind as showTeamWithFriendsUI does, and shows the friends' list on the panel that is open.
void showTeamWithFriendsList(SceneType kind);
