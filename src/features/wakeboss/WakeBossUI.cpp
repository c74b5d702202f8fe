/*
 * Runs the wake boss screen, a boss tab and a store tab, on the state kept in
 * WakeBossMgr::mCurrent. Presses send requests through the manager, and events bring the screen up
 * to date: new state redraws the boss tab, ranks fill the ranking, a changed score rewrites the
 * crystal balance. A one-second tick lowers the manager's two countdowns in place and asks for
 * fresh data when the boss's time runs out. Tabs and panels are shown and put away by moving them.
 * The store's goods live in a container that finds its screen through its parents, so it is built
 * after being added.
 */
#include "features/wakeboss/WakeBossUI.h"

#include <algorithm>

#include "common/Clock.h"
#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/pve/WakeBossCfg.h"
#include "config/role/ItemCfg.h"
#include "config/role/RewardTables.h"
#include "config/world/MonsterCfg.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/GameManagers.h"
#include "features/mount/Mount.h"
#include "features/wakeboss/WakeBoss.h"
#include "features/wakeboss/WakeBossEvents.h"
#include "features/wakeboss/WakeBossMgr.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/BuyDialogs.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;

namespace {

// A tag tells a node apart among its siblings, not in the whole layout, so values repeat: 1 is the
// boss tab, the boss's name and the Wake button. Code reaches a node by the path of tags from its
// panel down.
enum Tag {
  kTabs = 1000,
  kTabMenu = 100,
  kBossTab = 1,
  kStoreTab = 2,
  kBossPanel = 2000,
  kWakerBlock = 100,
  kWakerLine = 10,
  kWakerCaption1 = 1,
  kWakerCaption2 = 2,
  kWakerName = 3,
  kNoWaker = 20,
  kNoWakerNode = 1,
  kBossBlock = 200,
  kBoss = 201,
  kBossName = 1,
  kBossPictureHolder = 100,
  kBossPicture = 10,
  kBossTimer = 200,
  kBossTimerCaption = 1,
  kBossTimerLabel = 2,
  kBossTimerIdle = 10,
  kWakeBlock = 300,
  kPrices = 10,
  kPriceRmb = 1,
  kPriceItem = 2,
  kAwardHolder = 20,
  kCoolBlock = 30,
  kCoolFree = 1,
  kCoolLabel = 2,
  kWakeMenu = 31,
  kWakeButton = 1,
  kChallengeBlock = 400,
  kChallengeNode = 401,
  kChallengeMenu = 10,
  kChallengeButton = 1,
  kBalance = 500,
  kBalanceRmb = 2,
  kBalanceItems = 4,
  kItemTip = 1900,
  kItemTipName = 1920,
  kItemTipDesc = 1940,
  kRankPanel = 3000,
  kRankOwn = 100,
  kRankOwnRank = 1,
  kRankOwnCount = 2,
  kHelpPanel = 4000,
  kAwardPanel = 5000,
  kAwardRows = 1000,
  kStorePanel = 8000,
  kStorePage = 1,
  kStoreBalance = 4100,
  kStoreBalanceLabel = 1,
  kRowSecondText = 2,
  kRowFirstText = 3,
  kRowCount = 4,
  kSelection = 10000,
  kPressMask = 20000,
  // The goods at index i carry the tag kGoodsBase + i; the release handler subtracts the base to
  // find the store row again.
  kGoodsBase = 9000,
};
enum TextId {
  kTextNotRanked = 68465,
  kTextTooLittle = 68474,
  kTextPrice = 66104,
  kTextTooFewCrystals = 70639,
  kTextNotOpen = 68173,
  kTextAlreadyAwake = 68508,
  kTextCannotWake = 68512,
  kTextMayWake = 71873,
  kTextIsAwake = 71874,
  kTextNotNow = 71875,
  kTextNoneAwake = 71931,
};

constexpr int kDepth = 302;
constexpr int kPanelDepth = 60000;
constexpr int kTipDepth = 13000;
constexpr float kTitleLine = 0.884f;
/// How far the middle of the wake item's tip stands under the window's top edge: the tip lies within its gilt, clear
/// of the title's ribbon.
constexpr float kTipUnderTheTop = 80;
constexpr float kShopDrop = 470;
constexpr float kFarAway = 20;  // widths, where the panels wait
// Has to stay below ten: showAwardTable looks for row i's range under tag i and its awards under
// 10 * i, so a tenth range would take the tag of the first row's awards.
constexpr int kAwardRowsShown = 8;
constexpr int kSecondsPerMinute = 60;
constexpr std::int64_t kPressInterval = 2000;  // milliseconds between two accepted presses
constexpr float kTick = 1;
constexpr float kGoodsWidth = 308;
constexpr float kGoodsHeight = 108;
// Parking points far outside the window, for nodes that stay alive but out of sight.
constexpr Point kFar{30000, 30000};
constexpr Point kStoreHidden{6000, 6000};
constexpr Point kPanelHidden{5000, 5000};

WakeBossMgr& manager() { return *WakeBossMgr::mCurrent; }
float W() { return World::getWidth(); }
float H() { return World::getHeight(); }

// Gives 0 without a main role or for an id that is not positive, so callers need no check of their
// own.
int bagCount(int itemId) { return World::mMainRole && itemId > 0 ? World::mMainRole->mBackBag->GetItemNum(itemId) : 0; }

/// The first item of the wake price, or none.
DataItemDef wakeItem() {
  const auto& items = WakeBossCfg::_common_bossWakeNeedItem;
  return items.empty() ? DataItemDef{} : items.front();
}

int crystals() { return MountMgr::mCurrent ? MountMgr::mCurrent->deficientCrystals() : 0; }

/// Whether a press of the handler that keeps `last` counts: once in two seconds.
bool acceptPress(long long& last) {
  const long long now = Clock::nowMillis();
  // A negative `last` stands for no press so far. A refused press leaves `last` alone, so
  // hammering does not lengthen the wait: after one at 10000, a press at 11500 is dropped and one
  // at 12000 counts.
  if (last >= 0 && now != last && now - last < kPressInterval) return false;
  last = now;
  return true;
}

std::string itemName(const ItemCfgDef& item) { return item.ReadStr("name"); }

/// Why the boss cannot be woken now, as the grey Wake's tip says it, or 0 when it can.
int wakeRefusal(const WakeBossMgr& state) {
  // The manager's own check decides; the lines after it look for the most telling reason, and the
  // last text covers whatever is left.
  if (state.isCanWakeBoss()) return 0;
  if (state.IsOpen != 1) return kTextNotOpen;
  if (state.BossState == 1) return kTextAlreadyAwake;
  return kTextCannotWake;
}

/// Why no one can challenge the boss now, as the grey Challenge's tip says it, or 0 when one can.
int challengeRefusal(const WakeBossMgr& state) {
  if (state.isCanChallengeWakeBoss()) return 0;
  return state.IsOpen != 1 ? kTextNotOpen : kTextNoneAwake;
}

/// The state line beside Wake, in agreement with the button.
int wakeStateLine(const WakeBossMgr& state) {
  if (state.isCanWakeBoss()) return kTextMayWake;
  return state.IsOpen == 1 && state.BossState == 1 ? kTextIsAwake : kTextNotNow;
}

}  // namespace

