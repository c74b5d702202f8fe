#pragma once

// What the rest of the game may name of the social panel and the chat: the friends (the main character's
// FriendsMgr), the chat's lines (ChatDataMgr::mCurrent), to which other features add theirs, and the chat screen. The
// other headers of this folder are its own.

#include "features/social/ChatDataMgr.h"
#include "features/social/FriendsMgr.h"

/// Told when the player asked the chat's actions or the social panel for a duel with another player, from a town.
/// - SynArenaMgr (the arenas' declaration): invites the player.
struct DuelAsked {
  int roleId = 0;
};

/// Told when the player asked the chat's actions or the social panel for another player's details.
/// - CheckPlayerMgr (the inspection's declaration): asks the server for the player.
struct PlayerDetailsAsked {
  int roleId = 0;
};

/// Asks for the details of the player whom the social panel shows, if it is up (PlayerDetailsAsked).
void askSocialPanelPlayerDetails();

/// Opens the chat screen on its channels.
void showChartingDialog();
