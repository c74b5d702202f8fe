/*
 * Draws the row of lucky stones over the screen's mLuckyStoneList and writes the player's mark
 * straight back into that list. The table pulls its cells from the list, so a change to an entry
 * shows once its cell is updated or the table reloaded. A touch on a cell flips the entry's
 * selected flag, clears the others and sets whether confirm can be pressed. Confirm then copies
 * the marked stone into the screen's mLuckyStone, while cancel clears the flags and puts an empty
 * group there. Both hide the window by moving it to kParkingPlace, so its nodes live on between
 * uses.
 */
#include "features/enhance/LuckyStoneChooseTableView.h"

#include <algorithm>
#include <cmath>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/ItemCfg.h"
#include "core/World.h"
#include "engine/sprites/NineSlice.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "features/enhance/EquipTransformationUI.h"
#include "uilogic/Kit.h"
#include "uilogic/TagAccess.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/MaskingButton.h"

using namespace engine;

namespace {

// Tags need to differ only among the children of one node: kButton and kDetailName share 10001,
// but the first sits in a cell and the second in the pop-up.
enum Tag {
  kButton = 10001,
  kMark = 10002,
  kChance = 10003,
  kCount = 10004,
  kDetail = 20000,
  kDetailName = 10001,
  kDetailText = 10002,
  kConfirmMenu = 60000,
  kConfirm = 60001,
  kCancelMenu = 70000,
  kCancel = 70001,
};
enum TextId { kTextConfirm = 66061, kTextCancel = 10003, kTextTitle = 66213 };
constexpr int kVisibleCells = 6;
constexpr Color kTitleColor{254, 238, 174};
constexpr Color kChanceColor{0, 249, 0};
constexpr float kDetailDelay = 0.12f;

Point centre() { return {World::getWidth() / 2, World::getHeight() / 2}; }
Point detailPlace() { return centre() + Point(150, 85); }

// Returns the item so that the caller can change its state, as the constructor does to start with
// confirm disabled. The caption is a child of the parent, not of the item, and lies at depth 3 to
// stay above the menu at depth 2.
MenuItem& addButton(Node& parent, int menuTag, int itemTag, Point at, int textId, MenuHandler handler) {
  auto* item =
      make<MenuItem>("CommonBtn-Normal.png", "CommonBtn-Clicked.png", "CommonBtn-Disabled.png", std::move(handler));
  item->setTag(itemTag);
  auto* menu = make<Menu>(item);
  menu->setTag(menuTag);
  menu->setPosition(at);
  menu->setTouchPriority(kModalPriority - 1);
  parent.addChild(menu, 2);
  addLabel(parent, localText(textId), 22, at).setDepth(3);
  return *item;
}

}  // namespace

// The screen is dereferenced at once and kept as a reference, so it must not be null and must
// outlive this window. The table is not built here but on the first addDatas.
LuckyStoneChooseTableView::LuckyStoneChooseTableView(EquipTransformationUI* screen) : mScreen(*screen) {
  const Point middle = centre();
  MaskingButton::createMaskingButton(this, middle, 0, kModalPriority);
  addSlice(*this, "BattleAcounts_Main.png", {560, 250}, middle);
  addLabel(*this, localText(kTextTitle), 22, middle + Point(0, 100), kTitleColor);
  addSlice(*this, "GuildLableBG.png", {520, 115}, middle + Point(0, 20));
  addButton(*this, kConfirmMenu, kConfirm, middle + Point(-95, -75), kTextConfirm,
            MenuHandler(this, &LuckyStoneChooseTableView::onMenuConfirmClicked))
      .setEnabled(false);
  addButton(*this, kCancelMenu, kCancel, middle + Point(95, -75), kTextCancel,
            MenuHandler(this, &LuckyStoneChooseTableView::onMenuItemCancelClicked));
}

void LuckyStoneChooseTableView::createControl() {
  mTable = make<TableView>(this, Size(kVisibleCells * kCellSize.width, kCellSize.height));
  mTable->setDirection(ScrollDirection::Horizontal);
  mTable->setFillOrder(FillOrder::TopDown);
  mTable->setDelegate(this);
  mTable->setTouchPriority(kModalPriority - 1);
  // Six cells of 85 make a row 510 wide; starting 3 * 85 = 255 left of the centre puts its middle
  // on the window's middle.
  mTable->setPosition(centre() + Point(-3 * kCellSize.width, -25));
  addChild(mTable, 2);
  mTable->reloadData();
  mIsCreated = true;
}

