/*
 * Shows the open charge activities as a column of tabs beside a row of sideways pages, one page
 * for each award step or group-buy offer of the chosen tab. A tab touch stores the tab's key in
 * the screen, which blanks the pages and has the manager ask for that activity's progress; the
 * pages are filled when the content event is heard. A claim goes from a page's button to the
 * manager, and the tier-claimed event then updates that button and the tabs' red dots. Tabs and
 * pages reach the screen through mOwner, and it holds the key, page count and current page they
 * share. Pages count from zero in the scroll arithmetic and from one in the counter and in
 * setPageForShow.
 */
#include "features/charge/ChargeActivityUI.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>
#include <utility>

#include "common/MultiLanguageAdapter.h"
#include "common/Utils.h"
#include "config/event/ChargeActivityCfg.h"
#include "config/role/ItemCfg.h"
#include "config/shop/GroupBuyCfg.h"
#include "config/system/MoneyCfg.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/charge/Charge.h"
#include "features/charge/ChargeActivityMgr.h"
#include "features/charge/ChargeEvents.h"
#include "features/charge/GiftCells.h"
#include "features/charge/TopUp.h"
#include "hooks/RedDots.h"
#include "protocol/records/Shop.h"
#include "uilogic/Kit.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;

namespace {

// clang-format off
enum Tag {
  // Tags are unique only among the children of one parent: 1001 is the tip's name under kTip and
  // the window text under kInfo. A node is therefore looked up by its whole path, such as
  // kConfirm, kConfirmBody, kConfirmIconHolder, kConfirmIcon. The deeper indent marks children of
  // the tag above.
  kTip = 10005,
    kTipName = 1001, kTipDesc = 1002,
  kInfo = 10006,
    kWindow = 1001, kDescription = 1002, kTotalCaption = 1003, kTotalValue = 1004,
    kDecorA = 1220, kDecorB = 1230, kDecorC = 1240, kDecorD = 3000,
  kConfirm = 99000,
    kConfirmBody = 1000, kConfirmName = 500, kConfirmPrice = 200, kConfirmDesc = 300,
    kConfirmIconHolder = 100, kConfirmIcon = 1, kConfirmCount = 2,
  kPageCounter = 111666,
  kNoOffer = 555333,
  kCountLabel = 5001, kCountOutline = 5002,
};
// clang-format on
enum Text {
  kTextWindow = 60030,
  kTextClaimed = 60034,
  kTextClaim = 12202,
  kTextNotMet = 11755,
  kTextRecharged = 66133,
  kTextSpent = 66134,
  kTextEnergySpent = 66913,
  kTextNoOffer = 68594,
  kTextBuy = 68591,
  kTextBuyers = 68592,
  kTextGiveBack = 68593,
  kTextDiamondsCost = 68931,
  kTextPrice = 10513,
  kTextTooFewDiamonds = 10906,
  kTextAmountOf = 68038,
  // The arguments must match each text: kTextDueAt and kTextOneTopUpDue take the amount alone,
  // while the three running-total texts take the amount first and the total so far second.
  kTextDueAt = 77211,
  kTextEnergyDue = 77212,
  kTextRechargeDue = 77213,
  kTextSpendDue = 77214,
  kTextOneTopUpDue = 77215,
};

/// The caption and the refusal of a chest not yet due: where a running total reaches it, and how far it has come.
/// A chest of one top-up has no total to reach.
std::pair<std::string, std::string> notYetDue(const chargeActivityMgr& activities, int kind, int amount) {
  // Builds both strings from one amount. With a chest at 500 and a total of 120, the caption is
  // given 500 and the refusal 500 and 120.
  const auto due = [&](int text, int total) {
    return std::pair{localText(kTextDueAt, amount), localText(text, amount, total)};
  };
  switch (kind) {
    case chargeActivityMgr::kConsumeFat: return due(kTextEnergyDue, activities.mFatTotal);
    case chargeActivityMgr::kAddCharge: return due(kTextRechargeDue, activities.mRechargeTotal);
    case chargeActivityMgr::kAddConsume: return due(kTextSpendDue, activities.mConsumeTotal);
    default: return {localText(kTextNotMet), localText(kTextOneTopUpDue, amount)};
  }
}

constexpr int kDepth = 164;
constexpr int kScreenPriority = -127;
constexpr int kMenuPriority = -129;
constexpr int kCellPriority = -127;
// Six tabs fill the height of the menu view; more than six make the column scroll.
constexpr float kRowHeight = ChargeActivityUI::kMenuView.height / 6;
// Points per second: adjustScrollView divides a distance by it to get a duration, so 500 points
// take a quarter of a second.
constexpr float kSnapSpeed = 2000;
constexpr int kTierLines = 3;
// The award pages wait here while the purchase panel is open; mAwardViewPos brings them back.
constexpr Point kAwayPlace{5000, 5000};
constexpr float kFigureGap = 10;   // from an offer's icon to its price and buyers
constexpr float kCaptionGap = 50;  // from the total's caption to its figure, with the currency's picture between
const std::vector<std::string> kCurrencies = {"exp", "gold", "batpoint", "consval", "rmb", "fat"};

// Looked up anew by each method and not kept in a member. It can be null, and each caller here
// handles that.
chargeActivityMgr* manager() { return chargeActivityMgr::current(); }

CItemButton* cellButton() {
  CItemButton* button = CItemButton::create("BagGrid.png", "0", kUiFont, 20);
  button->setTouchPriority(kCellPriority);
  return button;
}

MenuItem* redButton(const MenuHandler& handler, const std::string& name) {
  auto* button = make<MenuItem>("Common_RedBtn.png", "Common_RedBtn_Clicked.png", "CommonBtn-Disabled.png");
  button->setHandler(handler, name);
  button->setScale(0.65f);
  return button;
}

// Depth 10 lifts the figure over the icon it counts. Only changeGetState passes a tag, because it
// has to find and replace its label later; the other counts go when the container is emptied.
void addOutlinedCount(Node& parent, const std::string& text, Point at, int tag = kNoTag) {
  Label& count = outline(addLabel(parent, text, 18, at));
  count.setDepth(10);
  if (tag != kNoTag) count.setTag(tag);
}

}  // namespace

