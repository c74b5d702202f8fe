/*
 * Keeps the player's state in the trial: tries, blessings, the current run, progress awards and
 * the damage ranking. Requests go out over Tcp, the packet handlers pass the answers to the
 * matching ack method, and that stores the values before it publishes an event for the screen.
 * Blessings, and entering and leaving together, are guarded by request locks that their answers
 * release. A run goes from the accepted entry through addAttackDamage to one leave request, whose
 * answer shows the result or brings the hero back to town. The ranking is fetched page by page
 * until a short page comes.
 */
#include "features/dragontrial/DragonTrialMgr.h"

#include <algorithm>
#include <cstdint>

#include "common/Clock.h"
#include "common/Rewards.h"
#include "common/Saturating.h"
#include "config/pve/DragonTrialCfg.h"
#include "config/role/RewardTables.h"
#include "config/world/SceneCfg.h"
#include "core/CoreSide.h"
#include "core/GamePacketHandlers.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/base/Diagnostics.h"
#include "features/copy/Copy.h"
#include "features/dragontrial/DragonTrialEvents.h"
#include "hooks/Events.h"
#include "protocol/messages/DragonTrial.h"
#include "protocol/messages/Ranking.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"

namespace {

// Error codes the server puts in its answers. Those named here get a tip of their own in the ack
// methods that test for them; other non-zero codes there fall back to a general failure tip.
enum Refusal {
  kBlessingsUsedUp = 470,
  kTooFewDiamonds = 471,
  kNoTimesLeft = 472,
  kLevelTooLow = 473,
  kNotOpen = 474,
};
enum Text {
  kTextDiamondsShort = 10856,
  kTextBought = 20207,
  kTextLevelTooLow = 20555,
  kTextBuyFailed = 20706,
  kTextNoTimesLeft = 40304,
  kTextClaimFailed = 68319,
  kTextClaimed = 68360,
  kTextBlessingsUsedUp = 68368,
  kTextBlessFailed = 68370,
  kTextGuildBlessFailed = 68371,
  kTextEnterFailed = 68372,
  kTextNotOpen = 68373,
  kTextBlessed = 68374,
  kTextGuildBlessed = 68375,
  kTextLeaveWaits = 75120,
};

constexpr int kRankPage = 10;
constexpr int kFullTable = 3;           // the podium needs three rows
constexpr int kSecondsBeforeStart = 3;  // the count-down before a copy's fight, which the copy's start time leaves out

// Dereferences without a check, so the manager must exist whenever an answer of the trial is
// handled.
DragonTrialMgr& trial() { return *DragonTrialMgr::mCurrent; }

void hander_ack_dragon_train_role_info(const ack_dragon_train_role_info& answer) {
  trial().ackDragonTrialRoleData(answer);
}
void hander_ack_dragon_train_rank_data(const ack_dragon_train_rank_data& answer) {
  trial().ackDragonTrialDamageData(answer);
}
void hander_ack_dragon_progressaward_state(const ack_dragon_progressaward_state& answer) {
  trial().ackDragonProgressAwardState(answer);
}
void hander_ack_dragon_progressaward_get_award(const ack_dragon_progressaward_get_award& answer) {
  trial().ackDragonProgressAwardGetState(answer);
}
void hander_ack_dragon_train_get_data(const ack_dragon_train_get_data& answer) { trial().ackDragonTrialData(answer); }
void hander_ack_dragon_train_self_bless(const ack_dragon_train_self_bless& answer) {
  trial().ackDragonTrialSelfBless(answer);
}
void hander_ack_dragon_train_guild_bless(const ack_dragon_train_guild_bless& answer) {
  trial().ackDragonTrialGuildBless(answer);
}
void hander_ack_enter_dragon_train(const ack_enter_dragon_train& answer) { trial().ackEnterDragonTrialCopy(answer); }
void hander_ack_dragon_train_leave_scene(const ack_dragon_train_leave_scene& answer) {
  trial().ackLeaveDragonTrialCopy(answer);
}
void hander_ack_buy_dragon_train_times(const ack_buy_dragon_train_times& answer) {
  trial().ackBuyDragonTrialTimes(answer);
}

const GamePacketHandlers<hander_ack_dragon_train_role_info, hander_ack_dragon_train_rank_data,
                         hander_ack_dragon_progressaward_state, hander_ack_dragon_progressaward_get_award,
                         hander_ack_dragon_train_get_data, hander_ack_dragon_train_self_bless,
                         hander_ack_dragon_train_guild_bless, hander_ack_enter_dragon_train,
                         hander_ack_dragon_train_leave_scene, hander_ack_buy_dragon_train_times>
    handlers;

}  // namespace

