/*
 * Runs the ranked arena's screen in two modes, the ladder and the point shop, which share one
 * layout and trade places by moving their panels. Data flows one way: buttons send requests,
 * PvPMgr's events bring the answers, and the handlers set in onEnter repaint the part concerned.
 * The cool-down is counted down here once a second and decides, through mCanChallenge, whether a
 * tap on a card may start a challenge. Cards, portrait and battle force are built in code and
 * found again by tag, so a rebuild has to remove the old nodes first.
 */
#include "features/arena/ArenaUI.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include <fmt/format.h>

#include "common/MultiLanguageAdapter.h"
#include "common/PlayerText.h"
#include "common/StringTokenizer.h"
#include "config/role/RoleTpltCfg.h"
#include "config/shop/BuyCfg.h"
#include "config/shop/VipCfg.h"
#include "config/system/NewguidanceCfg.h"
#include "config/system/SeparateValues.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/base/Diagnostics.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/arena/Arena.h"
#include "features/arena/ArenaEvents.h"
#include "features/arena/Ladder.h"
#include "features/arena/PvPMgr.h"
#include "features/guide/Guide.h"
#include "hooks/DayEvents.h"
#include "protocol/messages/Arena.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Kit.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/ForceGuidanceTips.h"
#include "uilogic/widgets/WritingTips.h"

using namespace engine;

namespace {

// clang-format off
enum Tag {
  kTitlePanel = 1100,
    kTitle = 1000,
  kTimes = 1200,
    kTimesLeft = 1201,
  kLadder = 1400,
    kOwnName = 1401, kOwnRank = 1402,
    kFirstAward = 1421, kSecondAward = 1422, kPeriodAward = 1426,
    kAwardMenu = 1423, kAwardButton = 1424,
    kOwnPortrait = 1430, kForceIcon = 1431, kForceLabel = 1432,
    // Cards take the tags from kLog + 1 upwards among the ladder's children, so a new tag there
    // must keep clear of that range.
    kLog = ladder::kLogTag,  // the opponents' cards are this + their position
  kCoolDown = 1500,
    kCoolMenu = 1501, kCoolButton = 1502, kCoolTime = 1503,
  kPoints = 1600,
    kPointsLabel = 1601,
};
// clang-format on

enum Text {
  kTextLadder = 68178,
  kTextShop = 68179,
  kTextCoolingDown = 10951,
  kTextFirstAward = 10960,
  kTextSecondAward = 10961,
  kTextPeriodAward = 72486,
  kTextCoolDownPrice = 10967,
  kTextCoolDownTitle = 10968,
  kTextNoMorePurchases = 10969,
  kTextPurchasePrice = 10970,
  kTextPurchaseTitle = 10971,
  kTextOk = 10002,
  kTextCancel = 10003,
  kTextTooFewDiamonds = 40004,
  kTextClaimedAlready = 72410,
};

/// The ladder's request for the opponents, the rank and the award of the day.
constexpr int kWholeLadder = 1;
constexpr Point kLogPlace{-90, -420};
/// The portrait stands under the name, and the battle force under the portrait's feet, clear of its drawing.
constexpr Point kPortraitPlace{-325, -175};
constexpr float kForceBelowName = -255;
constexpr Size kCardSize{155, 170};
/// The band under a battle force, inside a card.
constexpr Size kForceBand{kCardSize.width - 16, 24};
constexpr Point kAway{6000, 6000};
/// The column of the player's own rank, portrait and awards, left of the cards: from inside the window's gilt to the
/// gap before the first card, in the ladder's panel.
constexpr float kColumnLeft = -440;
constexpr float kColumnRight = -62;

// Assumes that the manager exists; the screen calls it without a test, from onEnter on.
PvPMgr& arena() { return *PvPMgr::mCurrent; }

// Where a panel stands while its mode is shown: (480, 565.76) in a window of 960 by 640.
Point panelPlace() { return {winSize().width * 0.5f, winSize().height * 0.884f}; }

// Rank 7 reads "7" in the government version and "No. 7" otherwise. The pattern is a parameter, so
// fmt needs runtime() to accept it.
std::string rankText(int rank, const char* plain) {
  return SeparateValues::isGovernmentVersion() ? std::to_string(rank) : fmt::format(fmt::runtime(plain), rank);
}

}  // namespace

ZORQ_SCREEN(ArenaUI, .layout = "ArenaUI.layout", .depth = 143, .mode = ScreenMode::Full);