ZORQ_SCREEN(WakeBossUI, .layout = "WakeBossUI.layout", .depth = kDepth, .mode = ScreenMode::Full);

// WakeBossUI has a member of the same name that redraws the boss tab. Inside the class an
// unqualified call means that member; callers outside reach this function, which opens the screen.
void showWakeBossUI() { uiMgr().show<WakeBossUI>(); }

bool isWakeBossUIOpen() { return uiMgr().find<WakeBossUI>() != nullptr; }

void closeWakeBossUI() { uiMgr().close<WakeBossUI>(); }

WakeBossUI::WakeBossUI() {
  on("onMenuItemCloseClicked", [this] {
    close();
    // Takes back the shift that onEnter gave the town HUD.
    uiMgr().moveTownHud({});
  });
  on("onMenuItemHelpClicked", [this] {
    node(kHelpPanel).setPosition({W() * 0.5f, H() * kTitleLine});
    node(kHelpPanel).setDepth(kPanelDepth);
  });
  on("onMenuItemHelpCloseClicked", [this] { node(kHelpPanel).setPosition({kFarAway * W(), H() * kTitleLine}); });
  on("onWakeBossClicked", &WakeBossUI::onWakeBossClicked);
  on("onWakeBossChallengeClicked", &WakeBossUI::onWakeBossChallengeClicked);
  on("onWakeBossRankClicked", &WakeBossUI::onWakeBossRankClicked);
  on("onWakeBossRankCloseClicked", [this] { node(kRankPanel).setPosition({kFarAway * W(), H() * 0.58f}); });
  on("onWakeBossAwardPreviewClicked", &WakeBossUI::showAwardTable);
  on("onWakeBossAwardPreviewCloseClicked", [this] { node(kAwardPanel).setPosition({kFarAway * W(), H() * 0.55f}); });
  on("onItemDescClicked", [this] {
    const DataItemDef item = wakeItem();
    const ItemCfgDef* row = item.id > 0 ? ItemCfg::getCfg(item.id) : nullptr;
    if (!row) return;
    label(kItemTip, kItemTipName).setString(itemName(*row));
    label(kItemTip, kItemTipDesc).setString(row->shownDesc());
    node(kItemTip).setPosition({W() * 0.55f, H() * kTitleLine - kTipUnderTheTop});
    node(kItemTip).setDepth(kTipDepth);
  });
  on("onItemDescCloseClicked", [this] { node(kItemTip).setPositionX(60000); });
  // The tab in view has its own button disabled, so it cannot be pressed again. setWakeShopIsShow
  // moves the two panels and the goods, resetScrollViewPos the award strip, which hangs on the
  // screen and not on the boss panel; a tab change needs both.
  on("onMenuItemCopyClicked", [this] {
    putPanelsAway();
    menuItem(kTabs, kTabMenu, kBossTab).setEnabled(false);
    menuItem(kTabs, kTabMenu, kStoreTab).setEnabled(true);
    setWakeShopIsShow(false);
    showWakeBossUI();
    resetScrollViewPos(true);
  });
  on("onMenuItemStoreClicked", [this] {
    putPanelsAway();
    menuItem(kTabs, kTabMenu, kBossTab).setEnabled(true);
    menuItem(kTabs, kTabMenu, kStoreTab).setEnabled(false);
    setWakeShopIsShow(true);
    resetScrollViewPos(false);
  });
  on("onMenuItemShopPageUpClicked", [this] { turnShopPage(-1); });
  on("onMenuItemShopPageDnClicked", [this] { turnShopPage(1); });
  takeAllTouches(4);
  // The redraw comes first, then the ticking. When the player's cool-down is running,
  // mDataRequested is cleared as well, so the tick may ask for data once more when the boss's time
  // runs out.
  mHeard.on<WakeBossStateCame>([this](const WakeBossStateCame& state) {
    showWakeBossUI();
    if (state.wakeCoolingDown) {
      mDataRequested = false;
      startRoleWakeBossCd();
    }
    if (state.refreshing) startRoleWakeBossCd();
  });
  mHeard.on<WakeBossCountdownBegan>([this](const WakeBossCountdownBegan&) { startRoleWakeBossCd(); });
  mHeard.on<WakeBossRanksCame>([this](const WakeBossRanksCame&) { showWakeRankDatas(); });
  mHeard.on<WakeBossScoreChanged>([this](const WakeBossScoreChanged&) { showWakeScoreCountLabel(); });
  // Each name here is one bound above to a handler that moves its panel or tip away.
  closesPopUps({"onItemDescCloseClicked", "onMenuItemHelpCloseClicked", "onWakeBossAwardPreviewCloseClicked",
                "onWakeBossRankCloseClicked"});
}

