/*
 * Writes a number of seconds as a clock text for countdowns.
 */
#include "features/guild/GuildShop.h"

#include <algorithm>

#include "common/Format.h"

namespace {

std::string twoDigits(int value) { return value > 9 ? Utils::makeStr("%d", value) : Utils::makeStr("0%d", value); }

}  // namespace

std::string GuildShop::getRemainingTimes(int seconds) {
  // 3725 gives 01:02:05, 360000 gives 100:00:00, and -5 gives 00:00:00.
  const int s = std::max(seconds, 0);
  return Utils::makeStr("%s:%s:%s", twoDigits(s / 3600), twoDigits(s % 3600 / 60), twoDigits(s % 60));
}
