/*
 * Keeps the hero's daily PvP figures, sends the requests for them and turns the server's messages
 * into stored values, tips and redraws. A message reaches a free handler at the end, which maps
 * error codes to tips or calls the manager if there is one. The manager stores the figures, then
 * redraws the battle HUD or publishes DailyPvpFiguresChanged for the page. Leaving the copy takes
 * two steps: mLeaveReason gathers why during the fight, leftTheCopy() turns it into a waiting tip,
 * and townEntered() shows that tip once.
 */
#include "features/dailypvp/DailyPvpMgr.h"

#include <algorithm>
#include <utility>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/pvp/DailyPvpCfg.h"
#include "config/world/MonsterCfg.h"
#include "core/GamePacketHandlers.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "core/sync/SyncFightingMgr.h"
#include "hooks/Events.h"
#include "hooks/RedDots.h"
#include "protocol/messages/DailyPvp.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/hud/battle/FightingUI.h"

namespace {

enum Text {
  kTextLevelTooLow = 20007,
  kTextBandTooLow = 10807,
  kTextNotOpen = 68544,
  kTextRoomFull = 68545,
  kTextCoolingDown = 68546,
  kTextEnteredToday = 68547,
  kTextKilled = 69952,  // the number that names it elsewhere says something else
  kTextSummoned = 68550,
  kTextWoken = 68552,
  kTextTooFewDiamonds = 68548,
  kTextNoSummonsLeft = 68549,
  kTextSummonVipTooLow = 10906,
  kTextTooManyMonsters = 68554,
  kTextAwardTaken = 20502,
  kTextNoAward = 69951,  // the number that names it elsewhere tells an arena's cool-down
  kTextAwardDiamonds = 68455,
  kTextActivityEnded = 40007,
  kTextLeftThePit = 68553,
  kTextFellInThePit = 77280,
};

// Error codes in the server's answers that have a tip of their own. kLevel serves both entering
// and summoning; a code that a handler does not list goes to tipIfError().
enum Error {
  kLevel = 618,
  kBand = 619,
  kClosed = 620,
  kFull = 621,
  kCooling = 622,
  kEntered = 623,
  kSummonDiamonds = 625,
  kSummonsSpent = 626,
  kSummonVip = 627,
  kAwardNone = 628,
  kAwardDiamonds = 629,
  kSummonCrowded = 630,
};

// Must stay the name under which the feature registers its red dot, or the refresh would miss it.
constexpr const char* kNewsDot = "dailyTask";

// The figures go in before the players' box is drawn, since that box shows the kills. Outside a
// battle there is no HUD and nothing happens.
void refreshBattleHud(const DailyPvpMgr& pvp) {
  if (FightingUI* hud = FightingUI::current()) {
    hud->setDailyPvpFigures({pvp.common_kill_count, pvp.special_kill_count, pvp.summon_times});
    hud->showDailyPvpSort();
  }
}

}  // namespace

// Requests

void DailyPvpMgr::reqDailyPvpRoleInfor() { Tcp::send(req_dailyPvp_role_infor{}); }

void DailyPvpMgr::reqDailyPvpRoomRoleCount() { Tcp::send(req_dailyPvp_room_roleCount{}); }

void DailyPvpMgr::reqEnterDailyPvpCopy() { Tcp::send(req_enter_dailyPvp_copy{}); }

void DailyPvpMgr::reqChangeDailyPvpCopy(int sceneId) {
  // No request goes out unless the lock is obtained. The handler of the answer releases it, so a
  // second portal touched meanwhile sends nothing.
  if (!Utils::lockTcpMsg(RequestLock::ChangeDailyPvpCopy)) return;
  req_change_dailyPvpCopy request;
  request.sceneId = sceneId;
  Tcp::send(request);
}

void DailyPvpMgr::reqGetDailyPvpAward() { Tcp::send(req_get_dailyPvp_award{}); }

void DailyPvpMgr::reqSummonDailyPvpMonster() { Tcp::send(req_summon_dailyPvp_monster{}); }

// Answers

void DailyPvpMgr::refreshPage() { events::publish(DailyPvpFiguresChanged{DailyPvpFiguresChanged::kPageUnlessShown}); }