ZORQ_SCREEN(ChargeActivityUI, .layout = "ChargeActivity.layout", .depth = 257, .mode = ScreenMode::Full);

void showChargeActivity() { uiMgr().show<ChargeActivityUI>(); }

// The screen

ChargeActivityUI::ChargeActivityUI() {
  // The refresh uses no member of the screen, which may be gone once its layer is removed.
  on("onMenuItemCloseClicked", [this] {
    uiMgr().removeLayer(this, true);
    RedDots::refresh("chargeActivity");
  });
  on("onMenuItemChargeClicked", [] { charge::openTopUp(); });
  // Both arrows stop at the ends, since turnTo checks no range. With 3 pages, Next on page 2 gives
  // min(3, 2) and stays on 2; with no pages the inner max keeps the result at 0 instead of -1.
  on("onMenuItemPreClicked", [this] { turnTo(mCurPageAward <= 0 ? 0 : mCurPageAward - 1); });
  on("onMenuItemNextClicked", [this] { turnTo(std::min(mCurPageAward + 1, std::max(mPageAward - 1, 0))); });
  // mGroupBuyIndex was set by the Buy button before the panel opened. The request carries the
  // row's whole lot, itemNum, as its count. If the row is gone nothing is sent, but the index is
  // still cleared and the panel still closes.
  on("onSureBuyGroupItemClicked", [this] {
    if (const GroupBuyCfgDef* row = GroupBuyCfg::getGroupBuyCfgDefBy_index(mGroupBuyIndex)) {
      chargeActivityMgr::reqBuyItem(mGroupBuyIndex, row->itemNum);
    }
    mGroupBuyIndex = 0;
    showGroupBuyConfirmUI(false);
  });
  on("onCancelBuyGroupItemClicked", [this] {
    mGroupBuyIndex = 0;
    showGroupBuyConfirmUI(false);
  });
  takeAllTouches(kScreenPriority);
  closesPopUps({"onCancelBuyGroupItemClicked"});
}

// An empty result means the screen is not open, which a caller can thus tell apart from a screen
// open on some key.
std::optional<int> chargeActivityShown() {
  const ChargeActivityUI* open = uiMgr().find<ChargeActivityUI>();
  return open ? std::optional<int>(open->getClickID()) : std::nullopt;
}

void ChargeActivityUI::onEnter() {
  // Before the content, which may ask the manager at once for what it tells.
  mHeard.on<ChargeActivityKindChosen>([this](const ChargeActivityKindChosen& chosen) { setAwardType(chosen.kind); });
  mHeard.on<ChargeActivityContentChanged>([this](const ChargeActivityContentChanged&) { showActivityContent(); });
  mHeard.on<ChargeActivityTierClaimed>(
      [this](const ChargeActivityTierClaimed& claimed) { refreshActivityContent(claimed.claimKey); });
  // Showing the content again goes back to the first page, so the page of the offer bought must be
  // restored afterwards. That page counts from one.
  mHeard.on<ChargeActivityGroupBought>([this](const ChargeActivityGroupBought& bought) {
    showActivityContent();
    setCurrentPageShowForScroll(bought.page);
  });
  uiMgr().moveTownHud({});
  initContent();
  UILayer::onEnter();
}

void ChargeActivityUI::onExit() {
  mHeard.clear();
  UILayer::onExit();
}

void ChargeActivityUI::initContent() {
  const chargeActivityMgr* activities = manager();
  const int n = activities ? static_cast<int>(activities->openActivities().size()) : 0;
  const Point c = screenCenter();

  mMenu = ChargeMenuContainer::create();
  mMenu->setContentSize({kMenuView.width, static_cast<float>(n) * kRowHeight});
  mMenuScrollView = make<ScrollView>(kMenuView, mMenu);
  mMenuScrollView->setContainerSize(mMenu->getContentSize());
  mMenuScrollView->setDirection(ScrollDirection::Vertical);
  mMenuScrollView->setPosition({c.x - 412, c.y - 274});
  // The owner must be set before the tabs enter the scene: their onEnter opens the first tab
  // through it, and sendTouchEvent does nothing without an owner.
  mMenu->mOwner = this;
  mMenu->mScrollView = mMenuScrollView;
  addChild(mMenuScrollView, kDepth);
  mMenuScrollView->setTouchPriority(kMenuPriority);
  mMenuScrollView->setTouchEnabled(true);
  // Heights grow upwards, so the column's top edge must be moved to the top of the view. For a
  // view 600 high with rows of 100, ten tabs give -400, and three tabs give 300, which hangs a
  // short column from the top instead of leaving it at the bottom.
  const Point top{0, kMenuView.height - static_cast<float>(n) * kRowHeight};
  mMenuScrollView->setContentOffset(top);
  mMenuScrollView->setRestOffset(top);

  mAwards = ChargeAwardContainer::create();
  // Ten pages is only a starting width; showActivityContent sets the real one from the number of
  // steps or offers.
  mAwards->setContentSize({kAwardView.width * 10, kAwardView.height});
  mAwardScrollView = make<ScrollView>(kAwardView, mAwards);
  mAwardScrollView->setContainerSize(mAwards->getContentSize());
  mAwardScrollView->setDirection(ScrollDirection::Horizontal);
  mAwardScrollView->setPosition({c.x - 89, c.y - 150});
  mAwards->mOwner = this;
  mAwards->mScrollView = mAwardScrollView;
  addChild(mAwardScrollView, kDepth);
  mAwardScrollView->setTouchEnabled(true);
  mAwardViewPos = mAwardScrollView->getPosition();

  node(kTip).setDepth(kDepth + 1);  // a held award's tip, over the pages
}

