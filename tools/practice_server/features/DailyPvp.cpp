// The daily PvP copy: the Brawl Pit, a synchronised scene that the player enters in the activity's hours from the
// daily task screen. Its common and special monsters count as the day's kills, up to the kill table's most of each
// kind; a summon costs diamonds by the table's price list and wakes the row's count of special monsters ahead of the
// summoner, as the rules on the daily task screen say, which are fought and counted as the pit's own and pay the
// summoner the row's award as they fall. A summon is refused while the pit has no room for them within the row's most
// monsters at a time. A summon made outside the pit wakes its monsters when the summoner next enters. The day's kills
// earn the award of the kill table, once a day. The pit's own monsters come back after their kind's refresh time, up to
// the row's most at a time. What lasts is kept in character.saved["dailypvp"].

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "common/Clock.h"
#include "common/StringTokenizer.h"
#include "config/event/ActivityCfg.h"
#include "config/pvp/DailyPvpCfg.h"
#include "config/shop/VipCfg.h"
#include "config/world/SceneCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/PracticeServer.h"
#include "practice_server/features/Bag.h"
#include "practice_server/features/Days.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Mail.h"
#include "practice_server/features/Sync.h"
#include "protocol/ErrorCode.h"
#include "protocol/messages/DailyPvp.h"

