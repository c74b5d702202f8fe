/*
 * Shows the month card in one of two forms chosen by the card state: the offer of the card on
 * sale, or a scrolling table with a row for each day of the card held. The table builds its rows
 * from the card's config and the lists in monthCardMgr, and keeps each row's currency rewards so
 * that the screen can look them up again from a touched button's tag. Collecting goes out through
 * monthCardMgr, and the events it publishes bring the screen up to date while it is open. The tags
 * written in tableCellAtIndex and read in showAwardDetail must keep the same layout.
 */
#include "features/charge/MonthCardUI.h"

#include "common/MultiLanguageAdapter.h"
#include "common/Utils.h"
#include "config/role/ItemCfg.h"
#include "config/shop/ChargeCfg.h"
#include "config/system/MoneyCfg.h"
#include "core/Tips.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "features/charge/Charge.h"
#include "features/charge/ChargeEvents.h"
#include "features/charge/ChargeGlow.h"
#include "features/charge/GiftCells.h"
#include "features/charge/MonthCardMgr.h"
#include "features/charge/TopUp.h"
#include "hooks/RoleEvents.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"

using namespace engine;

namespace {

// clang-format off
enum Tag {
  // The indentation shows nesting: a deeper tag is looked up under the panel above it.
  kRmbPanel = 1200, kRmbLabel = 3000,
  kPurchase = 1300,
    kNeedRmb = 1301, kEndDate = 1302, kRecharged = 1303,
  kCardPanel = 1400,
  kDetail = 1800,
    kDetailName = 1801, kDetailDesc = 1802,
  kClaimButton = 2001, kClaimCaption = 2002, kDayLabel = 2003,
};
// clang-format on
enum Text {
  kTextCollected = 10706,
  kTextNotYet = 11755,
  kTextCollect = 12202,
  kTextDay = 66287,
  kTextAmountOf = 68038,
  kTextDayToCome = 66334,
};

/// The town's HUD stays drawn under the card, and its menus take touches at the dialogs' priority and just after it;
/// the card takes each touch that its own buttons leave at that priority, drawn in front of the HUD, so that nothing
/// under it is reached. The day table comes first and lets every touch go on, so that it scrolls under a finger that
/// came down on a day's button or gift.
constexpr int kTouchPriority = kModalPriority;
constexpr int kTablePriority = kModalPriority - 1;
constexpr int kDaysPerCard = 5;  // cells of a row before they start over
const std::vector<std::string> kCurrencies = {"exp", "gold", "batpoint", "consval", "rmb", "fat"};

monthCardMgr* cards() { return monthCardMgr::current(); }

// Null without a manager and also when the config has no card for mCardId, so callers check the
// result before they use it.
const MonthCardCfg* heldCard() {
  const monthCardMgr* manager = cards();
  return manager ? MonthCardCfgMgr::getMonthCardCfgById(manager->mCardId) : nullptr;
}

// Takes the screen's own touch priority, one step behind the table, so that the table sees a touch
// before the button does.
CItemButton* cellButton(const std::string& image) {
  CItemButton* button = CItemButton::create(image, "0", kUiFont, 20);
  button->setTouchPriority(kTouchPriority);
  return button;
}

}  // namespace

ZORQ_SCREEN(MonthCardUI, .layout = "MonthCard.layout", .depth = 140, .mode = ScreenMode::Full);

void showMonthCardUI(int choice) {
  // An open screen is left as it stands, without a second Init. Status answers can come through
  // here repeatedly, as they do not clear mOpenCardScreen.
  if (uiMgr().find<MonthCardUI>()) return;
  uiMgr().show<MonthCardUI>([choice](MonthCardUI& screen) { screen.Init(choice); });
}

// The screen

MonthCardUI::MonthCardUI() {
  on("onMenuCloseClicked", [this] {
    uiMgr().removeLayer(this, true);
    charge::refreshChargeGlow();
  });
  on("onMenuChargeClicked", [] { charge::openTopUp(); });
  answerKeys({}, "onMenuCloseClicked");  // the layout's close button
  takeAllTouches(kTouchPriority);
}

