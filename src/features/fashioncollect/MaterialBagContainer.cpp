/*
 * Spreads two hundred grids over ten pages and keeps an item button and a tick sprite for each
 * filled one. Entering the layer works out the places, clears the old items and loads them from
 * the main role's mMaterialBox; recv then applies later changes grid by grid. The grid number ties
 * it together: it gives the place and, added to a base, the tags by which the button and tick are
 * found again. A tap snaps the scroll view to a page, then flips a tick or shows the pop-up,
 * depending on the owner's selection mode.
 */
#include "features/fashioncollect/MaterialBagContainer.h"

#include <algorithm>

#include "config/role/ItemCfg.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "engine/widgets/ScrollView.h"
#include "features/GameManagers.h"
#include "features/UiMessage.h"
#include "features/fashioncollect/FashionCollectUI.h"
#include "protocol/records/Item.h"
#include "uilogic/Tips.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;

namespace {

// Init measures the markers up to kMarkerPage. The two bases lie 10000 apart, so the tags of 200
// grids cannot meet: grid 27 has button 30027 and tick 40027.
enum Tag {
  kMarkerA = 1100,
  kMarkerColumn = 1200,
  kMarkerRow = 1300,
  kMarkerPage = 1400,
  kPopup = 1500,
  kName = 1501,
  kAttribute = 1502,
  kDesc = 1503,
  kDrop = 1504,
  kSingleMenu = 1505,
  kSingleItem = 1506,
  kPopupBack = 1510,
  kSelection = 1600,
  kButtonBase = 30000,
  kCheckBase = 40000,
};
enum TextId { kTextNoSuchItem = 11001 };

constexpr Point kCheckOffset{18, -18};
constexpr int kPopupDepth = 200;

// Null until there is a main role with a material box. The role keeps ownership.
MaterialBoxForFashion* box() { return World::mMainRole ? World::mMainRole->mMaterialBox.get() : nullptr; }

}  // namespace

ZORQ_LAYOUT_CLASS(MaterialBagContainer);

MaterialBagContainer::MaterialBagContainer() = default;

// The screen sits two levels up, above the view that holds this container. Null while detached or
// under another kind of parent, so callers test the result.
FashionCollectUI* MaterialBagContainer::screen() const {
  Node* view = getParent();
  return view ? dynamic_cast<FashionCollectUI*>(view->getParent()) : nullptr;
}

void MaterialBagContainer::onEnter() {
  UILayer::onEnter();
  if (GameManagers::mUpdateUIPoster) GameManagers::mUpdateUIPoster->addListener(this);
  setTouchEnabled(true);
  // Touches are taken but not swallowed, so they also reach what lies beneath.
  setSwallowsTouches(false);
  setTouchPriority(0);
  Init();
}

void MaterialBagContainer::onExit() {
  if (GameManagers::mUpdateUIPoster) GameManagers::mUpdateUIPoster->removeListener(this);
  UILayer::onExit();
}

bool MaterialBagContainer::onTouchBegan(const Touch&) {
  if (FashionCollectUI* owner = screen()) owner->setMatrialDescHide();
  return true;
}

void MaterialBagContainer::Init() {
  // The first marker stands over the fifth column of the first page, so the first place is four
  // column steps to its left. With the marker at x 400, a step of 80 and a gap of 120, the places
  // run 80, 160, 240, 320, 400, and 520 starts the next page.
  const Point a = node(kMarkerA).getPosition();
  const int column = static_cast<int>(a.x - node(kMarkerColumn).getPositionX());
  const int row = static_cast<int>(a.y - node(kMarkerRow).getPositionY());
  const int gap = static_cast<int>(node(kMarkerPage).getPositionX() - a.x);
  const Point first(a.x - 4 * static_cast<float>(column), a.y - 80);
  for (int i = 0; i < kRows; ++i) {
    for (int k = 0; k < kPlaces; ++k) {
      const float x =
          k == 0 ? first.x : mSlotPositions[i][k - 1].x + static_cast<float>(k % kColumns == 0 ? gap : column);
      mSlotPositions[i][k] = {x, first.y - static_cast<float>(i * row)};
    }
  }
  // Init runs at each entry, and clearBagMaterial leaves these untagged backgrounds alone; without
  // the flag each entry would stack 200 more.
  if (!mBuilt) {
    for (const auto& line : mSlotPositions) {
      for (const Point place : line) addSprite(*this, "BagGrid.png", place);
    }
    mBuilt = true;
  }
  // Clearing comes first because LoadBagMaterials skips a grid that already has a button and would
  // keep its old item.
  clearBagMaterial();
  LoadBagMaterials();
}

