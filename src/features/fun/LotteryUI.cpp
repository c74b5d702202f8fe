/*
 * Runs the lottery screen: the prize wheel, single and many draws, the history and the lucky
 * players. Entering requests the state, whose answer fills the counts, the prices and the wheel. A
 * draw's answer arrives as LotteryDrawn, turns the wheel and sends prize icons flying; a closing
 * effect follows, then the next prizes go in and the buttons are freed. mDrawing holds back the
 * history and the mail notice until the wheel stops, and mIsNLottery tells which kind of request
 * is being answered, so a refusal has to reset both as well.
 */
#include "features/fun/LotteryUI.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Saturating.h"
#include "config/event/LotteryNewCfg.h"
#include "config/role/ItemCfg.h"
#include "config/shop/BuyCfg.h"
#include "config/shop/VipCfg.h"
#include "config/system/SeparateValues.h"
#include "config/world/SeparateResIDs.h"
#include "core/Tips.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Easing.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/MenuItem.h"
#include "features/copy/Copy.h"
#include "features/fun/Fun.h"
#include "features/fun/FunEvents.h"
#include "features/fun/LotteryMgr.h"
#include "features/fun/MailNotice.h"
#include "protocol/messages/Lottery.h"
#include "tcp/Tcp.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/Effects.h"
#include "uilogic/widgets/MaskingButton.h"

using namespace engine;

namespace {

// clang-format off
enum Tag {
  // Tags are unique only below one parent: 1800 is both kCycleLeft under kMain and the many-draws
  // panel itself, and 1900 is kCycleNext, kConfirmMenu and kTip. A lookup must therefore give the
  // whole path.
  kMain = 1300,
    kWheel = 1310, kHolder = 1320, kDrawMenu = 1330, kDrawOne = 1331, kDrawMany = 1332,
    kDrawsLeft = 1400, kFreeBox = 1405, kPrice = 1406, kSale = 1407, kGoldIcon = 1408, kFreeCaption = 1409,
    kPaidCaption = 1410, kDiamondIcon = 2408, kCentre = 1500, kCentreMarker = 1502, kCycleBox = 1700,
    kCycleLeft = 1800, kCycleNext = 1900, kClosingAnchor = 2110, kNoPrizeYet = 1311,
  kManyPanel = 1800,
    kManyAllLeft = 1801, kManyDraws = 1802, kManyPrice = 1803, kConfirmMenu = 1900, kConfirm = 1901,
    kManyGold = 2000, kManyDiamond = 3000,
  kTip = 1900, kTipName = 1901, kTipDesc = 1902,
  kSlotEffect = 600, kSlotEffectChild = 6000, kClosingSingle = 12345, kClosingMany = 54321, kFlying = 500,
};
// clang-format on
enum TextId {
  kTextNoDrawsLeft = 12205,
  kTextNoDrawsAtTopVip = 12206,
  kTextTooFewGold = 12207,
  kTextFullPrice = 12208,
  kTextSale = 12209,
  kTextRoundSale = 12211,
  kTextTooFewDiamonds = 12212,
  kTextDiamondDraw = 12213,
  kTextGoldDraw = 12214,
  kTextSaleElsewhere = 60053,
};

constexpr int kMaxManyDraws = 10;
// The draw whose price counts as the full one when the sale is worked out.
constexpr int kFullPriceDraw = 100;
constexpr float kTurnSeconds = 0.6f;
constexpr float kSingleClock = 0.15f;
constexpr float kManyClock = 0.1f;
// Distance covered per second by a flying icon: a path of 900 takes 0.015 s, so after its zoom the
// icon is gone almost at once.
constexpr float kFlightScale = 60000;
constexpr Color kUnrankedColour{255, 127, 0};
/// The gap that a notice keeps under the lists.
constexpr float kBelowLists = 8;
/// The prize tip, which hangs from its lower left corner beside the slot pressed, and the window under it: its top
/// edge, as a share of the screen's height, and how deep its gilt reaches in.
constexpr float kTipHeight = 150;
constexpr float kTipGap = 10;
constexpr float kWindowTop = 0.884f;
constexpr float kWindowGilt = 12;

LotteryMgr* lottery() { return LotteryMgr::mCurrent; }

// The price depends on how many paid draws were made already, and kind receives the currency that
// it is in.
int cost(int drawn, int& kind) { return BuyCfg::getCost(BuyType::Lottery, drawn, kind); }
int cost(int drawn) {
  int kind = 0;
  return cost(drawn, kind);
}

// An item missing from the table gives an empty name, for which showEffect puts in the gold
// picture.
std::string iconOf(int itemId) {
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  return item ? item->ReadStr("icon") + ".png" : std::string();
}

/// "Name" for one, "Name x3" for more, in the item's colour.
void writePrize(Label& label, int itemId, int count) {
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  const std::string name = item ? item->ReadStr("name") : std::to_string(itemId);
  const int quality = item ? item->ReadInt("qua") : 0;
  label.setString(count == 1 ? name : Utils::makeStr("%s%s%d", name, " x", count));
  label.setColor(quality != 0 ? UIMgr::getColorfromInI(quality) : kUnrankedColour);
}

TableView& buildTable(Node& parent, TableViewDataSource& source, TableViewDelegate& delegate, Point at) {
  auto* table = make<TableView>(&source, Size{206, 240});
  table->setDelegate(&delegate);
  table->setDirection(ScrollDirection::Vertical);
  table->setAnchorPoint({0, 0});
  table->setFillOrder(FillOrder::TopDown);
  table->setPosition(at);
  table->setTouchPriority(kModalPriority - 1);  // before the screen's mask, which takes every other touch
  parent.addChild(table);
  // Loaded last, because filling the table asks the source for its cells with the size and the
  // direction already set.
  table->reloadData();
  return *table;
}

}  // namespace