// Call this after the screen's list has gained or lost entries, since the table learns the new
// number of cells from a reload.
void LuckyStoneChooseTableView::addDatas() {
  if (!mIsCreated) createControl();
  mTable->reloadData();
}

void LuckyStoneChooseTableView::deletAllDatas() {
  // The pointer is emptied before the node leaves the tree, so mTable does not outlast the table.
  // Clearing mIsCreated makes the next addDatas build a new one.
  if (mTable) std::exchange(mTable, nullptr)->removeFromParent();
  mIsCreated = false;
}

int LuckyStoneChooseTableView::numberOfCellsInTableView(TableView*) {
  return static_cast<int>(mScreen.mLuckyStoneList.size());
}

TableViewCell* LuckyStoneChooseTableView::tableCellAtIndex(TableView* table, int index) {
  const Point middle{kCellSize.width / 2, kCellSize.height / 2};
  // Cells are reused for other indices. The block below sets up what is the same for each stone;
  // whatever depends on the entry must be set after it on every call, or a reused cell would show
  // its former stone's data.
  TableViewCell* cell = table->dequeueCell();
  if (!cell) {
    cell = make<TableViewCell>();
    cell->setContentSize(kCellSize);
    addSprite(*cell, "BagGrid.png", middle);
    CItemButton* button = CItemButton::create();
    button->setPosition(middle);
    button->setTouchEnabled(false);  // the table takes the touch
    cell->addChild(button, 1, kButton);
    addLabel(*cell, "", 20, {0.85f * kCellSize.width, 0.2f * kCellSize.height}, color::kWhite, {1, 0}).setTag(kCount);
    auto* mark = make<NineSlice>("StarUp_Selected.png", Size(82, 82));
    mark->setAnchorPoint(anchor::kCenter);
    mark->setPosition(middle);
    cell->addChild(mark, 2, kMark);
    addLabel(*cell, "", 22, middle + Point(0, -48), kChanceColor).setTag(kChance);
    under(cell).node(kCount).setDepth(3);
    under(cell).node(kCount).setVisible(false);
    mark->setVisible(false);
  }
  // An index outside the list gets the cell back unfilled; a newly built one then has its mark and
  // count hidden.
  if (index < 0 || index >= std::ssize(mScreen.mLuckyStoneList)) return cell;
  const LuckystoneListData& entry = mScreen.mLuckyStoneList[index];
  under(cell).child<CItemButton>(kButton).SetItemModAndNum(entry.stone.itemId, entry.stone.count);
  Label& count = under(cell).label(kCount);
  // The label covers counts of 0 and 1: 0 reads as a red "0", 1 as a white "1", and at 5 it is
  // hidden, the count having gone to the button above.
  count.setVisible(entry.stone.count <= 1);
  count.setString(Utils::makeStr("%d", entry.stone.count));
  count.setColor(entry.stone.count == 0 ? color::kRed : color::kWhite);
  under(cell).node(kMark).setVisible(entry.selected);
  const ItemCfgDef* row = ItemCfg::getCfg(entry.stone.itemId);
  // The config holds a fraction: 0.25 becomes "+25%". The width of 2 pads a single digit, so 0.05
  // becomes "+ 5%". A stone with no config row shows a chance of 0.
  under(cell).label(kChance).setString(
      Utils::makeStr("+%2.0f%s", row ? row->ReadFloat("probability") * 100 : 0.f, "%"));
  return cell;
}

void LuckyStoneChooseTableView::setConfirmEnabled(bool enabled) {
  if (auto* confirm = under(this).find<MenuItem>(kConfirmMenu, kConfirm)) confirm->setEnabled(enabled);
}

