/*
 * Sends the player's ranked arena requests and turns the server's answers into stored state, tips
 * and events for the screens. A challenge copies the opponent's card from mEnemies into mOpponent
 * before the request leaves; the begin answer then completes that snapshot and enters the fight
 * scene, and the result request takes the role id from it. The packet handlers at the end reach
 * the object through mCurrent. A RequestLock taken by a request here is released when its answer
 * arrives, on a refusal too, so a new way out of a handler must still release it. The exchange
 * shop runs beside this, with its own lock, list and point balance.
 */
#include "features/arena/PvPMgr.h"

#include <algorithm>
#include <utility>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/pvp/PvpCfg.h"
#include "config/role/ItemCfg.h"
#include "config/shop/BuyCfg.h"
#include "config/world/SceneCfg.h"
#include "core/CoreSide.h"
#include "core/GamePacketHandlers.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/base/Diagnostics.h"
#include "features/arena/Arena.h"
#include "features/arena/ArenaEvents.h"
#include "features/arena/ArenaUI.h"
#include "features/guide/Guide.h"
#include "features/quest/Quest.h"
#include "hooks/Events.h"
#include "hooks/TestToolEvents.h"
#include "protocol/ErrorCode.h"
#include "protocol/messages/Arena.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/hud/battle/FightingUI.h"

namespace {

// Ids of localized texts. kTextFirstRefusal opens a run of five, 20551 to 20555, one for each
// begin refusal from 31 to 35, so the two ranges have to stay in step.
enum Text {
  kTextNotOpen = 40601,
  kTextCoolDownEnded = 40602,
  kTextCoolDownStays = 40603,
  kTextFirstRefusal = 20551,  // 20551 + n for the begin refusals 31 + n
  kTextExchangeFailed = 68131,
  kTextExchanged = 66108,
  kTextNoPurchasesLeft = 10969,
  kTextVipTooLow = 40811,
  kTextTooLittleGold = 40812,
  kTextTooFewDiamonds = 40813,
  kTextChallengeBought = 40814,
  kTextConstellationPoints = 10960,
  kTextGold = 10961,
  kTextArenaPoints = 72486,
  kTextAwardClaimed = 72430,
  kTextClaimedAlready = 72410,
};

enum PurchaseRefusal { kNoPurchasesLeft = 51, kVipTooLow = 82 };

// Sent in the ladder request and read again from its answer, where it decides whether the whole
// ladder or the opponents alone are replaced.
enum Kind { kOpponentsOnly = 0, kEverything = 1 };

// The same number as kFirstBeginRefusal; the packet that carries it decides its text. In a ladder
// answer 31 shows 40601, in a begin answer 20551.
constexpr int kNotOpen = 31;
constexpr int kFirstBeginRefusal = 31;
constexpr int kLastBeginRefusal = 35;
// Equal to kLastBeginRefusal, but read from the answer that ends the cool-down, where 35 shows
// text 40603.
constexpr int kCoolDownStays = 35;
constexpr int kAwardTakenToday = 39;  // the rank award of the day is claimed already
// Marks an item open to all jobs, as kAnySex does for the sexes. Both also stand in for the
// player's own values while there is no main role, and then just the unrestricted offers pass the
// shop's filter.
constexpr int kAnyJob = 6;
constexpr int kAnySex = 2;

bool inTown() { return World::getMainRoleSceneType() == SceneType::Town; }

/// Back to the town first, when an answer that opens a town screen finds the player elsewhere.
void backToTownIfAway() {
  if (!inTown()) coreSide().copyBackToTown();
}

}  // namespace

// Requests

void PvPMgr::reqGetPvpData(int kind) {
  // Takes no lock, so ackBeginPvp can ask for the ladder again while its handler still holds the
  // BeginPvp lock.
  req_getPvpRank request;
  request.kind = kind;
  Tcp::send(request);
}

// With three opponents, 1 to 3 challenge; 0 and 4 give INT_MAX from the lookup and stop here.
void PvPMgr::chooseEnemy(int index) {
  const int roleId = getEnemyIdByIndex(index);
  if (roleId != INT_MAX) reqBeginPvp(roleId);
}