bool ChargeActivityUI::onTouchBegan(const Touch&) {
  showAwardInfo(false);
  return true;
}

// A drag that ends on the screen itself snaps to a page here. The page found counts from zero,
// hence the added one for the counter.
void ChargeActivityUI::onTouchEnded(const Touch&) {
  int page = 0;
  ChargeAwardContainer::adjustScrollView(mAwardScrollView, mPageAward, &page);
  mCurPageAward = page;
  setPageForShow(page + 1);
}

// The order matters: if the new content were told during the request, clearing afterwards would
// wipe it. Until the content event comes, the pages stay empty.
void ChargeActivityUI::recvTouchEvent() {
  clearAll();
  if (chargeActivityMgr* activities = manager()) activities->reqChargeActivityData(mClickID);
}

void ChargeActivityUI::clearAll() {
  if (mAwards) mAwards->clearContent();
  for (int tag : {kWindow, kDescription, kTotalCaption, kTotalValue}) label(kInfo, tag).setString(" ");
  node(kInfo, kDecorC).setVisible(true);
  node(kInfo, kDecorD).setVisible(false);
}

// Runs for every content event, whichever tab is chosen by then, and draws the activity under
// mClickID from the manager's present state. It does nothing more if that key is no longer open.
void ChargeActivityUI::showActivityContent() {
  mCurPageAward = 0;
  if (!mAwardScrollView || !mAwards) return;
  removeChildByTag(kNoOffer);
  const chargeActivityMgr* activities = manager();
  const ChargeActivityDef* row = activities ? activities->getOpenActivitysById(mClickID) : nullptr;
  if (!row) return;
  const Size view = mAwardScrollView->getViewSize();
  if (row->getAwardType() == chargeActivityMgr::kGroupBuy) {
    const std::vector<obj_group_buy> records = activities->groupBuys();
    if (records.empty()) {
      mAwards->clearContent();
      const Size window = winSize();
      addLabel(*this, localText(kTextNoOffer), 22, {0.565f * window.width, 0.5f * window.height}, color::kRed)
          .setTag(kNoOffer);
      setPageForShow(1);
      return;
    }
    // The width follows the number of pages, and both offsets return to zero. The rest offset must
    // move along with the content offset, because the next drag is measured from it.
    mPageAward = static_cast<int>(records.size());
    mAwardScrollView->setContainerSize({static_cast<float>(mPageAward) * view.width, view.height});
    mAwardScrollView->setContentOffset({});
    mAwardScrollView->setRestOffset({});
    mAwards->initGroupBuyingContent(records);
    mAwardViewPos = mAwardScrollView->getPosition();
  } else {
    const std::vector<const ChargeActItemDef*> steps = row->getAwards();
    mPageAward = static_cast<int>(steps.size());
    mAwardScrollView->setContainerSize({static_cast<float>(mPageAward) * view.width, view.height});
    mAwardScrollView->setContentOffset({});
    mAwardScrollView->setRestOffset({});
    mAwards->initContent(steps);
  }

  label(kInfo, kDescription).setString(row->content);
  label(kInfo, kWindow)
      .setString(row->getAwardType() == chargeActivityMgr::kGroupBuy
                     ? GroupBuyCfg::_common_openDes
                     : localText(kTextWindow, UIMgr::getSystemYearTime(row->getStartTime()),
                                 UIMgr::getSystemYearTime(row->getOverTime())));
  // All four are turned on first because the code below only turns them off, and the tab shown
  // before may have left some hidden.
  for (int tag : {kDecorA, kDecorB, kDecorC, kDecorD}) node(kInfo, tag).setVisible(true);
  Label& value = label(kInfo, kTotalValue);
  Label& caption = label(kInfo, kTotalCaption);
  value.setString("0");
  bool totalShown = false;
  const auto showTotal = [&](int total, int captionText) {
    // The caption ends the layout's gap before the figure, however wide the figure grows, clear of the picture
    // between them.
    totalShown = true;
    // The figure's text has to be set before the caption is placed, because the caption's position
    // comes from the figure's left edge. A figure starting at x 300 puts the caption at 250.
    value.setString(Utils::makeStr("%d", total));
    caption.setPosition({value.getBoundingBox().minX() - kCaptionGap, value.getPositionY()});
    caption.setString(localText(captionText));
  };
  switch (row->getAwardType()) {
    case chargeActivityMgr::kAddCharge: showTotal(activities->mRechargeTotal, kTextRecharged); break;
    case chargeActivityMgr::kAddConsume: showTotal(activities->mConsumeTotal, kTextSpent); break;
    case chargeActivityMgr::kConsumeFat:
      showTotal(activities->mFatTotal, kTextEnergySpent);
      // The energy total counts as shown, so the test after the switch leaves these two alone and
      // they must be hidden here.
      node(kInfo, kDecorA).setVisible(false);
      node(kInfo, kDecorB).setVisible(false);
      break;
    case chargeActivityMgr::kFirstCharge:
      value.setString(" ");
      caption.setString(" ");
      node(kInfo, kDecorC).setVisible(false);
      node(kInfo, kDecorD).setVisible(false);
      break;
    default: value.setString(" "); caption.setString(" ");
  }
  // The diamond and the band frame the running total: with none to show, they would read as a figure left out.
  if (!totalShown) {
    node(kInfo, kDecorA).setVisible(false);
    node(kInfo, kDecorB).setVisible(false);
  }
  setPageForShow(1);
}

// The button comes first, then the dots on all tabs, since a claim may have taken the last award
// waiting under one of them.
void ChargeActivityUI::refreshActivityContent(int claimKey) {
  changeGetState(claimKey);
  if (mMenu) mMenu->refreshRedSprState();
}

void ChargeActivityUI::changeGetState(int claimKey) {
  if (mAwards) mAwards->changeGetState(claimKey);
}