void showArenaUI() { uiMgr().show<ArenaUI>(); }

bool isArenaUIOpen() { return uiMgr().find<ArenaUI>() != nullptr; }

void closeArenaUI() { uiMgr().close<ArenaUI>(); }

ArenaUI::ArenaUI() {
  on("onMenuItemCloseClicked", &ArenaUI::onMenuItemCloseClicked);
  on("onMenuItemAwardClicked", &ArenaUI::onMenuItemAwardClicked);
  on("onMenuItemAddNumClicked", &ArenaUI::onMenuItemAddNumClicked);
  on("onMenuItemCoolingClicked", &ArenaUI::onMenuItemCoolingClicked);
  on("onMenuItemRefreshClicked", &ArenaUI::onMenuItemRefreshClicked);
  on("onMenuItemPvpExchange", &ArenaUI::onMenuItemPvpExchange);
  on("onMenuItemShopPageUpClicked", &ArenaUI::onMenuItemShopPageUpClicked);
  on("onMenuItemShopPageDnClicked", &ArenaUI::onMenuItemShopPageDnClicked);
  answerKeys({}, "onMenuItemCloseClicked");
  takeAllTouches(1);
}

void ArenaUI::onEnter() {
  UILayer::onEnter();
  // The mode on entry follows the manager: goods already loaded open the shop's side, otherwise
  // the ladder shows.
  setPvpExchangeIsShow(arena().isExchangeLoaded());
  uiMgr().moveTownHud(kParkingPlace);
  // The event holds references to the lists, so setData has to be done with them before it
  // returns; nothing of them may be kept for later.
  mHeard.on<ArenaLadderArrived>(
      [this](const ArenaLadderArrived& ladder) { setData(ladder.rank, ladder.opponents, ladder.log); });
  mHeard.on<ArenaOpponentsArrived>(
      [this](const ArenaOpponentsArrived& arrived) { refreshEnemyDatas(arrived.opponents); });
  mHeard.on<ArenaCoolDownStarted>(
      [this](const ArenaCoolDownStarted& cool) { starCollingTimer(cool.seconds, cool.pricePerMinute); });
  mHeard.on<ArenaCoolDownEnded>([this](const ArenaCoolDownEnded&) { resetCollingSuccess(); });
  mHeard.on<ArenaAwardArrived>([this](const ArenaAwardArrived& award) {
    // The order turns round here: setAward takes the second amount before the first, so the gold
    // lands on the second award's line and the protoss on the first.
    setAward(award.awardState, award.gold, award.protoss, award.periodValue, 0);
  });
  mHeard.on<ArenaChallengesLeft>([this](const ArenaChallengesLeft& left) { setArenaNum(left.times); });
  mHeard.on<ArenaShopArrived>([this](const ArenaShopArrived&) { refreshScroll(); });
  mHeard.on<ArenaPointsExchanged>([this](const ArenaPointsExchanged& left) { showPvpPointsLabel(left.points); });
  // A new day's award is due: the ladder asks the server again rather than keep yesterday's claim grey.
  mHeard.on<DayRefreshed>([](const DayRefreshed&) { PvPMgr::reqGetPvpData(kWholeLadder); });
}

void ArenaUI::onExit() {
  mHeard.clear();
  UILayer::onExit();
}

void ArenaUI::onMenuItemCloseClicked() {
  uiMgr().removeLayer(this, true);
  // Brings back the town's HUD, which onEnter had moved to the parking place.
  uiMgr().moveTownHud({});
}

// The ladder

