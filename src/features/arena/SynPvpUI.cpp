/*
 * Runs the real-time arena screen with its tabs for matching, the medal shop and the ranking.
 * Button clicks mostly become requests to SynArenaMgr, and the screen changes only when the
 * manager's events come back to the listeners that onEnter sets up. Panels are not created and
 * destroyed per tab: they are moved into view or parked at far coordinates, so their labels stay
 * reachable by tag. mRolling marks a search under way and decides whether leaving must cancel it.
 * initContent has to run before a search begins, because it makes the rolls.
 */
#include "features/arena/SynPvpUI.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "common/Log.h"
#include "common/MultiLanguageAdapter.h"
#include "common/PlayerText.h"
#include "common/Utils.h"
#include "config/pvp/PvpStoreCfg.h"
#include "config/pvp/SyncPvpCfg.h"
#include "config/role/RoleTpltCfg.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/arena/Arena.h"
#include "features/arena/ArenaEvents.h"
#include "features/arena/SynArenaMgr.h"
#include "features/social/Social.h"
#include "protocol/messages/RealPvp.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Kit.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"

using namespace engine;

namespace {

// clang-format off
enum Tag {
  // Multiples of 1000 are whole panels, reached through node(); the indented tags are children,
  // reached through label() together with their panel's tag.
  kMatchPanel = 1000,
    kPlayerFrame = 1200, kPlayerFrameInner = 1201,
    kOpponentFrame = 1300, kOpponentFrameInner = 1301,
  kExchangePanel = 2000,
  kRankPanel = 3000,
  kRulesPanel = 4000,
  kAwardTip = 5000,
    kAwardTitle = 5001, kFirstTipLine = 5011,
  kBuyPanel = 6000,
    kBuyTotal = 6001, kBuyCount = 6002,
};
// clang-format on

enum Text {
  kTextStartMatch = 66105,
  kTextCancelMatch = 66106,
  kTextFights = 66130,
  kTextWins = 66131,
  kTextWinRate = 66132,
  kTextNoMorePurchases = 68531,
  kTextTooFewDiamonds = 40316,
  kTextNeedsRank = 66278,
};

constexpr const char* kPlayerMark = "PVP_PlayerMark.png";
constexpr Point kRollOffset{128, 128};
constexpr float kPanelLine = 0.884f;
// Far right of the window: the shop view waits here while another tab is shown.
constexpr Point kShopParking{10000, 0};
constexpr float kShopDrop = 432;
constexpr float kShopLine = 0.84f;

// Dereferenced unchecked, so the manager must exist before anything on this screen runs.
SynArenaMgr& arena() { return *SynArenaMgr::mCurrent; }

Size window() { return winSize(); }

Point shownPanelPlace() { return {window().width * 0.5f, window().height * kPanelLine}; }

/// Wins and losses together; the server's figures may be anything, and their sum stops at the largest int.
int fightsOf(const obj_realpvp_info& record) {
  // The braces widen the first operand, so the sum is made in 64 bits: 2,000,000,000 wins and as
  // many losses give 4,000,000,000, which the clamp then lowers to 2,147,483,647 instead of
  // overflowing.
  const std::int64_t fights = std::int64_t{record.wins} + record.losses;
  return static_cast<int>(std::clamp<std::int64_t>(fights, INT_MIN, INT_MAX));
}

std::string rateOf(const obj_realpvp_info& record) {
  const int fights = fightsOf(record);
  // A record without fights shows 0 and avoids dividing by zero; 3 wins and 1 loss give 75.
  const float rate = fights == 0 ? 0.0f : static_cast<float>(record.wins) / static_cast<float>(fights) * 100.0f;
  return localText(kTextWinRate, rate);
}

/// The price of the purchase after `bought` earlier ones; a list that ends early repeats its last price.
int priceAfter(const SynPvpFunctionCfgDef& settings, int bought) {
  // Must come before the clamp: an empty list would make its upper bound -1, below the lower bound
  // of 0, which std::clamp does not allow.
  if (settings.needRMB.empty()) return 0;
  // With prices {10, 20, 50}, 5 earlier purchases select index 2 and cost 50; a negative count
  // selects the first price.
  const auto index =
      static_cast<std::size_t>(std::clamp<int>(bought, 0, static_cast<int>(settings.needRMB.size()) - 1));
  return settings.needRMB[index];
}

// Each purchase is priced by its own place in the day: with prices {10, 20, 50}, 1 already bought
// and 3 wanted, the sum is 20 + 50 + 50 = 120.
int totalPrice(const SynPvpFunctionCfgDef& settings, int bought, int count) {
  int total = 0;
  for (int i = 0; i < count; ++i) total += priceAfter(settings, bought + i);
  return total;
}

}  // namespace