WakeBossUI::~WakeBossUI() {
  // With the wake ranking emptied, the next screen's first look at it asks the server again
  // instead of showing the old list.
  if (WakeBossMgr::mCurrent) {
    manager().WakeRankList.clear();
    manager().KillRankList.clear();
  }
}

void WakeBossUI::onEnter() {
  UILayer::onEnter();
  uiMgr().moveTownHud(kParkingPlace);
  // Filled by the player's level and kept for later entries. This has to come before initControl,
  // which sizes the award strip by the count. With no role, or no row for the level, the strip
  // stays empty.
  if (mWakeAwards.empty() && World::mMainRole) {
    if (const WakeBossWakeAwardCfgDef* row =
            WakeBossWakeAwardCfg::getWakeBossWakeAwardCfgDefBy_lvl(World::mMainRole->getLvl())) {
      parsedAwards2GetItemArray(row->awardsText, mWakeAwards);
    }
  }
  initControl();
  showWakeBossUI();
}

void WakeBossUI::onExit() {
  // mTicking goes down together with the timer; left set, it would make startRoleWakeBossCd return
  // early, and the countdowns would stand still when the screen enters again.
  unschedule(&WakeBossUI::refreshCollingTimer);
  mTicking = false;
  UILayer::onExit();
}

// The order matters: createScroll puts the goods where the store shows them, so
// setWakeShopIsShow(false) has to follow and carry them off. The award strip's resting position is
// noted last, for resetScrollViewPos to restore when the boss tab returns.
void WakeBossUI::initControl() {
  menuItem(kTabs, kTabMenu, kBossTab).setEnabled(false);
  menuItem(kTabs, kTabMenu, kStoreTab).setEnabled(true);
  initScrollViewForAwards();
  createScroll();
  setWakeShopIsShow(false);
  showWakeScoreCountLabel();
  if (mAwardScrollView && mAwardScrollView->getScrollView()) {
    mAwardViewPos = mAwardScrollView->getScrollView()->getPosition();
  }
}

void WakeBossUI::initScrollViewForAwards() {
  if (mAwardScrollView) return;
  // Two cells of 82 fit the 240 wide view; three would take 246, so from three awards on there is
  // something to scroll to and the arrows appear.
  const bool arrows = mWakeAwards.size() > 2;
  const std::string arrow = arrows ? "Activity_Arrow.png" : ScrollViewBase::kNoImage;
  mAwardScrollView = HorizontalScrollView::create(&node(kBossPanel, kWakeBlock, kAwardHolder), {240, 84}, {82, 82},
                                                  static_cast<int>(mWakeAwards.size()), 2, 1, arrow, arrow, 1);
  mAwardScrollView->setDelegate(this);
  addChild(mAwardScrollView);
}

void WakeBossUI::createContainerContent(ScrollViewBase* view, engine::Node* cell, int index) {
  // The index is checked before the cast to an unsigned type, which would turn -1 into a huge one.
  if (view != mAwardScrollView || index < 0 || index >= std::ssize(mWakeAwards)) return;
  const MailItemInfoParse& award = mWakeAwards[static_cast<std::size_t>(index)];
  addSprite(*cell, "BagGrid.png");
  CItemButton* button = CItemButton::createBySprite(award.icon, award.count, kUiFont, 20, color::kWhite);
  button->setTouchPriority(5);
  cell->addChild(button);
}

void WakeBossUI::onPointAndTouchDownClickCallBack(ScrollViewBase* view, int index, engine::Node* button) {
  if (view != mAwardScrollView || index < 0 || index >= std::ssize(mWakeAwards)) return;
  const MailItemInfoParse& award = mWakeAwards[static_cast<std::size_t>(index)];
  // An award without an item id, or with one unknown to ItemCfg, opens no tip. The tip is the same
  // node that the wake item's description uses, so the newer text replaces the older.
  const ItemCfgDef* row = award.itemId >= 1 ? ItemCfg::getCfg(award.itemId) : nullptr;
  if (!row || !button) return;
  const Point at = button->getWorldPosition();
  label(kItemTip, kItemTipName).setString(itemName(*row));
  label(kItemTip, kItemTipDesc).setString(row->shownDesc());
  node(kItemTip).setPosition({at.x - 110, at.y + 105});
  node(kItemTip).setDepth(kTipDepth);
}