// One row of the table holds all ten pages side by side: grid 27 is page 1, row 1, column 2, hence
// mSlotPositions[1][7]. The grid must be from 0 to 199, and Init must have filled the table.
Point MaterialBagContainer::placeOf(int grid) const {
  const int page = pageOf(grid);
  const int row = grid % (kRows * kColumns) / kColumns;
  return mSlotPositions[row][page * kColumns + grid % kColumns];
}

void MaterialBagContainer::addItem(int grid, int itemId, int count) {
  CItemButton* button = CItemButton::create(itemId, count, kUiFont, 20, color::kWhite);
  button->addHandler(ControlEvent::TouchDown, {this, &MaterialBagContainer::onItemTouchDownClicked});
  button->addHandler(ControlEvent::DragInside, {this, &MaterialBagContainer::onItemDragInsideClicked});
  button->addHandler(ControlEvent::TouchUpInside, {this, &MaterialBagContainer::onItemTouchUpInsideClicked},
                     "onItemTouchUpInsideClicked");
  button->addHandler(ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                     {this, &MaterialBagContainer::onItemTouchUpOutsideClicked});
  button->setPosition(placeOf(grid));
  addChild(button, 1, kButtonBase + grid);
  Sprite& check = addSprite(*this, "PetEvolev_check.png", placeOf(grid) + kCheckOffset);
  check.setTag(kCheckBase + grid);
  check.setDepth(2);
  // The tick follows the chosen list, so a selection shows again when the buttons are rebuilt.
  check.setVisible(isShowFlagSpr(grid));
}

void MaterialBagContainer::LoadBagMaterials() {
  const MaterialBoxForFashion* materials = box();
  if (!materials) return;
  for (int i = 0; i < kRows; ++i) {
    for (int k = 0; k < kPlaces; ++k) {
      // The inverse of placeOf: row 1, place 7 gives 20 + 5 + 2 = 27.
      const int grid = (k / kColumns) * kRows * kColumns + i * kColumns + k % kColumns;
      // Skips rather than stops, since the next row starts with lower grids: at a capacity of 30,
      // row 0 passes over grid 40 but row 1 still has grid 5.
      if (grid >= materials->getCapacity()) continue;
      const ItemGroup& item = materials->getItem(grid);
      if (item.itemId != 0 && !getChildByTag(kButtonBase + grid)) addItem(grid, item.itemId, item.count);
    }
  }
}

void MaterialBagContainer::clearBagMaterial() {
  for (int grid = 0; grid < kGrids; ++grid) {
    for (const int tag : {kButtonBase + grid, kCheckBase + grid}) {
      if (Node* old = getChildByTag(tag)) old->removeFromParent();
    }
  }
}

// Only hides the ticks; the chosen list keeps its grids.
void MaterialBagContainer::resetFlagSpr() {
  for (int grid = 0; grid < kGrids; ++grid) {
    if (Node* check = getChildByTag(kCheckBase + grid)) check->setVisible(false);
  }
}

// Row by row across the pages, as the grids are loaded.
void MaterialBagContainer::selectAllMaterial() {
  FashionCollectUI* owner = screen();
  for (int i = 0; i < kRows; ++i) {
    for (int k = 0; k < kPlaces; ++k) {
      const int grid = (k / kColumns) * kRows * kColumns + i * kColumns + k % kColumns;
      Node* check = getChildByTag(kCheckBase + grid);
      // Only a filled grid has a tick sprite, so empty grids are never chosen.
      if (!check) continue;
      check->setVisible(true);
      if (owner) owner->pushBackAllMaterialId(grid);
    }
  }
}

// The list holds grid numbers, in spite of its name.
bool MaterialBagContainer::isShowFlagSpr(int grid) const {
  const std::vector<int>& chosen = FashionCollectUI::mRecycleMaterialIdVec;
  return std::find(chosen.begin(), chosen.end(), grid) != chosen.end();
}

void MaterialBagContainer::setSingleRecycleEnabled(bool on) {
  menuItem(kPopup, kSingleMenu, kSingleItem).setEnabled(on);
}

