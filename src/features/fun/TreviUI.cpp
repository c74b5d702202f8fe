/*
 * Draws the wishing well's screen and its two lists of wins, and turns touches into requests to
 * TreviMgr. Answers come back as events: the handlers set up in hearTheWell read TreviMgr's fields
 * again and redraw the part concerned. A wish holds mWishing from onWish until wishShown, which
 * keeps a second wish out and holds back the notice of a mailed prize. The lists keep no copy of
 * the wins, so a change to TreviMgr's vectors shows after reload(). The big wins are asked for
 * again by a countdown that a pool answer starts.
 */
#include "features/fun/TreviUI.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/event/WishingWellCfg.h"
#include "config/role/ItemCfg.h"
#include "config/world/SeparateResIDs.h"
#include "core/Tips.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/MenuItem.h"
#include "features/copy/Copy.h"
#include "features/fun/Fun.h"
#include "features/fun/FunEvents.h"
#include "features/fun/FunnyActStateMgr.h"
#include "features/fun/MailNotice.h"
#include "features/fun/TreviMgr.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/Effects.h"
#include "uilogic/widgets/MaskingButton.h"

using namespace engine;

namespace {

// clang-format off
enum Tag {
  // The indentation follows the layout's nesting, and a node is reached by its path of tags, such
  // as kMain, kPoolPanel, kPool. The cell tags repeat 2000 and 3000 without a clash because they
  // are looked up under a list's cell.
  kMain = 1000,
    kPrizes = 2000, kPrizeHolder = 2100, kPrizeMarker = 2101,
    kPeriodPanel = 3000, kPeriod = 3001,
    kPoolPanel = 4000, kPool = 4001, kFreeA = 4002, kFreeB = 4004, kFreeC = 4005, kFreeCount = 4006, kNoFree = 4008,
    kWishMenu = 4100, kWishOnce = 4101, kWishTen = 4102, kFlightStart = 4400, kWishHint = 4010,
  kTip = 1900, kTipName = 1901, kTipDesc = 1902,
  kNoWinYet = 1800,
  kCellName = 5000, kCellCount = 6000, kCellFirst = 2000, kCellSecond = 3000,
};
// clang-format on
enum TextId { kTextTooFewDiamonds = 68446, kTextCount = 68451, kTextFreeWishFirst = 77120 };

constexpr Size kOwnCell{206, 55};
constexpr Size kBigCell{206, 110};
// Four own rows of 55 or two big wins of 110 fill the 220 of height exactly.
constexpr Size kViewSize{206, 220};
// Divides the flight's distance to give its duration, so a larger value makes a faster flight.
constexpr float kFlightScale = 60000;
constexpr unsigned kTenWishes = 10;
constexpr Color kUnrankedColour{255, 127, 0};
constexpr Color kCyan{0, 255, 255};
/// The window frame's drawn border, and the room kept between the notice of a mailed prize and what stands around it.
constexpr float kWindowGilt = 12;
constexpr float kNoticeGap = 6;

// Does not test the pointer: call it only while TreviMgr::mCurrent is set. The lists test it
// first, in numberOfCellsInTableView.
TreviMgr& well() { return *TreviMgr::mCurrent; }

// An item without a row and one of quality 0 both get the unranked colour.
Color colourOf(const ItemCfgDef* item) {
  const int quality = item ? item->ReadInt("qua") : 0;
  return quality != 0 ? UIMgr::getColorfromInI(quality) : kUnrankedColour;
}

// Empty when the item has no row, which NShowEffect takes as a sign to skip the flight.
std::string iconOf(int itemId) {
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  return item ? item->ReadStr("icon") + ".png" : std::string();
}

}  // namespace

ZORQ_SCREEN(TreviUI, .layout = "TreviUI.layout", .depth = 293, .mode = ScreenMode::Full);

void showTreviUI() {
  if (uiMgr().find<TreviUI>()) return;
  uiMgr().show<TreviUI>();
}