// Takes a page counted from zero and does not check its range, so callers must pass one that
// exists. Content moves left as pages advance: page 2 of a view 500 wide is at offset -1000. The
// rest offset is set as well, or the next drag would be judged from the page left behind.
void ChargeActivityUI::turnTo(int page) {
  mCurPageAward = page;
  if (mAwardScrollView) {
    const Point offset{-static_cast<float>(page) * mAwardScrollView->getViewSize().width, 0};
    mAwardScrollView->setContentOffset(offset);
    mAwardScrollView->setRestOffset(offset);
  }
  setPageForShow(page + 1);
}

void ChargeActivityUI::setCurrentPageShowForScroll(int page) { turnTo(page - 1); }

// Takes a page counted from one, and is the common end of every page change: it builds the
// group-buy pages near the one shown, writes the counter and sets the arrows. The counter label is
// made on first use and found again by its tag.
void ChargeActivityUI::setPageForShow(int page) {
  const chargeActivityMgr* activities = manager();
  const ChargeActivityDef* row = activities ? activities->getOpenActivitysById(mClickID) : nullptr;
  if (!row) return;
  if (row->getAwardType() == chargeActivityMgr::kGroupBuy && mAwards) mAwards->showGroupBuyPages(page - 1);
  auto* counter = dynamic_cast<Label*>(getChildByTag(kPageCounter));
  if (!counter) {
    counter = &addLabel(*this, " ", 22);
    counter->setTag(kPageCounter);
  }
  // Counted from the activity's own data, so a group buy without offers gives 0 here, which hides
  // the counter that would read 1/0.
  const int count = row->getAwardType() == chargeActivityMgr::kGroupBuy
                        ? static_cast<int>(activities->groupBuys().size())
                        : static_cast<int>(row->getAwards().size());
  counter->setString(Utils::makeStr("%d/%d", page, count));
  if (mAwardScrollView) {
    const Point at = mAwardScrollView->getPosition();
    counter->setPosition({at.x + kAwardView.width / 2, at.y - 50});
  }
  counter->setVisible(count != 0);
  PageSnap::showArrows(*this, "onMenuItemPreClicked", "onMenuItemNextClicked", page - 1, count);
}

// Only hides. The tip is brought into view by onItemTochDownClicked, which fills it and moves it
// to the touched cell; a call with true does nothing.
void ChargeActivityUI::showAwardInfo(bool show) {
  if (!show) park(node(kTip));
}

// Showing needs mGroupBuyIndex set beforehand, as the panel's texts come from that row. Hiding
// moves the panel far off to the side and undoes the two changes made on showing: the pages return
// to their saved place and the tabs take touches again.
void ChargeActivityUI::showGroupBuyConfirmUI(bool show) {
  Node& panel = node(kConfirm);
  const Size window = winSize();
  if (!show) {
    if (mAwardScrollView) mAwardScrollView->setPosition(mAwardViewPos);
    if (mMenuScrollView) mMenuScrollView->setTouchEnabled(true);
    panel.setPositionX(5000 * window.width);
    return;
  }
  const GroupBuyCfgDef* row = GroupBuyCfg::getGroupBuyCfgDefBy_index(mGroupBuyIndex);
  // This test stands before the pages are moved away and the tabs are switched off. After them, a
  // missing row would leave the screen with neither pages nor panel.
  if (!row) return;
  if (mAwardScrollView) mAwardScrollView->setPosition(kAwayPlace);
  if (mMenuScrollView) mMenuScrollView->setTouchEnabled(false);
  const ItemCfgDef* item = ItemCfg::getCfg(row->itemid);
  label(kConfirm, kConfirmBody, kConfirmName).setString(item ? item->ReadStr("name") : std::string());
  label(kConfirm, kConfirmBody, kConfirmPrice).setString(localText(kTextDiamondsCost, row->cost));
  label(kConfirm, kConfirmBody, kConfirmDesc).setString(item ? item->shownDesc() : std::string());
  sprite(kConfirm, kConfirmBody, kConfirmIconHolder, kConfirmIcon).setImage(CItemButton::iconOf(row->itemid));
  // The offer sells a lot: its icon counts it, as the offer's page does.
  label(kConfirm, kConfirmBody, kConfirmIconHolder, kConfirmCount).setString(UIMgr::setShowNum(row->itemNum));
  panel.setPositionX(window.width / 2);
}

// The tabs

void ChargeMenuContainer::onEnter() {
  // The tabs must exist before the first of them can be opened, and opening it is what starts the
  // first request for progress.
  Layer::onEnter();
  initContent();
  sendTouchFirstMenu();
  refreshRedSprState();
}

void ChargeMenuContainer::initContent() {
  removeAllChildren();
  const chargeActivityMgr* activities = manager();
  if (!activities) return;
  const auto& open = activities->openActivities();
  // The first key gets the top row, and y then falls by one row for each tab. Three tabs with rows
  // of 100 stand at 250, 150 and 50.
  float y = static_cast<float>(open.size() - 1) * kRowHeight + kRowHeight / 2;
  std::vector<Label*> titles;
  for (const auto& [key, row] : open) {
    CItemButton* button = CItemButton::create("CommonBtn-Normal.png", "0", kUiFont, 20);
    // mTouches counts the fingers now on the tabs: each press adds one, and each release, inside,
    // outside or cancelled, takes one off. onTouchUpInside uses it to act on the last finger only.
    button->addHandler(
        ControlEvent::TouchDown, [this] { ++mTouches; }, "onTabTouchDown");
    button->addHandler(
        ControlEvent::DragInside, [this] { mDragged = true; }, "onTabDragInside");
    button->addHandler(
        ControlEvent::TouchUpInside, [this](Control* sender) { onTouchUpInside(sender); }, "onTabTouchUpInside");
    button->addHandler(
        ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
        [this] {
          mDragged = false;
          --mTouches;
        },
        "onTabTouchUpOutside");
    button->setTouchPriority(kScreenPriority);
    button->setPosition({83, y});
    // The tab carries the activity's key as its tag and its dot the key times 100, so key 1000 has
    // its dot under 100000. sendTouchEvent and refreshRedSprState depend on these two numbers.
    button->setTag(key);
    addChild(button, kDepth);
    Label& title = addLabel(*this, row->title, 22, {83, y});
    title.setMaxWidth(140);
    title.setDepth(kDepth);
    titles.push_back(&title);
    Sprite& dot = addSprite(*this, "Activity_news.png", {146, y + 20});
    dot.setTag(key * 100);
    dot.setScale(0.8f);
    dot.setDepth(kDepth);
    dot.setVisible(activities->checkHasAwardCanGet(key));
    y -= kRowHeight;
  }
  fitInOneType(titles);  // the tabs read as one column, a long title setting their type
}