void MonthCardUI::onEnter() {
  UILayer::onEnter();
  // A day's diamonds, or a recharge, show here while the card is open.
  mHeard.on<PaidCurrencyChanged>([this](const PaidCurrencyChanged&) { showDiamonds(); });
  mHeard.on<MonthCardRechargeChanged>([this](const MonthCardRechargeChanged&) { showRechargeRmb(); });
  // By the time this is heard the manager has already moved the day between its lists, so
  // rebuilding the rows is enough.
  mHeard.on<MonthCardAwardCollected>([this](const MonthCardAwardCollected&) { refreshDatas(); });
}

void MonthCardUI::onExit() {
  // The listeners capture this, so they must be gone once the screen has left.
  mHeard.clear();
  UILayer::onExit();
}

void MonthCardUI::showDiamonds() {
  if (!World::mMainRole) return;
  if (auto* rmb = under(node(kRmbPanel)).find<Label>(kRmbLabel)) {
    rmb->setString(Utils::makeStr("%d", World::mMainRole->getRmb()));
  }
}

// State 0 means an active card and builds the day table; any other state fills in the offer. The
// manager's fields must already hold the answer that the state came from.
void MonthCardUI::Init(int cardState) {
  showDiamonds();
  const monthCardMgr* manager = cards();
  if (cardState != 0) {
    // The card on sale is found by the time of the last status answer. When none is on sale then,
    // the labels keep what the layout gave them.
    const MonthCardCfg* onSale = manager ? MonthCardCfgMgr::getMonthCardCfgByTime(manager->mCardTime) : nullptr;
    if (!onSale) return;
    label(kPurchase, kNeedRmb).setString(Utils::makeStr("%d", onSale->getNeedRmb()));
    label(kPurchase, kEndDate).setString(Utils::makeStr("%s", UIMgr::getSystemYearTime(onSale->getEndTime())));
    // The answer comes later, so the next line shows the amount known so far, and
    // MonthCardRechargeChanged writes the new one.
    monthCardMgr::reqMonthRechargeGetRmb();
    showRechargeRmb();
    return;
  }
  // A second Init replaces the table instead of laying another over it.
  if (mTable) mTable->removeFromParent();
  mTable = MonthCardTable::create(this);
  addChild(mTable);
  mTable->Init();
  // The offer makes way for the table, and the card panel moves to the middle of the screen.
  park(node(kPurchase));
  node(kCardPanel).setPosition(screenCenter());
}

void MonthCardUI::refreshDatas() {
  if (mTable) mTable->refreshDatas();
}

void MonthCardUI::showRechargeRmb() {
  const monthCardMgr* manager = cards();
  label(kPurchase, kRecharged).setString(Utils::makeStr("%s", UIMgr::setShowNum(manager ? manager->mRechargedRmb : 0)));
}

// Fills the detail from the tag alone. A tag whose last digit is not 0 is an item: 45121 is item
// 4512. One that ends in 0 is a currency: 20030 is row 3, second reward. Hiding ignores the tag
// and the place.
void MonthCardUI::showAwardDetail(bool show, int tag, Point at) {
  Node& detail = node(kDetail);
  if (!show) return park(detail);
  Label& name = label(kDetail, kDetailName);
  Label& desc = label(kDetail, kDetailDesc);
  if (tag % 10 != 0) {
    // An item without config still shows the detail, with empty texts and the colour of quality 0.
    const ItemCfgDef* item = ItemCfg::getCfg(tag / 10);
    name.setString(item ? item->ReadStr("name") : std::string());
    name.setColor(UIMgr::getColorfromInI(item ? item->ReadInt("qua") : 0));
    desc.setString(item ? item->shownDesc() : std::string());
  } else {
    // The row sits in the four lower digits, times ten, so rows up to 999 fit; the entry above
    // them counts from 1.
    const int row = tag % 10000 / 10;
    const int entry = tag / 10000;
    // The rewards belong to the table and may have changed since the button was made, so row and
    // entry are checked before they index anything.
    if (!mTable || row >= static_cast<int>(mTable->pageRewards().size())) return;
    const std::vector<RewardData>& rewards = mTable->pageRewards()[row];
    if (entry < 1 || entry > static_cast<int>(rewards.size())) return;
    const RewardData& reward = rewards[entry - 1];
    const std::string money = moneyResCfg::getMoneyName(reward.kind);
    name.setString(money);
    name.setColor(color::kWhite);
    desc.setString(localText(kTextAmountOf, UIMgr::setShowNum(reward.amount), money));
  }
  detail.setVisible(true);
  detail.setPosition({at.x + 105, at.y + 80});
  detail.setDepth(10);
}