namespace practice {
namespace {

enum Error {
  kLevelTooLow = 618,
  kNotOpen = 620,
  kCoolingDown = 622,
  kTooFewDiamonds = 625,
  kNoSummonsLeft = 626,
  kNoAward = 628,
  kTooManyMonsters = 630,
};

constexpr int kActivities[] = {62, 63};
constexpr int kEntryCooling = 30;
constexpr float kWakingDistance = 200;  // ahead of the summoner

Json::Value& savedOf(Character& character) {
  Json::Value& saved = character.saved["dailypvp"];
  if (saved["day"].asInt() != today()) {
    saved["day"] = today();
    saved["common"] = 0;
    saved["special"] = 0;
    saved["taken"] = 0;
    saved["summons"] = 0;
  }
  return saved;
}

/// "hh:mm" as minutes of the day; -1 for another text.
int minutesOf(const std::string& text) {
  int hour = 0;
  int minute = 0;
  return std::sscanf(text.c_str(), "%d:%d", &hour, &minute) == 2 ? hour * 60 + minute : -1;
}

/// Whether one of the activity's windows, "12:00-14:00;19:00-21:00", holds the server's clock.
bool isOpen() {
  const std::time_t now = Clock::now();
  std::tm local{};
  localtime_r(&now, &local);
  const int minute = local.tm_hour * 60 + local.tm_min;
  for (const int activity : kActivities) {
    const ActivityCfgDef* row = ActivityCfg::getSynPvpData(activity);
    if (!row) continue;
    for (const std::string& window : StringTokenizer(row->time_info, ";")) {
      const std::size_t dash = window.find('-');
      if (dash == std::string::npos) continue;
      const int begin = minutesOf(window.substr(0, dash));
      const int end = minutesOf(window.substr(dash + 1));
      if (begin >= 0 && begin <= minute && minute < end) return true;
    }
  }
  return false;
}

int coolingLeft(Character& character) {
  return std::max(0, savedOf(character)["coolUntil"].asInt() - static_cast<int>(Clock::now()));
}

/// A monster of the pit's own that fell, and when one of its kind comes back in its place.
struct Comeback {
  int monsterId = 0;
  std::int64_t at = 0;  // by the monotonic clock, in milliseconds
};

/// The pit's scene that the player entered last; 0 once he is out of it.
struct InPit {
  int instance = 0;
  std::vector<Comeback> comebacks;  // in the order they fell
};

/// Whether the player fights in the pit now: he stands in the scene it gave him, not in a fight that he went to after.
bool inThePit(Session& session) {
  const int pit = session.state<InPit>().instance;
  return pit != 0 && pit == syncInstanceOf(session);
}

void sendRoleInfo(Session& session, const req_dailyPvp_role_infor&) {
  Character& character = session.character();
  const Json::Value& saved = savedOf(character);
  ack_dailyPvp_role_infor answer;
  answer.commonKills = saved["common"].asInt();
  answer.specialKills = saved["special"].asInt();
  answer.awardTaken = saved["taken"].asInt();
  answer.running = isOpen() ? 1 : 0;
  answer.fifthValue = coolingLeft(character);
  answer.summonsToday = saved["summons"].asInt();
  session.send(answer);
}

void sendRoomCount(Session& session, const req_dailyPvp_room_roleCount&) {
  ack_dailyPvp_room_roleCount answer;
  // The player counts in the room while it fights there, not once it is back in town.
  answer.roleCount = inThePit(session) ? 1 : 0;
  session.send(answer);
}

void enter(Session& session, const req_enter_dailyPvp_copy&) {
  Character& character = session.character();
  const DailyPvpCfgDef* row = DailyPvpCfgMgr::getDailyPvpCfg(character.level);
  ack_enter_dailyPvp_copy answer;
  if (!row || row->copyids.empty()) {
    answer.errorCode = kLevelTooLow;
  } else if (!isOpen()) {
    answer.errorCode = kNotOpen;
  } else if (coolingLeft(character) > 0) {
    answer.errorCode = kCoolingDown;
  }
  session.send(answer);
  if (answer.errorCode != 0) return;
  Json::Value& saved = savedOf(character);
  // Each entry starts the wait before the next one.
  saved["coolUntil"] = static_cast<int>(Clock::now()) + kEntryCooling;
  const int pit = startSyncScene(session.server(), {&session}, row->copyids.front());
  letSyncMonstersHunt(session.server(), pit);
  session.state<InPit>() = {.instance = pit};
  // The player asks what the pit holds once it has loaded: those woken now are among them.
  if (wakeSyncMonsters(session, row->specialMonsterID, saved["asleep"].asInt(), kWakingDistance, false) > 0) {
    saved["asleep"] = 0;
  }
}

void sendScore(Session& session) {
  const Json::Value& saved = savedOf(session.character());
  notify_role_dailyPvp_score notice;
  notice.commonKills = saved["common"].asInt();
  notice.specialKills = saved["special"].asInt();
  session.send(notice);
}

/// A common or a special monster of the player's row that falls counts as a kill of its kind; one that a summon woke
/// pays its summoner the row's award too.
void monsterFelled(PracticeServer&, const std::vector<Session*>& players, int sceneId, int monsterId, int wokenBy) {
  const SceneCfgDef* scene = SceneCfg::getCfg(sceneId);
  if (!scene || scene->getSceneType() != SceneType::DailyPvp) return;
  for (Session* player : players) {
    Character& character = player->character();
    const DailyPvpCfgDef* row = DailyPvpCfgMgr::getDailyPvpCfg(character.level);
    if (!row || (monsterId != row->commonMonsterID && monsterId != row->specialMonsterID)) continue;
    Json::Value& saved = savedOf(character);
    if (monsterId == row->commonMonsterID) {
      saved["common"] = DailyPvpCfgMgr::countedCommonKills(saved["common"].asInt() + 1);
    } else {
      saved["special"] = DailyPvpCfgMgr::countedSpecialKills(saved["special"].asInt() + 1);
    }
    notify_sync_dailyPvp_kill_monster kill;
    kill.killerId = character.id;
    kill.monsterId = monsterId;
    player->send(kill);
    sendScore(*player);
    if (wokenBy == 0 && inThePit(*player)) {
      const int refresh = monsterId == row->commonMonsterID ? row->commonRefreshTime : row->SpecialRefreshTime;
      player->state<InPit>().comebacks.push_back(
          {monsterId, Clock::monotonicMillis() + std::max(0, refresh) * std::int64_t{1000}});
    }
    if (wokenBy != character.id) continue;
    giveOrMail(
        *player, rewardTextOf(row->summonAward),
        {.sender = "The Quartermaster",
         .title = "Your spoils",
         .body = "Your bag had no room for the award of the monster that you woke, so we sent it on to you here."});
  }
}

/// Whether the pit has room for a summon's monsters within the row's most at a time, of the special kind and of all:
/// the pit that the player stands in, or else the one he enters next, with its own and those already waiting.
bool hasRoomFor(Session& session, const DailyPvpCfgDef& row) {
  int special = 0;
  int all = 0;
  if (inThePit(session)) {
    special = syncMonsterCount(session, row.specialMonsterID);
    all = syncMonsterCount(session);
  } else {
    const int asleep = savedOf(session.character())["asleep"].asInt();
    special = syncSpawnCount(row.specialMonsterID) + asleep;
    all = syncSpawnCount() + asleep;
  }
  // A row without a most sets none.
  const auto fits = [&](int standing, int most) { return most <= 0 || standing + row.summonMonsterCount <= most; };
  return fits(special, row.maxSpecialCount) && fits(all, row.maxMonsterCount);
}

void summon(Session& session, const req_summon_dailyPvp_monster&) {
  Character& character = session.character();
  Json::Value& saved = savedOf(character);
  const DailyPvpCfgDef* row = DailyPvpCfgMgr::getDailyPvpCfg(character.level);
  const VipPrivilegeCfgDef* vip = VipPrivilegeCfg::getCfg(character.saved["vip"]["level"].asInt());
  const int made = saved["summons"].asInt();
  ack_summon_dailyPvp_monster answer;
  const int price = row ? DailyPvpCfgMgr::getSummonCost(row->index, made + 1) : 0;
  if (!row) {
    answer.errorCode = kLevelTooLow;
  } else if (!vip || made >= vip->dailyPvpSummonTimes) {
    answer.errorCode = kNoSummonsLeft;
  } else if (character.rmb < price) {
    answer.errorCode = kTooFewDiamonds;
  } else if (!hasRoomFor(session, *row)) {
    answer.errorCode = kTooManyMonsters;
  } else {
    giveRmb(session, -price);
    saved["summons"] = made + 1;
  }
  answer.summonsToday = saved["summons"].asInt();
  session.send(answer);
  if (answer.errorCode != 0) return;
  // In the pit the monsters wake at once, and the pit is told who woke them; elsewhere they wait for the summoner.
  if (!inThePit(session)) {
    saved["asleep"] = saved["asleep"].asInt() + row->summonMonsterCount;
    return;
  }
  notify_role_summon_monster notice;
  notice.name = character.name;
  notice.monsterId = row->specialMonsterID;
  notice.count = wakeSyncMonsters(session, row->specialMonsterID, row->summonMonsterCount, kWakingDistance);
  session.send(notice);
}

void claim(Session& session, const req_get_dailyPvp_award&) {
  Character& character = session.character();
  Json::Value& saved = savedOf(character);
  const int common = saved["common"].asInt();
  const int special = saved["special"].asInt();
  std::vector<ItemGroup> items = DailyPvpCfgMgr::getCommonAllAwardByCount(common);
  for (const ItemGroup& item : DailyPvpCfgMgr::getSpecailAllAwardByCount(special)) items.push_back(item);
  ack_get_dailyPvp_award answer;
  if (saved["taken"].asInt() != 0 || (common == 0 && special == 0)) {
    answer.errorCode = kNoAward;
  } else if (!giveItems(session, items)) {
    answer.errorCode = ErrorCode::BagFull;
  } else {
    saved["taken"] = 1;
  }
  session.send(answer);
}

/// The pit's fight lasts the row's fighting time from the count-down's end, as the player's timer counts it; then the
/// player is told the result and sent back to town.
void endTheFightInTime(Session& session) {
  if (!inThePit(session)) return;
  const std::int64_t begunAt = syncSceneBegunAt(session);
  const DailyPvpCfgDef* row = DailyPvpCfgMgr::getDailyPvpCfg(session.character().level);
  if (begunAt == 0 || !row) return;
  if (Clock::monotonicMillis() < begunAt + static_cast<std::int64_t>(row->maxFightingTime * 1000)) return;
  session.state<InPit>() = {};
  const Json::Value& saved = savedOf(session.character());
  notify_dailyPvp_activity_result result;
  result.commonKills = saved["common"].asInt();
  result.specialKills = saved["special"].asInt();
  session.send(result);
  sendOutOfSyncScene(session);
}

/// The pit's own monsters come back: one of a kind for each that fell, its row's refresh time after it fell, once the
/// pit has room for it within the row's most of that kind and of all at a time. Those that a summon woke do not.
void bringThePitsMonstersBack(Session& session) {
  if (!inThePit(session)) return;
  const DailyPvpCfgDef* row = DailyPvpCfgMgr::getDailyPvpCfg(session.character().level);
  if (!row) return;
  const std::int64_t now = Clock::monotonicMillis();
  std::erase_if(session.state<InPit>().comebacks, [&](const Comeback& comeback) {
    if (now < comeback.at) return false;
    const int most = comeback.monsterId == row->commonMonsterID ? row->maxCommonCount : row->maxSpecialCount;
    const auto hasRoom = [](int standing, int atMost) { return atMost <= 0 || standing < atMost; };
    if (!hasRoom(syncMonsterCount(session, comeback.monsterId), most) ||
        !hasRoom(syncMonsterCount(session), row->maxMonsterCount)) {
      return false;
    }
    // One that the server places nowhere cannot come back: it is given up.
    placeSyncMonster(session, comeback.monsterId);
    return true;
  });
}

void changeRoom(Session& session, const req_change_dailyPvpCopy&) {
  ack_change_dailyPvpCopy answer;
  const DailyPvpCfgDef* row = DailyPvpCfgMgr::getDailyPvpCfg(session.character().level);
  answer.secondsLeft = row ? static_cast<int>(row->maxFightingTime) : 0;
  session.send(answer);
}

const Feature feature([](Routes& routes) {
  whenSyncMonsterFelled(monsterFelled);
  routes.on(sendRoleInfo);
  routes.on(sendRoomCount);
  routes.on(enter);
  routes.on(summon);
  routes.on(claim);
  routes.on(changeRoom);
  routes.onLeave.push_back([](Session& session) { session.state<InPit>() = {}; });
  routes.onTick.push_back(bringThePitsMonstersBack);
  routes.onTick.push_back(endTheFightInTime);
});

}  // namespace
}  // namespace practice