void DailyPvpMgr::ackDailyPvpRoleInfor(int commonKills, int specialKills, int awardTaken, int running, int fifthValue,
                                       int summons) {
  common_kill_count = commonKills;
  special_kill_count = specialKills;
  award_taken = awardTaken;
  activity_open = running;
  cooling_seconds = fifthValue;
  summon_times = summons;
  // The state rises from 0 to 1 when the activity runs and the award is still to be taken: running
  // 1, taken 0, state 0 gives 1. The red dot's condition reads this state, so it must be set
  // before the refresh.
  if (activity_open == 1 && award_taken == 0 && mEffectState == 0) mEffectState = 1;
  if (mEffectState == 1) RedDots::refresh(kNewsDot);
  refreshPage();
}

void DailyPvpMgr::ackDailyPvpRoomRoleCount(int count) {
  mRoomRoleCount = count;
  events::publish(DailyPvpFiguresChanged{DailyPvpFiguresChanged::kRoomCount});
}

void DailyPvpMgr::ackEnterDailyPvpCopy() {
  if (!World::mMainRole) return;
  // Entering starts from the full fighting time in the row for the hero's level. Without a hero or
  // a row the earlier time stays.
  if (const DailyPvpCfgDef* row = DailyPvpCfgMgr::getDailyPvpCfg(World::mMainRole->getLvl())) {
    DailyPvpBattleTime = static_cast<int>(row->maxFightingTime);
  }
}

// A change of room goes on with the seconds the server says are left, not with the full time that
// an entry gives.
void DailyPvpMgr::ackChangeDailyPvpCopy(int secondsLeft) { DailyPvpBattleTime = secondsLeft; }

void DailyPvpMgr::ackSummonDailyPvpMonster(int summons) {
  summon_times = summons;
  // In battle the HUD's new figures are the whole answer; the tip and the event are for a summon
  // made outside it.
  if (FightingUI::current()) return refreshBattleHud(*this);
  successTip(kTextWoken);
  events::publish(DailyPvpFiguresChanged{DailyPvpFiguresChanged::kMonstersWoken});
}

void DailyPvpMgr::ackGetDailyPvpAward() {
  award_taken = 1;
  successTip(kTextAwardTaken);
  events::publish(DailyPvpFiguresChanged{DailyPvpFiguresChanged::kPage});
}

// What happens in the copy

void DailyPvpMgr::notifyRoleDailyPvpScore(int commonKills, int specialKills) {
  // The notice carries totals, not gains: a count of 4 followed by a notice of 5 becomes 5, not 9.
  common_kill_count = commonKills;
  special_kill_count = specialKills;
  refreshBattleHud(*this);
}

void DailyPvpMgr::notifySyncDailyPvpKillMonster(int killerId, int monsterId) {
  const MonsterCfgDef* monster = MonsterCfg::getCfg(monsterId);
  if (!FightingUI::current() || !monster) return;
  successTip(Utils::makeStr("%s%s%s", getRoleNameByServerInstID(killerId).c_str(), localText(kTextKilled).c_str(),
                            monster->name.c_str()));
}

void DailyPvpMgr::notifyDailyPvpRoleDead(const notify_dailyPvp_role_dead& notice) {
  // leftTheCopy() has no tip for this reason, and the event of the hero's fall replaces only
  // kStays, so a death told here is not told again in town.
  mLeaveReason = kDeathTold;
  // Built before the give-up below, because the names may come from the roles of the same sync
  // manager.
  const std::string text =
      Utils::makeStr("%s%s%s", getRoleNameByServerInstID(notice.killerId).c_str(), localText(kTextKilled).c_str(),
                     getRoleNameByServerInstID(notice.victimId).c_str());
  if (World::mMainRole && notice.victimId == World::mMainRole->getServerInstID() && World::mSyncFightingMgr) {
    World::mSyncFightingMgr->syncFightingGiveUp();
  }
  if (FightingUI::current()) {
    successTip(text);
    refreshBattleHud(*this);
  }
}

void DailyPvpMgr::notifyRoleSummonMonster(const std::string& name, int monsterId, int count) {
  const MonsterCfgDef* monster = MonsterCfg::getCfg(monsterId);
  // A summon that woke none is no news.
  if (!FightingUI::current() || !monster || count < 1) return;
  successTip(kTextSummoned, name, count, monster->name);
}

