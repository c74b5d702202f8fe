/*
 * Holds the client's side of the cross-server war: it sends the requests, keeps the answers and
 * tells the ladder of them through events. The ladder loads as a chain, in which the role info's
 * answer asks for the opponents and theirs for the log, whose answer shows everything at once. A
 * fight runs from reqBeginCS through ackBeginCS, which enters the scene, to ackCSResult; the next
 * log answer then brings the ladder back. The packet handlers at the end pass most answers to the
 * current manager and drop those when there is none.
 */
#include "features/crosswar/CrossServiceWarMgr.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "common/Rewards.h"
#include "config/event/ChargeActivityCfg.h"
#include "config/pvp/CrossServerCfg.h"
#include "config/role/ItemCfg.h"
#include "config/system/NewguidanceCfg.h"
#include "config/world/SceneCfg.h"
#include "core/CoreSide.h"
#include "core/GamePacketHandlers.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/base/Diagnostics.h"
#include "features/copy/Copy.h"
#include "features/crosswar/CrossServiceWarEvents.h"
#include "features/crosswar/CrossServiceWarUI.h"
#include "features/crosswar/CrossWar.h"
#include "features/quest/Quest.h"
#include "hooks/ArenaTipEvents.h"
#include "hooks/Events.h"
#include "protocol/messages/CrossServerWar.h"
#include "protocol/messages/Property.h"
#include "protocol/messages/Purchase.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/hud/battle/FightingUI.h"

namespace {

enum Text {
  kTextBeginRefused = 20551,  // 20551 + n for the refusals 31 + n
  kTextCoolDownEnded = 40602,
  kTextCoolDownStays = 40603,
  kTextWorshipped = 68159,
  kTextWorshipAward = 68158,
  kTextWorshipRefused = 68133,
  kTextTooFewDiamonds = 68140,
  kTextWorshippedAlready = 68161,
  kTextNotOpen = 68157,
  kTextFightsBought = 68125,
  kTextWorshipsBought = 68126,
};

// A code has its meaning only within its own answer: 35 is the last refusal of a fight's start,
// and a separate case in the answer about ending the cool-down.
enum Error {
  kFirstBeginRefusal = 31,
  kLastBeginRefusal = 35,
  kNotCooling = 35,
  kNoWorshipLeft = 2,
  kWorshipTooFewDiamonds = 14,
  kWarNotOpen = 38,
};

// Log entries asked for while the ladder is open to show them.
constexpr int kLogEntries = 5;
constexpr const char* kInspireGuidance = "crossservicewarinspire";

bool inTown() { return World::getMainRoleSceneType() == SceneType::Town; }

}  // namespace

// Requests

void CrossServiceWarMgr::reqRoleInfo() { Tcp::send(req_cspvp_roleinfo{}); }

void CrossServiceWarMgr::reqWorshipInfo() { Tcp::send(req_worship_info{}); }

void CrossServiceWarMgr::reqWorship(int roleId, const std::string& kind) {
  req_worship request;
  request.roleId = roleId;
  request.kind = kind;
  Tcp::send(request);
}

// Both ends are included and rows count from 1, as in the two ranking requests below; the answers'
// test for a full page relies on it.
void CrossServiceWarMgr::reqWorshipDatas(int first, int last) {
  req_get_beworship_data request;
  request.first = first;
  request.last = last;
  Tcp::send(request);
}

void CrossServiceWarMgr::reqRankingServiceDatas(int first, int last) {
  req_get_cspvp_serverrank request;
  request.firstRank = first;
  request.lastRank = last;
  Tcp::send(request);
}

void CrossServiceWarMgr::reqRankingSimpleDatas(int first, int last) {
  req_get_cspvp_rolerank request;
  request.firstRank = first;
  request.lastRank = last;
  Tcp::send(request);
}

// Positions count from 1, so position 1 is mEnemies[0]. A position outside the present opponents
// is ignored.
void CrossServiceWarMgr::chooseRoleChanllenge(int position) {
  if (position < 1 || position > std::ssize(mEnemies)) return;
  const obj_crossservicewar_role& card = mEnemies[static_cast<std::size_t>(position - 1)];
  reqBeginCS(card.roleId, card.serverId);
}