TreviUI::TreviUI() {
  const Size window = winSize();
  MaskingButton::createMaskingButton(this, {window.width / 2, window.height / 2}, 0, kModalPriority);
  // Made here but added to the stage in onEnter, where their tables are built.
  mAwardContainer = make<TreviAwardContainer>();
  mCSAwardContainer = make<CSTreviAwardContainer>();
  on("onMenuItemCloseClicked", [this] {
    uiMgr().removeLayer(this, true);
    fun::funnyActFreePlayEffect();
  });
  on("onMenuItemOnceLotteryClicked", [this] { onWish(false); });
  on("onMenuItemTenLotteryClicked", [this] { onWish(true); });
  // The tip is parked far off the screen rather than hidden; onIntroducTouchDownClicked brings it
  // back by moving it.
  on("onMenuDescEscClicked", [this] { node(kTip).setPosition({5000, 5000}); });
  closesPopUps({"onMenuDescEscClicked"});  // a prize's tip
}

void TreviUI::hearTheWell() {
  mHeard.on<TreviPoolArrived>([this](const TreviPoolArrived&) {
    csAwards().reload();
    showPoolDiamondsNum();
    // Stops a countdown still running before freshTimeState starts a full one, so each pool answer
    // begins the wait anew.
    unschedule(&TreviUI::reFreshTime);
    freshTimeState();
  });
  mHeard.on<TreviWishesLeftChanged>([this](const TreviWishesLeftChanged&) { showTimesLotteryContent(); });
  mHeard.on<TreviOwnPrizesChanged>([this](const TreviOwnPrizesChanged&) { myAwards().reload(); });
  // The buttons stay off here; it is TreviWishAnswered that ends a single wish.
  mHeard.on<TreviWishGranted>([this](const TreviWishGranted&) {
    myAwards().reload();
    showPoolDiamondsNum();
  });
  mHeard.on<TreviPrizeShown>([this](const TreviPrizeShown& prize) { showEffect(prize.iconFile); });
  mHeard.on<TreviWishAnswered>([this](const TreviWishAnswered& answered) {
    setWishButtons(true, answered.noneFree);
    wishShown();
  });
  mHeard.on<TreviTenWishesRefused>([this](const TreviTenWishesRefused&) {
    showTreviButtonState();
    wishShown();
  });
  // The prize that went by mail is told at the wish's answer, as its flight starts; ten wishes' prizes are told once
  // the tenth has flown.
  mHeard.on<AwardSentByMail>([this](const AwardSentByMail& mailed) {
    // Marks the event as taken on by this screen, even when the notice itself is held back until
    // the wish has been shown.
    if (mailed.told) *mailed.told = true;
    mWishing ? void(mPrizeMailed = true) : tellPrizeMailed();
  });
  // mWishing stays set: NShowEffect clears it after the last flight, through wishShown.
  mHeard.on<TreviTenWishesGranted>([this](const TreviTenWishesGranted&) {
    myAwards().reload();
    showPoolDiamondsNum();
    startTenEffects();
  });
}

void TreviUI::onExit() {
  mHeard.clear();
  // Closed while the prizes flew: the notice they held back is still told.
  tellHeldPrizeMailed(mPrizeMailed);
  UILayer::onExit();
}

