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

}  // namespace practice