// The day table

MonthCardTable* MonthCardTable::create(MonthCardUI* owner) {
  auto* table = make<MonthCardTable>();
  table->mOwner = owner;
  const MonthCardCfg* card = heldCard();
  table->mPageRewards.assign(card ? card->monthCardDefs.size() : 0, {});
  return table;
}

// Does nothing until Init has built the view.
void MonthCardTable::refreshDatas() {
  if (mTableView) reloadAllDatas();
}

// Builds the view on the first call and only reloads it afterwards; both ways end by scrolling
// towards the latest day that can be collected.
void MonthCardTable::reloadAllDatas() {
  if (mTableView) {
    mTableView->reloadData();
  } else {
    const Size window = winSize();
    mTableView = make<TableView>(this, kTableSize);
    mTableView->setPosition({window.width / 2 - 300, window.height / 2 - 190});
    mTableView->setDelegate(this);
    mTableView->setDirection(ScrollDirection::Vertical);
    mTableView->setFillOrder(FillOrder::TopDown);
    mTableView->setTouchPriority(kTablePriority);
    addChild(mTableView);
    mTableView->reloadData();
    mBuilt = true;
  }
  const monthCardMgr* manager = cards();
  const int day = manager ? manager->getLastCurCollectIndex() : 0;
  // Nothing to collect, so the view stays where the reload left it.
  if (day == 0) return;
  const int rowHeight = static_cast<int>(kTableSize.height / 3);
  // A row is 120 high, and raising the offset by a row brings the next day to the top. From an
  // offset of -3240, day 5 gives -3240 + 4 * 120 = -2760.
  int y = static_cast<int>(mTableView->getContentOffset().y) + rowHeight * (day - 1);
  // Near the end the sum passes 0, which would leave blank space under the last row, so it stops
  // there.
  if (y >= 1) y = 0;
  mTableView->setContentOffset({0, static_cast<float>(y)});
}

int MonthCardTable::numberOfCellsInTableView(TableView*) {
  const MonthCardCfg* card = heldCard();
  return card ? static_cast<int>(card->monthCardDefs.size()) : 0;
}