CSDamageData CSDamageData::from(const obj_dragonTrial_info& record) {
  return {.TpltId = record.templateId,
          .RoleKey = record.serverId,
          .ServerKey = record.roleId,
          .RankNo = record.rank,
          .Text1 = record.firstName,
          .Text2 = record.secondName,
          .Damage = record.damage};
}

int DragonTrialMgr::copySceneId() {
  // Takes the first scene configured for the trial, and 0 if there is none.
  std::vector<int> scenes;
  SceneCfg::findSceneForType(SceneType::DragonTrial, scenes);
  return scenes.empty() ? 0 : scenes.front();
}

// Requests

void DragonTrialMgr::reqDragonTrialData() { Tcp::send(req_dragon_train_get_data{}); }

void DragonTrialMgr::reqDragonTrialSelfBless() {
  // While an answer is awaited the lock is refused and a second press sends nothing, so one
  // blessing is not paid for twice. The guild's blessing has its own lock and can be asked for at
  // the same time.
  if (Utils::lockTcpMsg(RequestLock::DragonTrainBless)) Tcp::send(req_dragon_train_self_bless{});
}

void DragonTrialMgr::reqDragonTrialGuildBless() {
  if (Utils::lockTcpMsg(RequestLock::DragonTrainGuildBless)) Tcp::send(req_dragon_train_guild_bless{});
}

void DragonTrialMgr::reqEnterDragonTrialCopy(int sceneId) {
  // Entering and leaving share one lock, so neither can be sent while the other waits for its
  // answer.
  if (!Utils::lockTcpMsg(RequestLock::DragonTrainScene)) return;
  IsGameEnd = 0;
  // Forgets any leave request of the former run, so that its late answer is ignored by
  // ackLeaveDragonTrialCopy instead of ending the new run.
  mLeaveAsked = false;
  req_enter_dragon_train request;
  request.sceneId = sceneId;
  Tcp::send(request);
}

void DragonTrialMgr::reqLeaveDragonTrialCopy(int leaveType, int damage) {
  // Comes before any change of state: if the lock is refused, the run is not marked as ended and
  // the timer keeps going.
  if (!Utils::lockTcpMsg(RequestLock::DragonTrainScene)) return;
  LeaveType = leaveType;
  // The fight begins three seconds after the start time, and these are taken off: 63 seconds after
  // the start, 60 are reported.
  const auto used = static_cast<int>(Clock::now() - World::mUsedTime) - kSecondsBeforeStart;
  // Closes the count-down so that it cannot run out a second time while the answer is on its way.
  if (FightingUI* hud = FightingUI::current()) hud->closeShowLimitTimer();
  // From here on addAttackDamage ignores blows, so the total on the screen stays at the run's end.
  IsGameEnd = 1;
  mLeaveAsked = true;
  req_dragon_train_leave_scene request;
  request.finished = leaveType;
  request.damage = damage;
  request.secondsUsed = used;
  Tcp::send(request);
}

void DragonTrialMgr::giveUp() {
  // A request is still on its way, and its answer will settle where the hero goes. The player is
  // told to wait instead of a second request being sent.
  if (Utils::TcpMsgIsLocked(RequestLock::DragonTrainScene)) return failTip(kTextLeaveWaits);
  // Once the run's end has been asked for, its timer is closed and no blow counts: staying would keep the hero in a
  // fight that never ends. So whatever became of that request (a run's end, a give-up refused, or left unanswered
  // until its wait let go), the door now leads home; a refusal only kept him in the copy for the Leave it answered.
  if (IsGameEnd != 0) {
    mLeaveAsked = false;  // whatever answer comes late finds the hero at home, and does nothing there
    return coreSide().copyBackToTown();
  }
  // Giving up reports no damage, unlike a run that ends through endRun.
  reqLeaveDragonTrialCopy(kGaveUp, 0);
}