ZORQ_SCREEN(LotteryUI, .layout = "LotteryUI.layout", .depth = 140, .mode = ScreenMode::Full);

void showLotteryUI() {
  // A second call while the screen is open leaves the running one, and any draw on it, alone.
  if (uiMgr().find<LotteryUI>()) return;
  uiMgr().show<LotteryUI>();
}

// The screen

LotteryUI::LotteryUI() {
  // Made here rather than on entering, because the button handlers below use it; it joins the
  // screen in initLotteryView.
  mHistoryContainer = make<LotteryContainer>();
  const Size window = winSize();
  MaskingButton::createMaskingButton(this, {window.width / 2, window.height / 2}, 0, kModalPriority);
  on("onMenuItemCloseClicked", [this] { uiMgr().removeLayer(this, true); });
  on("onMenuItemLotteryButtonClicked", [this] {
    stopAllActions();
    // No check of draws or money is made here: a draw that is turned down comes back as
    // LotteryDrawRefused, which undoes the three settings of this handler.
    mDrawing = true;
    Tcp::send(req_lottery());
    setImageEnable(false);
    mHistoryContainer->setViewTouchEnable(false);
  });
  on("onMenuItemFortenButtonClicked", &LotteryUI::onMenuItemShowNLotteryClicked);
  on("onMenuItemNLotteryClicked", [this] {
    node(kManyPanel).setPosition(kParkingPlace);
    mDrawing = true;
    Tcp::send(req_n_lottery());
    // The answer has the same type for both requests, so this flag is what makes drawn treat the
    // next one as a many-draw. The buttons were already switched off when the panel opened.
    mIsNLottery = true;
    mHistoryContainer->setViewTouchEnable(false);
  });
  on("onMenuItemCancelledLotteryClicked", [this] {
    // Pop-ups are put away by moving them far off the screen, not by hiding them, and are shown
    // again by giving them a position.
    node(kManyPanel).setPosition({5000, 5000});
    setImageEnable(true);
  });
  on("onMenuDescEscClicked", [this] { node(kTip).setPosition({5000, 5000}); });
  FindCostType();
  closesPopUps({"onMenuItemCancelledLotteryClicked", "onMenuDescEscClicked"});
}

// The currency is taken from the price after one paid draw and used for all sums. A kind other
// than diamonds or gold leaves mCostType as it was.
void LotteryUI::FindCostType() {
  int kind = 0;
  cost(1, kind);
  if (kind == kCostRmb || kind == kCostGold) mCostType = kind;
}

bool isLotteryUIOpen() { return uiMgr().find<LotteryUI>() != nullptr; }

std::optional<int> shownLotteryCost() {
  const LotteryUI* screen = uiMgr().find<LotteryUI>();
  return screen ? std::optional<int>(screen->mCostType) : std::nullopt;
}

void LotteryUI::stateArrived(const LotteryStateArrived& state) {
  // The history goes through the manager, which publishes its arrival; the listener in onEnter
  // then fills the list, unless a draw is running.
  setLotteryhistory(state.history);
  showRemainNumAndMoney(state.freeDrawsUsed, state.paidDraws, state.extraDraws);
  // Once a draw has been answered, the wheel no longer follows state answers but mNextGroup, put
  // in by refreshAfterDraw. Otherwise an answer arriving in mid-turn would swap the prizes on the
  // moving wheel.
  if (mRefreshWheelOnState) showNextLotteryItem(state.nextPrize);
  // The number of the coming draw: with 3 draws made in a cycle of 10 this gives 4, and 6 remain
  // after it. Only the first state shows them at once; later ones wait for the draw's closing
  // effect.
  mLotteryTimes = saturatedSum(state.cycleDraws, 1);
  mLotteryRemainTimes = saturatedSum(lotteryNewCfg::getMaxlotteryTimes(), -mLotteryTimes);
  if (mFirstState) showLotteryTimes(mLotteryTimes, mLotteryRemainTimes);
  mFirstState = false;
}

