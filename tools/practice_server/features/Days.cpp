// What time brings back: energy, a little every period and a lot at fixed hours of the day, and the day's counts at
// midnight. The rates are those of the global table; how far energy comes back by itself is the VIP table's. The days
// are those of the server's clock, which its program may start at another hour or on another day.

#include "practice_server/features/Days.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "common/Clock.h"
#include "config/Cfgable.h"
#include "config/guild/GuildCfgMgr.h"
#include "config/role/HonorCfg.h"
#include "config/role/RoleCfg.h"
#include "config/shop/VipCfg.h"
#include "config/system/GlobalCfg.h"
#include "config/world/BattleFormulas.h"
#include "practice_server/Feature.h"
#include "practice_server/PracticeServer.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Guilds.h"
#include "protocol/messages/Property.h"

namespace practice {
namespace {

constexpr int kVipLevel = 0;  // the practice server grants no VIP levels
constexpr std::time_t kSecondsPerHour = std::time_t{60} * 60;
/// A character away for longer gets no more fixed hours than these days hold: it is full by then anyway.
constexpr int kMostDaysCaughtUp = 2;

/// Far enough for any reader's purpose, and near enough that the calendar's arithmetic stays in range.
constexpr int kMostDaysMoved = 100 * 366;

/// A whole number that is all of `text`, with an optional sign.
bool readWhole(std::string_view text, int& value) {
  if (text.starts_with('+') && !text.substr(1).starts_with('-')) text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

/// "h:mm" or "hh:mm", from 0:00 to 23:59.
bool readTimeOfDay(std::string_view text, int& hour, int& minute) {
  const auto digits = [](std::string_view part) {
    return std::ranges::all_of(part, [](char letter) { return letter >= '0' && letter <= '9'; });
  };
  const std::size_t colon = text.find(':');  // npos when there is none
  if (colon == 0 || colon > 2 || text.size() != colon + 3) return false;
  if (!digits(text.substr(0, colon)) || !digits(text.substr(colon + 1))) return false;
  return readWhole(text.substr(0, colon), hour) && readWhole(text.substr(colon + 1), minute) && hour < 24 &&
         minute < 60;
}

/// Neither table is in the client's loading sequence, so the server reads them once itself.
void loadRules() {
  static const bool loaded = [] {
    GlobalCfg::load(Cfgable::getFullFilePath("global.ini"));
    MassFatLimitCfg::load(Cfgable::getFullFilePath("massFatLimit.ini"));
    return true;
  }();
  (void)loaded;
}

/// Energy comes back by itself up to this, and the fixed hours bring it up to this plus the extra limit.
int recoveryLimitOf(const Character& character) {
  return MassFatLimitCfg::getFatLimitByViplvl(kVipLevel, maxEnergyOf(character));
}

/// The fixed hours of refresh that fall in (after, until], at most kMostDaysCaughtUp days of them.
int fixedHoursBetween(std::time_t after, std::time_t until) {
  int count = 0;
  for (int day = today(std::max(after, until - kMostDaysCaughtUp * kSecondsPerDay)); day <= today(until); ++day) {
    for (const int hour : GlobalCfg::mMassRefreshHours) {
      const std::time_t moment = midnightOf(day) + hour * kSecondsPerHour;
      if (moment > after && moment <= until) ++count;
    }
  }
  return count;
}

/// The energy that time brought, and the moments up to which it is counted, in `saved`.
int energyComingBack(const Character& character, Json::Value& saved, std::time_t now) {
  const int energy = character.energy;
  int gained = 0;
  if (GlobalCfg::mRefreshPeriod > 0) {
    const std::time_t periods = (now - saved["energyAt"].asInt64()) / GlobalCfg::mRefreshPeriod;
    saved["energyAt"] = saved["energyAt"].asInt64() + periods * GlobalCfg::mRefreshPeriod;
    const int limit = recoveryLimitOf(character);
    if (energy < limit) {
      gained = static_cast<int>(std::min<std::time_t>(periods * GlobalCfg::mRefreshPoint, limit - energy));
    }
  }

  const int hours = fixedHoursBetween(saved["fixedHoursAt"].asInt64(), now);
  saved["fixedHoursAt"] = static_cast<Json::Int64>(now);
  const int limit = recoveryLimitOf(character) + MassFatLimitCfg::getExtFatLimitByViplvl(kVipLevel, 0);
  for (int hour = 0; hour < hours && energy + gained < limit; ++hour) {
    gained += std::min(GlobalCfg::mMassRefreshPoint, limit - energy - gained);
  }
  return gained;
}

void startCounting(Character& character) {
  const auto now = static_cast<Json::Int64>(Clock::now());
  Json::Value& saved = character.saved["refresh"];
  saved["energyAt"] = now;
  saved["fixedHoursAt"] = now;
  saved["day"] = today();
}

/// Tells the client that the day's purchases start again; the other counts are each feature's.
void beginNewDay(Session& session) {
  session.send(ack_freshprop_byday{});
  for (const auto& hook : session.server().routes().onNewDay) hook(session);
}

const Feature kDays([](Routes& routes) {
  routes.onCreate.push_back(startCounting);
  routes.onEnter.push_back(catchUpWithTime);
  routes.onTick.push_back(catchUpWithTime);
});

}  // namespace

int maxEnergyOf(const Character& character) {
  const RoleCfgDef* level = RoleCfg::getCfg(RoleType2Job(character.roleType), character.level);
  int most = level ? level->getEnerge() : 0;
  // What the guild's god and a worn title lend, as the client adds them to the top that it shows. Every member holds
  // the first feats rank here.
  Json::Value guild = character.saved.get("guild", Json::Value());
  if (guild.isObject() && guild["id"].asInt() != 0) {
    if (const GuildGadDef* god = GuildCfgMgr::getGadDef(levelOf(guild), 1)) most += god->getAddMaxFat();
  }
  if (const int worn = character.saved.get("wornTitle", 0).asInt(); worn != 0) {
    if (const HonorDef* title = HonorCfgMgr::sTitleCfg.getCfg(worn)) most += title->getAddMaxFat();
  }
  return most;
}

int today(std::time_t now) {
  std::tm date{};
  localtime_r(&now, &date);
  date.tm_hour = 0;
  date.tm_min = 0;
  date.tm_sec = 0;
  return static_cast<int>(timegm(&date) / kSecondsPerDay);
}

int today() { return today(Clock::now()); }

std::time_t midnightOf(int day) {
  // The offset from UTC at that midnight, found from the offset near it; mktime would look at the zone's file each
  // time, and this is asked at every tick.
  const std::time_t utcMidnight = std::time_t{day} * kSecondsPerDay;
  std::time_t midnight = utcMidnight;
  for (int pass = 0; pass < 2; ++pass) {
    std::tm local{};
    localtime_r(&midnight, &local);
    midnight = utcMidnight - local.tm_gmtoff;
  }
  return midnight;
}

int secondsToMidnight() {
  const std::time_t now = Clock::now();
  return static_cast<int>(midnightOf(today(now) + 1) - now);
}

bool moveClock(const std::string& timeOfDay, const std::string& days) {
  int hour = 0;
  int minute = 0;
  int dayCount = 0;
  if (!timeOfDay.empty() && !readTimeOfDay(timeOfDay, hour, minute)) return false;
  if (!days.empty() && (!readWhole(days, dayCount) || std::abs(dayCount) > kMostDaysMoved)) return false;

  const std::time_t now = Clock::now();
  std::tm moment{};
  localtime_r(&now, &moment);
  moment.tm_mday += dayCount;
  if (!timeOfDay.empty()) {
    moment.tm_hour = hour;
    moment.tm_min = minute;
    moment.tm_sec = 0;
  }
  moment.tm_isdst = -1;  // the zone's own rule for that day, which may differ from today's
  Clock::shiftWallTime(std::chrono::seconds(std::mktime(&moment) - now));
  return true;
}

void catchUpWithTime(Session& session) {
  loadRules();
  Character& character = session.character();
  Json::Value& saved = character.saved["refresh"];
  // A character from before the refresh was kept starts counting now.
  if (!saved.isMember("energyAt")) startCounting(character);

  if (const int gained = energyComingBack(character, saved, Clock::now()); gained > 0) giveEnergy(session, gained);
  if (saved["day"].asInt() != today()) {
    saved["day"] = today();
    beginNewDay(session);
  }
}

}  // namespace practice
