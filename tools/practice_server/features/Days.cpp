// What time brings back: energy, a little every period and a lot at fixed hours of the day, and the day's counts at
// midnight. The rates are those of the global table; how far energy comes back by itself is the VIP table's.

#include "practice_server/features/Days.h"

#include <algorithm>
#include <ctime>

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