void LotteryUI::drawn(const LotteryDrawn& draw) {
  mRefreshWheelOnState = false;
  mNextGroup = draw.nextPrize;
  if (!mIsNLottery) {
    mIsMultiShow = false;
    // Positions are counted from 1 and slots from 0, so position 1 becomes slot 0, at angle 0.
    setThisLotteryGet(draw.prizes, saturatedDifference(draw.prizePosition, 1));
  } else {
    mIsMultiShow = true;
    mShownAwardCount = 0;
    mNLotteryCount = draw.draws;
    // Cleared as soon as it has been read, so that the next single draw is not taken for many.
    mIsNLottery = false;
    setNLotteryGet(draw.prizes, saturatedDifference(draw.prizePosition, 1));
  }
}

void LotteryUI::onExit() {
  mHeard.clear();
  // Closed while the wheel turned: the prize it held back is still told to have gone by mail.
  tellHeldPrizeMailed(mPrizeMailed);
  UILayer::onExit();
}

void LotteryUI::onEnter() {
  UILayer::onEnter();
  uiMgr().moveTownHud({0, 0});
  // Listening starts before initLotteryView, whose clearData publishes the clearing and whose
  // request brings the first state.
  mHeard.on<LotteryHistoryCleared>([this](const LotteryHistoryCleared&) { historyContainer().deleteAllData(); });
  // A draw's prizes join the list as the wheel stops on them, not while it turns.
  mHeard.on<LotteryHistoryArrived>([this](const LotteryHistoryArrived&) {
    if (!mDrawing) historyContainer().addDatas(0, 0);
  });
  // The prize that went by mail is told as the wheel stops on it.
  mHeard.on<AwardSentByMail>([this](const AwardSentByMail& mailed) {
    // Reports back to the publisher that this screen takes over the telling, even when it is put
    // off until the wheel stops.
    if (mailed.told) *mailed.told = true;
    mDrawing ? void(mPrizeMailed = true) : tellPrizeMailed();
  });
  mHeard.on<LotteryStateArrived>([this](const LotteryStateArrived& state) { stateArrived(state); });
  mHeard.on<LotteryDrawn>([this](const LotteryDrawn& draw) { drawn(draw); });
  mHeard.on<LotteryDrawRefused>([this](const LotteryDrawRefused&) {
    mDrawing = false;
    afterRefusal();
  });
  mHeard.on<LotteryLuckyPlayersArrived>([this](const LotteryLuckyPlayersArrived&) {
    luckyContainer().reload();
    // Stopped before freshTimeState schedules it again, so that the countdown starts over with a
    // single clock.
    unschedule(&LotteryUI::reFreshTime);
    freshTimeState();
  });
  mLuckyContainer = make<LotteryLuckyContainer>();
  addChild(mLuckyContainer);
  addItemEffect();
  mFirstState = true;
  initLotteryView();
  if (SeparateValues::isGovernmentVersion()) showGovernmentInfo();
}

void LotteryUI::addItemEffect() {
  // A wheel row's effectid picks from this list counted from 1, so the order matters. It must be
  // filled before a state answer builds the wheel.
  mEffectResIds = {SeparateResIDs::sFirstChargeAwardOne, SeparateResIDs::sFirstChargeAwardTwo,
                   SeparateResIDs::sFirstChargeAwardThree};
}

void LotteryUI::initLotteryView() {
  addChild(mHistoryContainer);
  mHistoryContainer->setEmptyNote(&node(kMain, kNoPrizeYet));
  setshowLotteryView();
}

void LotteryUI::setshowLotteryView() {
  if (LotteryMgr* manager = lottery()) {
    // Old prizes are dropped before asking, so the list shows the empty note rather than a stale
    // history while the answer is under way.
    manager->clearData();
    manager->reqLotteryData();
  }
  mHistoryContainer->setPosition({0, 0});
  setHistoryPosition();
}

void LotteryUI::setHistoryPosition() {
  // Moves only a table that exists already; one built later takes its place from
  // LotteryContainer::Init.
  if (TableView* table = mHistoryContainer->tableView()) {
    const Size window = winSize();
    table->setPosition({window.width / 2 + 127, window.height / 2 - 50});
  }
}

void LotteryUI::showGovernmentInfo() {
  MenuItem& many = menuItem(kMain, kDrawMenu, kDrawMany);
  many.setVisible(false);
  many.setEnabled(false);
  for (const int tag : {kSale, kCycleBox, kCycleLeft}) node(kMain, tag).setVisible(false);
}

void LotteryUI::setLotteryhistory(const std::vector<obj_lotteryhistory>& history) {
  if (LotteryMgr* manager = lottery()) manager->ackLotteryData(history);
}