void ChargeMenuContainer::onTouchUpInside(Node* button) {
  // With two fingers down, the first release inside only lowers the count from 2 to 1, and the
  // second one chooses its tab.
  if (mTouches > 1) {
    --mTouches;
    return;
  }
  // The earlier tab is restored before sendTouchEvent overwrites mHighlighted, which is the only
  // record of it; 0 stands for none. A second touch on the same tab sets it to normal and then red
  // again, so it stays marked.
  if (auto* earlier = dynamic_cast<CItemButton*>(getChildByTag(mHighlighted)); earlier && mHighlighted != 0) {
    if (Sprite* back = earlier->getBackgroundSprite()) back->setImage("CommonBtn-Normal.png");
  }
  if (auto* touched = dynamic_cast<CItemButton*>(button)) {
    if (Sprite* back = touched->getBackgroundSprite()) back->setImage("Common_RedBtn_Clicked.png");
  }
  sendTouchEvent(button);
  refreshRedSprState();
  mTouches = std::max(mTouches - 1, 0);
  mDragged = false;
}

void ChargeMenuContainer::sendTouchEvent(Node* button) {
  mHighlighted = button->getTag();
  // Touching the tab already open sends no new request and leaves its pages as they are.
  if (!mOwner || mHighlighted == mOwner->getClickID()) return;
  mOwner->setClickID(mHighlighted);
  mOwner->recvTouchEvent();
}

void ChargeMenuContainer::sendTouchFirstMenu() {
  const chargeActivityMgr* activities = manager();
  if (!activities || activities->openActivities().empty()) return;
  if (Node* first = getChildByTag(activities->openActivities().begin()->first)) {
    // Acts as a touch on the tab with the smallest key, the first in the map. The count is raised
    // as a real press would raise it, because onTouchUpInside lowers it again.
    ++mTouches;
    onTouchUpInside(first);
  }
}

void ChargeMenuContainer::refreshRedSprState() {
  const chargeActivityMgr* activities = manager();
  if (!activities) return;
  for (const auto& [key, row] : activities->openActivities()) {
    if (Node* dot = getChildByTag(key * 100)) dot->setVisible(activities->checkHasAwardCanGet(key));
  }
}

// The award pages

void ChargeAwardContainer::adjustScrollView(ScrollView* view, int pages, int* page) {
  if (page) *page = 0;
  if (!view || pages <= 0) return;
  // The scrolling is stopped first, so that the offset read next is where the content really
  // rests.
  view->stopScrolling();
  const int o = static_cast<int>(view->getContentOffset().x);
  const int l = static_cast<int>(view->getRestOffset().x);
  const int w = static_cast<int>(view->getViewSize().width);
  // A drag turns the page once it passes a quarter of the view's width divided by the page count:
  // 600 wide with 3 pages gives 50, with 10 pages 15. A shorter drag returns to the page it
  // started from.
  const int threshold = w / pages / 4;
  const int d = o - l;
  int target = l;
  float seconds = static_cast<float>(std::abs(d)) / kSnapSpeed;
  // Dragged to the right, towards the previous page. With w 600, rest -600 and offset -540, d is
  // 60 and passes 50, so the target is 0 and the 540 points left take 0.27 seconds. On the first
  // page the target stays 0.
  if (d >= threshold) {
    target = l == 0 ? 0 : l + w;
    seconds = static_cast<float>(l == 0 ? std::abs(o) : l + w - o) / kSnapSpeed;
  } else if (l - o >= threshold) {
    // The last page rests at (1 - pages) * w, which is -1200 for 3 pages of 600, and a drag past
    // it returns there. From rest -600 and offset -660 the target is -1200, again 540 points away.
    const bool last = l == (1 - pages) * w;
    target = last ? l : l - w;
    seconds = static_cast<float>(last ? std::abs(o) : w - l + o) / kSnapSpeed;
  }
  const Point rest{static_cast<float>(target), view->getContentOffset().y};
  if (page) *page = std::abs(target / w);
  view->setContentOffsetInDuration(rest, std::abs(seconds));
  // The rest offset takes the target at once, while the content is still moving there, so it names
  // the page that callers were just told.
  view->setRestOffset(rest);
}

int ChargeAwardContainer::activityId() const {
  const chargeActivityMgr* activities = manager();
  const ChargeActivityDef* row =
      activities && mOwner ? activities->getOpenActivitysById(mOwner->getClickID()) : nullptr;
  return row ? row->getActivityId() : 0;
}

bool ChargeAwardContainer::bHaveGotAward(int amount) const {
  return mOwner && manager() && manager()->bHaveGotAward(mOwner->getAwardType(), amount, activityId());
}

bool ChargeAwardContainer::bCanGetAward(int amount) const {
  return mOwner && manager() && manager()->bCanGetAward(mOwner->getAwardType(), amount, activityId());
}

void ChargeAwardContainer::clearContent() {
  removeAllChildren();
  // The keys must go with their buttons: a claim answered after a change of tab then finds no
  // entry, and changeGetState leaves the new content alone.
  mGetButtonKeys.clear();
  // The offers go too, so that turning a page draws none of them until the next answer brings its own.
  mGroupBuys.clear();
  mGroupBuyPages.clear();
}