void TreviUI::onEnter() {
  UILayer::onEnter();
  hearTheWell();
  // Ten wishes wait for the free one; grey while a wish is asked, they say nothing then.
  menuItem(kMain, kPoolPanel, kWishMenu, kWishTen).setRefusal([this](MenuItem*) {
    if (well().mFreeTimes >= 1 && !mWishing) failTip(kTextFreeWishFirst);
  });
  addChild(mAwardContainer);
  mAwardContainer->setEmptyNote(&node(kNoWinYet));
  addChild(mCSAwardContainer);
  TreviMgr& manager = well();
  // Fills mPoolItems, so it must come before the loop that reads them.
  manager.getLotteryAwardDatas();
  Node& holder = node(kMain, kPrizes, kPrizeHolder);
  bool complete = true;
  for (std::size_t i = 0; i < manager.mPoolItems.size(); ++i) {
    const TreviAwardDatas& prize = manager.mPoolItems[i];
    if (!ItemCfg::getCfg(prize.itemId)) {
      // A prize without an item row ends the loop and also leaves the period unwritten. If the
      // third prize lacks one, two buttons stand and the label keeps the layout's text. Running
      // out of markers, below, does not hold the period back.
      complete = false;
      break;
    }
    // Markers are tagged upwards from 2101, so the prize at index 2 takes the place of marker
    // 2103.
    const Node* marker = holder.getChildByTag(kPrizeMarker + static_cast<int>(i));
    if (!marker) break;  // more prizes than places: those that fit are shown
    CItemButton* button = CItemButton::create(prize.itemId, prize.count, kUiFont, 20, color::kWhite);
    button->setTouchPriority(kModalPriority);
    button->setTag(prize.itemId);
    // Copied for the handler, which outlives this pass of the loop and must not refer to an
    // element of mPoolItems.
    const int itemId = prize.itemId;
    button->addHandler(
        ControlEvent::TouchDown,
        [this, itemId](Control* sender) { onIntroducTouchDownClicked(itemId, sender->getWorldPosition()); },
        "onIntroducTouchDownClicked");
    button->setPosition(marker->getPosition());
    holder.addChild(button);
  }
  if (complete) {
    label(kMain, kPeriodPanel, kPeriod)
        .setString(UIMgr::getSystemMonTime(manager.mBeginTime) + " - " + UIMgr::getSystemMonTime(manager.mEndTime));
  }
  showTimesLotteryContent();
  showPoolDiamondsNum();
  mAwardContainer->Init();
  mCSAwardContainer->Init();
}

void TreviUI::onIntroducTouchDownClicked(int itemId, Point at) {
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  if (!item) return;
  Node& tip = node(kTip);
  tip.setPosition({at.x + 10, at.y + 10});
  tip.setDepth(100);
  label(kTip, kTipName).setString(item->ReadStr("name"));
  label(kTip, kTipDesc).setString(item->shownDesc());
}

void TreviUI::onWish(bool ten) {
  if (mWishing) return;  // the last wish's show has not ended
  const int price = ten ? WishingWellCfg::costRmb10 : WishingWellCfg::costRmb1;
  // Either enough diamonds or a free wish lets the request go: with no diamonds and one free wish
  // it passes. Without a main role the diamonds count as 0.
  if ((World::mMainRole ? World::mMainRole->getRmb() : 0) < price && well().mFreeTimes < 1) {
    return failTip(kTextTooFewDiamonds);
  }
  if (ten) mEffectCount = 0;
  // Set before the request, so that a change of the free wishes meanwhile does not turn the
  // buttons on again. Every way a wish can end must reach wishShown, or the test at the top
  // refuses all later wishes.
  mWishing = true;
  setWishButtons(false, false);
  ten ? well().reqLotteryTenAwardDatas() : well().reqLotteryOnceAwardDatas();
}

void TreviUI::setWishButtons(bool once, bool ten) {
  menuItem(kMain, kPoolPanel, kWishMenu, kWishOnce).setEnabled(once);
  menuItem(kMain, kPoolPanel, kWishMenu, kWishTen).setEnabled(ten);
}

void TreviUI::showTimesLotteryContent() {
  const int free = well().mFreeTimes;
  // With 2 free wishes the count and its words show and only the single wish is on; with 0 they
  // give way to kNoFree and both wishes are on.
  for (const int tag : {kFreeA, kFreeB, kFreeC, kFreeCount}) node(kMain, kPoolPanel, tag).setVisible(free >= 1);
  node(kMain, kPoolPanel, kNoFree).setVisible(free < 1);
  if (free >= 1) label(kMain, kPoolPanel, kFreeCount).setString(Utils::makeStr("%d", free));
  // While a wish is asked or its prizes fly the buttons stay off: its show turns them back on as it ends.
  if (!mWishing) setWishButtons(true, free < 1);
}

void TreviUI::showPoolDiamondsNum() {
  label(kMain, kPoolPanel, kPool).setString(Utils::makeStr("%d", well().mPoolDiamonds));
}

void TreviUI::showTreviButtonState() { setWishButtons(true, true); }

void TreviUI::startTenEffects() {
  // Drops a run still scheduled, so that two never advance mEffectCount together.
  unschedule(&TreviUI::NShowEffect);
  schedule(&TreviUI::NShowEffect, 0.8f);
}