// A release, a drag and a release outside each put the tip away, so it lasts no longer than the
// press on the award.
void WakeBossUI::onPointAndClickCallBack(ScrollViewBase* view, int, engine::Node*) {
  if (view == mAwardScrollView) node(kItemTip).setPositionX(5000);
}

void WakeBossUI::onPointAndDragInsideClickCallBack(ScrollViewBase* view, engine::Node*) {
  if (view == mAwardScrollView) node(kItemTip).setPositionX(5000);
}

void WakeBossUI::onPointAndTouchUpOutsideClickCallBack(ScrollViewBase* view, engine::Node*) {
  if (view == mAwardScrollView) node(kItemTip).setPositionX(5000);
}

// The boss tab

void WakeBossUI::showWakeBossUI() {
  // Redraws the tab from the manager and changes nothing in it, so it can be called again whenever
  // the state may have moved.
  const WakeBossMgr& state = manager();
  engine::Node& panel = node(kBossPanel);
  under(panel)
      .label(kBalance, kBalanceRmb)
      .setString(strFormat("%d", World::mMainRole ? World::mMainRole->getRmb() : 0));
  under(panel).label(kWakeBlock, kPrices, kPriceRmb).setString(strFormat("%d", WakeBossCfg::_common_bossWakeNeedRmb));
  const DataItemDef item = wakeItem();
  // Without an item price the label keeps the text it had.
  if (!WakeBossCfg::_common_bossWakeNeedItem.empty()) {
    under(panel).label(kWakeBlock, kPrices, kPriceItem).setString(strFormat("%d", item.count));
  }
  under(panel).label(kBalance, kBalanceItems).setString(strFormat("%d", bagCount(item.id)));

  // A missing row leaves the boss as it was.
  if (const MonsterCfgDef* boss = MonsterCfg::getCfg(MonsterCfg::getAnyMonsterID(state.BossMonsterId))) {
    if (!boss->monsterImg.empty()) {
      under(panel).sprite(kBossBlock, kBoss, kBossPictureHolder, kBossPicture).setImage(boss->monsterImg);
    }
    under(panel).label(kBossBlock, kBoss, kBossName).setString(boss->name);
  }

  // Awake needs an open activity too: a BossState of 1 while IsOpen is 0 counts as not awake. Open
  // and awake shows the waker and the timer, open and asleep the idle line, closed neither timer
  // nor idle line.
  const bool running = state.IsOpen == 1;
  const bool awake = running && state.BossState == 1;
  under(panel).node(kWakerBlock, kNoWaker, kNoWakerNode).setVisible(!awake);
  for (const int tag : {kWakerCaption1, kWakerCaption2, kWakerName}) {
    under(panel).node(kWakerBlock, kWakerLine, tag).setVisible(awake);
  }
  if (awake) {
    under(panel)
        .label(kWakerBlock, kWakerLine, kWakerName)
        .setString(strFormat("%s-%s", state.Waker.serverName, state.Waker.name));
  }
  under(panel).node(kBossBlock, kBoss, kBossTimer, kBossTimerCaption).setVisible(awake);
  under(panel).node(kBossBlock, kBoss, kBossTimer, kBossTimerLabel).setVisible(awake);
  under(panel).node(kBossBlock, kBoss, kBossTimer, kBossTimerIdle).setVisible(running && !awake);

  changeWakeBossChallengeBtnState(state.isCanWakeBoss());
  changeChallengeBtnState(state.isCanChallengeWakeBoss());
  showWakeOpentimeDescOnUI();
}

void WakeBossUI::putPanelsAway() {
  // The ranking, the help, the award table and the tip lie over both tabs: a new tab closes them.
  node(kRankPanel).setPosition({kFarAway * W(), H() * 0.58f});
  node(kHelpPanel).setPosition({kFarAway * W(), H() * kTitleLine});
  node(kAwardPanel).setPosition({kFarAway * W(), H() * 0.55f});
  node(kItemTip).setPositionX(60000);
}

// `on` does not enable the button by itself, because the manager is asked again below. So the tick
// can pass true as soon as the cool-down is over, and Wake still stays grey if isCanWakeBoss says
// no.
void WakeBossUI::changeWakeBossChallengeBtnState(bool on) {
  engine::Node& block = node(kBossPanel, kWakeBlock, kCoolBlock);
  MenuItem& wake = under(block).menuItem(kWakeMenu, kWakeButton);
  // The reason is worked out at the press and not here, so the tip fits the state of that moment;
  // a reason of 0 shows no tip.
  wake.setRefusal([](MenuItem*) {
    if (const int why = wakeRefusal(manager())) uiMgr().showPromptTips(localText(why));
  });
  under(block).label(kCoolFree).setString(localText(wakeStateLine(manager())));
  if (on) {
    wake.setEnabled(manager().isCanWakeBoss());
    under(block).node(kCoolFree).setVisible(true);
    under(block).node(kCoolLabel).setVisible(false);
    return;
  }
  wake.setEnabled(false);
  // One of the two texts is seen at a time: the running time while the player cools down,
  // otherwise the state line.
  const bool cooling = manager().WakeCd > 0;
  under(block).node(kCoolLabel).setVisible(cooling);
  under(block).node(kCoolFree).setVisible(!cooling);
}