void ChargeAwardContainer::hideAwardInfo() {
  if (mOwner) mOwner->showAwardInfo(false);
}

// Cells 0 to 3 fill the upper row and those from 4 on the lower one. With a view 400 wide and 4
// columns, cell 5 of page 1 has column 1, so x is 400 + 50 + 100 = 550, at a third of the height.
Point ChargeAwardContainer::cellPlace(int page, int cell) const {
  const float w = ChargeActivityUI::kAwardView.width / static_cast<float>(mOwner ? mOwner->columnCount() : 4);
  const float h = ChargeActivityUI::kAwardView.height;
  const float x0 = ChargeActivityUI::kAwardView.width * static_cast<float>(page);
  const int column = cell < 4 ? cell : cell - 4;
  return {x0 + w / 2 + static_cast<float>(column) * w, cell < 4 ? h / 1.45f : h / 3};
}

void ChargeAwardContainer::initContent(const std::vector<const ChargeActItemDef*>& steps) {
  clearContent();
  if (steps.empty() || !mOwner || !manager()) return;
  // One list of currencies for each page, in page order. The tip of a currency cell reads its
  // entry here by page and number, so the lists must outlast this method.
  mPageRewards.assign(steps.size(), {});
  const float w = ChargeActivityUI::kAwardView.width / static_cast<float>(mOwner->columnCount());
  const float h = ChargeActivityUI::kAwardView.height;
  const chargeActivityMgr& activities = *manager();
  for (std::size_t k = 0; k < steps.size(); ++k) {
    const int page = static_cast<int>(k);
    const float x0 = ChargeActivityUI::kAwardView.width * static_cast<float>(k);
    std::vector<ItemGroup> titles;
    rewardsCmds2ItemArray(charge::commandsOf(steps[k]->award), titles, mPageRewards[k], kCurrencies);
    // A step without a known item shows its currencies only, and has no button.
    const ItemCfgDef* title = titles.empty() ? nullptr : ItemCfg::getCfg(titles.front().itemId);
    std::vector<ItemGroup> contents;
    if (title) {
      addLabel(*this, title->ReadStr("name"), 20, {x0 + 2 * w, h - 15});
      std::vector<RewardData> more;
      rewardsCmds2ItemArray(charge::commandsOf(title->ReadStr("oitems")), contents, more, kCurrencies);
      mPageRewards[k].insert(mPageRewards[k].end(), more.begin(), more.end());
    }
    // Both loops below share this count, so the currencies continue in the places after the items.
    int cell = 0;
    const auto listen = [this](CItemButton& button) {
      button.addHandler(
          ControlEvent::TouchDown, [this](Control* sender) { onItemTochDownClicked(sender); }, "onItemTochDownClicked");
      button.addHandler(
          ControlEvent::DragInside, [this] { mDragged = true; }, "onReceiveDragInsideClicked");
      button.addHandler(
          ControlEvent::TouchUpInside, [this] { onReceiveTouchUpInsideClicked(); }, "onReceiveTouchUpInsideClicked");
      button.addHandler(
          ControlEvent::TouchUpOutside | ControlEvent::TouchCancel, [this] { onReceiveTouchUpOutsideClicked(); },
          "onReceiveTouchUpOutsideClicked");
    };
    for (const ItemGroup& item : contents) {
      const Point at = cellPlace(page, cell++);
      CItemButton* button = cellButton();
      // A last digit of 1 marks an item: item 305 gets 3051, and the tip divides by 10 to get 305
      // back. Currency cells have tags ending in 0.
      button->setTag(item.itemId * 10 + 1);
      button->setPosition(at);
      listen(*button);
      addChild(button);
      addSprite(*this, CItemButton::iconOf(item.itemId), at);
      addOutlinedCount(*this, UIMgr::setShowNum(item.count), {at.x + 15, at.y - 20});
    }
    for (std::size_t n = 0; n < mPageRewards[k].size(); ++n) {
      const RewardData& reward = mPageRewards[k][n];
      if (!moneyResCfg::getMoneyRes(reward.kind)) continue;
      const Point at = cellPlace(page, cell++);
      CItemButton* button = cellButton();
      // The tag holds the entry's number in the page's list, from one: the third entry gets 30. It
      // follows n and not the cell's place, because skipped currencies take no cell but still
      // count in the list.
      button->setTag(10 * static_cast<int>(n + 1));
      button->setPosition(at);
      listen(*button);
      addChild(button);
      addSprite(*this, moneyResCfg::getIconByName(reward.kind), at);
      addOutlinedCount(*this, UIMgr::setShowNum(reward.amount), {at.x + 15, at.y - 20});
    }
    if (!title) continue;

    const int amount = steps[k]->getRmb();
    const int tag = titles.front().itemId * 10;
    MenuItem* get = redButton({this, &ChargeAwardContainer::onMenuItemGetClicked}, "onMenuItemGetClicked");
    get->setTag(tag);
    auto* menu = make<Menu>(get);
    menu->setPosition({x0 + 2 * w, h - 205});
    menu->setTag(tag);
    addChild(menu);
    // The button's tag names an item, not a claim, so the claim key is kept beside it. The button
    // and its menu share the tag itemId * 10, and the caption has ten times that; changeGetState
    // finds all three by these numbers.
    mGetButtonKeys.try_emplace(tag, activities.getTime(mOwner->getAwardType(), amount, activityId()));
    Label& caption = addLabel(*this, " ", 22, menu->getPosition());
    caption.setTag(titles.front().itemId * 100);
    caption.setDepth(1);
    // Claimed is tested before claimable, so a tier already taken reads as claimed whatever the
    // second test would say.
    if (bHaveGotAward(amount)) {
      get->setEnabled(false);
      caption.setString(localText(kTextClaimed));
    } else if (bCanGetAward(amount)) {
      get->setEnabled(true);
      caption.setString(localText(kTextClaim));
    } else {
      auto [words, why] = notYetDue(activities, mOwner->getAwardType(), amount);
      get->setEnabled(false);
      caption.setString(words);
      // The text is moved into the handler because it is needed long after this pass of the loop
      // has ended.
      get->setRefusal([why = std::move(why)] { failTip(why); });
    }
  }
}