// Each tick starts one flight, and the tick after the last prize ends the show: ten prizes take
// eleven ticks, seven take eight.
void TreviUI::NShowEffect() {
  const auto& prizes = well().mTenAwards;
  // Fewer than ten prizes end the flights early rather than wait for ever.
  if (mEffectCount >= kTenWishes || mEffectCount >= prizes.size()) {
    unschedule(&TreviUI::NShowEffect);
    showTreviButtonState();
    wishShown();
    return;
  }
  const std::string icon = iconOf(prizes[mEffectCount].itemId);
  if (!icon.empty()) showEffect(icon);
  // Counts a prize without an icon too; otherwise the show would stay on it and the buttons would
  // never come back.
  ++mEffectCount;
}

void TreviUI::wishShown() {
  mWishing = false;
  // Clears the flag as it reads it, so the notice is told once and not again after the next wish.
  if (std::exchange(mPrizeMailed, false)) tellPrizeMailed();
}

void TreviUI::tellPrizeMailed() {
  const NineSlice* frame = windowFrameOf(*this);
  if (!frame) return;
  // Right of the lists, between the prizes and the words over the wish buttons: a room that holds no words.
  const Rect window = frame->getWorldBoundingBox();
  float left = window.minX() + kWindowGilt;
  for (const Node* list : {static_cast<const Node*>(mAwardContainer), static_cast<const Node*>(mCSAwardContainer)}) {
    // A list's child is the table that reload builds. The room begins right of the wider reach of
    // the two, or at the frame's border while neither has a table.
    for (const Node* table : list->getChildren()) left = std::max(left, table->getWorldBoundingBox().maxX());
  }
  const Node& holder = node(kMain, kPrizes, kPrizeHolder);
  float top = holder.getWorldPosition().y;
  for (const Node* prize : holder.getChildren()) {
    // The markers are children of the holder too, so the cast picks out the prize buttons. The
    // lowest button edge bounds the room; without buttons the holder's own height does.
    if (dynamic_cast<const CItemButton*>(prize)) top = std::min(top, prize->getWorldBoundingBox().minY());
  }
  const float bottom = node(kMain, kPoolPanel, kWishHint).getWorldBoundingBox().maxY();
  // The gap is taken off both sides: edges at 300 and 900 give a notice that starts at 306 and is
  // 588 wide.
  const float right = window.maxX() - kWindowGilt;
  ::tellPrizeMailed(
      Rect(left + kNoticeGap, bottom + kNoticeGap, right - left - 2 * kNoticeGap, top - bottom - 2 * kNoticeGap));
}

void TreviUI::showEffect(const std::string& iconFile) {
  const Node& start = node(kMain, kPoolPanel, kFlightStart);
  const Point from = start.getWorldPosition();
  const Size window = winSize();
  // A point near the window's top left: in a window of 1280 by 720 it is about (95, 654). From the
  // middle that is some 620 away, which kFlightScale turns into about 0.01 seconds.
  const Point target{window.width * 0.074f, window.height * 0.909f};
  const float distance = std::hypot(from.x - target.x, from.y - target.y);
  Sprite& icon = addSprite(*this, iconFile, from);
  // The steps run in order and the last removes the icon, so nothing has to keep track of it.
  icon.runAction(act::sequence({act::scaleBy(0.5f, 1.3f), act::moveTo(distance / kFlightScale, target),
                                act::fadeTo(0.00001f, 150), act::removeSelf()}));
  if (Node* used = addLoopingEffect(*this, SeparateResIDs::sUseItem, from)) used->setDepth(500);
}

void TreviUI::freshTimeState() {
  well().mRefreshCountdown = WishingWellCfg::freshTimes;
  schedule(&TreviUI::reFreshTime, 1.0f);
}

// Counts down one a tick and asks on the tick that finds 0: from 3, the fourth tick sends the
// request. The timer then stays stopped until TreviPoolArrived starts it again, so requests do not
// pile up while an answer is awaited.
void TreviUI::reFreshTime() {
  TreviMgr& manager = well();
  if (manager.mRefreshCountdown > 0) {
    --manager.mRefreshCountdown;
    return;
  }
  unschedule(&TreviUI::reFreshTime);
  manager.reqCSLotteryAwardDatas();
  manager.mRefreshCountdown = -1;
}

