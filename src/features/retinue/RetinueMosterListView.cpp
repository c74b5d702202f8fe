/*
 * Shows the owner's train list as a vertical table and tells the owner which row is chosen. The
 * table asks for the row count and the cells; a cell is built once with its tagged children, then
 * filled again from the list whenever it is reused. rowOf gathers what a row displays from the
 * config and the retinue manager, and fillRow puts it into the children by tag. The chosen index
 * lives in mSelected, which both the filling of cells and the handling of touches rely on, so it
 * must be right before cells are filled.
 */
#include "features/retinue/RetinueMosterListView.h"

#include "common/Format.h"
#include "config/role/RetinueCfg.h"
#include "engine/sprites/NineSlice.h"
#include "features/retinue/RetinueMgr.h"
#include "features/retinue/RetinueUI.h"
#include "uilogic/Kit.h"

using namespace engine;

namespace {

enum Tag {
  kHead = 1001,
  kName = 1002,
  kLevel = 1003,
  kSelection = 1004,
  kChips = 1005,
  kLevelBack = 1006,
  kFrame = 1011,
  kReadyMark = 2345,
  kShade = 20000,
  kNotOwnedCover = 30000,
};
constexpr int kShadeOpacity = 150;
constexpr int kCoverOpacity = 200;

// The middle of a row of 215 by 120; the children of a cell are placed relative to it.
constexpr Point kCentre{107.5f, 60};
constexpr Color kEnough{0, 255, 0};
constexpr Color kShort{255, 0, 0};

struct RowData {
  std::string head;
  std::string name;
  int level = 0;
  int owned = 0;
  int needed = 0;
  bool ready = false;
};

// An entry without a retinue is shown at level 0, and its portrait is the outline for that level.
// The chip counts are read for such entries alone, from the first material: 12 owned of 10 needed
// makes the row ready, 8 of 10 does not. For an owned retinue they stay 0. A missing model gives
// an empty name and head.
RowData rowOf(const RetinueTrainInfo& entry) {
  RowData row;
  const RetinueModDef* model = RetinueCfg::getRetinueModCfg(entry.modelId);
  const RetinueBiology* retinue =
      entry.retinueId != 0 ? RetinueMgr::mCurrent->getRetinueBiologyByID(entry.retinueId) : nullptr;
  row.level = retinue ? retinue->getLvl() : 0;
  const RetinueOutline* look = model ? model->getOutlineData(row.level) : nullptr;
  row.head = look ? look->monsterHead : std::string();
  row.name = model ? model->name : std::string();
  if (entry.retinueId == 0 && !entry.materials.empty()) {
    row.owned = entry.materials.front().owned;
    row.needed = entry.materials.front().needed;
    row.ready = row.owned >= row.needed;
  }
  return row;
}

Sprite& addTagged(Node& parent, const std::string& image, Point place, int tag, float scale) {
  Sprite& sprite = addSprite(parent, image, place);
  sprite.setTag(tag);
  sprite.setScale(scale);
  return sprite;
}

/// The shade of a press and the cover of a retinue not yet owned darken the portrait's frame and nothing round it:
/// the skills' round mask, which they once were, stood out of the square frame as a black disc.
NineSlice& addCover(Node& cell, Size box, Point place, int tag, int opacity) {
  auto* cover = make<NineSlice>("gray_for_dieing.png", box);
  cover->setPosition(place);
  cover->setColor(color::kBlack);
  cover->setOpacity(opacity);
  cell.addChild(cover, 0, tag);
  return *cover;
}

}  // namespace

void RetinueMosterListView::addDatas() {
  // The reset comes before the reload because fillRow compares each index with mSelected. With the
  // old value, the mark would be drawn on the row chosen before.
  mSelected = 0;
  if (!mTable) {
    mTable = make<TableView>(this, kViewSize);
    mTable->setDirection(ScrollDirection::Vertical);
    mTable->setFillOrder(FillOrder::TopDown);
    mTable->setAnchorPoint({0, 0});
    mTable->setDelegate(this);
    addChild(mTable);
  }
  mTable->reloadData();
  // This follows the reload because it needs the cell of row 0; it also makes the owner show that
  // row's details.
  setCellSeleted(0, true);
}