void ChargeAwardContainer::onMenuItemGetClicked(Node* button) {
  const auto found = mGetButtonKeys.find(button->getTag());
  if (found == mGetButtonKeys.end() || !mOwner || !manager()) return;
  // Disabled only once the claim is on its way: a claim that the lock holds back may be tapped again.
  if (manager()->reqChargeActivityGetAward(mOwner->getAwardType(), found->second)) {
    if (auto* item = dynamic_cast<MenuItem*>(button)) item->setEnabled(false);
  }
}

void ChargeAwardContainer::changeGetState(int claimKey) {
  if (!mOwner || !manager()) return;
  // The event brings only the claim key, so the map is searched by value for the button that sent
  // it. Without a match, as when another tab is open by now, nothing changes.
  const auto found = std::find_if(mGetButtonKeys.begin(), mGetButtonKeys.end(),
                                  [claimKey](const auto& entry) { return entry.second == claimKey; });
  if (found == mGetButtonKeys.end()) return;
  const int tag = found->first;
  const chargeActivityMgr& activities = *manager();
  const int kind = mOwner->getAwardType();
  // The answered key is turned into its amount, and the amount into the key to claim with next.
  // For the kinds claimed by record that may be another record of the same tier; for the others
  // key and amount are the same number, and the entry stays as it was.
  const int amount = activities.getRmb(kind, claimKey, activityId());
  found->second = activities.getTime(kind, amount, activityId());
  const int remaining = activities.getAwardNumber(kind, amount);
  Node* old = getChildByTag(kCountLabel);
  const Point at = old ? old->getPosition() : kParkingPlace;
  removeChildByTag(kCountLabel);
  removeChildByTag(kCountOutline);
  auto* menu = dynamic_cast<Menu*>(getChildByTag(tag));
  auto* get = menu ? dynamic_cast<MenuItem*>(menu->getChildByTag(tag)) : nullptr;
  // Enabled first, since the tap had disabled it, and disabled again below if nothing is left.
  // With 3 remaining the button works and a 3 is drawn; with 1 it works without a figure; with 0
  // it reads claimed.
  if (get) get->setEnabled(true);
  if (remaining > 1) {
    addOutlinedCount(*this, Utils::makeStr("%d", remaining), at, kCountLabel);
  } else if (remaining == 0) {
    if (auto* caption = dynamic_cast<Label*>(getChildByTag(tag * 10))) caption->setString(localText(kTextClaimed));
    if (get) get->setEnabled(false);
  }
}

// Does for a touch that ends on a cell what the screen's onTouchEnded does for one that ends
// elsewhere.
void ChargeAwardContainer::snapToPage() {
  if (!mOwner) return;
  int page = 0;
  adjustScrollView(mScrollView, mOwner->getPageAward(), &page);
  mOwner->setCurPageAward(page);
  mOwner->setPageForShow(page + 1);
}

void ChargeAwardContainer::onItemTochDownClicked(Node* cell) {
  mTipFlag = mTipFlag == 0 ? 1 : 0;
  if (!mOwner) return;
  int page = 0;
  adjustScrollView(mScrollView, mOwner->getPageAward(), &page);
  // Dividing x by the view's width and dropping the fraction gives the cell's page: x 562 in a
  // view 500 wide is page 1. A cell of a neighbouring page, partly in view during a drag, gets no
  // tip.
  if (static_cast<int>(cell->getPositionX() / ChargeActivityUI::kAwardView.width) != page) return;
  const int tag = cell->getTag();
  Label& name = mOwner->label(kTip, kTipName);
  Label& desc = mOwner->label(kTip, kTipDesc);
  if (tag % 10 != 0) {
    const ItemCfgDef* item = ItemCfg::getCfg(tag / 10);
    name.setString(item ? item->ReadStr("name") : std::string());
    desc.setString(item ? item->shownDesc() : std::string());
  } else {
    const std::size_t entry = static_cast<std::size_t>(tag / 10);
    // The entry counts from one, so 0 is refused as well as numbers past the end. Leaving here
    // keeps the tip where it was, as it is moved only at the end.
    if (page >= static_cast<int>(mPageRewards.size()) || entry < 1 || entry > mPageRewards[page].size()) return;
    const RewardData& reward = mPageRewards[page][entry - 1];
    const std::string money = moneyResCfg::getMoneyName(reward.kind);
    name.setString(money);
    desc.setString(localText(kTextAmountOf, UIMgr::setShowNum(reward.amount), money));
  }
  mOwner->node(kTip).setPosition(cell->getWorldPosition());
}

void ChargeAwardContainer::onReceiveTouchUpInsideClicked() {
  snapToPage();
  // A press turns the flag from 0 to 1, so an ordinary release hides the tip, dragged or not. It
  // stays only if a drag was seen and a second press had turned the flag back to 0.
  if (!(mDragged && mTipFlag == 0)) {
    hideAwardInfo();
    mDragged = false;
    mTipFlag = 0;
  }
}

// Hides the tip and resets both flags without a condition. Group-buy cells use this for a release
// inside too.
void ChargeAwardContainer::onReceiveTouchUpOutsideClicked() {
  snapToPage();
  hideAwardInfo();
  mDragged = false;
  mTipFlag = 0;
}

// The group buy

void ChargeAwardContainer::initGroupBuyingContent(const std::vector<obj_group_buy>& records) {
  // The record of built pages must be emptied along with the children, or showGroupBuyPages would
  // take removed pages as still built and skip them.
  removeAllChildren();
  mGetButtonKeys.clear();
  mGroupBuys = records;
  mGroupBuyPages.clear();
  showGroupBuyPages(0);
}