// The lists

TreviAwardList::TreviAwardList(bool bigWins) : mBigWins(bigWins), mCellSize(bigWins ? kBigCell : kOwnCell) {}

void TreviAwardList::setEmptyNote(Node* note) {
  mEmptyNote = note;
  // Works before the table exists, because the count comes from TreviMgr and the table argument is
  // ignored.
  if (mEmptyNote) mEmptyNote->setVisible(numberOfCellsInTableView(mTableView) == 0);
}

void TreviAwardList::reload() {
  // Comes before the early return, so the note follows the count on every reload and not just on
  // the first.
  if (mEmptyNote) mEmptyNote->setVisible(numberOfCellsInTableView(mTableView) == 0);
  if (mTableView) {
    mTableView->reloadData();
    return;
  }
  const Size window = winSize();
  mTableView = make<TableView>(this, kViewSize);
  mTableView->setDelegate(this);
  mTableView->setDirection(ScrollDirection::Vertical);
  mTableView->setFillOrder(FillOrder::TopDown);
  // The own wins end a little over the frame's bottom border, so that a row cut there is seen to be cut by the list.
  mTableView->setPosition({window.width / 2 - 450, window.height / 2 - (mBigWins ? 23.5f : 282)});
  mTableView->setTouchPriority(kModalPriority - 1);  // before the screen's mask, which takes every other touch
  addChild(mTableView);
  mTableView->reloadData();
}

int TreviAwardList::numberOfCellsInTableView(TableView*) {
  // A table can ask for its rows when no game is under way; it is then shown as empty.
  if (!TreviMgr::mCurrent) return 0;
  return static_cast<int>(mBigWins ? well().mCSAwards.size() : well().mMyAwards.size());
}

TableViewCell* TreviAwardList::tableCellAtIndex(TableView* table, int index) {
  TableViewCell* cell = table->dequeueCell();
  // Builds the labels once for each new cell. A reused one still carries another row's words, so
  // the texts and colours are set below on every call.
  if (!cell) {
    cell = make<TableViewCell>();
    Sprite& rule = addSprite(*cell, "Attri_CutoffLine.png", {103, mBigWins ? 2.0f : -8.0f});
    rule.setScale(0.45f);
    if (mBigWins) {
      addLabel(*cell, " ", 20, {103, 94}).setTag(kCellFirst);
      addLabel(*cell, " ", 20, {103, 70}, kCyan).setTag(kCellSecond);
    }
    addLabel(*cell, " ", 20, {103, mBigWins ? 46.0f : 32.0f}).setTag(kCellName);
    addLabel(*cell, " ", 20, {103, mBigWins ? 22.0f : 10.0f}).setTag(kCellCount);
  }
  const int rows = numberOfCellsInTableView(table);
  // An index outside the current rows gets the cell as it is, before it can reach past the
  // vector's end.
  if (index < 0 || index >= rows) return cell;
  int itemId = 0;
  int count = 0;
  if (mBigWins) {
    const CSTreviAwardDatas& win = well().mCSAwards[static_cast<std::size_t>(index)];
    under(cell).label(kCellFirst).setString(win.firstText);
    under(cell).label(kCellSecond).setString(win.secondText);
    itemId = win.itemId;
    count = win.count;
  } else {
    // The own wins are read from the back: with 5 rows, row 0 shows element 4 and row 4 shows
    // element 0. The big wins keep the vector's order.
    const TreviAwardDatas& prize = well().mMyAwards[static_cast<std::size_t>(rows - 1 - index)];
    itemId = prize.itemId;
    count = prize.count;
  }
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  Label& name = under(cell).label(kCellName);
  // Without an item row a space is written, so that a reused cell does not keep the name of an
  // earlier prize.
  name.setString(item ? item->ReadStr("name") : std::string(" "));
  name.setColor(colourOf(item));
  Label& amount = under(cell).label(kCellCount);
  amount.setString(localText(kTextCount) + Utils::makeStr(" %d", count));
  amount.setColor(colourOf(item));
  return cell;
}