void RetinueMosterListView::refreshData(int index) {
  if (mTable) mTable->updateCellAtIndex(index);
}

int RetinueMosterListView::numberOfCellsInTableView(TableView*) { return static_cast<int>(mOwner.trainList().size()); }

TableViewCell* RetinueMosterListView::tableCellAtIndex(TableView* table, int index) {
  TableViewCell* cell = table->dequeueCell();
  if (!cell) {
    cell = make<TableViewCell>();
    const Point icon = kCentre + Point(0, 12);
    const Sprite& frame = addTagged(*cell, "MainUI_Player_Frame.png", icon, kFrame, 0.8f);
    // The covers take the frame's size as drawn, not the size of its image: a frame 100 wide at
    // scale 0.8 needs a cover 80 wide.
    const Size frameBox = frame.getContentSize() * frame.getScaleX();
    addTagged(*cell, "SkillTrain_IconSelected.png", icon, kSelection, 1.1f).setVisible(false);
    addTagged(*cell, "retinue_1.png", icon, kHead, 1.1f).setFlipX(true);
    addLabel(*cell, "", 22, kCentre - Point(0, 45)).setTag(kName);
    addSprite(*cell, "MainUI_PlayerFrame_Level.png", kCentre + Point(35, -12)).setTag(kLevelBack);
    addLabel(*cell, "", 22, kCentre + Point(35, -12)).setTag(kLevel);
    addSprite(*cell, "Activity_news.png", kCentre + Point(45, 32)).setTag(kReadyMark);
    addCover(*cell, frameBox, icon, kShade, kShadeOpacity).setVisible(false);
    addCover(*cell, frameBox, icon, kNotOwnedCover, kCoverOpacity);
    addLabel(*cell, "", 20, kCentre - Point(0, 10)).setTag(kChips);
  }
  // New and reused cells both pass through here. A reused cell still has the look of its former
  // row, so visibility, texts and colours must be set for both outcomes, not just switched on.
  fillRow(*cell, index);
  return cell;
}

void RetinueMosterListView::fillRow(TableViewCell& cell, int index) {
  const auto& list = mOwner.trainList();
  if (index < 0 || index >= static_cast<int>(list.size())) return;
  const RetinueTrainInfo& entry = list[static_cast<std::size_t>(index)];
  const RowData row = rowOf(entry);
  const bool owned = entry.retinueId != 0;
  const TagAccess in = under(cell);
  if (!row.head.empty()) in.sprite(kHead).setImage(row.head);
  in.label(kName).setString(row.name);
  in.label(kLevel).setString(Utils::makeStr("%d", row.level));
  in.node(kLevelBack).setVisible(owned);
  in.node(kLevel).setVisible(owned);
  in.node(kNotOwnedCover).setVisible(!owned);
  Label& chips = in.label(kChips);
  chips.setVisible(!owned);
  chips.setString(Utils::makeStr("%d/%d", row.owned, row.needed));
  chips.setColor(row.owned >= row.needed ? kEnough : kShort);
  in.node(kReadyMark).setVisible(row.ready);
  in.node(kShade).setVisible(false);
  in.node(kSelection).setVisible(index == mSelected);
}

// Without a cell for the index, nothing happens: mSelected stays and the owner is not told.
// Switching off changes the mark alone; switching on also stores the index and refreshes the
// owner's details.
void RetinueMosterListView::setCellSeleted(int index, bool on) {
  TableViewCell* cell = mTable ? mTable->cellAtIndex(index) : nullptr;
  if (!cell) return;
  if (Node* selection = cell->getChildByTag(kSelection)) selection->setVisible(on);
  if (!on) return;
  mSelected = index;
  mOwner.freshCompoundInfor(index);
}

void RetinueMosterListView::tableCellTouched(TableView*, TableViewCell* cell) {
  // The old row is switched off first, since the next call overwrites mSelected. If that row has
  // no cell now, nothing is lost: fillRow sets the mark when the row gets one again.
  setCellSeleted(mSelected, false);
  setCellSeleted(cell->getIndex(), true);
}