// Copies the card because mEnemies may be replaced while the begin answer is awaited. When the
// role is not found the earlier snapshot stays as it was. The battle force is not copied here;
// ackBeginPvp reads it from the list.
bool PvPMgr::takeCard(int roleId) {
  const auto card =
      std::find_if(mEnemies.begin(), mEnemies.end(), [&](const obj_pvp_role& e) { return e.roleId == roleId; });
  if (card == mEnemies.end()) return false;
  mOpponent.roleId = card->roleId;
  mOpponent.name = card->name;
  mOpponent.level = card->level;
  mOpponent.templateId = card->templateId;
  mOpponent.rank = card->rank;
  return true;
}

void PvPMgr::reqBeginPvp(int roleId) {
  // This lock is tested, not taken: while it is held the list is about to be replaced, and a card
  // picked from it could be out of date.
  if (Utils::TcpMsgIsLocked(RequestLock::RefreshArenaList)) return;
  const auto card = getEnemyInfo(roleId);
  // The card is tested first because || stops there. Were the lock taken before it, a missing card
  // would leave BeginPvp held with no answer coming to release it.
  if (!card || !Utils::lockTcpMsg(RequestLock::BeginPvp)) return;
  takeCard(roleId);
  req_begin_pvp request;
  request.roleId = roleId;
  // The echo value and the rank go back just as the list delivered them, so the server can compare
  // the card the player saw with its own state.
  request.echoValue = card->echoValue;
  request.rank = card->rank;
  Tcp::send(request);
}

// The role id comes from the snapshot, so a fight must have been begun through takeCard.
// getLastResult gives the client's own verdict stored here; the server's answer goes to showResult
// and leaves mLastResult alone.
void PvPMgr::reqPvpResult(bool win) {
  req_PvpResult request;
  request.won = win ? 1 : 0;
  request.roleId = mOpponent.roleId;
  Tcp::send(request);
  mLastResult = win;
}

void PvPMgr::reqGetPvpData4FirstPvp() { Tcp::send(req_pvp_freshman_getdata{}); }

// Differs from reqBeginPvp in sending the role id alone and in not testing the refresh lock. The
// card still has to be in the list, and the BeginPvp lock is shared with the ordinary challenge.
void PvPMgr::reqBeginFirstPvp(int roleId) {
  if (!getEnemyInfo(roleId) || !Utils::lockTcpMsg(RequestLock::BeginPvp)) return;
  takeCard(roleId);
  req_freshman_begin_pvp request;
  request.roleId = roleId;
  Tcp::send(request);
}

void PvPMgr::reqFirstPvpResult(bool win) {
  req_freshman_PvpResult request;
  request.won = win ? 1 : 0;
  request.roleId = mOpponent.roleId;
  Tcp::send(request);
  mLastResult = win;
}

// Shares its lock with reqSureMedalExchange, so a list request is dropped while an exchange waits,
// and the other way round. The return value tells the caller which happened.
int PvPMgr::reqExchangeShopData() {
  if (!Utils::lockTcpMsg(RequestLock::ArenaShop)) return 0;
  Tcp::send(req_pvp_exchange_itemlist{});
  return 1;
}

// Neither the balance nor the goods id is checked here; the server decides, and
// ackMedalExchangeResult tells the outcome.
void PvPMgr::reqSureMedalExchange(int goodsId, int count) {
  if (!Utils::lockTcpMsg(RequestLock::ArenaShop)) return;
  req_pvp_point_exchange request;
  request.goodsId = goodsId;
  request.count = count;
  Tcp::send(request);
}

// Answers

void PvPMgr::showLadder(const std::vector<obj_pvp_log>& log) {
  // Must be asked before showArenaUI, after which the screen counts as open. A ladder that arrives
  // while the screen is open leaves the shop's loaded flag as it is.
  if (!isArenaUIOpen()) mExchangeLoaded = false;
  showArenaUI();
  events::publish(ArenaLadderArrived{.rank = mRank, .opponents = mEnemies, .log = log});
}