void MaterialBagContainer::recv(int event, void* data) {
  if (event == UiMessage::FashionMaterialsLoaded) {
    LoadBagMaterials();
  } else if (event == UiMessage::FashionMaterialsChanged && data) {
    // The cast is unchecked: whoever posts this event must pass a vector of exactly this type.
    for (const obj_addordelItem& change : *static_cast<const std::vector<obj_addordelItem>*>(data)) {
      const int grid = change.gridIndex;
      if (grid < 0 || grid >= kGrids) continue;  // the server names a grid that the bag lacks
      if (auto* button = dynamic_cast<CItemButton*>(getChildByTag(kButtonBase + grid))) {
        if (change.itemId > 0) {
          button->SetItemModAndNum(change.itemId, change.count);
        } else {
          // Both must go, as selectAllMaterial would take a tick left behind for an item.
          button->removeFromParent();
          if (Node* check = getChildByTag(kCheckBase + grid)) check->removeFromParent();
        }
      } else if (change.itemId > 0) {
        addItem(grid, change.itemId, change.count);
      }
    }
  } else {
    return;
  }
  if (FashionCollectUI* owner = screen()) owner->setAllSelectBtnEnable();
}

int MaterialBagContainer::snap() {
  int page = 0;
  FashionCollectUI* owner = screen();
  if (!owner) return page;
  PageSnap::adjustScrollView(owner->bagView(), kPages, &page);
  owner->setscrollSpritePosition(page);
  return page;
}

void MaterialBagContainer::onItemTouchDownClicked() {
  if (FashionCollectUI* owner = screen()) owner->setMatrialDescHide();
}

void MaterialBagContainer::onItemTouchUpOutsideClicked() {
  snap();
  // A flag left standing would make the next tap count as the end of a drag.
  mDragged = false;
}

void MaterialBagContainer::onItemTouchUpInsideClicked(Node* button) {
  const int page = snap();
  // Reads and clears the flag in one step, so a drag uses up just its own release.
  if (std::exchange(mDragged, false)) return;
  const int grid = button->getTag() - kButtonBase;
  // Ignores a button that is not on the page the view settled on.
  if (pageOf(grid) != page) return;
  node(kSelection).setPosition(placeOf(grid));
  const MaterialBoxForFashion* materials = box();
  const int itemId = materials && grid < materials->getCapacity() ? materials->getItem(grid).itemId : 0;
  const ItemCfgDef* row = ItemCfg::getCfg(itemId);
  if (!row) return failTip(kTextNoSuchItem);
  mSelectedItemId = itemId;
  mSelectedGridIndex = grid;
  FashionCollectUI* owner = screen();
  if (owner && owner->isSelectMode()) {
    // The tick is flipped from the list as it stands before the owner is given the grid; the OK
    // button is set from the list afterwards.
    if (Node* check = getChildByTag(kCheckBase + grid)) check->setVisible(!isShowFlagSpr(grid));
    owner->isHasPushBackMaterialId(grid);
    owner->setSelectOkEnable(!FashionCollectUI::mRecycleMaterialIdVec.empty());
    return;
  }
  showMaterialDesc(itemId);
  const int row4 = grid % (kRows * kColumns) / kColumns;
  Node& popup = node(kPopup);
  popup.setPosition(setPosition(placeOf(grid), row4, grid % kColumns, node(kPopup, kPopupBack).getContentSize()));
  popup.setDepth(kPopupDepth);
}

void MaterialBagContainer::showMaterialDesc(int itemId) {
  const ItemCfgDef* row = ItemCfg::getCfg(itemId);
  if (!row) return;
  const auto orSpace = [](const std::string& text) { return text.empty() ? std::string(" ") : text; };
  label(kPopup, kName).setString(orSpace(row->ReadStr("name")));
  label(kPopup, kAttribute).setString(orSpace(FashionCollectUI::materialPropDesc(itemId)));
  label(kPopup, kDesc).setString(orSpace(row->shownDesc()));
  label(kPopup, kDrop).setString(orSpace(row->ReadStr("drop_desc")));
}

// Shifts a centred pop-up away from the tapped grid: down for the upper two rows, up for the
// lower, right for the first three columns, left for the others. With a height of 200 in a content
// of 400, a grid of row 1 at y 180 gives 80, which the clamp lifts to 100. The pop-up must not be
// taller than the content, or the clamp's bounds cross.
Point MaterialBagContainer::setPosition(Point point, int row, int column, Size size) const {
  point.y += row < 2 ? -size.height / 2 : size.height / 2 - 20;
  point.x += column < 3 ? size.width / 2 : -size.width / 2;
  // The bag's view cuts off what passes its edges: the tips of the middle rows would lose their ends and Recycle.
  point.y = std::clamp(point.y, size.height / 2, getContentSize().height - size.height / 2);
  return point;
}
