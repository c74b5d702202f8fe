// The pet equipment bag of the pet screen's equipment page.

#include "features/pet/PetBagItemsContainer.h"

#include "common/Format.h"
#include "config/role/ItemCfg.h"
#include "core/item/BackBag.h"
#include "core/item/EquipInfo.h"
#include "core/item/Equipment.h"
#include "core/object/PetMonster.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "features/GameManagers.h"
#include "features/UiMessage.h"
#include "features/pet/PetMonsterUI.h"
#include "features/petgear/PetGear.h"
#include "protocol/messages/Pet.h"
#include "uilogic/Kit.h"
#include "uilogic/TagAccess.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;

namespace {

using namespace petequiptip;

// A piece's button carries `kFirstButton` plus its slot, so slot 5 has tag 30005. The touch
// handler subtracts the base again to learn which slot was pressed, and `recv` finds the button of
// a changed grid the same way.
enum Tag {
  kGridLayer = 100001,
  kFirstButton = 30000,
  kSelection = 1600,
  kStrengthPanel = 3000,
  kWindow = 1010,  ///< the screen's window, whose gilt the tip keeps inside
};
enum TextId { kTextUnknownItem = 11001 };

constexpr int kColumns = 4;
// Half the pitch of the grid: four columns of 2 * 46.25 fill the page width of 370 exactly, so the
// column count, this value and `kPageWidth` have to change together.
constexpr float kCellHalf = 46.25f;
constexpr float kPageHeight = 485;
constexpr int kPetEquipType = 30;
constexpr int kAttributeRows = 3;
/// How deep the gilt of the window's sides reaches in.
constexpr float kWindowGilt = 12;

// Dereferenced without a check, so `mCurrent` must be set before anything here reaches the bag or
// the selection.
PetSystemMgr& gear() { return *PetSystemMgr::mCurrent; }
BackBag& bag() { return gear().bag(); }

}  // namespace

PetSystemScrollView::PetSystemScrollView(Size viewSize, Node* container) : ScrollView(viewSize, container) {
  setTouchPriority(kTouchPriority);
  setSwallowsTouches(false);
}

// Slots run left to right, then down from the top, then on to the next page. Slot 21 is page 1,
// row 1, column 1: x = 370 + 46.25 * 3 = 508.75 and y = 485 - 46.25 * 3 = 346.25.
Point PetBagItemsContainer::cellCentre(int slot) {
  const int page = slot / kGridsPerPage;
  const int row = slot % kGridsPerPage / kColumns;
  const int column = slot % kColumns;
  return {kPageWidth * static_cast<float>(page) + kCellHalf * static_cast<float>(2 * column + 1),
          kPageHeight - kCellHalf * static_cast<float>(2 * row + 1)};
}

void PetBagItemsContainer::onEnter() {
  Layer::onEnter();
  auto* selection = make<NineSlice>("StarUp_Selected.png", Size{92, 92});
  selection->setTag(kSelection);
  park(*selection);
  // Order 1 keeps the frame above the grid and the buttons, which are added later without an order
  // of their own.
  addChild(selection, 1);
  // The positions come first, because `loadBagItems` adds nothing until their number matches the
  // bag's capacity.
  initPetBagItemPointVec();
  loadBagItems();
  if (GameManagers::mUpdateUIPoster) GameManagers::mUpdateUIPoster->addListener(this);
}

void PetBagItemsContainer::onExit() {
  if (GameManagers::mUpdateUIPoster) GameManagers::mUpdateUIPoster->removeListener(this);
  Layer::onExit();
}

void PetBagItemsContainer::initPetBagItemPointVec() {
  mSlotCount = bag().getCapacity();
  mCellPositions.clear();
  // Only whole pages count towards the width: a capacity of 48 gives 3 pages and 1110 points. The
  // capacity is therefore expected to be a multiple of 16.
  const Size size{kPageWidth * static_cast<float>(mSlotCount / kGridsPerPage), kPageHeight};
  setContentSize(size);
  if (mScrollView) mScrollView->setContainerSize(size);
  for (int slot = 0; slot < mSlotCount; ++slot) mCellPositions.push_back(cellCentre(slot));
  // This method runs again whenever the bag is loaded, so the former grid layer goes before a new
  // one is added.
  if (Node* old = getChildByTag(kGridLayer)) old->removeFromParent();
  Node& grid = addNode(*this, {}, kGridLayer);
  for (const Point& centre : mCellPositions) addSprite(grid, "BagGrid.png", centre);
}

void PetBagItemsContainer::loadBagItems() {
  // A capacity that has changed since the positions were worked out loads nothing;
  // `initPetBagItemPointVec` has to run first.
  if (std::ssize(mCellPositions) != bag().getCapacity()) return;
  for (int slot = 0; slot < mSlotCount; ++slot) {
    const ItemGroup& item = bag().getItem(slot);
    if (item.itemId != 0) addButton(slot, item.itemId, item.count);
  }
}