void WakeBossUI::changeChallengeBtnState(bool on) {
  MenuItem& challenge = menuItem(kBossPanel, kChallengeBlock, kChallengeNode, kChallengeMenu, kChallengeButton);
  challenge.setRefusal([](MenuItem*) {
    if (const int why = challengeRefusal(manager())) uiMgr().showPromptTips(localText(why));
  });
  challenge.setEnabled(on);
}

void WakeBossUI::showWakeOpentimeDescOnUI() {
  const std::vector<std::string>& texts = manager().OpenTimeTexts;
  // Lines are tagged from 1, so the text at index 0 goes to tag 1.
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // The panel has as many lines as it has; the rest of the texts are not shown.
    Label* line = find<Label>(kHelpPanel, static_cast<int>(i) + 1);
    if (!line) break;
    line->setString(texts[i]);
  }
}

void WakeBossUI::onWakeBossClicked() {
  // Wake and Challenge keep separate times, so a press on one does not hold back the other.
  if (!acceptPress(mLastWake)) return;
  const DataItemDef item = wakeItem();
  const int rmb = World::mMainRole ? World::mMainRole->getRmb() : 0;
  // Either price will do; the press is turned down when both fall short. With a price of 2 items
  // or 50, a player with 1 item and a balance of 60 gets through, and so does one with 2 items and
  // 0.
  if (bagCount(item.id) < item.count && rmb < WakeBossCfg::_common_bossWakeNeedRmb) {
    return uiMgr().showPromptTips(localText(kTextTooLittle));
  }
  manager().reqWakeBossWakeBoss();
}

void WakeBossUI::onWakeBossChallengeClicked() {
  if (acceptPress(mLastChallenge)) manager().reqWakeBossJoinActivity();
}

void WakeBossUI::onWakeBossRankClicked() {
  // The panel opens at once with the rows it has, and WakeBossRanksCame fills them when the answer
  // arrives. A list already held is shown without a new request; while it stays empty, another
  // press asks again.
  node(kRankPanel).setPosition({W() * 0.5f, H() * 0.58f});
  node(kRankPanel).setDepth(kPanelDepth);
  if (manager().WakeRankList.empty()) manager().reqWakeBossGetWakeRank(WakeBossMgr::kRankRequestSize);
}

void WakeBossUI::showWakeRankDatas() {
  const WakeBossMgr& state = manager();
  // Walks the entries, not the rows: rows beyond the end of a short list keep what they showed.
  for (std::size_t i = 0; i < state.WakeRankList.size(); ++i) {
    engine::Node* row = find<engine::Node>(kRankPanel, 10 * (static_cast<int>(i) + 1));
    if (!row) break;  // the panel's rows are all there is room for
    const obj_wake_boss_role& entry = state.WakeRankList[i];
    under(*row).label(kRowSecondText).setString(entry.serverName);
    under(*row).label(kRowFirstText).setString(entry.name);
    under(*row).label(kRowCount).setString(strFormat("%d", entry.wakeCount));
  }
  // The count decides and not the rank: with a count of 0 the rank number has no meaning, so the
  // text for unranked players takes its place.
  label(kRankPanel, kRankOwn, kRankOwnRank)
      .setString(state.OwnWakeCount != 0 ? strFormat("%d", state.OwnWakeRank) : localText(kTextNotRanked));
  label(kRankPanel, kRankOwn, kRankOwnCount).setString(strFormat("%d", state.OwnWakeCount));
}

void WakeBossUI::showAwardTable() {
  const std::vector<const WakeBossCfgDef*> rows = WakeBossCfg::getAllWakeBossCfgDef();
  const int shown = std::min(static_cast<int>(rows.size()), kAwardRowsShown);
  // i runs from 1 because the tags do, hence the i - 1 for the row. A range of 4 to 10 reads
  // "4-10", one of 1 to 1 just "1".
  for (int i = 1; i <= shown; ++i) {
    const WakeBossCfgDef& row = *rows[static_cast<std::size_t>(i - 1)];
    const int lo = row.atkRank.low;
    const int hi = row.atkRank.high;
    if (Label* range = find<Label>(kAwardPanel, kAwardRows, i)) {
      range->setString(lo == hi ? strFormat("%d", lo) : strFormat("%d-%d", lo, hi));
    }
    std::vector<MailItemInfoParse> entries;
    parsedAwards2GetItemArray(row.awardsText, entries);
    std::string text;
    // The multiple is looked up by the low end of the range and applies to the whole row: with a
    // multiple of 2, an award of 3 reads name*6.
    const int multiple = WakeBossCfg::getMultipleByRank(lo, manager().MultipleKey);
    for (const MailItemInfoParse& entry : entries) text += strFormat("%s*%d  ", entry.name, entry.count * multiple);
    if (Label* awards = find<Label>(kAwardPanel, kAwardRows, 10 * i)) awards->setString(text);
  }
  node(kAwardPanel).setPosition({W() * 0.5f, H() * 0.55f});
  node(kAwardPanel).setDepth(kPanelDepth);
}

// The countdowns

void WakeBossUI::startRoleWakeBossCd() {
  // Several events start the tick, and one WakeBossStateCame can do so twice. The flag keeps it to
  // one timer, since each run takes its dt off the countdowns.
  if (mTicking) return;
  mTicking = true;
  schedule(&WakeBossUI::refreshCollingTimer, kTick);
}