void DragonTrialMgr::reqBuyDragonTrialTimes() { Tcp::send(req_buy_dragon_train_times{}); }

void DragonTrialMgr::reqDragonProgressAwardState() { Tcp::send(req_dragon_progressaward_state{}); }

void DragonTrialMgr::reqDragonProgressAwardGetAward(int awardId) {
  req_dragon_progressaward_get_award request;
  request.awardId = awardId;
  Tcp::send(request);
}

void DragonTrialMgr::reqDragonTrialDamageData() {
  // Emptied before asking, because the pages are appended as they come and the old rows would
  // otherwise stay in front. The ranking itself is asked for in ackDragonTrialRoleData, once the
  // player's own figures are there.
  DamageRankList.clear();
  Tcp::send(req_dragon_train_role_info{});
}

// Both ranks are included: 1 and 10 ask for ten rows.
void DragonTrialMgr::reqRankPage(int firstRank, int lastRank) {
  req_dragon_train_rank_data request;
  request.firstRank = firstRank;
  request.lastRank = lastRank;
  Tcp::send(request);
}

// Answers

void DragonTrialMgr::ackDragonTrialData(const ack_dragon_train_get_data& answer) {
  DragonTrialChallengeTimes = answer.timesLeft;
  DragonTrialBuyTimes = answer.boughtTimes;
  SelfBlessTimes = answer.selfBlessings;
  GuildBlessTimes = answer.guildBlessings;
  TotalTimes = answer.totalTimes;
  events::publish(DragonTrialChallengesCame{});
}

void DragonTrialMgr::ackDragonTrialSelfBless(const ack_dragon_train_self_bless& answer) {
  // Released before the error code is looked at, so a refusal does not block the next attempt. The
  // count of blessings changes on success alone.
  Utils::unLockTcpMsg(RequestLock::DragonTrainBless);
  if (answer.errorCode == kBlessingsUsedUp) return failTip(kTextBlessingsUsedUp);
  if (answer.errorCode == kTooFewDiamonds) return failTip(kTextDiamondsShort);
  if (answer.errorCode != 0) return failTip(kTextBlessFailed);
  SelfBlessTimes = answer.selfBlessings;
  events::publish(DragonTrialBlessed{copySceneId()});
  successTip(kTextBlessed);
}

void DragonTrialMgr::ackDragonTrialGuildBless(const ack_dragon_train_guild_bless& answer) {
  Utils::unLockTcpMsg(RequestLock::DragonTrainGuildBless);
  if (answer.errorCode == kTooFewDiamonds) return failTip(kTextDiamondsShort);
  if (answer.errorCode != 0) return failTip(kTextGuildBlessFailed);
  GuildBlessTimes = answer.guildBlessings;
  events::publish(DragonTrialBlessed{copySceneId()});
  successTip(kTextGuildBlessed);
}

void DragonTrialMgr::ackEnterDragonTrialCopy(const ack_enter_dragon_train& answer) {
  Utils::unLockTcpMsg(RequestLock::DragonTrainScene);
  switch (answer.errorCode) {
    case 0: break;
    case kLevelTooLow: return failTip(kTextLevelTooLow);
    case kNoTimesLeft: return failTip(kTextNoTimesLeft);
    case kNotOpen: return failTip(kTextNotOpen);
    default: return failTip(kTextEnterFailed);
  }
  const SceneCfgDef* scene = SceneCfg::getCfg(answer.sceneId);
  if (!scene) return engine::reportFault("scene.ini has no row {}", answer.sceneId);  // the player stays in town
  // The damage starts from zero only when the server has let the hero in; a refused entry leaves
  // the former value.
  AttackDamage = 0;
  CopyLimtTime = answer.seconds;
  CoreSide& game = coreSide();
  // Must come before enterScene, while the role's scene is still the one being left. It is
  // recorded as the town to come back to.
  game.setLastTownId(World::mMainRole->getSceneID());
  game.enterScene(answer.sceneId, {static_cast<float>(scene->bornX), static_cast<float>(scene->bornY)});
}