ZORQ_SCREEN(SynPvpUI, .layout = "ArenaPVP.layout", .depth = 128, .mode = ScreenMode::Full);

void showSynArenaUI() { uiMgr().show<SynPvpUI>(); }

SynPvpUI::SynPvpUI() {
  // These names and those given to bind() must match the layout's. onMenuItemCancelMatchClicked is
  // not among them, because endTimeShow puts it on the start button in code.
  on("onMenuItemCloseClicked", &SynPvpUI::onMenuItemCloseClicked);
  on("onMenuItemMatchContenderClicked", [this] { selectTab(0); });
  on("onMenuItemExchangeMedalClicked", [this] { selectTab(1); });
  on("onMenuMarsRankClicked", [this] { selectTab(2); });
  on("onMenuItemStartMatchClicked", &SynPvpUI::onMenuItemStartMatchClicked);
  on("onMenuItemShopPageUpClicked", [this] { shopPageUp(); });
  on("onMenuItemShopPageDnClicked", [this] { shopPageDown(); });
  on("onMenuItemRuleDescClicked", &SynPvpUI::onMenuItemRuleDescClicked);
  on("onMenuItemCloseRuleClicked", &SynPvpUI::onMenuItemCloseRuleClicked);
  on("onMenuItemChattingClicked", &SynPvpUI::onMenuItemChattingClicked);
  on("onMenuItemBuyClicked", &SynPvpUI::onMenuItemBuyClicked);
  on("onMenuItemBuyLeftClicked", &SynPvpUI::onMenuItemBuyLeftClicked);
  on("onMenuItemBuyRightClicked", &SynPvpUI::onMenuItemBuyRightClicked);
  on("onMenuItemBuyCancelClicked", &SynPvpUI::onMenuItemBuyCancelClicked);
  on("onMenuItemBuyCommitClicked", &SynPvpUI::onMenuItemBuyCommitClicked);
  on("onMenuItemItemDescClicked", &SynPvpUI::onMenuItemItemDescClicked);
  on("onMenuItemCloseCompensation", &SynPvpUI::onMenuItemCloseCompensation);
  bind("p1nameLabel", mP1Name);
  bind("p1ProLabel", mP1Pro);
  bind("p1FtimesLabel", mP1Fights);
  bind("p1WtimesLabel", mP1Wins);
  bind("p1WscaleLabel", mP1Rate);
  bind("p1MiliRankLabel", mP1MiliRank);
  bind("p1Rank", mP1Rank);
  bind("p1HonorLabel", mP1Honor);
  bind("p1KeepwLabel", mP1Rounds);
  bind("p1MedalLabel", mP1Medal);
  bind("p1PicSpr", mP1Pic);
  bind("p2nameLabel", mP2Name);
  bind("p2ProLabel", mP2Pro);
  bind("p2FtimesLabel", mP2Fights);
  bind("p2WtimesLabel", mP2Wins);
  bind("p2WscaleLabel", mP2Rate);
  bind("p2PicSpr", mP2Pic);
  bind("timeLeftLabel", mTimeLeft);
  bind("timeRightLabel", mTimeRight);
  bind("matchLabel", mMatchLabel);
  bind("p1LeftAwardLabel", mLeftAward);
  bind("matchMenuItem", mMatchTabItem);
  bind("exchangeMenuItem", mExchangeTabItem);
  bind("matchStartMenuItem", mStartItem);
  bind("marsRank", mRankTabItem);
  bind("timeccnode", mTimeNode);
  bind("vsccnode", mVsNode);
  bind("p1HonorSpr2", mHonorIcon2);
  bind("p1HonorLb2", mHonorLabel2);
  bind("mCloseMenu", mCloseMenu);
  bind("mMilitaryGetLb", mMilitaryGet);
  bind("mHonorGetLb", mHonorGet);
  bind("mHnorLb", mHonorLb);
  bind("mMiGetLabel", mMiGet);
  answerKeys({}, "onMenuItemCloseClicked");
  closesPopUps({"onMenuItemBuyCancelClicked", "onMenuItemCloseRuleClicked", "onMenuItemItemDescClicked"});
  takeAllTouches(1);
}

SynPvpUI::~SynPvpUI() = default;