void PetBagItemsContainer::addButton(int slot, int itemId, int count) {
  CItemButton* button = CItemButton::create(itemId, count, kUiFont, 20, color::kWhite);
  button->setTag(kFirstButton + slot);
  button->addHandler(ControlEvent::TouchDown, [] {});
  // Remembered until the finger lifts, when the touch-up handlers read or clear it.
  button->addHandler(ControlEvent::DragInside, [this] { mDragged = true; });
  button->addHandler(ControlEvent::TouchUpInside, {this, &PetBagItemsContainer::onItemTouchUpInsideClicked});
  button->addHandler(ControlEvent::TouchUpOutside, {this, &PetBagItemsContainer::onItemTouchUpOutsideClicked});
  button->setPosition(cellCentre(slot));
  addChild(button);
}

// Goes by what the bag holds now, so call it while the bag still has the pieces that the buttons
// show: a grid already emptied is passed over.
void PetBagItemsContainer::clearBagItems() {
  for (int slot = 0; slot < bag().getCapacity(); ++slot) {
    if (bag().getItem(slot).itemId == 0) continue;
    if (Node* button = getChildByTag(kFirstButton + slot)) button->removeFromParent();
  }
}

void PetBagItemsContainer::hidePetBagItemSigna() {
  if (Node* selection = getChildByTag(kSelection)) park(*selection);
}

/// Brings the bag to rest on a page, and gives its index from 0.
int PetBagItemsContainer::snapToPage() {
  int page = 0;
  PageSnap::adjustScrollView(mScrollView, mSlotCount / kGridsPerPage, &page);
  // The screen counts pages from 1, the bag from 0.
  if (mScreen) mScreen->setscrollSpritePostion(page + 1);
  return page;
}

void PetBagItemsContainer::onItemTouchUpInsideClicked(Node* sender) {
  mLastPressed = dynamic_cast<CItemButton*>(sender);
  // Comes before the drag check, so that a drag also ends with the bag resting on a page.
  const int page = snapToPage();
  if (mDragged) {
    mDragged = false;
    return;  // a drag is not a tap
  }
  if (!sender) return;
  const int slot = sender->getTag() - kFirstButton;
  // A piece of a neighbouring page may be pressed while the view is between pages. If the bag
  // comes to rest on page 0, a press on slot 21, which is on page 1, selects nothing.
  if (slot < 0 || slot >= std::ssize(mCellPositions) || slot / kGridsPerPage != page) return;
  if (Node* selection = getChildByTag(kSelection)) selection->setPosition(mCellPositions[slot]);
  const int itemId = bag().getItem(slot).itemId;
  if (!ItemCfg::getCfg(itemId)) return failTip(kTextUnknownItem);
  // The flags say whether the selection is a worn piece or one in the bag, so they are set as a
  // pair. The index must be stored before `showPetEquipInfo`, which reads the piece through it.
  gear().mEquipItemSelected = false;
  gear().mBagItemSelected = true;
  gear().mSelectedBagIndex = slot;
  gear().mSelectedItemId = itemId;
  showPetEquipInfo(itemId, slot % kGridsPerPage / kColumns, slot % kColumns, convertToWorld(mCellPositions[slot]));
  mDragged = false;
}

void PetBagItemsContainer::onItemTouchUpOutsideClicked() {
  snapToPage();
  if (mScreen) mScreen->hideAllTips();
  mDragged = false;
}

void fillPetEquipPanel(Node& panel, int nameTag, int partTag, int firstAttributeTag, const EquipInfo& piece) {
  const TagAccess parts = under(panel);
  const ItemCfgDef* row = ItemCfg::getCfg(piece.itemId);
  Label& name = parts.label(nameTag);
  name.setString(piece.intensifyLvl > 0 ? Utils::makeStr("%s + %d", piece.name, piece.intensifyLvl)
                                        : Utils::makeStr("%s", piece.name));
  name.setColor(UIMgr::getColorfromInI(piece.qua));
  parts.label(partTag).setString(gear().getPartName(piece.part - 1));
  // The panel is reused from piece to piece, so all rows are hidden first; a piece with two
  // attributes then leaves the third row hidden, and one with five shows its first three.
  for (int index = 0; index < kAttributeRows; ++index) parts.label(firstAttributeTag + index).setVisible(false);
  if (!row) return;
  const std::vector<std::string> rows = petequip::attributeRows(*row, petequip::effPercentAt(piece.intensifyLvl));
  for (int index = 0; index < std::min<int>(kAttributeRows, std::ssize(rows)); ++index) {
    Label& label = parts.label(firstAttributeTag + index);
    label.setString(rows[index]);
    label.setVisible(true);
  }
}