// Builds a row from nothing each time it is asked for, reused cells included, and refills the
// row's reward list along with it.
TableViewCell* MonthCardTable::tableCellAtIndex(TableView* table, int row) {
  TableViewCell* cell = table->dequeueCell();
  if (!cell) cell = make<TableViewCell>();
  // A reused cell still carries another day's buttons, whose handlers hold that day's index.
  cell->removeAllChildren();
  const MonthCardCfg* card = heldCard();
  const MonthCardCfgDef* day = card ? card->getMonthCardDefByIdx(row) : nullptr;
  const monthCardMgr* manager = cards();
  // The cell is already emptied, so a row without its day or without a manager shows blank.
  if (!day || !manager) return cell;
  const bool collected = manager->getCollectDataByIndex(day->getIndex());
  const bool claimable = manager->getCurIndexVec(day->getIndex());
  // The middle of a cell: 600 / 2 = 300 across and 120 / 2 = 60 up.
  const Point c{kTableSize.width / 2, kTableSize.height / 6};

  addSlice(*cell, "TaskOptionBG.png", {590, 115}, c);
  CItemButton* claim = cellButton(claimable ? "CommonBtn-Normal.png" : "CommonBtn-Disabled.png");
  claim->setPosition({c.x + 213, c.y - 15});
  claim->setTag(kClaimButton);
  claim->setScale(0.9f);
  claim->setEnabled(claimable);
  claim->setYieldsToScrolling(true);  // a drag of the days that starts on it takes nothing, nor says why it is grey
  // A grey Take says that its day's gift is taken, or is still to come.
  claim->setRefusal([collected] { failTip(collected ? kTextCollected : kTextDayToCome); });
  const int index = day->getIndex();
  claim->addHandler(
      ControlEvent::TouchUpInside, [index] { monthCardMgr::reqCollectCardAwards(index); },
      "onReceiveTouchUpInsideClicked");
  cell->addChild(claim);
  // Collected is tested first, so a day found in both lists is captioned as collected.
  addLabel(*cell,
           localText(collected   ? kTextCollected
                     : claimable ? kTextCollect
                                 : kTextNotYet),
           22, {c.x + 213, c.y - 15})
      .setTag(kClaimCaption);

  // The day's awards: items first, then currencies, five to a row's width.
  std::vector<ItemGroup> items;
  // A reference into mPageRewards, so what is filled in here is what showAwardDetail finds later.
  std::vector<RewardData>& rewards = mPageRewards.at(static_cast<std::size_t>(row));
  // The row may have been built before; without this its rewards would pile up with each rebuild.
  rewards.clear();
  const ItemCfgDef* pack = ItemCfg::getCfg(day->getAwardIdx());
  rewardsCmds2ItemArray(charge::commandsOf(pack ? pack->ReadStr("oitems") : std::string()), items, rewards,
                        kCurrencies);
  const Point first{c.x - 155, c.y};
  // Counts on from the items through the currencies, so that the currencies follow in the next
  // free places.
  int k = 0;
  const auto placeOf = [&](float width) {
    // The second cell stands at first. In cell widths the five places are -1.05, 0, 1.05, 2.1 and
    // 3.15 from it.
    return Point{first.x + static_cast<float>(k % kDaysPerCard - 1) * 1.05f * width, c.y};
  };
  // The detail stays up for as long as the finger is down. The tag is read from the sender at the
  // touch, so the same handlers serve items and currencies.
  const auto listen = [this](CItemButton& button) {
    button.addHandler(
        ControlEvent::TouchDown,
        [this](Control* sender) { mOwner->showAwardDetail(true, sender->getTag(), sender->getWorldPosition()); },
        "onAwardTouchDown");
    button.addHandler(
        ControlEvent::TouchUpInside | ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
        [this] { mOwner->showAwardDetail(false, 0, {}); }, "onAwardTouchUp");
  };
  for (const ItemGroup& item : items) {
    CItemButton* button = cellButton("BagGrid.png");
    const Point at = placeOf(button->getContentSize().width);
    button->setPosition(at);
    // The final 1 marks an item, as currency tags end in 0.
    button->setTag(item.itemId * 10 + 1);
    listen(*button);
    cell->addChild(button);
    addSprite(*cell, CItemButton::iconOf(item.itemId), at);
    if (item.count > 1) charge::addCellCount(*cell, at, Utils::makeStr("%d", item.count));
    ++k;
  }
  for (std::size_t n = 0; n < rewards.size(); ++n) {
    CItemButton* button = cellButton("BagGrid.png");
    const Point at = placeOf(button->getContentSize().width);
    button->setPosition(at);
    // Row 0's first currency gets 10000 and row 3's second gets 20030. Counting entries from 1
    // keeps them clear of the row digits.
    button->setTag(10000 * static_cast<int>(n + 1) + row * 10);
    listen(*button);
    cell->addChild(button);
    addSprite(*cell, moneyResCfg::getIconByName(rewards[n].kind), at);
    if (rewards[n].amount > 1) charge::addCellCount(*cell, at, UIMgr::setShowNum(rewards[n].amount));
    ++k;
  }
  addLabel(*cell, localText(kTextDay, day->getDayIdx()), 22, {c.x + 213, c.y + 30}).setTag(kDayLabel);
  cell->setTag(day->getIndex());
  return cell;
}