void SynPvpUI::onEnter() {
  UILayer::onEnter();
  uiMgr().moveTownHud(kParkingPlace);
  Utils::unLockTcpMsg(RequestLock::RealPvp);
  // Built before the listeners are added, so that no event finds the rolls or the shop view
  // missing.
  initContent();
  mHeard.on<SynArenaPanelChanged>([this](const SynArenaPanelChanged&) { refreshPanel(); });
  mHeard.on<SynArenaMatching>([this](const SynArenaMatching&) {
    endTimeShow();
    beginRoleSel();
  });
  mHeard.on<SynArenaMatchCancelled>([this](const SynArenaMatchCancelled&) {
    endTimeHide();
    endRoleSelWithNone(true);
  });
  // The question marks are not put back here, since revMatchResult fills both portraits straight
  // afterwards.
  mHeard.on<SynArenaOpponentFound>([this](const SynArenaOpponentFound&) {
    endRoleSelWithNone(false);
    revMatchResult();
  });
  mHeard.on<SynArenaShopArrived>([this](const SynArenaShopArrived&) { refreshScroll(); });
  mHeard.on<SynArenaRankRowsArrived>([this](const SynArenaRankRowsArrived&) { rankRowsArrived(); });
  mHeard.on<SynArenaAwardTimesChanged>(
      [this](const SynArenaAwardTimesChanged& left) { showAwardTimesLeft(left.timesLeft); });
}

void SynPvpUI::onExit() {
  // Comes first, so that no answer reaches the screen while it is being taken apart.
  mHeard.clear();
  hideExchangeWindow();
  // Leaving in the middle of a search withdraws it on the server. Once an opponent is found
  // mRolling is already false, so no cancel is sent for a match that has been made.
  if (mRolling) Tcp::send(req_cancel_realpvp_matching());
  mRolling = false;
  for (Handle<Joyaround>* roll : {&mOpponentRoll, &mPlayerRoll}) {
    if (*roll) (*roll)->removeFromParent();
    *roll = nullptr;
  }
  uiMgr().moveTownHud({});
  UILayer::onExit();
}

void SynPvpUI::onTouchEnded(const Touch&) { snapShopPage(); }

void SynPvpUI::onTouchCancelled(const Touch&) { snapShopPage(); }

void SynPvpUI::onMenuItemCloseClicked() {
  uiMgr().removeLayer(this, true);
  uiMgr().moveTownHud({});
}

// The player panel and the content

void SynPvpUI::createPanel() {
  // Fills only the player's own side; the opponent's labels are left to revMatchResult. It runs
  // again through refreshPanel whenever the manager reports a change.
  const obj_realpvp_info record = arena().ownRecord();
  mP1Name->setString(playertext::asText(record.name, playertext::kMostNameCharacters));
  mP1Fights->setString(localText(kTextFights, fightsOf(record)));
  mP1Wins->setString(localText(kTextWins, record.wins));
  mP1Rate->setString(rateOf(record));
  mP1Medal->setString(Utils::makeStr("%d", record.medals));
  mP1Rounds->setString(Utils::makeStr("%d", record.rounds));
  mP1Honor->setString(Utils::makeStr("%d/%d", record.honour, MilitaryCfg::getNextMilitaryValue()));
  // Negative honour is raised to 0 first, as the cast to unsigned would turn it into a huge value.
  mP1MiliRank->setString(MilitaryCfg::GetLastMilitary(static_cast<unsigned>(std::max(record.honour, 0))));
  // Despite its name this label carries the medals, the same figure as mP1Medal; selectTab shows
  // it on the shop tab alone.
  mHonorLabel2->setString(Utils::makeStr("%d", record.medals));
  mLeftAward->setString(Utils::makeStr("%d", arena().panel().rewardTimesLeft));
}

void SynPvpUI::showAwardTimesLeft(int left) { mLeftAward->setString(Utils::makeStr("%d", left)); }

void SynPvpUI::initContent() {
  createPanel();
  // The shop starts parked because the match tab opens first; selectTab(1) brings it in.
  createShopView(*this, kShopParking);
  mMatchTabItem->setEnabled(false);
  mExchangeTabItem->setEnabled(true);
  mRankTabItem->setEnabled(true);
  makeRolls();
}