void DailyPvpMgr::notifyDailyPvpActivityResult(int commonKills, int specialKills) {
  // This reason replaces whichever was set before, so a hero who then leaves the copy reads in
  // town that the activity has ended.
  activity_open = 0;
  common_kill_count = commonKills;
  special_kill_count = specialKills;
  mLeaveReason = kActivityEnded;
}

void DailyPvpMgr::notifyDailyPvpDailyFresh() {
  // A new day clears the counts and the award flag; activity_open keeps its value until another
  // message changes it.
  common_kill_count = 0;
  special_kill_count = 0;
  award_taken = 0;
  summon_times = 0;
  refreshPage();
}

void DailyPvpMgr::leftTheCopy() {
  switch (mLeaveReason) {
    case kActivityEnded: mTipInTown = kTextActivityEnded; break;
    case kFell: mTipInTown = kTextFellInThePit; break;
    // Out of the pit neither at its end, nor by giving up, nor after a death or a fall: the server sent him out.
    case kStays: mTipInTown = kTextLeftThePit; break;
    // Giving up and a death already told end here and set no tip.
    default: break;
  }
  // Back to the starting value for the next visit; a reason left over would keep a later fall from
  // being recorded, as that is noted only over kStays.
  mLeaveReason = kStays;
  // A town that needs no loading screen is in already.
  if (!World::mIsSwitchingScene) townEntered();
}

void DailyPvpMgr::townEntered() {
  // Taking the tip also clears it, so calls from both leftTheCopy() and the town's SceneEntered
  // show it once, and a town entered for other reasons shows none.
  if (const int tip = std::exchange(mTipInTown, 0)) failTip(tip);
}

// Lookups

std::string DailyPvpMgr::getRoleNameByServerInstID(int id) {
  // The hero's own name needs no sync manager. Others are searched by their server id, not by the
  // map's key, and an unknown id gives an empty name, which leaves a gap in the tip.
  if (World::mMainRole && World::mMainRole->getServerInstID() == id) return World::mMainRole->getName();
  if (!World::mSyncFightingMgr) return "";
  for (const auto& [syncId, role] : World::mSyncFightingMgr->getRoles()) {
    if (role && role->getServerInstID() == id) return role->getName();
  }
  return "";
}

std::map<int, int> DailyPvpMgr::dailyPvpCurrentRoleAwards() const {
  // With no kills at all the map is a preview: the kill maximums select the awards, and each item
  // counts 1. With kills it holds what they have earned.
  const bool whole = common_kill_count == 0 && special_kill_count == 0;
  const int common = whole ? DailyPvpAwardCfg::_common_killMaxCommonMonster : common_kill_count;
  const int special = whole ? DailyPvpAwardCfg::_common_killMaxSpecailMonster : special_kill_count;
  std::map<int, int> awards;
  for (const ItemGroup& item : DailyPvpCfgMgr::getCommonAllAwardByCount(common)) {
    if (item.itemId > 0) awards[item.itemId] = whole ? 1 : item.count;
  }
  for (const ItemGroup& item : DailyPvpCfgMgr::getSpecailAllAwardByCount(special)) {
    if (item.itemId <= 0) continue;
    // An item in both lists is summed: 2 from common kills and 3 from special ones give 5. In the
    // preview it stays 1.
    const auto [entry, added] = awards.try_emplace(item.itemId, whole ? 1 : item.count);
    if (!added && !whole) entry->second += item.count;
  }
  return awards;
}

// Handlers