void ChargeAwardContainer::showGroupBuyPages(int page) {
  // The page in view and its neighbours, which a drag brings in before the view snaps; those further away go.
  const auto last = static_cast<std::ptrdiff_t>(mGroupBuys.size()) - 1;
  // Signed numbers let page - 1 and the last index of an empty list be -1. With 10 offers, page 4
  // gives 3 to 5 and page 0 gives 0 to 1. With no offers the range is 0 to -1: nothing is built,
  // and any page still listed is removed.
  const std::ptrdiff_t from = std::clamp<std::ptrdiff_t>(page - 1, 0, std::max<std::ptrdiff_t>(last, 0));
  const std::ptrdiff_t to = std::min<std::ptrdiff_t>(page + 1, last);
  for (auto built = mGroupBuyPages.begin(); built != mGroupBuyPages.end();) {
    const auto k = static_cast<std::ptrdiff_t>(built->first);
    if (k >= from && k <= to) {
      ++built;
      continue;
    }
    for (Node* node : built->second) removeChild(node);
    built = mGroupBuyPages.erase(built);
  }
  for (std::ptrdiff_t k = from; k <= to; ++k) {
    if (mGroupBuyPages.contains(static_cast<std::size_t>(k))) continue;
    // addGroupBuyPage puts its nodes straight into this container and returns no list of them.
    // Comparing the children before and after the call shows which belong to the page, so that
    // they can be removed together later.
    const std::vector<Node*> before = getChildren();
    const std::unordered_set<const Node*> old(before.begin(), before.end());
    addGroupBuyPage(static_cast<std::size_t>(k));
    std::vector<Weak<Node>>& nodes = mGroupBuyPages[static_cast<std::size_t>(k)];
    for (Node* child : getChildren()) {
      if (!old.contains(child)) nodes.emplace_back(child);
    }
  }
}

void ChargeAwardContainer::addGroupBuyPage(std::size_t k) {
  const float w = ChargeActivityUI::kAwardView.width / static_cast<float>(mOwner ? mOwner->columnCount() : 4);
  const float h = ChargeActivityUI::kAwardView.height;
  // The place depends only on the offer's index, so a page built late lands where it would have
  // stood had all been built at once.
  const float x0 = ChargeActivityUI::kAwardView.width * static_cast<float>(k);
  const obj_group_buy& record = mGroupBuys[k];
  const GroupBuyCfgDef* row = GroupBuyCfg::getGroupBuyCfgDefBy_index(record.group_index);
  CItemButton* cell = cellButton();
  addChild(cell);
  const Point at{x0 + w / 2 + 50, h / 1.45f};
  if (row && ItemCfg::getCfg(row->itemid)) {
    cell->setTag(row->itemid * 10 + 1);
    cell->setPosition(at);
    cell->addHandler(
        ControlEvent::TouchDown, [this](Control* sender) { onItemTochDownClicked(sender); }, "onItemTochDownClicked");
    cell->addHandler(
        ControlEvent::TouchUpInside | ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
        [this] { onReceiveTouchUpOutsideClicked(); }, "onReceiveTouchUpOutsideClicked");
    addSprite(*this, CItemButton::iconOf(row->itemid), at);
    addOutlinedCount(*this, UIMgr::setShowNum(row->itemNum), {x0 + w / 2 + 65, h / 1.45f - 20});
  } else {
    // An offer whose item is unknown keeps its cell out of sight. If its row exists, the button
    // and the figures below are still added.
    park(*cell);
  }
  if (!row) return;
  MenuItem* buy =
      redButton({this, &ChargeAwardContainer::onMenuItemGroupBuyingClicked}, "onMenuItemGroupBuyingClicked");
  // The tag is the offer's group_index and not its page, because the click handler and the
  // purchase panel look the row up by it. The button works only while the record shows nothing
  // bought.
  buy->setTag(record.group_index);
  buy->setEnabled(record.bought <= 0);
  auto* menu = make<Menu>(buy);
  menu->setPosition({x0 + 2 * w, h - 205});
  addChild(menu);
  addLabel(*this, localText(kTextBuy), 22, menu->getPosition()).setDepth(1);
  // The price and the buyers stand beside the icon, clear of its rim. English sets a space after the colon.
  const float figures = at.x + cell->getContentSize().width / 2 + kFigureGap;
  addLabel(*this, localText(kTextPrice, row->cost), 18, {figures, h - 60}, color::kWhite, {0, 0.5f});
  addLabel(*this, localText(kTextBuyers, record.buyer_count), 18, {figures, h - 80}, color::kWhite, {0, 0.5f});
  for (int line = 0; line < kTierLines; ++line) {
    // The two lists may differ in length, so a line is filled only if both reach it; otherwise it
    // holds a blank. The amount shown is the cost times the backRmb entry, and the lines stand 25
    // apart, from h - 125 down to h - 175.
    const bool shown =
        line < static_cast<int>(row->backPeopleCount.size()) && line < static_cast<int>(row->backRmb.size());
    const std::string text = shown ? localText(kTextGiveBack, row->backPeopleCount[line],
                                               static_cast<double>(row->cost * row->backRmb[line]))
                                   : std::string(" ");
    addLabel(*this, text, 18, {x0 + 2 * w, h - 125 - 25.f * static_cast<float>(line)});
  }
}

void ChargeAwardContainer::onMenuItemGroupBuyingClicked(Node* button) {
  const GroupBuyCfgDef* row = GroupBuyCfg::getGroupBuyCfgDefBy_index(button->getTag());
  if (!row || !mOwner || !World::mMainRole) return;
  // A balance equal to the cost is enough. The index is stored before the panel is shown, because
  // the panel reads its row through it. No purchase is sent until the panel is confirmed.
  if (World::mMainRole->getRmb() >= row->cost) {
    mOwner->mGroupBuyIndex = button->getTag();
    mOwner->showGroupBuyConfirmUI(true);
  } else {
    failTip(kTextTooFewDiamonds);
  }
}