void LotteryUI::showRemainNumAndMoney(int freeUsed, int buyUsed, int freeExtra) {
  // Wide numbers, so that no count of the server's overflows in the sums.
  using Count = std::int64_t;
  const VipPrivilegeCfgDef* vip = VipPrivilegeCfg::getCfg(World::mMainRole ? World::mMainRole->getVipLvl() : 0);
  // Used draws may exceed the allowance; raising the allowance to the used count keeps what is
  // left at 0 or above. The paid draws get the same treatment below.
  const Count freeAllow = std::max<Count>(Count{freeExtra} + (vip ? vip->freelotterytime : 0), freeUsed);
  const Count freeLeft = freeAllow - freeUsed;
  const auto count = [](Count value) { return Utils::makeStr("%lld", static_cast<long long>(value)); };
  Label& drawsLeft = label(kMain, kDrawsLeft);
  // This edition has free draws only: the count is shown, the single draw is switched off at 0,
  // and prices and the panel are never reached.
  if (SeparateValues::isGovernmentVersion()) {
    drawsLeft.setString(count(freeLeft));
    mHasRemainTimes = freeLeft != 0;
    if (freeLeft == 0) menuItem(kMain, kDrawMenu, kDrawOne).setEnabled(false);
    return;
  }
  const Count buyAllow = std::max<Count>(buyUsed, vip ? vip->buylotterytime : 0);
  // The paid allowance is at least the paid count, so the two sides are equal only when no free
  // and no paid draw is left.
  mHasRemainTimes = buyUsed != freeLeft + buyAllow;
  Count money = 0;
  if (World::mMainRole) money = mCostType == kCostRmb ? World::mMainRole->getRmb() : World::mMainRole->getGold();
  // The paid draws from `first` that the money covers, up to `last`; `sum` is their price.
  Count sum = 0;
  // Adds prices one by one, since each draw may cost a different amount. With 100 in hand and
  // prices of 30, 40 and 50 it stops before the third, returns first + 2 and leaves 70 in sum. It
  // adds to the shared sum, so it may be called just once per pass.
  const auto affordable = [&](Count first, Count last) {
    Count j = first;
    for (; j < last; ++j) {
      const Count price = cost(static_cast<int>(j));
      if (sum + price > money) break;
      sum += price;
    }
    return j;
  };
  MenuItem& confirm = menuItem(kManyPanel, kConfirmMenu, kConfirm);
  if (freeLeft > 0) {
    drawsLeft.setString(count(freeLeft));
    label(kManyPanel, kManyAllLeft).setString(count(buyAllow + freeLeft - buyUsed));
    if (freeAllow <= kMaxManyDraws) {
      // Free draws fill the ten first and paid ones the rest: with 2 free left and 2 paid made of
      // 20, the end is min(20, 2 + 10 - 2) = 10, at most 8 paid draws. Money for 5 of them shows 7
      // in all.
      const Count j = affordable(buyUsed, std::min<Count>(buyAllow, Count{buyUsed} + kMaxManyDraws - freeLeft));
      label(kManyPanel, kManyDraws).setString(count(freeLeft + (j - buyUsed)));
    } else {
      label(kManyPanel, kManyDraws).setString("10");
    }
    // At least one free draw is there, so the panel may be confirmed whatever the money.
    mCanAffordN = true;
    confirm.setEnabled(true);
    setPanelPrice(sum);
    return;
  }
  node(kMain, kFreeCaption).setVisible(false);
  Label& caption = label(kMain, kPaidCaption);
  caption.setVisible(true);
  caption.setString(mCostType == kCostRmb    ? localText(kTextDiamondDraw)
                    : mCostType == kCostGold ? localText(kTextGoldDraw)
                                             : std::string());
  drawsLeft.setString(count(buyAllow - buyUsed));
  drawsLeft.setVisible(true);
  node(kMain, kFreeBox).setVisible(false);
  node(kMain, mCostType == kCostGold ? kGoldIcon : kDiamondIcon).setVisible(true);
  node(kMain, kSale).setVisible(true);
  // The next draw is priced by the number of paid draws already made.
  setCostMoney(cost(buyUsed));
  setSale(cost(buyUsed), cost(kFullPriceDraw));
  label(kManyPanel, kManyAllLeft).setString(count(buyAllow - buyUsed));
  const Count i = affordable(buyUsed, std::min<Count>(Count{buyUsed} + kMaxManyDraws, buyAllow));
  label(kManyPanel, kManyDraws).setString(count(i - buyUsed));
  // If not even the next draw is covered, i has not moved, and the draw button answers with a tip
  // instead of the panel.
  mCanAffordN = i != buyUsed;
  confirm.setEnabled(mCanAffordN);
  setPanelPrice(sum);
}

void LotteryUI::setPanelPrice(std::int64_t price) {
  Label& label1803 = label(kManyPanel, kManyPrice);
  if (mCostType == kCostGold) {
    label1803.setString(Utils::makeStr("%s", UIMgr::setShowNum(price)));
  } else if (mCostType == kCostRmb) {
    label1803.setString(Utils::makeStr("%lld", static_cast<long long>(price)));
  } else {
    label1803.setString("");
  }
}

void LotteryUI::setCostMoney(int price) {
  Label& label1406 = label(kMain, kPrice);
  label1406.setString(Utils::makeStr("%s", UIMgr::setShowNum(price)));
  label1406.setVisible(true);
}

