#pragma once

// What the rest of the game may name of the social panel and the chat: the friends (the main character's
// FriendsMgr), the chat's lines (ChatDataMgr::mCurrent), to which other features add theirs, and the chat screen. The
// other headers of this folder are its own.

#include <optional>
#include <string>

#include "features/social/ChatDataMgr.h"
#include "features/social/FriendsMgr.h"

namespace engine {
class Node;
}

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

/// Whether `screen` is the chat screen.
bool isChatingDialog(const engine::Node* screen);

/// Closes the chat screen, if it is open.
void closeChatingDialog();

/// Shows on the chat screen, if it is open, the seconds `elapsed` of the wait before the world channel takes a line.
void showChatCountdown(int elapsed);

/// Forgets the line that the chat screen kept typed, as a new login or a change of settings does.
void forgetChatDraft();

/// Takes out of a line typed elsewhere what the chat would not send, as the chat screen does with its own.
void checkChatText(std::string& text);

/// To the tickers of both HUDs, where they exist.
void addChartContent(const charting& line);
/// To the town HUD's ticker alone.
void addTownChartContent(const charting& line);
/// Makes the HUDs' chat buttons pulse, or stop.
void setChatingImageIsShow(bool show);

/// The first of the friend requests that the social panel holds, while it is up and holds one.
std::optional<int> firstFriendRequest();

/// Takes the request of `roleId` off the social panel's list, and shows its tip for the next one.
void answeredFriendRequest(int roleId);

/// Lights the social panel's tip of friend requests, if the panel is up.
void showSocialFriendTips();

/// Puts out the social panel's tip of friend requests, if the panel is up.
void hideSocialFriendTips();