void CrossServiceWarMgr::reqBeginCS(int roleId, int serverId) {
  // While the ladder's data is locked, mEnemies may be about to be replaced, so no fight starts
  // from it.
  if (Utils::TcpMsgIsLocked(RequestLock::CsPvpChallengeData)) return;
  const auto card = getEnemyInfo(roleId, serverId);
  // The lock is taken last, once the card is known to exist: a return for a missing card would
  // otherwise leave it held with no answer to release it. hander_ack_begin_cspvp releases it.
  if (!card || !Utils::lockTcpMsg(RequestLock::BeginCsPvp)) return;
  // Cleared first, so that nothing of an earlier opponent stays. The card fills in who it is;
  // ackBeginCS adds the properties, skills and companions when the server agrees.
  mOpponent = {};
  mOpponent.roleId = card->roleId;
  mOpponent.name = card->name;
  mOpponent.level = card->level;
  mOpponent.templateId = card->templateId;
  mOpponent.rank = card->rank;
  req_begin_cspvp request;
  request.serverId = card->serverId;
  request.roleId = card->roleId;
  request.rank = card->rank;
  Tcp::send(request);
}

void CrossServiceWarMgr::reqCSResult(bool won) {
  req_cspvp_result request;
  request.won = won ? 1 : 0;
  // The opponent is still the one that reqBeginCS stored, so mOpponent must last until the result
  // is sent.
  request.roleId = mOpponent.roleId;
  Tcp::send(request);
}

// The ladder

void CrossServiceWarMgr::ackGetCrossServiceWarRoleData(int rank, int unused3, int unused4, int pricePerMinute,
                                                       int coolDownSeconds, int shownNumber) {
  mRank = rank;
  mUnused3 = unused3;
  mUnused4 = unused4;
  mPricePerMinute = pricePerMinute;
  mCoolDownSeconds = coolDownSeconds;
  mShownNumber = shownNumber;
  // Second link of the chain: the opponents are asked for only after the rank, cool-down and price
  // are stored, because the ladder is shown from all of them together.
  Tcp::send(req_cspvp_challengedata{});
}

void CrossServiceWarMgr::ackGetCrossServiceWarChallengeData(const std::vector<obj_crossservicewar_role>& opponents) {
  // Kept before anything is published, since the events carry pointers to mEnemies and challenges
  // look their cards up in it.
  mEnemies = opponents;
  // A mere refresh ends the chain here. No log answer will follow to release the lock, so this
  // branch does it.
  if (isCrossWarRefreshingOnly()) {
    events::publish(CrossWarOpponentsRefreshed{&mEnemies});
    Utils::unLockTcpMsg(RequestLock::CsPvpChallengeData);
    return;
  }
  req_cspvp_log request;
  // With the ladder closed no entries are needed, but the request still goes out: its answer
  // releases the lock and, after a fight, reopens the ladder.
  request.count = isCrossServiceWarUIOpen() ? kLogEntries : 0;
  Tcp::send(request);
}

void CrossServiceWarMgr::ackGetCrossServiceWarLogData(const std::vector<obj_crossservicewar_log>& log) {
  mLog = log;
  if (isCrossServiceWarUIOpen()) {
    events::publish(CrossWarLadderCame{mRank, &mEnemies, &mLog, mCoolDownSeconds, mPricePerMinute});
  } else if (std::exchange(mBackFromFight, false)) {
    // Back from a fight: the town first, then the ladder. A ladder that the player closed before its answers came
    // stays closed.
    if (!inTown()) coreSide().copyBackToTown();
    showCrossServiceWarUI();
    // Published after the ladder is shown, as it hears events only while it is open.
    if (World::mMainRole) events::publish(CrossWarFightsLeft{World::mMainRole->getCrossServiceWarTimes()});
  }
  // Reached whether the ladder was open, reopened or left closed; until then reqBeginCS turns
  // challenges away.
  Utils::unLockTcpMsg(RequestLock::CsPvpChallengeData);
}