void DragonTrialMgr::ackLeaveDragonTrialCopy(const ack_dragon_train_leave_scene& answer) {
  // Late, or never asked: the run it belongs to is over, and the lock, if held, is another request's.
  if (!mLeaveAsked) return;
  // Cleared at once, so a second answer to the same request is ignored. The lock is released for a
  // refusal too, which lets giveUp go on; as IsGameEnd is still 1 then, it takes the hero home
  // without asking again.
  mLeaveAsked = false;
  Utils::unLockTcpMsg(RequestLock::DragonTrainScene);
  if (World::getMainRoleSceneType() != SceneType::DragonTrial) return;  // the hero has left the run by another way
  if (answer.errorCode != 0) return World::showError(answer.errorCode);
  // The answer does not say how the run ended, so the type kept when the request was sent decides:
  // a finished run shows its result, a give-up goes straight to town.
  if (LeaveType == kRunEnded) {
    // A run's end without a result to show would leave the hero in a fight that counts nothing.
    if (!hasResult(answer.award)) return coreSide().copyBackToTown();
    return showDragonTrialResult(answer.award, answer.resultNumber);
  }
  if (LeaveType == kGaveUp) coreSide().copyBackToTown();
}

void DragonTrialMgr::ackBuyDragonTrialTimes(const ack_buy_dragon_train_times& answer) {
  // A refused purchase leaves the three counters as they were. On success the server's own totals
  // replace them, with nothing added up here.
  if (answer.errorCode != 0) return failTip(kTextBuyFailed);
  DragonTrialChallengeTimes = answer.timesLeft;
  TotalTimes = answer.totalTimes;
  DragonTrialBuyTimes = answer.boughtTimes;
  events::publish(DragonTrialTriesBought{});
  successTip(kTextBought);
}

void DragonTrialMgr::ackDragonProgressAwardState(const ack_dragon_progressaward_state& answer) {
  ProgressDamage = answer.damage;
  for (const obj_dragonTrial_progressaward& state : answer.states) {
    // States are matched to the configured awards by id. A state with an unknown id changes
    // nothing, and an award the answer leaves out keeps its marks.
    for (ProgressAward& award : ProgressAwardList) {
      if (award.progressAwardId != state.awardId) continue;
      award.Claimed = state.claimed;
      award.Reached = state.reached;
    }
  }
  regroupShowList();
  events::publish(DragonProgressAwardsCame{});
}

void DragonTrialMgr::ackDragonProgressAwardGetState(const ack_dragon_progressaward_get_award& answer) {
  if (answer.errorCode != 0) return failTip(kTextClaimFailed);
  for (ProgressAward& award : ProgressAwardList) {
    if (award.progressAwardId == answer.awardId) award.Claimed = answer.claimed;
  }
  // The claimed award has to move to the last group, so the list on show is built again.
  regroupShowList();
  successTip(kTextClaimed);
  std::sort(ProgressAwardList.begin(), ProgressAwardList.end(), progressAwardCompare);
  events::publish(DragonProgressAwardsSorted{});
}

void DragonTrialMgr::ackDragonTrialRoleData(const ack_dragon_train_role_info& answer) {
  if (answer.errorCode != 0) return;
  OwnDamage1 = answer.firstDamage;
  OwnDamage2 = answer.secondDamage;
  OwnRank1 = answer.firstBoardRank;
  OwnRank2 = answer.secondBoardRank;
  // The own ranks and damage are stored first, then the first page is asked for, so they are in
  // place when the ranking's event reaches the screen.
  reqRankPage(1, kRankPage);
}

void DragonTrialMgr::ackDragonTrialDamageData(const ack_dragon_train_rank_data& answer) {
  if (answer.errorCode == 0) {
    for (const obj_dragonTrial_info& row : answer.rows) DamageRankList.push_back(CSDamageData::from(row));
    // A full page asks for the next; a short one, the empty one included, ends the ranking.
    if (std::ssize(answer.rows) == std::int64_t{answer.lastRank} - answer.firstRank + 1 && !answer.rows.empty()) {
      const int next = static_cast<int>(DamageRankList.size()) + 1;
      return reqRankPage(next, next + kRankPage - 1);
    }
    // Published once the last page is in, not for each page, so the screen gets the ranking whole.
    // Three rows or more set the podium flag.
    return events::publish(DragonDamageRanksCame{DamageRankList.size() >= kFullTable});
  }
  // On an error the podium flag stays false, even if earlier pages have already brought rows.
  events::publish(DragonDamageRanksCame{});
}