// Makes both rolls without adding them to the screen; beginRoleSel does that when a search starts.
// Rolls from an earlier call are detached first, so entering again leaves no stray pair behind.
void SynPvpUI::makeRolls() {
  for (Handle<Joyaround>* roll : {&mOpponentRoll, &mPlayerRoll}) {
    if (*roll) (*roll)->removeFromParent();
    *roll = nullptr;
  }
  mRollOrder = false;
  mOpponentRoll = Joyaround::create(mRollOrder);
  // The roll's origin lies 128 left of and 128 below the portrait's position: a portrait at (400,
  // 300) puts it at (272, 172).
  mOpponentRoll->setPosition(mP2Pic->getWorldPosition() - kRollOffset);
  // Raised only while the player's roll is made, so the two columns are stacked in opposite
  // orders.
  mRollOrder = true;
  mPlayerRoll = Joyaround::create(mRollOrder);
  mPlayerRoll->setPosition(mP1Pic->getWorldPosition() - kRollOffset);
  mRollOrder = false;
}

// Tabs

void SynPvpUI::selectTab(int tab) {
  const Size w = window();
  const Point shown = shownPanelPlace();
  // Tab has just two values, so the shop is recorded as kMatchTab and currentTab() only tells the
  // ranking from the rest.
  mCurrentTab = tab == 2 ? kRankTab : kMatchTab;
  mMatchTabItem->setEnabled(tab != 0);
  mExchangeTabItem->setEnabled(tab != 1);
  mRankTabItem->setEnabled(tab != 2);
  // Rows are the chosen tab, columns the panels. The diagonal is a filler, as the chosen panel
  // takes the shown place: for tab 1 the match panel goes to (10000, 0) and the rank panel to
  // (20000, 0).
  static constexpr Point kAway[3][3] = {
      {{}, {10000, 0}, {20000, 0}}, {{10000, 0}, {}, {20000, 0}}, {{10000, 100000}, {20000, 200000}, {}}};
  const int panels[3] = {kMatchPanel, kExchangePanel, kRankPanel};
  for (int i = 0; i < 3; ++i) node(panels[i]).setPosition(i == tab ? shown : kAway[tab][i]);
  mHonorIcon2->setVisible(tab == 1);
  mHonorLabel2->setVisible(tab == 1);
  // The shop view is moved separately from the exchange panel. It is centred by half a page width,
  // and in a window 1000 high its y is about 840 - 432 = 408.
  if (mShopScroll) {
    mShopScroll->setPosition(tab == 1 ? Point(w.width * 0.5f - kPageWidth / 2,
                                              static_cast<float>(static_cast<double>(w.height) * kShopLine - kShopDrop))
                                      : kShopParking);
  }
  // The rolls are only hidden, not stopped, so a search goes on while the player looks at another
  // tab.
  for (Joyaround* roll : {mOpponentRoll.get(), mPlayerRoll.get()}) {
    if (roll) roll->setVisible(tab == 0);
  }
  if (tab != 2) removeRankContent();
  // The goods come later, as SynArenaShopArrived, and refreshScroll then rebuilds the view.
  if (tab == 1) return arena().reqExchangeShopData();
  if (tab == 2) {
    initRankContent();
    initProgressAwardContent();
    showRoleInfo();
  }
}

// The members are plain pointers, so they are cleared together with the removal; the rules panel's
// handlers rely on null meaning that there is no such content.
void SynPvpUI::removeRankContent() {
  if (mRankTable) mRankTable->removeFromParent();
  mRankTable = nullptr;
  if (mAwardPages) mAwardPages->removeFromParent();
  mAwardPages = nullptr;
}

// Matching

void SynPvpUI::onMenuItemStartMatchClicked() { sendMatchReq(); }

void SynPvpUI::onMenuItemCancelMatchClicked() { cancelMatchReq(); }

// Nothing on the screen changes yet: the button and the rolls wait for SynArenaMatching.
void SynPvpUI::sendMatchReq() { arena().reqStartMatch(); }

void SynPvpUI::cancelMatchReq() { arena().reqCancelMatch(); }

// Turns the start button into the cancel button, caption and handler together; endTimeHide is its
// counterpart and the two must stay in step.
void SynPvpUI::endTimeShow() {
  mMatchLabel->setString(localText(kTextCancelMatch));
  mStartItem->setHandler({this, &SynPvpUI::onMenuItemCancelMatchClicked}, "onMenuItemCancelMatchClicked");
}

void SynPvpUI::endTimeHide() {
  mMatchLabel->setString(localText(kTextStartMatch));
  mStartItem->setHandler({this, &SynPvpUI::onMenuItemStartMatchClicked}, "onMenuItemStartMatchClicked");
}