void PvPMgr::ackGetPvpData(int rank, int awardState, const std::vector<obj_pvp_role>& opponents,
                           const std::vector<obj_pvp_log>& log, int coolDown, int pricePerMinute, int awardValue) {
  mRank = rank;
  mAwardState = awardState;
  mAwardPoints = awardValue;
  mEnemies = opponents;
  mLog = log;
  // The state above is stored first, so the getters give the new values even when there is no main
  // HUD to open the screen over.
  if (!MainUI::current()) return;
  showLadder(log);
  // Published after showLadder, which opens the screen: the cool-down and the award have nowhere
  // to appear before that.
  events::publish(ArenaCoolDownStarted{.seconds = coolDown, .pricePerMinute = pricePerMinute});
  // A rank may have no award row; gold and protoss are then 0, while the period value still comes
  // from the answer.
  const PvpAward* award = PvpCfg::getRankAward(rank);
  events::publish(ArenaAwardArrived{.awardState = awardState,
                                    .gold = award ? award->gold : 0,
                                    .protoss = award ? award->protoss : 0,
                                    .periodValue = awardValue});
}

std::string PvPMgr::awardLine(int amount, int nameText) {
  return UIMgr::setShowNum(amount) + " " + localText(nameText);
}

bool PvPMgr::tipClaimRefused(int errorCode) { return tipIfError(errorCode, {{kAwardTakenToday, kTextClaimedAlready}}); }

std::string PvPMgr::rankAwardText() const {
  const PvpAward* award = PvpCfg::getRankAward(mRank);
  if (!award) return {};
  std::string text;
  // The first two amounts come from the configured row, the arena points from the last ladder
  // answer. With amounts 0, 500 and 20 the first is skipped and the text has two parts with one
  // comma, since the comma is added just when something precedes it.
  for (const auto& [amount, name] : {std::pair{award->protoss, kTextConstellationPoints},
                                     std::pair{award->gold, kTextGold}, std::pair{mAwardPoints, kTextArenaPoints}}) {
    if (amount <= 0) continue;
    if (!text.empty()) text += ", ";
    text += awardLine(amount, name);
  }
  return text;
}

// Replaces the opponents alone: the rank, the log and the award keep the values of the last full
// answer, and the screen is not opened.
void PvPMgr::ackGetEnemysDatas(const std::vector<obj_pvp_role>& opponents) {
  mEnemies = opponents;
  events::publish(ArenaOpponentsArrived{.opponents = mEnemies});
}

// Both callers first check that the player is in a town and the game is playing. Without a scene
// row the fault is reported and the player stays in place with the arena screen untouched.
void PvPMgr::enterArena(int sceneId) {
  const SceneCfgDef* scene = SceneCfg::getCfg(sceneId);
  if (!scene) return engine::reportFault("scene.ini has no row {} for the arena", sceneId);
  CoreSide& game = coreSide();
  // Read before enterScene, while the main role's scene is still the town; afterwards it could
  // name the arena, and the way back would be lost.
  game.setLastTownId(World::mMainRole->getSceneID());
  game.enterScene(sceneId, {static_cast<float>(scene->bornX), static_cast<float>(scene->bornY)});
  closeArenaUI();
}