std::string WakeBossUI::changeTimeForShow(int seconds) {
  // Minutes are not split into hours: 65 gives 01:05 and 3725 gives 62:05.
  const int minutes = seconds / kSecondsPerMinute;
  const int rest = seconds % kSecondsPerMinute;
  return strFormat(minutes > 9 ? "%d" : "0%d", minutes) + strFormat(rest > 9 ? ":%d" : ":0%d", rest);
}

void WakeBossUI::setCollingControlIsShow(bool shown) {
  node(kBossPanel, kWakeBlock, kCoolBlock, kCoolFree).setVisible(!shown);
  node(kBossPanel, kWakeBlock, kCoolBlock, kCoolLabel).setVisible(shown);
}

void WakeBossUI::setColdingControlIsShowForNextBossRefresh(bool shown) {
  node(kBossPanel, kBossBlock, kBoss, kBossTimer, kBossTimerCaption).setVisible(shown);
  node(kBossPanel, kBossBlock, kBoss, kBossTimer, kBossTimerLabel).setVisible(shown);
  node(kBossPanel, kBossBlock, kBoss, kBossTimer, kBossTimerIdle).setVisible(!shown);
}

void WakeBossUI::refreshCollingTimer(float dt) {
  WakeBossMgr& state = manager();
  // The values are copied first, so the labels show the time before this step is taken off: with a
  // dt of 1, a 90 is drawn as 01:30 and then stored as 89.
  const float cool = state.WakeCd;
  const float boss = state.NextRefreshCd;
  // The last step can end below zero, such as 0.4 - 1 = -0.6, hence the test for zero or less.
  // Passing true below leaves the final word on the button to the manager.
  if (cool <= 0) {
    setCollingControlIsShow(false);
    changeWakeBossChallengeBtnState(true);
  } else {
    setCollingControlIsShow(true);
  }
  // Only the boss's own time ends its wake: the player's cool-down may end while the boss still stands.
  if (boss <= 0) {
    setColdingControlIsShowForNextBossRefresh(false);
    // The wake is taken as over without waiting for the server, and the request then fetches the
    // state anew. This branch runs again on later ticks while the time stays at zero;
    // mDataRequested keeps that from sending a request a second.
    state.BossState = 0;
    if (!mDataRequested) {
      mDataRequested = true;
      state.reqWakeBossGetData();
    }
  } else {
    setColdingControlIsShowForNextBossRefresh(true);
  }
  label(kBossPanel, kWakeBlock, kCoolBlock, kCoolLabel).setString(changeTimeForShow(static_cast<int>(cool)));
  if (cool > 0) state.WakeCd = cool - dt;
  label(kBossPanel, kBossBlock, kBoss, kBossTimer, kBossTimerLabel)
      .setString(changeTimeForShow(static_cast<int>(boss)));
  if (boss > 0) state.NextRefreshCd = boss - dt;
}

// The store

void WakeBossUI::createScroll() {
  // initControl comes here on each entry of the screen, so goods built earlier are dropped before
  // new ones are made.
  if (mShopScrollView) {
    mShopScrollView->removeFromParent();
    mShopScrollView = nullptr;
  }
  mStoreRows = WakeBossStoreCfg::getAllWakeBossStoreCfgDef();
  const int count = static_cast<int>(mStoreRows.size());
  // Rounds up, so a last page that is partly filled still counts: if a page held 8, then 9 goods
  // would give (9 + 7) / 8 = 2.
  mShopPageCount = (count + kGoodsPerPage - 1) / kGoodsPerPage;
  mShopCurPage = 1;
  setWakeShopShowPage();
  auto* container = make<WakeBossShopContainer>();
  // An empty store still gets content one page wide.
  const Size content{kShopPageWidth * static_cast<float>(std::max(mShopPageCount, 1)), kShopHeight};
  container->setContentSize(content);
  mShopScrollView = make<ScrollView>(Size(kShopPageWidth, kShopHeight), container);
  mShopScrollView->setContainerSize(content);
  mShopScrollView->setDirection(ScrollDirection::Horizontal);
  mShopScrollView->setPosition({W() * 0.5f - kShopPageWidth / 2, H() * kTitleLine - kShopDrop});
  addChild(mShopScrollView);
  // Has to come last: createShop finds the screen as the container's grandparent, a link that is
  // in place once the ScrollView holds the container and is itself added here. It also reads
  // mStoreRows, filled above.
  container->createShop();
}

const WakeBossStoreCfgDef* WakeBossUI::getWakeBossStoreCfgData(int index) const {
  // An index outside the store gives null, so a caller can pass a number worked out from a tag and
  // test the result.
  if (index < 0 || index >= std::ssize(mStoreRows)) return nullptr;
  return mStoreRows[static_cast<std::size_t>(index)];
}

void WakeBossUI::setWakeShopShowPage() {
  label(kStorePanel, kStorePage).setString(strFormat("%d/%d", mShopCurPage, mShopPageCount));
  // The arrows get the page counted from 0, while mShopCurPage and the label count from 1.
  PageSnap::showArrows(node(kStorePanel), "onMenuItemShopPageUpClicked", "onMenuItemShopPageDnClicked",
                       mShopCurPage - 1, mShopPageCount);
}