void SynPvpUI::beginRoleSel() {
  // A repeated matching event during a search must not add the rolls a second time.
  if (mRolling || !mOpponentRoll || !mPlayerRoll) return;
  mRolling = true;
  for (Joyaround* roll : {mOpponentRoll.get(), mPlayerRoll.get()}) {
    addChild(roll);
    roll->setNumber(-1);
  }
  // The still portraits would otherwise show along with the rolls laid over them.
  mP2Pic->setVisible(false);
  mP1Pic->setVisible(false);
}

// Takes the rolls off the screen but keeps them in their handles for the next search. With
// restoreMarks the portraits return to the question-mark image; without it they stay hidden until
// the caller shows them.
void SynPvpUI::endRoleSelWithNone(bool restoreMarks) {
  for (Joyaround* roll : {mOpponentRoll.get(), mPlayerRoll.get()}) {
    if (roll) roll->removeFromParent();
  }
  mRolling = false;
  if (!restoreMarks) return;
  for (Sprite* portrait : {mP2Pic, mP1Pic}) {
    portrait->setImage(kPlayerMark);
    portrait->setVisible(true);
  }
}

// The name and record labels may be null and are then skipped; job and portrait are used unchecked
// and must be given.
void SynPvpUI::showFighter(const obj_realpvp_info& record, int roleType, Label* name, Label* job, Label* fights,
                           Label* wins, Label* rate, Sprite* portrait) {
  if (name) name->setString(playertext::asText(record.name, playertext::kMostNameCharacters));
  if (fights) fights->setString(localText(kTextFights, fightsOf(record)));
  if (wins) wins->setString(localText(kTextWins, record.wins));
  if (rate) rate->setString(rateOf(record));
  const RoleTpltCfg* row = RoleTpltCfg::getCfg(roleType);
  // An unknown role type blanks the job and leaves the portrait as it was.
  if (!row) {
    Log::warn("no role template {} for a fighter of the real-time arena", roleType);
    job->setString("");
    return;
  }
  job->setString(row->job_name);
  portrait->setImage(row->halfimage);
  portrait->setFlipX(true);
  portrait->setVisible(true);
}

void SynPvpUI::revMatchResult() {
  const SynArenaMgr& manager = arena();
  showFighter(manager.opponentRecord(), manager.opponentModel().templateId, mP2Name, mP2Pro, mP2Fights, mP2Wins,
              mP2Rate, mP2Pic);
  // Name and record are passed as null because createPanel already keeps the player's own up to
  // date.
  showFighter(manager.ownRecord(), manager.getRoleType(), nullptr, mP1Pro, nullptr, nullptr, nullptr, mP1Pic);
  // From here the player can neither close the screen nor cancel by these two buttons.
  setLockState(true);
}

void SynPvpUI::setLockState(bool lock) {
  mCloseMenu->setEnabled(!lock);
  mStartItem->setEnabled(!lock);
}

// The purchase of rewarded fights

namespace {

/// The purchases made today, as far as the day's limit.
int boughtToday() { return std::clamp(arena().boughtTimes(), 0, std::max(SynPvpFuntionCfg::mCfgDef.maxBuyTimes, 0)); }

}  // namespace

void SynPvpUI::showPurchase() {
  const SynPvpFunctionCfgDef settings = SynPvpFuntionCfg::mCfgDef;
  label(kBuyPanel, kBuyCount).setString(Utils::makeStr("%d", mPurchaseCount));
  // The label is more than display: onMenuItemBuyCommitClicked reads the total back from it, so
  // its text must remain a bare number.
  label(kBuyPanel, kBuyTotal).setString(Utils::makeStr("%d", totalPrice(settings, boughtToday(), mPurchaseCount)));
}

void SynPvpUI::onMenuItemBuyClicked() {
  const SynPvpFunctionCfgDef settings = SynPvpFuntionCfg::mCfgDef;
  // The second test catches a count below zero: with a limit of 0 and a count of -3 the first
  // fails, but the clamped count of 0 reaches the limit.
  if (arena().boughtTimes() >= settings.maxBuyTimes || boughtToday() >= settings.maxBuyTimes) {
    return failTip(kTextNoMorePurchases);
  }
  node(kBuyPanel).setPosition({window().width * 0.5f, window().height * 0.5f});
  mPurchaseCount = 1;
  showPurchase();
}

void SynPvpUI::onMenuItemBuyRightClicked() {
  // The count stops at what the day still allows: a limit of 10 with 7 bought lets it rise to 3.
  if (mPurchaseCount < SynPvpFuntionCfg::mCfgDef.maxBuyTimes - boughtToday()) ++mPurchaseCount;
  showPurchase();
}