// The price is given in tenths of the full one: 50 of 100 is 5 and takes the round text, 75 of 100
// is 7.5 and takes the one for fractions. A full price of 0 counts as no sale instead of being
// divided by. Languages 2 and 4 get one fixed text without a number.
std::string LotteryUI::saleText(int price, int fullPrice) {
  const int language = MultiLanguageAdapter::Instance().getLanguageType();
  if (language == 2 || language == 4) return localText(kTextSaleElsewhere);
  const float f = fullPrice != 0 ? static_cast<float>(price) * 10 / static_cast<float>(fullPrice) : 10;
  if (f == 10) return localText(kTextFullPrice);
  if (f >= 1 && f <= 9 && f == std::floor(f)) return localText(kTextRoundSale, static_cast<double>(f));
  return localText(kTextSale, static_cast<double>(f));
}

void LotteryUI::setSale(int price, int fullPrice) { label(kMain, kSale).setString(saleText(price, fullPrice)); }

void LotteryUI::showLotteryTimes(int times, int remain) {
  // With nothing remaining after the coming draw, the box and its count are hidden, while the
  // draw's own number is still written.
  const bool left = remain >= 1;
  // The government edition keeps the cycle out of sight for good.
  const bool shown = left && !SeparateValues::isGovernmentVersion();
  node(kMain, kCycleBox).setVisible(shown);
  label(kMain, kCycleLeft).setVisible(shown);
  if (left) label(kMain, kCycleLeft).setString(Utils::makeStr("%d", remain));
  label(kMain, kCycleNext).setString(Utils::makeStr("%d", times));
}

void LotteryUI::showNextLotteryItem(int group) {
  Node& holder = node(kMain, kWheel, kHolder);
  // Clears by the old rows, so it has to run before mWheelItems is replaced. Buttons are found by
  // item and effects by index; when two rows hold the same item, each pass takes off one of the
  // two buttons.
  for (std::size_t i = 0; i < mWheelItems.size(); ++i) {
    if (Node* button = holder.getChildByTag(mWheelItems[i]->itemid)) button->removeFromParent();
    if (Node* effect = holder.getChildByTag(kSlotEffect + static_cast<int>(i))) effect->removeFromParent();
  }
  mWheelItems = lotteryNewCfg::getLotteryNewGroupData(group);
  for (std::size_t i = 0; i < mWheelItems.size(); ++i) {
    const lotteryNewCfgDef& row = *mWheelItems[i];
    const Node* marker = holder.getChildByTag(kHolder + row.type);
    if (!marker) continue;  // a slot that the wheel lacks
    // Eight slots stand 45 degrees apart: type 1 is upright and type 3 is turned by 90, so that
    // each prize faces outwards with its slot.
    const float rotation = static_cast<float>(row.type - 1) * 45;
    CItemButton* button = CItemButton::create(row.itemid, row.itemnum, kUiFont, 20, color::kWhite);
    button->setTouchPriority(kModalPriority);
    // Copied for the handler, which outlives this loop's row reference.
    const int itemId = row.itemid;
    button->addHandler(
        ControlEvent::TouchDown,
        [this, itemId](Control* sender) { onIntroducTouchDownClicked(itemId, sender->getWorldPosition()); },
        "onIntroducTouchDownClicked");
    button->setTag(row.itemid);
    button->setPosition(marker->getPosition());
    button->setRotation(rotation);
    holder.addChild(button);
    // An effectid outside 1 to 3 means a prize without a shine.
    if (row.effectid >= 1 && row.effectid <= static_cast<int>(mEffectResIds.size())) {
      Node& effect = addNode(holder, marker->getPosition(), kSlotEffect + static_cast<int>(i));
      if (Node* shine = addLoopingEffect(effect, mEffectResIds[static_cast<std::size_t>(row.effectid - 1)])) {
        shine->setTag(kSlotEffectChild + static_cast<int>(i));
        shine->setRotation(rotation);
      }
    }
  }
}

void LotteryUI::onIntroducTouchDownClicked(int itemId, Point at) {
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  if (!item) return;
  // Above the slot, unless it would reach the gilt of the window's top edge and the title's ribbon: then below it.
  const float above = at.y + kTipGap;
  const float top = winSize().height * kWindowTop - kWindowGilt;
  // With a screen 640 high the limit is 640 * 0.884 - 12 = 553.76. A slot at 300 puts the tip at
  // 310, reaching 460, which fits. A slot at 420 would reach 580, so the tip goes down to 420 - 10
  // - 150 = 260.
  node(kTip).setPosition({at.x + kTipGap, above + kTipHeight <= top ? above : at.y - kTipGap - kTipHeight});
  label(kTip, kTipName).setString(item->ReadStr("name"));
  label(kTip, kTipDesc).setString(item->shownDesc());
}