void LuckyStoneChooseTableView::tableCellHighlight(TableView* table, TableViewCell* cell) {
  // Parking moves the window but leaves its table in place, so a touch reported while it is parked
  // is dropped here before it can change the selection.
  if (std::fabs(getPositionX() - kParkingPlace.x) < 0.0000001f) return;
  auto& list = mScreen.mLuckyStoneList;
  const int index = cell->getIndex();
  if (index < 0 || index >= std::ssize(list)) return;
  mDetailStoneId = list[index].stone.itemId;
  // The pop-up waits 0.12 seconds, and hideDetail cancels the wait on release or scrolling, so a
  // quick tap marks the stone without opening it. The id is stored because the timer's callback
  // receives just a time.
  scheduleOnce(&LuckyStoneChooseTableView::showLuckStoneDetail, kDetailDelay);
  under(cell).node(kMark).setVisible(true);
  // A second touch on the marked stone takes the mark off. With no entry selected there is nothing
  // to confirm.
  if (list[index].selected) {
    list[index].selected = false;
    table->updateCellAtIndex(index);
    return setConfirmEnabled(false);
  }
  // Clearing the other entries first keeps at most one selected, which the search in
  // onMenuConfirmClicked relies on. Each changed cell is redrawn from its flag.
  for (int other = 0; other < std::ssize(list); ++other) {
    if (!list[other].selected) continue;
    list[other].selected = false;
    table->updateCellAtIndex(other);
  }
  list[index].selected = true;
  table->updateCellAtIndex(index);
  // A stone the player has none of can be marked and looked at, but not confirmed.
  setConfirmEnabled(list[index].stone.count >= 1);
}

void LuckyStoneChooseTableView::hideDetail() {
  unschedule(&LuckyStoneChooseTableView::showLuckStoneDetail);
  // The pop-up is parked rather than removed, so showLuckStoneDetailInfo can fill the same node
  // again.
  if (Node* detail = getChildByTag(kDetail)) detail->setPosition(kParkingPlace);
}

void LuckyStoneChooseTableView::tableCellTouched(TableView*, TableViewCell*) { hideDetail(); }
void LuckyStoneChooseTableView::tableCellUnhighlight(TableView*, TableViewCell*) { hideDetail(); }
void LuckyStoneChooseTableView::scrollViewDidScroll(ScrollView*) { hideDetail(); }

void LuckyStoneChooseTableView::showLuckStoneDetail(float) {
  unschedule(&LuckyStoneChooseTableView::showLuckStoneDetail);
  showLuckStoneDetailInfo(mDetailStoneId);
}

void LuckyStoneChooseTableView::showLuckStoneDetailInfo(int itemId) {
  const ItemCfgDef* row = ItemCfg::getCfg(itemId);
  if (!row) return;
  Node* detail = getChildByTag(kDetail);
  // Built on first use and found by its tag later. Depth 5 puts it above the table and the button
  // captions.
  if (!detail) {
    detail = &addNode(*this, {}, kDetail);
    detail->setDepth(5);
    addSlice(*detail, "DialogTalkBG.png", {300, 150}, {-156, 74});
    addLabel(*detail, "", 20, {-286, 122}, color::kWhite, {0, 0.5f}).setTag(kDetailName);
    addSprite(*detail, "Attri_CutoffLine.png", {-156, 99}).setScaleX(0.7f);
    Label& text = addLabel(*detail, "", 20, {-286, 52}, color::kWhite, {0, 0.5f});
    text.setDimensions({250, 80});
    text.setTag(kDetailText);
  }
  under(detail).label(kDetailName).setString(row->ReadStr("name"));
  under(detail).label(kDetailText).setString(row->shownDesc());
  detail->setPosition(detailPlace());
}

void LuckyStoneChooseTableView::onMenuConfirmClicked() {
  auto& list = mScreen.mLuckyStoneList;
  // The first hit is enough, as no more than one entry is selected at a time. The flags stay set
  // afterwards, so the mark is still there when the window is next shown.
  const auto chosen = std::ranges::find_if(list, [](const LuckystoneListData& entry) { return entry.selected; });
  if (chosen != list.end()) {
    mScreen.mLuckyStone = chosen->stone;
    mScreen.showLuckyStoneInfo();
  } else {
    mScreen.mLuckyStone = ItemGroup{0, 0, 1, ""};
    mScreen.selectLuckyStoneEffect();
    mScreen.hideLuckyStoneInfo();
  }
  setPosition(kParkingPlace);
}

void LuckyStoneChooseTableView::onMenuItemCancelClicked() {
  setPosition(kParkingPlace);
  for (LuckystoneListData& entry : mScreen.mLuckyStoneList) entry.selected = false;
  // The flags are cleared before the reload because the cells take their marks from them. The
  // table may be absent, before the first addDatas or after deletAllDatas.
  if (mTable) mTable->reloadData();
  mScreen.mLuckyStone = ItemGroup{0, 0, 1, ""};
  mScreen.hideLuckyStoneInfo();
  mScreen.selectLuckyStoneEffect();
  setConfirmEnabled(false);
}