void PvPMgr::ackBeginPvp(const ack_begin_pvp& answer, int sceneId) {
  if (answer.errorCode != 0) {
    if (answer.errorCode >= kFirstBeginRefusal && answer.errorCode <= kLastBeginRefusal) {
      // Code 33, for example, gives 20551 + 33 - 31 = 20553.
      failTip(kTextFirstRefusal + answer.errorCode - kFirstBeginRefusal);
    } else {
      tipIfError(answer.errorCode);
    }
    // Any refusal but 35 fetches the whole ladder again, so that the player chooses next from the
    // server's current list.
    if (answer.errorCode != kLastBeginRefusal) reqGetPvpData(kEverything);
    return;
  }
  // The answer can come after the player has left the town. It is then dropped before the battle
  // data are touched.
  if (!inTown() || !coreSide().isPlaying()) return;
  const ArenaOpponentProps props{.maxHp = answer.maxHp,
                                 .attack = answer.attack,
                                 .defence = answer.defence,
                                 .hit = static_cast<float>(answer.hit),
                                 .dodge = static_cast<float>(answer.dodge),
                                 .crit = static_cast<float>(answer.crit),
                                 .critResist = answer.critResist,
                                 .critDamage = answer.critDamage,
                                 .holyDefence = answer.holyDefence,
                                 .tenacity = answer.tenacity,
                                 .holyDamage = answer.holyDamage};
  mOpponent.props = props;
  mOpponent.record = answer.opponent;
  // The list may have been replaced since the challenge, so the role is looked up again by id.
  if (const auto card = getEnemyInfo(mOpponent.roleId)) mOpponent.battleForce = card->battleForce;
  mOpponent.soulStarSkills = answer.soulStarSkills;
  // A zero id means that the opponent has no pet; the retinue below follows the same rule. The
  // flag is set on both outcomes, as mOpponent is reused from fight to fight.
  mOpponent.hasPet = answer.pet.petId != 0;
  mOpponent.pet = answer.pet;
  mOpponent.hasRetinue = answer.retinue.retinueId != 0;
  mOpponent.retinue = answer.retinue;
  mOpponent.hasCutePet = answer.cutePet.stage != 0;
  mOpponent.cutePetId = answer.cutePet.stage;
  enterArena(sceneId);
}

void PvPMgr::ackBeginFirstPvp(const ack_freshman_begin_pvp& answer) {
  if (answer.errorCode != 0) return void(tipIfError(answer.errorCode));
  if (!inTown() || !coreSide().isPlaying()) return;
  mOpponent.record = answer.opponent;
  // This answer's companions are not read, so the flags are cleared by hand: a pet, retinue or
  // cute pet of an earlier opponent would otherwise still be marked present.
  mOpponent.hasPet = false;
  mOpponent.hasRetinue = false;
  mOpponent.hasCutePet = false;
  enterArena(answer.sceneId);
}

// Common end of ranked and guided fights. The fight's timer and dialog are closed before the
// result goes up, and the state is set just when it differs, so a fight already settled does not
// enter the same state twice.
void PvPMgr::showResult(bool win, const std::string& awards) {
  if (FightingUI* hud = FightingUI::current()) {
    hud->closeShowPvpTimer();
    uiMgr().closeCommonDialog();
  }
  const GameState state = win ? GameState::Won : GameState::Lost;
  if (World::getState() != state) World::setState(state);
  showArenaTipUI(win, awards, true);
}

void PvPMgr::ackPvpResult(bool win, const std::string& awards) { showResult(win, awards); }

void PvPMgr::ackFirstPvpResult(bool win, const std::string& awards) { showResult(win, awards); }

// The guided ladder uses the same screen with an empty log and a default cool-down. Rank and
// opponents are kept even without a main HUD, but the challenges left are then passed on to
// nobody.
void PvPMgr::ackGetPvpData4FirstPvp(int rank, int times, const std::vector<obj_pvp_role>& opponents) {
  mRank = rank;
  mEnemies = opponents;
  if (!MainUI::current()) return;
  showLadder({});
  events::publish(ArenaCoolDownStarted{});
  if (World::mMainRole) World::mMainRole->setPvpTimes(times);
  events::publish(ArenaChallengesLeft{times});
}

void PvPMgr::ackExchangeShopData(const ack_pvp_exchange_itemlist& answer) {
  Utils::unLockTcpMsg(RequestLock::ArenaShop);
  mPoints = answer.points;
  mExchangeGoods.clear();
  const int job = World::mMainRole ? static_cast<int>(World::mMainRole->getJob()) : kAnyJob;
  const int sex = World::mMainRole ? static_cast<int>(World::mMainRole->getSex()) : kAnySex;
  for (const obj_pvp_exchange_item& offer : answer.goods) {
    const ItemCfgDef* item = ItemCfg::getCfg(offer.itemId);
    const int itemJob = item ? item->ReadInt("job", kAnyJob) : kAnyJob;
    const int itemSex = item ? item->ReadInt("sex", kAnySex) : kAnySex;
    // An offer stays if each of job and sex is unrestricted or equal to the player's. For a player
    // of job 2, items of job 6 or 2 pass and one of job 3 is left out. An item without a
    // configuration row counts as unrestricted and is kept.
    if ((itemJob == kAnyJob || itemJob == job) && (itemSex == kAnySex || itemSex == sex)) {
      mExchangeGoods.push_back({offer.goodsId, offer.itemId, offer.price});
    }
  }
  mExchangeLoaded = true;
  if (!MainUI::current() || !inTown()) return;  // the list came to a fight: it waits for the next visit
  showArenaUI();
  events::publish(ArenaShopArrived{});
}