void PetBagItemsContainer::showPetEquipInfo(int itemId, int row, int column, Point point) {
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  PetMonster* pet = mScreen ? mScreen->selectedPet() : nullptr;
  if (!mScreen || !pet || !item) return;
  const int part = item->ReadInt("part");
  const int type = item->ReadInt("type");
  const TagAccess tip = under(mScreen->node(kTip));
  // The equipment page shares this tip for worn pieces, so the menus are set on each showing: a
  // piece in the bag can be put on or decomposed, but not taken off.
  for (const int menuTag : {kPutOnMenu, kDecomposeMenu}) {
    Node& menu = tip.node(kItemPanel, menuTag);
    menu.setVisible(true);
    if (auto* items = dynamic_cast<Menu*>(&menu)) items->setEnabled(true);
  }
  Node& takeOff = tip.node(kItemPanel, kTakeOffMenu);
  takeOff.setVisible(false);
  if (auto* items = dynamic_cast<Menu*>(&takeOff)) items->setEnabled(false);

  bool twoPanels = false;
  if (type == kPetEquipType) {
    EquipInfo piece;
    GetPetEquipInfo(bag().getItem(gear().mSelectedBagIndex), piece);
    fillPetEquipPanel(tip.node(kItemPanel), 1100, 1200, 1301, piece);
    // A row's part 0, which the table may leave out, names no worn piece.
    const EquipInfo worn =
        part >= 1 && part <= PetEquip::kSlotCount ? pet->mPetEquip->GetEquipInfo(part - 1) : EquipInfo();
    Node& wornPanel = tip.node(kWornPanel);
    if (worn.itemId != 0) {
      wornPanel.setVisible(true);
      fillPetEquipPanel(wornPanel, 2100, 2200, 2301, worn);
      twoPanels = true;
    } else {
      wornPanel.setVisible(false);
    }
  }
  mScreen->node(kTip).setPosition(getItemPostion(point, row, column, twoPanels));
}

// Rows 0 and 1 put the tip below the piece, rows 2 and 3 above it; columns 0 and 1 put it to the
// right, the others to the left. With a backing 300 high and one panel, row 0 moves the tip down
// by 190 and row 2 up by 110.
Point PetBagItemsContainer::getItemPostion(Point point, int row, int column, bool twoPanels) const {
  const Size backing = mScreen->node(kTip, kItemPanel, kBacking).getContentSize();
  const float w = backing.width;
  const float h = backing.height;
  if (twoPanels) {
    point.y += row <= 1 ? -(h / 2 + 78) : h / 2;
  } else {
    point.y += row <= 1 ? -(h / 2 + 40) : h / 2 - 40;
  }
  point.x += column <= 1 ? w / 2 : -w / 2;
  // Beside the piece, on the side that the rule names; in a narrow window, where that side would take the tip across
  // the window's gilt, on the other side, which keeps the piece in sight.
  const Node* window = mScreen->find(kWindow);
  if (window && !window->getChildren().empty()) {
    const Rect frame = window->getChildren().front()->getWorldBoundingBox();  // the window's picture
    // The tip stands half its width from the piece, so a shift by the full width mirrors it to the
    // other side. With a width of 200 and a frame from 0 to 800, x = 720 would reach 820, past
    // 788, and becomes 520. The left edge is tested last and so has the final say.
    if (point.x + w / 2 > frame.maxX() - kWindowGilt) point.x -= w;
    if (point.x - w / 2 < frame.minX() + kWindowGilt) point.x += w;
  }
  return point;
}

void PetBagItemsContainer::refreshStrengthPanel() {
  if (!mScreen || !gear().mBagItemSelected || gear().mEquipItemSelected) return;
  // The panel counts as open only when its x is exactly half the window's width, so whatever opens
  // it has to place it at that very value.
  if (mScreen->node(kStrengthPanel).getPositionX() == winSize().width / 2) mScreen->showPetEquipStrengthInfo();
}

void PetBagItemsContainer::recv(int message, void* data) {
  if (message == UiMessage::PetEquipBagLoaded) {
    initPetBagItemPointVec();
    loadBagItems();
    if (mScreen) {
      mScreen->createScrollSprite();
      mScreen->setscrollSpritePostion(mScreen->currentBagPage());
    }
    refreshStrengthPanel();
  } else if (message == UiMessage::PetEquipBagChanged && data) {
    for (const obj_addordelItem& change : static_cast<notify_petBag*>(data)->changes) {
      if (change.gridIndex < 0 || change.gridIndex >= std::ssize(mCellPositions)) continue;  // no grid of the bag
      // The change carries the grid's new content: a button with an item is updated in place, a
      // button without one is removed, and an item without a button gets a new one.
      auto* button = dynamic_cast<CItemButton*>(getChildByTag(kFirstButton + change.gridIndex));
      if (button) {
        if (change.itemId > 0) {
          button->SetItemModAndNum(change.itemId, change.count);
        } else {
          button->removeFromParent();
        }
      } else if (change.itemId > 0) {
        addButton(change.gridIndex, change.itemId, change.count);
      }
      if (change.gridIndex == gear().mSelectedBagIndex && change.itemId > 0) refreshStrengthPanel();
    }
  }
}