void ArenaUI::setData(int rank, const std::vector<obj_pvp_role>& opponents, const std::vector<obj_pvp_log>& log) {
  // Name, level, battle force and challenges come from the role and not from the event, so without
  // a role nothing is drawn.
  const MainRole* role = World::mMainRole;
  if (!role) return;
  const bool government = SeparateValues::isGovernmentVersion();
  Label& name = label(kLadder, kOwnName);
  name.setString(fmt::format(fmt::runtime(government ? "{} 等级.{}" : "{} Lv.{}"), role->getName(), role->getLvl()));
  label(kLadder, kOwnRank).setString(rankText(rank, "No. {}"));

  Node& ladder = node(kLadder);
  // These three are not part of the layout but made anew at each arrival. Without the removal, a
  // refresh or a new day would stack a second set over the first.
  for (const int tag : {kOwnPortrait, kForceIcon, kForceLabel}) {
    if (Node* old = ladder.getChildByTag(tag)) old->removeFromParent();
  }
  if (const RoleTpltCfg* tplt = RoleTpltCfg::getCfg(role->getTpltID()); tplt && !tplt->halfimage.empty()) {
    Sprite& portrait = addSprite(ladder, tplt->halfimage, kPortraitPlace);
    portrait.setScale(0.8f);
    portrait.setTag(kOwnPortrait);
  }
  // The -50 here and the +50 below cancel out: with the name at x -325, icon and label both stand
  // at x -325, 255 below the name.
  const Point force = name.getPosition() + Point{-50, kForceBelowName};
  addSlice(ladder, "MainUI_fightpoint.png", kForceBand, force + Point{50, 0}, kForceIcon);
  // The tag is what showMyBattleforce finds the label by when the role's figures change.
  addLabel(ladder, std::to_string(role->getBattleForce()), 18, force + Point{50, 0}).setTag(kForceLabel);

  refreshEnemyDatas(opponents);
  if (!log.empty()) createSortNode(log, ladder);
  setArenaNum(role->getPvpTimes());
  // Must follow refreshEnemyDatas: the guide points at the first card, which has to stand by then.
  if (NewGuildMgr::mCurrent && NewGuildMgr::mCurrent->mTreasureGuide) showPvpGuidFirst();
}

void ArenaUI::refreshEnemyDatas(const std::vector<obj_pvp_role>& opponents) {
  Node& ladder = node(kLadder);
  // Removes as many cards as were drawn last time. After five cards, tags kLog + 1 to kLog + 5 go,
  // and three new opponents then take + 1 to + 3. mEnemyCount must therefore match the cards on
  // the ladder.
  for (int p = 1; p <= mEnemyCount; ++p) {
    if (Node* card = ladder.getChildByTag(kLog + p)) card->removeFromParent();
  }
  mEnemyCount = 0;
  for (const obj_pvp_role& opponent : opponents) {
    if (mEnemyCount == ladder::kMostCards) break;  // the rows that the ladder has room for
    createControl(mEnemyCount + 1, opponent, ladder);
  }
  ladder::fitNames(ladder);
}

// Positions count from 1. The counter rises here, so the caller's next position is always one past
// the last card drawn.
void ArenaUI::createControl(int position, const obj_pvp_role& opponent, Node& parent) {
  ladder::addCard(parent, position, ladderCardOf(opponent), {this, &ArenaUI::onMenuItemRoleClicked});
  ++mEnemyCount;
}

// A position without a card gives the origin, not an error.
Point ArenaUI::getEnemyNodePostion(int position) {
  Node* card = node(kLadder).getChildByTag(kLog + position);
  return card ? card->getWorldPosition() : Point{};
}

void ArenaUI::onMenuItemRoleClicked(Node* sender) {
  if (!mCanChallenge) return failTip(kTextCoolingDown);
  if (sender) arena().chooseEnemy(sender->getTag());
}

// The guide's button is no card and brings no sender, so the first opponent is asked for by index.
// INT_MAX is the manager's answer for nobody there, and then no fight is requested.
void ArenaUI::onMenuItemRoleGuidClicked() {
  if (!mCanChallenge) return failTip(kTextCoolingDown);
  const int roleId = arena().getEnemyIdByIndex(1);
  if (roleId != INT_MAX) arena().reqBeginFirstPvp(roleId);
}

void ArenaUI::showPvpGuidFirst() {
  const Newguidance* step = NewguidanceCfg::getCfgByName("arenaAct_3");
  if (!step) return;
  const Point target = getEnemyNodePostion(1);
  addChild(UIMgr::createGuidanceTipsByTransparentIcon(kCardSize, {this, &ArenaUI::onMenuItemRoleGuidClicked}, target,
                                                      nullptr, step->content, step->direction, target, {15, 15}, 0,
                                                      false));
}

void ArenaUI::createSortNode(const std::vector<obj_pvp_log>& log, Node& parent) {
  ladder::showLog(parent, ladderLogOf(log), kLogPlace);
}

void ArenaUI::showMyBattleforce() {
  Node* force = node(kLadder).getChildByTag(kForceLabel);
  // Before the first ladder has come the label does not exist; the cast then gives null and the
  // call does nothing.
  if (auto* label = dynamic_cast<Label*>(force); label && World::mMainRole) {
    label->setString(std::to_string(World::mMainRole->getBattleForce()));
  }
}

void ArenaUI::setArenaNum(int times) { label(kTimes, kTimesLeft).setString(std::to_string(times)); }