void PvPMgr::ackMedalExchangeResult(const ack_pvp_point_exchange& answer) {
  Utils::unLockTcpMsg(RequestLock::ArenaShop);
  // Stored before the error check: a refusal carries the balance too.
  mPoints = answer.points;
  if (answer.errorCode != 0) return failTip(kTextExchangeFailed);
  successTip(kTextExchanged);
  events::publish(ArenaPointsExchanged{mPoints});
}

// Lookups

std::optional<obj_pvp_role> PvPMgr::getEnemyInfo(int roleId) const {
  // Found by role id and returned as a copy, which stays valid after the next answer replaces
  // mEnemies.
  const auto card =
      std::find_if(mEnemies.begin(), mEnemies.end(), [&](const obj_pvp_role& e) { return e.roleId == roleId; });
  if (card == mEnemies.end()) return std::nullopt;
  return *card;
}

int PvPMgr::getEnemyIdByIndex(int index) const {
  // std::ssize is signed, so a negative index compares correctly; index 1 is element 0.
  if (index < 1 || index > std::ssize(mEnemies)) return INT_MAX;
  return mEnemies[static_cast<std::size_t>(index - 1)].roleId;
}

std::optional<PvpShopData> PvPMgr::getPvpGoodsData(int goodsId) const {
  // Searches the list after the job and sex filter, so an offer the player cannot use is not found
  // even though the server sent it.
  const auto offer = std::find_if(mExchangeGoods.begin(), mExchangeGoods.end(),
                                  [&](const PvpShopData& data) { return data.goodsId == goodsId; });
  if (offer == mExchangeGoods.end()) return std::nullopt;
  return *offer;
}

// Handlers