void WakeBossUI::setWakeShopIsShow(bool show) {
  node(kBossPanel).setPosition(show ? kPanelHidden : Point(W() * 0.5f, H() * kTitleLine));
  node(kStorePanel).setPosition(show ? Point(W() * 0.5f, H() * kTitleLine) : kPanelHidden);
  // The goods hang on the screen itself, so moving the store panel does not carry them along.
  if (mShopScrollView) {
    mShopScrollView->setPosition(show ? Point(W() * 0.5f - kShopPageWidth / 2, H() * kTitleLine - kShopDrop)
                                      : kStoreHidden);
  }
}

void WakeBossUI::resetScrollViewPos(bool show) {
  if (!mAwardScrollView) return;
  mAwardScrollView->setPositionX(show ? 0 : 3000);
  // The inner view is parked as well and comes back to the spot noted in initControl.
  if (ScrollView* inner = mAwardScrollView->getScrollView()) inner->setPosition(show ? mAwardViewPos : kParkingPlace);
}

void WakeBossUI::turnShopPage(int step) {
  const int page = mShopCurPage;
  // Forward ends at the last page and backward at page 1; a press beyond them changes nothing.
  if (step > 0 ? page >= mShopPageCount : page < 2) return;
  mShopCurPage = page + step;
  if (mShopScrollView) {
    // Page p rests at -(p - 1) widths, and `page` is still the old page here. Forward from 2 gives
    // -2 widths, which is page 3; back from 3 gives 2 - 3 = -1 width, which is page 2. The rest
    // offset below is the same spot, worked out from the new page.
    const float offset = step > 0 ? -kShopPageWidth * static_cast<float>(page)
                                  : 2 * kShopPageWidth - kShopPageWidth * static_cast<float>(page);
    mShopScrollView->setContentOffset({offset, 0});
    mShopScrollView->setRestOffset({kShopPageWidth - kShopPageWidth * static_cast<float>(mShopCurPage), 0});
  }
  setWakeShopShowPage();
}

// The balance is the crystal count that MountMgr gives, not a field of WakeBossMgr; without that
// manager it reads 0.
void WakeBossUI::showWakeScoreCountLabel() {
  label(kStorePanel, kStoreBalance, kStoreBalanceLabel).setString(strFormat("%d", crystals()));
}

void WakeBossUI::showExchangeWindow(const WakeBossStoreCfgDef& row) {
  const ItemCfgDef* item = ItemCfg::getCfg(row.itemid);
  if (!item) return;  // an item without a row opens no dialog
  // Kept for onMenuItemSureExchange, which runs later and is not handed the row.
  mExchangeItemId = row.itemid;
  auto* icon = make<Sprite>(CItemButton::iconOf(row.itemid));
  // The store row's own description goes before the item's. Quality 0 is drawn white without
  // asking for a quality colour.
  const std::string desc = row.desc.empty() ? item->shownDesc() : row.desc;
  const Color colour = item->qua == 0 ? color::kWhite : UIMgr::getColorfromInI(item->qua);
  uiMgr().showBulkPurchaseDialog(icon, itemName(*item), colour, desc, strFormat("%d", row.needScore),
                                 "mountsdefcrystal.png", row.needScore, crystals(),
                                 {this, &WakeBossUI::onMenuItemSureExchange}, {this, &WakeBossUI::hideExchangeWindow},
                                 false, BulkPurchaseDialogUI::kNoLimit, true, localText(kTextTooFewCrystals));
}

void WakeBossUI::onMenuItemSureExchange() {
  // The dialog is looked up anew, as no pointer to it is kept, and the press does nothing if it is
  // gone. Its count is read before it is closed.
  BulkPurchaseDialogUI* dialog = uiMgr().find<BulkPurchaseDialogUI>();
  if (!dialog) return;
  manager().reqWakeBossGetBossScoreExchange(mExchangeItemId, dialog->getBuyTimes());
  dialog->close();
}

void WakeBossUI::hideExchangeWindow() {
  if (BulkPurchaseDialogUI* dialog = uiMgr().find<BulkPurchaseDialogUI>()) dialog->close();
}

// The goods

WakeBossUI* WakeBossShopContainer::owner() const {
  // The container sits in a ScrollView and that in the screen, so the screen is the grandparent.
  // The result is null while the container has no parent, which callers have to check.
  engine::Node* view = getParent();
  return view ? dynamic_cast<WakeBossUI*>(view->getParent()) : nullptr;
}

void WakeBossShopContainer::onEnter() {
  Layer::onEnter();
  setTouchPriority(2);
  setTouchEnabled(true);
}

bool WakeBossShopContainer::onTouchBegan(const Touch& touch) { return getWorldBoundingBox().contains(touch.location); }