void LotteryUI::onMenuItemShowNLotteryClicked() {
  // Missing draws are told before missing money, since money would not help then. Below the top
  // VIP level the text differs from the one at the top.
  if (!mHasRemainTimes) {
    const int vip = World::mMainRole ? World::mMainRole->getVipLvl() : 0;
    return failTip(vip < VipPrivilegeCfg::getMaxLvl() ? kTextNoDrawsLeft : kTextNoDrawsAtTopVip);
  }
  if (!mCanAffordN) return failTip(mCostType == kCostGold ? kTextTooFewGold : kTextTooFewDiamonds);
  setTenLotteryShow();
}

void LotteryUI::setTenLotteryShow() {
  Node& panel = node(kManyPanel);
  panel.setPosition(screenCenter());
  panel.setDepth(5);
  // The draw buttons stay off while the panel is open; cancelling, a refusal or the end of the
  // draw switches them on again.
  setImageEnable(false);
  node(kManyPanel, mCostType == kCostGold ? kManyGold : kManyDiamond).setVisible(true);
}

// Turns in one direction by three full rounds and the way to the new slot. From slot 2 to 5 it is
// -135 - 1080 = -1215; from 5 back to 2 it is 135 - 1440 = -1305. Taking off the fourth round in
// the second case keeps the turn from falling short of three.
float LotteryUI::turnAngle(int last, int current) {
  // The slots are the server's: their difference may pass the range of int.
  const float base = static_cast<float>(static_cast<double>(last) - current) * 45;
  return current >= last ? base - 1080 : base - 1440;
}

void LotteryUI::setThisLotteryGet(const std::vector<int>& awards, int slot) {
  // The turn is relative, so the slot where the wheel stands now must be saved before the new one
  // replaces it.
  mLastSlot = mCurSlot;
  mCurSlot = slot;
  mAwardItems = awards;
  roundDisk();
}

void LotteryUI::setNLotteryGet(const std::vector<int>& awards, int slot) {
  mLastSlot = mCurSlot;
  mCurSlot = slot;
  mAwardItems = awards;
  NroundDisk();
}

void LotteryUI::roundDisk() { turnWheel(false); }
void LotteryUI::NroundDisk() { turnWheel(true); }

void LotteryUI::turnWheel(bool multi) {
  Node& wheel = node(kMain, kWheel);
  if (!multi) wheel.stopAllActions();
  // The wheel's turn of 0.6 s runs on a clock slowed to 0.15 or 0.1 of real time.
  const float seconds = kTurnSeconds / (multi ? kManyClock : kSingleClock);
  wheel.runAction(
      act::sequence({act::eased(act::rotateBy(seconds, turnAngle(mLastSlot, mCurSlot)), ease::sineInOut),
                     act::call([this, multi] { multi ? NawardNodeMoveCallBack() : awardNodeMoveCallBack(); })}));
  if (multi) {
    // In a many-draw the buttons normally come back through the last icon's callback, not through
    // the wheel's stop.
    if (mAwardItems.empty() || mNLotteryCount <= 0) {
      // Nothing will fly, so nothing would close the draw: the buttons come back when the wheel stops.
      wheel.runAction(act::sequence({act::delay(seconds), act::call([this] { setImageEnable(true); })}));
      return;
    }
    // One icon leaves every half second while the wheel is still turning, so ten prizes take 5 of
    // its 6 seconds.
    schedule(&LotteryUI::NShowEffect, 0.5f);
  }
}

void LotteryUI::wheelStopped() {
  mDrawing = false;
  // Reads and clears the held notice in one step, so it is told once and does not carry over to
  // the next draw.
  if (std::exchange(mPrizeMailed, false)) tellPrizeMailed();
}

void LotteryUI::tellPrizeMailed() {
  const NineSlice* frame = windowFrameOf(*this);
  if (!frame) return;
  // Under the lists of prizes and lucky players, right of the wheel and its buttons: a room that holds no words.
  const Rect window = frame->getWorldBoundingBox();
  // The room starts at the main node's middle and ends below the lowest list table. With a list
  // reaching down to 200 and a window starting at 40, it runs from 52 up to 192, which is 140
  // high. Without tables the main node's own height is the upper limit.
  const float left = node(kMain).getWorldPosition().x;
  float top = node(kMain).getWorldPosition().y;
  for (const Node* list : {static_cast<const Node*>(mHistoryContainer), static_cast<const Node*>(mLuckyContainer)}) {
    if (!list) continue;
    for (const Node* table : list->getChildren()) top = std::min(top, table->getWorldBoundingBox().minY());
  }
  const float right = window.maxX() - kWindowGilt;
  const float bottom = window.minY() + kWindowGilt;
  ::tellPrizeMailed(Rect(left, bottom, right - left, top - bottom - kBelowLists));
}

// A single draw flies just the first prize named. Without one there is no icon to lead to the
// closing effect, so the buttons are freed right here.
void LotteryUI::awardNodeMoveCallBack() {
  wheelStopped();
  if (!mAwardItems.empty()) {
    showEffect(iconOf(mAwardItems.front()));
  } else {
    setImageEnable(true);
  }
  if (LotteryMgr* manager = lottery()) mHistoryContainer->addDatas(0, manager->getLotteryItemSize());
  mHistoryContainer->setViewTouchEnable(true);
}