void CrossServiceWarMgr::ackBeginCS(const ack_begin_cspvp& answer, int sceneId) {
  if (answer.errorCode != 0) {
    if (answer.errorCode >= kFirstBeginRefusal && answer.errorCode <= kLastBeginRefusal) {
      failTip(kTextBeginRefused + answer.errorCode - kFirstBeginRefusal);
    } else if (answer.errorCode == kWarNotOpen) {
      failTip(kTextNotOpen);
    } else {
      tipIfError(answer.errorCode);
    }
    // Any refusal but 35 loads the ladder anew from its first link, so that the opponents and the
    // cool-down shown are the server's present ones.
    if (answer.errorCode != kLastBeginRefusal) reqRoleInfo();
    return;
  }
  // The answer may come after the hero has left the town or the game has stopped playing; then no
  // fight is entered.
  if (!inTown() || !coreSide().isPlaying()) return;
  mOpponent.props = {.maxHp = answer.maxHp,
                     .attack = answer.attack,
                     .defence = answer.defence,
                     .hit = static_cast<float>(answer.hit),
                     .dodge = static_cast<float>(answer.dodge),
                     .crit = static_cast<float>(answer.crit)};
  mOpponent.record = answer.opponent;
  mOpponent.soulStarSkills = answer.soulStarSkills;
  // The battle force is taken from the ladder's card, as neither reqBeginCS nor the fields read
  // from this answer set it.
  for (const obj_crossservicewar_role& card : mEnemies) {
    if (card.roleId == mOpponent.roleId) mOpponent.battleForce = card.battleForce;
  }
  // An id of 0 stands for no pet, and likewise for no retinue below. The records are copied in
  // either case, so readers should go by the flags.
  mOpponent.hasPet = answer.pet.petId != 0;
  mOpponent.pet = answer.pet;
  mOpponent.hasRetinue = answer.retinue.retinueId != 0;
  mOpponent.retinue = answer.retinue;
  mOpponent.hasCutePet = answer.cutePet.stage != 0;
  mOpponent.cutePetId = answer.cutePet.stage;

  const SceneCfgDef* scene = SceneCfg::getCfg(sceneId);
  // Checked before the game is touched: without a scene row the hero stays in the town and the
  // ladder stays open.
  if (!scene) return engine::reportFault("scene.ini has no row {} for the cross-server war", sceneId);
  CoreSide& game = coreSide();
  // The hero still stands in the town here, as tested above, so the present scene is the one to
  // come back to. It has to be noted before enterScene.
  game.setLastTownId(World::mMainRole->getSceneID());
  game.enterScene(sceneId, {static_cast<float>(scene->bornX), static_cast<float>(scene->bornY)});
  closeCrossServiceWarUI();
}

void CrossServiceWarMgr::ackCSResult(const ack_cspvp_result& answer) {
  // The result can also come when no fighting screen exists; its timer and the common dialog are
  // then left alone.
  if (FightingUI::current()) {
    FightingUI::current()->closeShowCSTimer();
    uiMgr().closeCommonDialog();
  }
  const GameState state = answer.won != 0 ? GameState::Won : GameState::Lost;
  // The state may already be the right one, and is not set a second time.
  if (World::getState() != state) World::setState(state);
  mCoolDownSeconds = answer.coolDownSeconds;
  // Makes the next log answer return the hero to the town and open the ladder, if it is not open
  // by then.
  mBackFromFight = true;
  events::publish(CrossWarFightSettled{answer.won != 0, answer.resultValue});
}

// The ranked lists: each page that comes full asks for the next.

void CrossServiceWarMgr::ackWorshipDatas(const std::vector<obj_beworship_member>& rows, int first, int last) {
  // Rows are added to those of earlier pages. The values are stored in the order 5, 3, 4, 6, so
  // values[0] is the row's value5.
  for (const obj_beworship_member& row : rows) {
    mWorshipDatas.push_back({.roleId = row.roleId,
                             .name = row.name,
                             .values = {row.value5, row.value3, row.value4, row.value6},
                             .enabled = true});
  }
  const int n = getWorshipDataSize();
  // A full page means there may be more. If rows 1 to 10 were asked for and 10 came, n is 10 and
  // the next request starts at 11; with 7 rows or none the loading stops. The sum is done in 64
  // bits so that extreme bounds from the server cannot overflow an int.
  if (std::ssize(rows) == std::int64_t{last} - first + 1) reqWorshipDatas(n + 1, n + kPageSize);
  // Published for a short or empty page too, with the bounds of the answer and not the number of
  // rows that came.
  events::publish(CrossWarRowsAdded{CrossServiceWarUI::kWorshipTab, first, last});
}

void CrossServiceWarMgr::ackRankingServiceDatas(const std::vector<obj_cspvp_serverrank_member>& rows, int first,
                                                int last, int errorCode) {
  // Every error is told as the war not being open, and ends the loading: no rows are added, no
  // page is asked for and no event goes out.
  if (errorCode != 0) return failTip(kTextNotOpen);
  for (const obj_cspvp_serverrank_member& row : rows) {
    mRankingServiceDatas.push_back(
        {.rank = row.rank, .serverId = row.serverId, .serverName = row.serverName, .score = row.score});
  }
  const int n = getRankingServiceDataSize();
  if (std::ssize(rows) == std::int64_t{last} - first + 1) reqRankingServiceDatas(n + 1, n + kPageSize);
  events::publish(CrossWarRowsAdded{CrossServiceWarUI::kServerRankingTab, first, last});
}