void WakeBossShopContainer::createShop() {
  WakeBossUI* screen = owner();
  if (!screen || mBuilt || screen->storeRows().empty()) return;
  // Set after the checks, so a call that finds no screen or no goods leaves it down and a later
  // one can still build.
  mBuilt = true;
  // One frame and one mask serve the whole shop: they wait out of sight and are moved onto the
  // card that is chosen or pressed.
  NineSlice& selection = addSlice(*this, "StarUp_Selected.png", {kGoodsWidth, kGoodsHeight}, kParkingPlace, kSelection);
  selection.setDepth(1);
  NineSlice& mask = addSlice(*this, "gray_for_dieing.png", {kGoodsWidth, 106}, kFar, kPressMask);
  mask.setVisible(false);
  mask.setColor(color::kBlack);
  mask.setOpacity(150);
  const auto& rows = screen->storeRows();
  for (std::size_t n = 0; n < rows.size(); ++n) {
    const int i = static_cast<int>(n);
    // Goods fill a page line by line, two to a line. Index 0 stands at x = 353 - 145 = 208 and y =
    // 478 - 133 = 345, index 1 beside it at x = 706 - 145 = 561; the next line is 133 lower, and
    // each further page adds a page width to x.
    const int column = i % 2 + 1;
    const int line = (i % WakeBossUI::kGoodsPerPage) / 2 + 1;
    const Point at{WakeBossUI::kShopPageWidth * static_cast<float>(i / WakeBossUI::kGoodsPerPage) +
                       353 * static_cast<float>(column) - 145,
                   478 - 133 * static_cast<float>(line)};
    engine::Node& cell = addNode(*this, at, kGoodsBase + i);
    // A transparent picture stretched over the card takes the touches. Its tag tells the release
    // handler which goods were pressed: 9002 is index 2.
    CItemButton* button = CItemButton::create("Transparent.png", "0", kUiFont, 20, color::kWhite);
    button->setScale(4.6f, 1.35f);
    button->setTag(kGoodsBase + i);
    button->addHandler(ControlEvent::TouchDown, {this, &WakeBossShopContainer::onDescTouchDownClicked},
                       "onDescTouchDownClicked");
    button->addHandler(ControlEvent::DragInside, {this, &WakeBossShopContainer::onDescAwardDragInsideClicked},
                       "onDescAwardDragInsideClicked");
    button->addHandler(ControlEvent::TouchUpInside, {this, &WakeBossShopContainer::onDescAwardTouchUpInsideClicked},
                       "onDescAwardTouchUpInsideClicked");
    button->addHandler(ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                       {this, &WakeBossShopContainer::onDescAwardTouchUpOutsideClicked},
                       "onDescAwardTouchUpOutsideClicked");
    cell.addChild(button);
    addSlice(cell, "AllianceBG.png", {kGoodsWidth, kGoodsHeight});
    addSprite(cell, "BagGrid.png", {-104, 0});
    const ItemCfgDef* item = ItemCfg::getCfg(rows[n]->itemid);
    if (!item) continue;  // the cell keeps its frame and button
    addSprite(cell, CItemButton::iconOf(rows[n]->itemid), {-104, 0}).setTag(rows[n]->itemid);
    // The outlines keep the letters crisp on the card.
    outline(addLabel(cell, itemName(*item), 22, {-43, 10}, UIMgr::getColorfromInI(item->qua), anchor::kBottomLeft));
    Label& price = outline(
        addLabel(cell, localText(kTextPrice, rows[n]->needScore), 22, {-43, -30}, color::kWhite, anchor::kBottomLeft));
    // The crystal follows the end of the price text, so the label has to be made first: a text 60
    // wide that starts at -43 puts the crystal at -43 + 60 + 19 = 36.
    addSprite(cell, "mountsdefcrystal.png",
              {price.getPositionX() + price.getContentSize().width + 19, price.getPositionY() + 12});
  }
}

void WakeBossShopContainer::snap() {
  WakeBossUI* screen = owner();
  if (!screen) return;
  // adjustScrollView is given the page to write, counted from 0; the screen counts from 1, hence
  // the + 1.
  int page = 0;
  PageSnap::adjustScrollView(screen->shopScrollView(), screen->shopPageCount(), &page);
  screen->setShopCurPage(page + 1);
  screen->setWakeShopShowPage();
}

void WakeBossShopContainer::onDescTouchDownClicked(Control* button) {
  engine::Node* mask = getChildByTag(kPressMask);
  // The mask and the card's cell are both children of this container, so the cell's position can
  // be used as it stands.
  if (!mask || !button || !button->getParent()) return;
  mask->setVisible(true);
  mask->setPosition(button->getParent()->getPosition());
}

void WakeBossShopContainer::onDescAwardDragInsideClicked(Control* button) {
  // Marks the gesture as a scroll, so that the release settles the page and opens no exchange.
  mDragging = true;
  onDescTouchDownClicked(button);
}

void WakeBossShopContainer::onDescAwardTouchUpInsideClicked(Control* button) {
  // The list settles on a page after a tap and after a drag alike; what follows the mask tells the
  // two apart.
  snap();
  if (engine::Node* mask = getChildByTag(kPressMask)) {
    mask->setVisible(false);
    mask->setPosition(kFar);
  }
  WakeBossUI* screen = owner();
  if (!mDragging && screen && button) {
    // A tag that leads to no store row opens nothing and leaves the selection frame where it was.
    if (const WakeBossStoreCfgDef* row = screen->getWakeBossStoreCfgData(button->getTag() - kGoodsBase)) {
      screen->showExchangeWindow(*row);
      if (engine::Node* selection = getChildByTag(kSelection); selection && button->getParent()) {
        selection->setPosition(button->getParent()->getPosition());
      }
    }
  }
  // Cleared after the test above has used it; left set, it would make the next plain tap count as
  // a drag.
  mDragging = false;
}

void WakeBossShopContainer::onDescAwardTouchUpOutsideClicked(Control*) {
  // A release off the button or a cancelled touch opens no exchange, yet the list still has to
  // settle on a page and the drag mark has to go before the next tap.
  snap();
  mDragging = false;
}