// The icons run on NShowEffect's own clock, so only the notice and the history are left to do
// here.
void LotteryUI::NawardNodeMoveCallBack() {
  wheelStopped();
  if (LotteryMgr* manager = lottery()) mHistoryContainer->addDatas(0, manager->getLotteryItemSize());
  mHistoryContainer->setViewTouchEnable(true);
}

void LotteryUI::NShowEffect() {
  // The answer's count may say more than its list holds: what is not there does not fly.
  const int count = std::min(mNLotteryCount, static_cast<int>(mAwardItems.size()));
  if (mShownAwardCount >= count) {
    unschedule(&LotteryUI::NShowEffect);
    return;
  }
  const int award = mAwardItems[static_cast<std::size_t>(mShownAwardCount)];
  // Counted when the icon leaves, not when it lands; callback compares against this same count.
  ++mShownAwardCount;
  showEffect(iconOf(award));
}

void LotteryUI::showEffect(const std::string& iconFile) {
  const Node& marker = node(kMain, kCentre, kCentreMarker);
  // Cut to whole units, so the icon starts on a whole offset from the marker's position.
  const Size half{std::trunc(marker.getContentSize().width / 2), std::trunc(marker.getContentSize().height / 2)};
  const Point start = marker.getWorldPosition() + Point{half.width, half.height};
  const Size window = winSize();
  const Point target{window.width * 0.074f, window.height * 0.909f};
  const float distance = std::hypot(start.x - target.x, start.y - target.y);
  Sprite& icon = addSprite(*this, iconFile.empty() ? "Gold.png" : iconFile, start);
  icon.runAction(
      act::sequence({act::scaleBy(0.5f, 1.3f), act::moveTo(distance / kFlightScale, target), act::fadeTo(0.00001f, 150),
                     act::callWithNode([this](Node& sprite) { callback(sprite); })}));
  if (Node* used = addLoopingEffect(*this, SeparateResIDs::sUseItem, start)) used->setDepth(kFlying);
}

void LotteryUI::callback(Node& sprite) {
  sprite.removeFromParent();
  const int count = std::min(mNLotteryCount, static_cast<int>(mAwardItems.size()));
  // Many icons may land, but only one may close the draw. Setting the counter back to 0 makes an
  // icon still in flight fall through both branches: 0 is below the count, and mIsMultiShow is
  // set.
  if (mShownAwardCount >= count) {
    unschedule(&LotteryUI::NShowEffect);
    mShownAwardCount = 0;
    showNEffectCallBack();
  } else if (!mIsMultiShow) {
    showEffectCallBack();
  }
}

void LotteryUI::showEffectCallBack() { showClosingEffect(kClosingSingle); }
void LotteryUI::showNEffectCallBack() { showClosingEffect(kClosingMany); }
void LotteryUI::refreshItemCallBack() { refreshAfterDraw(kClosingSingle); }

void LotteryUI::refreshNItemCallBack() {
  refreshAfterDraw(kClosingMany);
  mShownAwardCount = 0;
}

// The common end of both kinds of draw. The new prizes go in only now, so the wheel kept showing
// the prizes that were drawn from while it turned.
void LotteryUI::refreshAfterDraw(int tag) {
  if (Node* effect = getChildByTag(tag)) effect->removeFromParent();
  showNextLotteryItem(mNextGroup);
  showLotteryTimes(mLotteryTimes, mLotteryRemainTimes);
  setImageEnable(true);
}

void LotteryUI::showClosingEffect(int tag) {
  Node& anchor = node(kMain, kClosingAnchor);
  // The effect covers the wheel for one second, then the refresh finds it by its tag and removes
  // it. The tag also tells the last step which refresh to run, so it must be one of the two
  // closing tags.
  anchor.runAction(act::sequence(
      {act::call([this, tag, &anchor] {
         if (Node* effect = addLoopingEffect(*this, SeparateResIDs::sFreshLottery, anchor.getWorldPosition())) {
           effect->setTag(tag);
         }
       }),
       act::delay(1.0f),
       act::call([this, tag] { tag == kClosingMany ? refreshNItemCallBack() : refreshItemCallBack(); })}));
}

void LotteryUI::setImageEnable(bool enable) {
  // There the buttons are left to showGovernmentInfo and showRemainNumAndMoney. The end of a draw
  // thus cannot bring back the hidden many-draws button or a single draw that is used up.
  if (SeparateValues::isGovernmentVersion()) return;
  menuItem(kMain, kDrawMenu, kDrawOne).setEnabled(enable);
  menuItem(kMain, kDrawMenu, kDrawMany).setEnabled(enable);
}

void LotteryUI::afterRefusal() {
  // If this stayed set after a refused many-draw, the answer to the next single draw would be
  // handled as many.
  mIsNLottery = false;
  setImageEnable(true);
  mHistoryContainer->setViewTouchEnable(true);
}