void CrossServiceWarMgr::ackRankingSimpleDatas(const std::vector<obj_cspvp_rolerank_member>& rows, int first, int last,
                                               int errorCode) {
  if (errorCode != 0) return failTip(kTextNotOpen);
  for (const obj_cspvp_rolerank_member& row : rows) {
    mRankingSimpleDatas.push_back({.rank = row.rank,
                                   .roleId = row.roleId,
                                   .serverId = row.serverId,
                                   .name = row.name,
                                   .serverName = row.serverName,
                                   .score = row.score});
  }
  const int n = getRankingSimpleDataSize();
  // The same paging as in the other two lists: the next page starts after the rows held, and the
  // first page that is not full is the last.
  if (std::ssize(rows) == std::int64_t{last} - first + 1) reqRankingSimpleDatas(n + 1, n + kPageSize);
  events::publish(CrossWarRowsAdded{CrossServiceWarUI::kRoleRankingTab, first, last});
}

// Worship

void CrossServiceWarMgr::showWorshipAward() const {
  std::string awards;
  // Each row overwrites the one before, so the awards shown are those of the last row in the map's
  // order.
  for (const auto& [key, row] : CrossServiceWarWorshipCfg::worshipcfg) awards = row.awards;
  std::vector<std::string> lines{localText(kTextWorshipped)};
  for (const ItemGroup& item : rewardContentsOf(awards).items) {
    const ItemCfgDef* row = ItemCfg::getCfg(item.itemId);
    // An item missing from the configuration still gets its line, with its count and an empty
    // name.
    lines.push_back(localText(kTextWorshipAward, row ? row->ReadStr("name") : std::string(), item.count));
  }
  uiMgr().showPromptTips(lines, 0.2f, {World::getWidth() * 0.5f, World::getHeight() * 0.5f});
}

void CrossServiceWarMgr::ackIsWorshipDatas(int, int errorCode) {
  // Read once at the start. The three refusals with texts of their own are told even with the
  // ladder closed; other errors and the award only while it is open.
  const bool screen = isCrossServiceWarUIOpen();
  if (errorCode == kWarNotOpen) {
    failTip(kTextNotOpen);
  } else if (errorCode == kNoWorshipLeft) {
    failTip(kTextWorshippedAlready);
  } else if (errorCode == kWorshipTooFewDiamonds) {
    failTip(kTextTooFewDiamonds);
  } else if (errorCode != 0) {
    if (screen) failTip(kTextWorshipRefused);
  } else if (screen) {
    showWorshipAward();
    const Newguidance* inspire = nullptr;
    // Looks for the guidance step of the worship; if several match, the last one is used.
    for (const Newguidance* step : NewguidanceCfg::getNewDateFromTask()) {
      if (step->type == kInspireGuidance) inspire = step;
    }
    RoleQuestMgr* quests = World::mMainRole ? World::mMainRole->mRoleQuestMgr : nullptr;
    // A step whose task id is 0 is passed over. The quest manager is null without a main role,
    // hence the test before its use.
    if (inspire && inspire->taskID != 0) {
      if (quests && quests->checkFinishInspireQuest(inspire->taskID)) quests->finishInspireQuest(inspire->taskID);
      events::publish(CrossWarInspireQuestFinished{});
    }
  }
  // Asked again after a refusal as well as a success, so that the ladder gets the server's present
  // worship content through CrossWarWorshipCame.
  reqWorshipInfo();
}

// Lookups

int CrossServiceWarMgr::getServerTime() { return ChargeActivityDef::server_time; }

// Both the role id and the server id must match. The card is returned as a copy, so it stays valid
// when a later answer replaces mEnemies.
std::optional<obj_crossservicewar_role> CrossServiceWarMgr::getEnemyInfo(int roleId, int serverId) const {
  const auto card = std::find_if(mEnemies.begin(), mEnemies.end(), [&](const obj_crossservicewar_role& e) {
    return e.roleId == roleId && e.serverId == serverId;
  });
  if (card == mEnemies.end()) return std::nullopt;
  return *card;
}

// Handlers