namespace {

// Read anew for each message, since the handlers outlive any one manager; without a manager its
// part of the message is dropped.
DailyPvpMgr* pvp() { return DailyPvpMgr::mCurrent; }

void hander_ack_dailyPvp_role_infor(const ack_dailyPvp_role_infor& answer) {
  if (pvp()) {
    pvp()->ackDailyPvpRoleInfor(answer.commonKills, answer.specialKills, answer.awardTaken, answer.running,
                                answer.fifthValue, answer.summonsToday);
  }
}

void hander_ack_dailyPvp_room_roleCount(const ack_dailyPvp_room_roleCount& answer) {
  if (pvp()) pvp()->ackDailyPvpRoomRoleCount(answer.roleCount);
}

void hander_ack_enter_dailyPvp_copy(const ack_enter_dailyPvp_copy& answer) {
  switch (answer.errorCode) {
    case 0:
      if (pvp()) pvp()->ackEnterDailyPvpCopy();
      break;
    case kLevel: failTip(kTextLevelTooLow); break;
    case kBand: failTip(kTextBandTooLow); break;
    case kClosed: failTip(kTextNotOpen); break;
    case kFull: failTip(kTextRoomFull); break;
    case kCooling: failTip(kTextCoolingDown); break;
    case kEntered: failTip(kTextEnteredToday); break;
    default: tipIfError(answer.errorCode); break;
  }
}

void hander_notify_role_dailyPvp_score(const notify_role_dailyPvp_score& notice) {
  if (pvp()) pvp()->notifyRoleDailyPvpScore(notice.commonKills, notice.specialKills);
}

void hander_ack_change_dailyPvpCopy(const ack_change_dailyPvpCopy& answer) {
  if (pvp()) pvp()->ackChangeDailyPvpCopy(answer.secondsLeft);
  // Outside the check for a manager, so that the lock is released in either case and the next
  // change of room can be asked for.
  Utils::unLockTcpMsg(RequestLock::ChangeDailyPvpCopy);
}

void hander_notify_dailyPvp_role_dead(const notify_dailyPvp_role_dead& notice) {
  if (pvp()) pvp()->notifyDailyPvpRoleDead(notice);
}

void hander_notify_dailyPvp_challenge_result(const notify_dailyPvp_challenge_result&) {
  if (pvp()) pvp()->notifyDailyPvpChallengeResult();
}

void hander_notify_dailyPvp_activity_result(const notify_dailyPvp_activity_result& notice) {
  if (pvp()) pvp()->notifyDailyPvpActivityResult(notice.commonKills, notice.specialKills);
}

void hander_notify_dailyPvp_dailyFresh(const notify_dailyPvp_dailyFresh&) {
  if (pvp()) pvp()->notifyDailyPvpDailyFresh();
}

void hander_notify_sync_dailyPvp_kill_monster(const notify_sync_dailyPvp_kill_monster& notice) {
  if (pvp()) pvp()->notifySyncDailyPvpKillMonster(notice.killerId, notice.monsterId);
}

void hander_ack_summon_dailyPvp_monster(const ack_summon_dailyPvp_monster& answer) {
  // Failures end in a tip and leave summon_times as it was; the count changes only with code 0.
  switch (answer.errorCode) {
    case 0:
      if (pvp()) pvp()->ackSummonDailyPvpMonster(answer.summonsToday);
      break;
    case kLevel: failTip(kTextLevelTooLow); break;
    case kSummonDiamonds: failTip(kTextTooFewDiamonds); break;
    case kSummonsSpent: failTip(kTextNoSummonsLeft); break;
    case kSummonVip: failTip(kTextSummonVipTooLow); break;
    case kSummonCrowded: failTip(kTextTooManyMonsters); break;
    default: tipIfError(answer.errorCode); break;
  }
}

void hander_ack_get_dailyPvp_award(const ack_get_dailyPvp_award& answer) {
  switch (answer.errorCode) {
    case 0:
      if (pvp()) pvp()->ackGetDailyPvpAward();
      break;
    case kAwardNone: failTip(kTextNoAward); break;
    case kAwardDiamonds: failTip(kTextAwardDiamonds); break;
    default: tipIfError(answer.errorCode); break;
  }
}

void hander_notify_role_summon_monster(const notify_role_summon_monster& notice) {
  if (pvp()) pvp()->notifyRoleSummonMonster(notice.name, notice.monsterId, notice.count);
}

// A handler is tied to its message by being named in this list, so a new one must be added here as
// well as written above.
const GamePacketHandlers<
    hander_ack_dailyPvp_role_infor, hander_ack_dailyPvp_room_roleCount, hander_ack_enter_dailyPvp_copy,
    hander_notify_role_dailyPvp_score, hander_ack_change_dailyPvpCopy, hander_notify_dailyPvp_role_dead,
    hander_notify_dailyPvp_challenge_result, hander_notify_dailyPvp_activity_result, hander_notify_dailyPvp_dailyFresh,
    hander_notify_sync_dailyPvp_kill_monster, hander_ack_summon_dailyPvp_monster, hander_ack_get_dailyPvp_award,
    hander_notify_role_summon_monster>
    handlers;

}  // namespace