void LotteryUI::freshTimeState() {
  // The count lives in the manager, which outlives the screen; the clock that lowers it belongs to
  // the screen.
  if (LotteryMgr* manager = lottery()) manager->mFreshCountDown = lotteryNewCfg::getFreshTime();
  schedule(&LotteryUI::reFreshTime, 1.0f);
}

void LotteryUI::reFreshTime() {
  LotteryMgr* manager = lottery();
  if (!manager) return;
  // A countdown below zero asks at once rather than counting on for ever.
  if (manager->mFreshCountDown > 0) {
    --manager->mFreshCountDown;
    return;
  }
  // The clock rests after asking and is started again by the answer, so no second request goes out
  // meanwhile. A count of 30 is lowered on thirty ticks, and the next one asks.
  unschedule(&LotteryUI::reFreshTime);
  Tcp::send(req_lottery_lucky_player());
  manager->mFreshCountDown = -1;
}

// The history

void LotteryContainer::Init() {
  const Size window = winSize();
  mTableView = &buildTable(*this, *this, *this, {window.width / 2 + 10, window.height / 2 - 92});
  mIsInited = true;
}

// The two numbers are not used: the whole list is read again from the manager. The first call
// after a clearing builds the table, which loads itself.
void LotteryContainer::addDatas(int, int) {
  showEmptyNote();
  if (!mTableView) return Init();
  mTableView->reloadData();
}

// Drops the table itself, so that the next addDatas builds a fresh one that starts at its top.
void LotteryContainer::deleteAllData() {
  if (mTableView) mTableView->removeFromParent();
  mTableView = nullptr;
  mIsInited = false;
  showEmptyNote();
}

void LotteryContainer::setEmptyNote(Node* note) {
  mEmptyNote = note;
  showEmptyNote();
}

void LotteryContainer::showEmptyNote() {
  // The count comes from the manager and does not look at the table, so this also works while
  // there is none.
  if (mEmptyNote) mEmptyNote->setVisible(numberOfCellsInTableView(mTableView) == 0);
}

void LotteryContainer::setViewTouchEnable(bool enable) {
  if (mTableView) mTableView->setTouchEnabled(enable);
}

int LotteryContainer::numberOfCellsInTableView(TableView*) {
  return LotteryMgr::mCurrent ? LotteryMgr::mCurrent->getLotteryItemSize() : 0;
}

TableViewCell* LotteryContainer::tableCellAtIndex(TableView* table, int index) {
  TableViewCell* cell = table->dequeueCell();
  if (!cell) {
    cell = make<TableViewCell>();
    Sprite& rule = addSprite(*cell, "Attri_CutoffLine.png", {103, 5});
    rule.setScaleX(0.45f);
    addLabel(*cell, " ", 22, {103, 20}).setTag(5000);
  }
  // Read afresh for each cell as a copy, and empty if the list has become shorter than the table
  // believes.
  const auto entry = LotteryMgr::mCurrent ? LotteryMgr::mCurrent->getLotteryItemDataByIndex(index) : std::nullopt;
  if (entry) writePrize(under(cell).label(5000), entry->itemId, entry->count);
  return cell;
}

// The lucky players

void LotteryLuckyContainer::reload() {
  // Built with the first answer; later ones refill the same table.
  if (mTableView) {
    mTableView->reloadData();
    return;
  }
  const Size window = winSize();
  mTableView = &buildTable(*this, *this, *this, {window.width / 2 + 240, window.height / 2 - 92});
}

int LotteryLuckyContainer::numberOfCellsInTableView(TableView*) {
  return LotteryMgr::mCurrent ? static_cast<int>(LotteryMgr::mCurrent->luckyList().size()) : 0;
}

TableViewCell* LotteryLuckyContainer::tableCellAtIndex(TableView* table, int index) {
  TableViewCell* cell = table->dequeueCell();
  if (!cell) {
    cell = make<TableViewCell>();
    Sprite& rule = addSprite(*cell, "Attri_CutoffLine.png", {103, -6});
    rule.setScaleX(0.45f);
    addLabel(*cell, " ", 22, {103, 12}).setTag(5000);
    addLabel(*cell, " ", 22, {103, 34}).setTag(6000);
  }
  const auto& lucky = LotteryMgr::mCurrent->luckyList();
  if (index < 0 || index >= static_cast<int>(lucky.size())) return cell;
  const LotteryLuckyItemData& entry = lucky[static_cast<std::size_t>(index)];
  // Tag 6000 is the upper line with the player's name, 5000 the lower one with the prize.
  under(cell).label(6000).setString(entry.name);
  // A prize row that the table lacks shows nothing but the name.
  const lotteryNewCfgDef* row = lotteryNewCfg::getLotteryNewDataDef(entry.lotteryId);
  if (row) {
    writePrize(under(cell).label(5000), row->itemid, row->itemnum);
  } else {
    // Overwritten with a blank, because a recycled cell would otherwise show the prize of another
    // player.
    under(cell).label(5000).setString(" ");
  }
  return cell;
}