void SynPvpUI::onMenuItemBuyLeftClicked() {
  if (mPurchaseCount > 1) --mPurchaseCount;
  showPurchase();
}

void SynPvpUI::onMenuItemBuyCancelClicked() { node(kBuyPanel).setPosition({50000, 50000}); }

void SynPvpUI::onMenuItemBuyCommitClicked() {
  const int total = Utils::safe_atoi(label(kBuyPanel, kBuyTotal).getString(), 0);
  // A missing main role gets the same tip as too few diamonds. The panel stays open in both cases,
  // so the player can lower the count.
  if (!World::mMainRole || total > World::mMainRole->getRmb()) return failTip(kTextTooFewDiamonds);
  req_realpvp_buyAwardTimes request;
  // Only the count is sent; the price worked out here serves the display and the check above.
  request.count = mPurchaseCount;
  Tcp::send(request);
  node(kBuyPanel).setPosition({5000, 5000});
}

// The rules, the chat and the compensation panel

void SynPvpUI::onMenuItemRuleDescClicked() {
  // Whatever scrolls beneath the rules stops taking touches while they are open. Which views exist
  // depends on the tabs visited, and the ranking has no table until its first rows arrive, hence
  // the null tests.
  if (mShopScroll) mShopScroll->setTouchEnabled(false);
  if (mAwardPages) mAwardPages->setScrollViewTouchEnableSwitch(false);
  if (mRankTable && mRankTable->tableView()) mRankTable->tableView()->setTouchEnabled(false);
  Node& rules = node(kRulesPanel);
  rules.setDepth(1);
  rules.setPosition({window().width * 0.5f, window().height * 0.5f});
}

void SynPvpUI::onMenuItemCloseRuleClicked() {
  // Must undo each switch made on opening, or that view would stay deaf to touches.
  if (mShopScroll) mShopScroll->setTouchEnabled(true);
  if (mAwardPages) mAwardPages->setScrollViewTouchEnableSwitch(true);
  if (mRankTable && mRankTable->tableView()) mRankTable->tableView()->setTouchEnabled(true);
  node(kRulesPanel).setPosition({50000, 50});
}

void SynPvpUI::onMenuItemChattingClicked() {
  // One button both opens and closes the chat. When the chat is closed by its own button,
  // chatClosed() has to reset the flag, or the next tap would close instead of open.
  if (mChatOpen) {
    closeChatingDialog();
    mChatOpen = false;
    return;
  }
  showChartingDialog();
  ChatDataMgr::setHasNewMessage(false);
  mChatOpen = true;
}

void SynPvpUI::onMenuItemCloseCompensation() { hideCompensation(); }

void SynPvpUI::hideCompensation() { node(kRankPanel).setPosition({5000, 0}); }

// The medal shop

std::vector<GoodsShop::Goods> SynPvpUI::shopGoods() const {
  std::vector<Goods> goods;
  for (const SynArenaShopData& offer : arena().getSynArenaShopData()) {
    goods.push_back({offer.goodsId, offer.itemId, offer.price});
  }
  return goods;
}

std::string SynPvpUI::currencyIcon() const { return "PVP_Honor.png"; }

std::string SynPvpUI::lockText(int goodsId) const {
  const SynPvpStoreGoodsDef* row = SynPvpStoreCfg::getGoodsDefByIdx(goodsId);
  // An empty text means no lock; goods without a configuration row also count as unlocked. With
  // 500 honour needed, a player at 500 passes and one at 499 sees the rank required.
  if (!row || arena().ownRecord().honour >= row->needHonor) return {};
  return localText(kTextNeedsRank, MilitaryCfg::GetLastMilitary(static_cast<unsigned>(std::max(row->needHonor, 0))));
}

void SynPvpUI::openGoods(int goodsId) { showExchangeWindow(SynPvpStoreCfg::getGoodsDefByIdx(goodsId)); }

GoodsShopContainer* SynPvpUI::makeShopContainer() { return SynPvpContainer::create(*this); }

SynPvpContainer* SynPvpContainer::create(GoodsShop& host) { return make<SynPvpContainer>(host); }

// The new view takes the old one's place, so goods that arrive after the player has left the shop
// tab stay parked instead of appearing over another tab.
void SynPvpUI::refreshScroll() { createShopView(*this, mShopScroll ? mShopScroll->getPosition() : kShopParking); }
