#pragma once

#include <string>

/// The guild shop's helper that every guild screen and the battle HUD write their countdowns with.
class GuildShop {
 public:
  /// "hh:mm:ss", each part of two digits or more; the hours are not capped, and a negative count is 0.
  static std::string getRemainingTimes(int seconds);
};