namespace {

// Null while no manager exists, so the handlers test it before each use.
CrossServiceWarMgr* war() { return CrossServiceWarMgr::mCurrent; }

void hander_ack_cspvp_roleinfo(const ack_cspvp_roleinfo& answer) {
  if (!war()) return;
  war()->ackGetCrossServiceWarRoleData(answer.rank, answer.unused3, answer.unused4, answer.pricePerMinute,
                                       answer.coolDownSeconds, answer.shownNumber);
}

void hander_ack_cspvp_challengedata(const ack_cspvp_challengedata& answer) {
  if (war()) war()->ackGetCrossServiceWarChallengeData(answer.opponents);
}

void hander_ack_cspvp_log(const ack_cspvp_log& answer) {
  if (war()) war()->ackGetCrossServiceWarLogData(answer.log);
}

void hander_ack_begin_cspvp(const ack_begin_cspvp& answer) {
  if (war()) war()->ackBeginCS(answer, answer.sceneId);
  // Released for a refusal, for a dropped answer and without a manager alike; a lock left held
  // would block every later challenge in reqBeginCS.
  Utils::unLockTcpMsg(RequestLock::BeginCsPvp);
}

void hander_ack_cspvp_result(const ack_cspvp_result& answer) {
  if (war()) war()->ackCSResult(answer);
}

void hander_ack_get_beworship_data(const ack_get_beworship_data& answer) {
  if (war()) war()->ackWorshipDatas(answer.members, answer.first, answer.last);
}

void hander_ack_get_cspvp_serverrank(const ack_get_cspvp_serverrank& answer) {
  if (war()) war()->ackRankingServiceDatas(answer.rows, answer.firstRank, answer.lastRank, answer.errorCode);
}

void hander_ack_get_cspvp_rolerank(const ack_get_cspvp_rolerank& answer) {
  if (war()) war()->ackRankingSimpleDatas(answer.rows, answer.firstRank, answer.lastRank, answer.errorCode);
}

void hander_ack_worship(const ack_worship& answer) {
  if (war()) war()->ackIsWorshipDatas(answer.roleId, answer.errorCode);
}

// Goes straight to the listeners, and the manager keeps nothing of it. The event points at the
// handler's own argument, so a listener must copy what it needs later.
void hander_ack_worship_info(const ack_worship_info& answer) { events::publish(CrossWarWorshipCame{&answer}); }

void hander_ack_fresh_cspvp_immediately(const ack_fresh_cspvp_immediately& answer) {
  switch (answer.errorCode) {
    case 0:
      // With the ladder closed, a success passes without a tip.
      if (isCrossServiceWarUIOpen()) {
        events::publish(CrossWarCoolDownEnded{});
        successTip(kTextCoolDownEnded);
      }
      break;
    case kNotCooling: failTip(kTextCoolDownStays); break;
    case kWarNotOpen: failTip(kTextNotOpen); break;
    default: tipIfError(answer.errorCode); break;
  }
}

void hander_notify_syn_cspvptimes(const notify_syn_cspvptimes& notice) {
  // The role keeps the count for whoever asks later, while the event reaches the screens open now.
  // It is published even when there is no role.
  if (World::mMainRole) World::mMainRole->setCrossServiceWarTimes(notice.times);
  events::publish(CrossWarArenaFights{notice.times});
}

// The war's purchases answer as a copy's entries do: their refusals for money are told in the copies' texts, the
// diamonds' too, never in the shared gold text of the same number.
void hander_ack_buy_crossservicewartimes(const ack_buy_crossservicewartimes& answer) {
  // Tested first, so that this code gets the war's own text and never reaches the shared telling
  // of purchases.
  if (answer.errorCode == kWarNotOpen) return failTip(kTextNotOpen);
  // A false answer ends it here, with the counts as they were.
  if (!tellEntryPurchase(answer.errorCode, answer.costType, answer.cost, kTextFightsBought)) return;
  if (World::mMainRole) {
    // The role is brought up to date before the event, so a listener that reads the role sees the
    // same count as in the event.
    World::mMainRole->setCrossServiceWarBuyTimes(answer.boughtTimes);
    World::mMainRole->setCrossServiceWarTimes(answer.timesLeft);
  }
  events::publish(CrossWarFightsLeft{answer.timesLeft});
}

void hander_ack_buy_crossservicewarworshiptimes(const ack_buy_crossservicewarworshiptimes& answer) {
  // No event follows a bought worship; only the role's count of purchases changes.
  if (!tellEntryPurchase(answer.errorCode, answer.costType, answer.cost, kTextWorshipsBought)) return;
  if (World::mMainRole) World::mMainRole->setCrossServiceWarWorshipBuyTimes(answer.boughtTimes);
}

// The handlers are named nowhere else, so a new one has to be added to this list to be reached.
const GamePacketHandlers<hander_ack_cspvp_roleinfo, hander_ack_cspvp_challengedata, hander_ack_cspvp_log,
                         hander_ack_begin_cspvp, hander_ack_cspvp_result, hander_ack_get_beworship_data,
                         hander_ack_get_cspvp_serverrank, hander_ack_get_cspvp_rolerank, hander_ack_worship,
                         hander_ack_worship_info, hander_ack_fresh_cspvp_immediately, hander_notify_syn_cspvptimes,
                         hander_ack_buy_crossservicewartimes, hander_ack_buy_crossservicewarworshiptimes>
    handlers;

}  // namespace