// The awards

void ArenaUI::setAward(int awardState, int secondAmount, int firstAmount, int periodValue, int) {
  label(kLadder, kFirstAward).setString(PvPMgr::awardLine(firstAmount, kTextFirstAward));
  label(kLadder, kSecondAward).setString(PvPMgr::awardLine(secondAmount, kTextSecondAward));
  label(kLadder, kPeriodAward).setString(PvPMgr::awardLine(periodValue, kTextPeriodAward));
  // The server says whether today's award is still to be claimed: one claimed already stays grey, and says so.
  MenuItem& claim = menuItem(kLadder, kAwardMenu, kAwardButton);
  // An `awardState` of 0 greys the button and gives a tap on it an answer; other values leave it
  // open to claim.
  claim.setEnabled(awardState != 0);
  if (awardState == 0) claim.setRefusal([](MenuItem*) { failTip(kTextClaimedAlready); });
}

void ArenaUI::tellAwardClaimed(const std::string& text) {
  WritingTips* tips = uiMgr().getWritingTips();
  if (!tips) return;
  // Over the portrait, between the rank and the battle force: inside the window, and clear of the log's lines, of the
  // cards and of the awards that it names.
  Node& ladder = node(kLadder);
  const float top = label(kLadder, kOwnRank).getWorldBoundingBox().minY();
  const Node* force = ladder.getChildByTag(kForceIcon);
  // The battle force is missing until setData has run; the first award's line then serves as the
  // lower edge.
  const float bottom = (force ? *force : label(kLadder, kFirstAward)).getWorldBoundingBox().maxY();
  const Point left = ladder.convertToWorld({kColumnLeft, 0});
  const Point right = ladder.convertToWorld({kColumnRight, 0});
  // The notice is centred in the column and wraps at its width: from -440 to -62 that is 378 wide
  // around -251, in the ladder's own units. Both edges are converted to world coordinates first,
  // as the tip is placed there.
  tips->showfail(text, {(left.x + right.x) / 2, (top + bottom) / 2}, color::kYellow, right.x - left.x);
}

// Replaces the "claimed already" answer that onMenuItemAwardClicked put on the button, so later
// taps repeat the server's own reason.
void ArenaUI::keepClaimRefused(int errorCode) {
  menuItem(kLadder, kAwardMenu, kAwardButton).setRefusal([errorCode](MenuItem*) {
    PvPMgr::tipClaimRefused(errorCode);
  });
}

void ArenaUI::onMenuItemAwardClicked() {
  Tcp::send(req_getPvpAward{});
  MenuItem& claim = menuItem(kLadder, kAwardMenu, kAwardButton);
  // Greyed without waiting for the answer, so a second tap cannot send a second claim. The next
  // setAward sets the button by the server's state.
  claim.setEnabled(false);
  claim.setRefusal([](MenuItem*) { failTip(kTextClaimedAlready); });
}

// The cool-down and the challenges left

void ArenaUI::starCollingTimer(int seconds, int pricePerMinute) {
  // Negative figures from the server count as 0, which means no cool-down.
  mCoolSeconds = std::max(seconds, 0);
  mCoolCostPerMinute = std::max(pricePerMinute, 0);
  // A running countdown is stopped before a new one starts, or two would take seconds off the same
  // counter.
  unschedule(&ArenaUI::refreshCollingTimer);
  if (mCoolSeconds == 0) return setCollingControlIsShow(false);
  // Called once by hand so that the clock has its text before the panel appears; the schedule's
  // first tick comes a second later.
  refreshCollingTimer();
  setCollingControlIsShow(true);
  schedule(&ArenaUI::refreshCollingTimer, 1.0f);
}

// Shows the time, then takes a second off. From 2: "2" at once, "1" after one second, and after
// two the panel hides and challenges open again.
void ArenaUI::refreshCollingTimer() {
  if (mCoolSeconds <= 0) {
    unschedule(&ArenaUI::refreshCollingTimer);
    return setCollingControlIsShow(false);
  }
  label(kCoolDown, kCoolTime).setString(ladder::clockText(mCoolSeconds));
  --mCoolSeconds;
}

void ArenaUI::setCollingControlIsShow(bool shown) {
  Node& panel = node(kCoolDown);
  if (panel.isVisible() != shown) {
    panel.setVisible(shown);
    menuItem(kCoolDown, kCoolMenu, kCoolButton).setEnabled(shown);
  }
  // Set even when the panel's visibility did not change, so the permission to challenge cannot
  // drift from what the panel says.
  mCanChallenge = !shown;
}