// The run

void DragonTrialMgr::addAttackDamage(int damage) {
  // Blows landing after the end was reported would make the shown total differ from the one sent.
  if (IsGameEnd != 0) return;
  AttackDamage += damage;
  refreshDragonTrialDamage(0);
}

// The time argument is not used; addAttackDamage passes 0. Without a battle display nothing is
// drawn, yet the damage is still counted.
void DragonTrialMgr::refreshDragonTrialDamage(float) {
  if (FightingUI* hud = FightingUI::current()) hud->showDragonTrialDamageInfo(AttackDamage);
}

void DragonTrialMgr::showDragonTrialResult(const obj_copyaward& award, int resultValue) {
  if (!hasResult(award)) return;
  auto [items, fromText] = rewardContentsOf(award.awardText);
  // Wing material can come from a field of its own and from the award's text, so the two are added
  // into one reward.
  const int wingMaterial = saturatedSum(award.wingRefineMaterial, fromText.wingrefmat);
  MainRole& role = *World::mMainRole;
  // The hit statistics are read for the pass screen before the reset below, and the awards are
  // handed over after the screen has been asked for.
  showPass(role.getSceneID(), role.getPassTime(), role.getMaxHitStatistics(), role.getBeHitStatistics(), true, false);
  role.ResetBeHitStatistic();
  setPassAwards(std::move(items), RewardStruct{.wingrefmat = wingMaterial}, 0, resultValue);
}

// Either of the two numbers is enough for a result; with both 0 there is nothing to show, and the
// leave answer takes the hero to town.
bool DragonTrialMgr::hasResult(const obj_copyaward& award) { return award.cardId != 0 || award.secondNumber != 0; }

// Progress awards

void DragonTrialMgr::getProgressAwardInfo() {
  // Appends to the list without emptying it, so calling it twice doubles the awards;
  // refreshProgressAward clears first for that reason. The claimed and reached marks are left at
  // their defaults.
  for (const DragonTrialProgressAward& row : DragonTrialCfg::sDraGonTrialProgressAwardData) {
    ProgressAwardList.push_back({.progressAwardId = row.progressAwardId,
                                 .progressAwardName = row.progressAwardName,
                                 .damageAmount = row.damageAmount,
                                 .awardIcon = row.awardIcon});
  }
}

void DragonTrialMgr::clearProgressAwards() {
  ProgressAwardList.clear();
  ProgressAwardShowList.clear();
}

void DragonTrialMgr::refreshProgressAward() {
  ProgressAwardList.clear();
  getProgressAwardInfo();
  // Shown in the order of the configuration until the states arrive and regroupShowList sorts them
  // into groups.
  ProgressAwardShowList = ProgressAwardList;
  events::publish(DragonProgressAwardsSorted{});
}

void DragonTrialMgr::regroupShowList() {
  ProgressAwardShowList.clear();
  const auto group = [this](auto belongs) {
    std::copy_if(ProgressAwardList.begin(), ProgressAwardList.end(), std::back_inserter(ProgressAwardShowList),
                 belongs);
  };
  // Awards ready to claim come first, then those not yet reached, then the claimed ones. Copying
  // keeps the order within a group: with 1 claimed, 2 and 3 ready and 4 not reached, the list
  // shows 2, 3, 4, 1.
  group([](const ProgressAward& award) { return award.Reached == 1 && award.Claimed != 1; });
  group([](const ProgressAward& award) { return award.Reached == 0; });
  group([](const ProgressAward& award) { return award.Reached == 1 && award.Claimed == 1; });
}

bool DragonTrialMgr::progressAwardCompare(const ProgressAward& a, const ProgressAward& b) {
  // Reached awards go before unreached, unclaimed before claimed, and the lower id decides a tie.
  // A ready award 5 thus stands before a claimed award 2, and both before an unreached award 1.
  // Equal awards compare false both ways, as std::sort requires.
  if (a.Reached != b.Reached) return a.Reached > b.Reached;
  if (a.Claimed != b.Claimed) return a.Claimed < b.Claimed;
  return a.progressAwardId < b.progressAwardId;
}