namespace {

// mCurrent is dereferenced unchecked: the handlers rely on a game being under way when a packet
// arrives.
PvPMgr& arena() { return *PvPMgr::mCurrent; }

void hander_ack_getPvpRank(const ack_getPvpRank& answer) {
  backToTownIfAway();
  if (answer.errorCode == 0 && answer.kind == kEverything) {
    arena().ackGetPvpData(answer.rank, answer.awardState, answer.opponents, answer.log, answer.coolDownSeconds,
                          answer.pricePerMinute, answer.awardValue);
  } else if (answer.errorCode == 0 && answer.kind == kOpponentsOnly) {
    arena().ackGetEnemysDatas(answer.opponents);
  } else if (answer.errorCode != 0) {
    tipIfError(answer.errorCode, {{kNotOpen, kTextNotOpen}});
  }
  // Hands out a pointer into the answer, which belongs to the caller of this handler; a listener
  // that wants the list later has to copy it.
  if (answer.errorCode == 0) events::publish(TestToolArenaOpponents{&answer.opponents});
  // Released after the list has been replaced, so the next challenge picks its card from the new
  // one.
  Utils::unLockTcpMsg(RequestLock::RefreshArenaList);
}

void hander_ack_begin_pvp(const ack_begin_pvp& answer) {
  arena().ackBeginPvp(answer, answer.sceneId);
  Utils::unLockTcpMsg(RequestLock::BeginPvp);
}

void hander_ack_PvpResult(const ack_PvpResult& answer) { arena().ackPvpResult(answer.won != 0, answer.awardText); }

void hander_ack_getPvpAward(const ack_getPvpAward& answer) {
  // Leaves before ackAwardResult, so a refused claim keeps mAwardState as it was; an open arena
  // screen is also given the code.
  if (PvPMgr::tipClaimRefused(answer.errorCode)) {
    if (ArenaUI* open = uiMgr().find<ArenaUI>()) open->keepClaimRefused(answer.errorCode);
    return;
  }
  arena().ackAwardResult();
  // The answer says only that the award is taken; the tip names what the award panel showed of it.
  const std::string award = arena().rankAwardText();
  if (award.empty()) return;
  // Over the full screen of the arena, a rising tip finds no way clear of its cards and log, and would cross its gilt.
  if (ArenaUI* open = uiMgr().find<ArenaUI>()) return open->tellAwardClaimed(localText(kTextAwardClaimed, award));
  successTip(kTextAwardClaimed, award);
}

void hander_ack_fresh_pvp_immediately(const ack_fresh_pvp_immediately& answer) {
  if (tipIfError(answer.errorCode, {{kCoolDownStays, kTextCoolDownStays}})) return;
  events::publish(ArenaCoolDownEnded{});
  successTip(kTextCoolDownEnded);
}

void hander_ack_pvp_freshman_getdata(const ack_pvp_freshman_getdata& answer) {
  backToTownIfAway();
  if (answer.errorCode == 0) {
    arena().ackGetPvpData4FirstPvp(answer.rank, answer.timesLeft, answer.opponents);
  } else {
    tipIfError(answer.errorCode, {{kNotOpen, kTextNotOpen}});
  }
  Utils::unLockTcpMsg(RequestLock::RefreshArenaList);
}

void hander_ack_freshman_begin_pvp(const ack_freshman_begin_pvp& answer) {
  arena().ackBeginFirstPvp(answer);
  RoleQuestMgr* quests = World::mMainRole ? World::mMainRole->mRoleQuestMgr : nullptr;
  // The quest step is finished when the guided fight is granted, whatever its result will be.
  if (answer.errorCode == 0 && quests && quests->checkArenaBattleQuest(1)) quests->finishArenaQuest(1);
  Utils::unLockTcpMsg(RequestLock::BeginPvp);
}

void hander_ack_freshman_PvpResult(const ack_freshman_PvpResult& answer) {
  arena().ackFirstPvpResult(answer.won != 0, answer.awardText);
}

void hander_ack_pvp_exchange_itemlist(const ack_pvp_exchange_itemlist& answer) { arena().ackExchangeShopData(answer); }

void hander_ack_pvp_point_exchange(const ack_pvp_point_exchange& answer) { arena().ackMedalExchangeResult(answer); }

/// The challenges left follow in the server's notice; this tells the purchases made today.
void hander_ack_buy_pvptimes(const ack_buy_pvptimes& answer) {
  if (tipIfError(answer.errorCode, {{kNoPurchasesLeft, kTextNoPurchasesLeft},
                                    {kVipTooLow, kTextVipTooLow},
                                    {PurchaseError::TooLittleGold, kTextTooLittleGold},
                                    {PurchaseError::TooFewDiamonds, kTextTooFewDiamonds}})) {
    return;
  }
  successTip(localText(kTextChallengeBought) +
             Utils::makeStr(" %d %s", answer.cost, BuyCfg::costTypeToMoneyName(answer.costType)));
  if (World::mMainRole) World::mMainRole->setPvpBuyTimes(answer.boughtTimes);
}

// The balance is stored before the event, which carries no figure, so a listener reads it through
// getPvpPoints.
void hander_ack_pvp_point(const ack_pvp_point& answer) {
  arena().setPvpPoints(answer.points);
  events::publish(ArenaPointsTold{});
}

// The functions above are tied to their packets by being named here; a new handler has to join
// this list as well.
const GamePacketHandlers<hander_ack_getPvpRank, hander_ack_begin_pvp, hander_ack_PvpResult, hander_ack_getPvpAward,
                         hander_ack_fresh_pvp_immediately, hander_ack_pvp_freshman_getdata,
                         hander_ack_freshman_begin_pvp, hander_ack_freshman_PvpResult, hander_ack_pvp_exchange_itemlist,
                         hander_ack_pvp_point_exchange, hander_ack_pvp_point, hander_ack_buy_pvptimes>
    handlers;

}  // namespace