// The schedule goes first, so no late tick can write to a cool-down that was paid off.
void ArenaUI::resetCollingSuccess() {
  unscheduleAll();
  mCoolSeconds = 0;
  setCollingControlIsShow(false);
}

void ArenaUI::onMenuItemCoolingClicked() {
  // Rounds up to started minutes: 61 seconds give (61 + 59) / 60 = 2, at 10 diamonds a minute 20.
  // The sum is done in 64 bits, so large figures do not overflow before the comparison with the
  // player's diamonds.
  const std::int64_t price = std::int64_t{mCoolCostPerMinute} * ((std::int64_t{mCoolSeconds} + 59) / 60);
  if (!World::mMainRole || World::mMainRole->getRmb() < price) return failTip(kTextTooFewDiamonds);
  uiMgr().showCommonDialog(
      localText(kTextCoolDownTitle),
      localText(kTextCoolDownPrice, static_cast<int>(std::min<std::int64_t>(price, INT_MAX))),
      [](Node*) {
        // The request carries no price, and the countdown goes on behind the dialog. The panel
        // closes when ArenaCoolDownEnded comes, not at this tap.
        Tcp::send(req_fresh_pvp_immediately{});
        uiMgr().closeCommonDialog();
      },
      [](Node*) { uiMgr().closeCommonDialog(); }, localText(kTextOk), localText(kTextCancel));
}

void ArenaUI::onMenuItemAddNumClicked() {
  const MainRole* role = World::mMainRole;
  if (!role) return;
  const int bought = role->getPvpBuyTimes();
  const VipPrivilegeCfgDef* vip = VipPrivilegeCfg::getCfg(role->getVipLvl());
  // The VIP level sets how many challenges may be bought: with a limit of 5 and 3 bought, 2 are
  // offered. Without a row the limit is 0 and the purchase is refused.
  const int limit = vip ? vip->pvpbuytimes : 0;
  if (bought >= limit) return failTip(kTextNoMorePurchases);
  std::string currency;
  // Fills `currency` as well as giving the price, so it has to run before the dialog's text is put
  // together. The price depends on how many were bought already.
  const int price = BuyCfg::getCost(BuyType::ArenaFight, bought, currency);
  uiMgr().showCommonDialog(
      localText(kTextPurchaseTitle), localText(kTextPurchasePrice, price, currency, limit - bought),
      [](Node*) {
        Tcp::send(req_buy_pvptimes{});
        uiMgr().closeCommonDialog();
      },
      [](Node*) { uiMgr().closeCommonDialog(); }, localText(kTextOk), localText(kTextCancel));
}

void ArenaUI::onMenuItemRefreshClicked() {
  // A tap is dropped while the lock for this request refuses it, so quick taps do not pile up
  // requests.
  if (!Utils::lockTcpMsg(RequestLock::RefreshArenaList)) return;
  PvPMgr::reqGetPvpData(0);
}

// The exchange mode

void ArenaUI::onMenuItemPvpExchange() { PvPMgr::reqExchangeShopData(); }

void ArenaUI::refreshScroll() {
  setPvpExchangeIsShow(true);
  createScroll();
}

// Panels are moved far off rather than hidden. The cool-down's visibility thus stays its own, and
// setCollingControlIsShow can go on comparing against it while the shop is open.
void ArenaUI::setPvpExchangeIsShow(bool shown) {
  if (shown) {
    node(kPoints).setPosition(panelPlace());
    showPvpPointsLabel(arena().getPvpPoints());
    label(kTitlePanel, kTitle).setString(localText(kTextShop));
    for (const int tag : {kTimes, kLadder, kCoolDown}) node(tag).setPosition(kAway);
    return;
  }
  for (const int tag : {kTimes, kLadder, kCoolDown}) node(tag).setPosition(panelPlace());
  // The ladder can be shown without a shop view ever having been built, as on a first entry.
  if (mShopScroll) {
    removeShopView();
  }
  node(kPoints).setPosition(kAway);
  label(kTitlePanel, kTitle).setString(localText(kTextLadder));
}

void ArenaUI::showPvpPointsLabel(int points) { label(kPoints, kPointsLabel).setString(std::to_string(points)); }

void ArenaUI::onMenuItemShopPageUpClicked() { shopPageUp(); }

void ArenaUI::onMenuItemShopPageDnClicked() { shopPageDown(); }
