#pragma once

#include <optional>
#include <string>

namespace practice {

/// What another feature may know of one of the social bots.
struct BotPlayer {
  int id = 0;
  std::string name;
  int templateId = 1;
  int level = 1;
  bool online = false;
  bool robot = false;  ///< a robot friend, which takes part in nothing
};

std::optional<BotPlayer> botPlayer(int id);

/// The bot that asks newcomers to be friends, and that challenges them to duels.
BotPlayer rivalBot();

class Session;

/// A run won beside the friend `friendId` brings the two closer: his intimacy with the character rises, up to the most
/// that the character's level allows, and the client is told. Nothing happens for one who is not a friend.
void befriendCloser(Session& session, int friendId);

}  // namespace practice
