// The mount bag of the crystal-soul page: its paged grid, the panel of a crystal soul, and breaking souls up.

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/ItemCfg.h"
#include "config/role/MountsCrySoulCfg.h"
#include "core/item/BackBag.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/GameManagers.h"
#include "features/UiMessage.h"
#include "features/mount/MountEquipContainer.h"
#include "features/mount/MountMgr.h"
#include "features/mount/MountUI.h"
#include "features/mount/MountUIParts.h"
#include "protocol/messages/Mount.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;
using namespace mountui;

namespace {

enum TextId {
  kTextNoItemRow = 11001,
  kTextNoQuality = 68475,
  kTextAttack = 11007,
  kTextDefence = 11008,
  kTextHp = 68482,
  kTextCritical = 68483,
  kTextBeatCri = 68484,
  kTextCriHurt = 68485,
  kTextTenacity = 68486,
  kTextHolyHurt = 68487,
  kTextHolyDef = 68488,
};
enum Tag {
  kSelection = 1600,
  kPageMarkers = 6100,
  kMarkerHolder = 6101,
  kSelectedMarker = 10000,
};

constexpr Size kBagSize{280, 490};
// Half extents of the item panel: showMountEquipInfo keeps the panel's middle at least this far
// from the window's edges. In a window 960 wide, x stays between 130 and 830.
constexpr Size kInfoHalf{130, 115};  // half the item panel of the layout
constexpr int kSelectionSize = 92;
constexpr int kGridsPerPage = MountEquipContainer::kGridsPerPage;
/// The bag's page dots stand under its grid and over Sort and Break up, which keep inside the bag's panel.
constexpr float kMarkerY = -432;

// Dereferences the manager without a null test, so initMountBagItemPointVec and loadBagItems,
// which run when the grid enters, test MountMgr::mCurrent themselves first.
MountMgr& mounts() { return *MountMgr::mCurrent; }

/// The mount bag's scroll view: it takes touches before the screen, and lets them on.
class MountEquipScrollView : public ScrollView {
 public:
  MountEquipScrollView(Size viewSize, Node* container) : ScrollView(viewSize, container) {
    setTouchPriority(-127);
    setSwallowsTouches(false);
  }
};

}  // namespace

// The container

Point MountEquipContainer::slotPosition(int index) {
  // Slots fill a page row by row, three to a row, from the top left, and pages run to the right. A
  // remainder of 7 is column 1, row 2: x is the page's left edge plus 3 half cells, y is kHeight
  // less 5 half cells, the middle of that cell.
  const int page = index / kGridsPerPage;
  const int r = index % kGridsPerPage;
  const int column = r % 3;
  const int row = r / 3;
  return {static_cast<float>(page) * kPageWidth + static_cast<float>(2 * column + 1) * kHalfCell,
          kHeight - static_cast<float>(2 * row + 1) * kHalfCell};
}

// The container sits in the scroll view and the scroll view in the screen, so the screen is two
// parents up. The result is null while the grid is detached or under another kind of node, and
// callers must test it.
MountUI* MountEquipContainer::screen() const {
  Node* view = getParent();
  return view ? dynamic_cast<MountUI*>(view->getParent()) : nullptr;
}

void MountEquipContainer::onEnter() {
  Layer::onEnter();
  // Setup waits for entry because it passes the container's size to the parent scroll view, which
  // a grid under construction does not have yet. It comes before the listener is added, so a bag
  // message finds the positions already laid out.
  Init();
  if (GameManagers::mUpdateUIPoster) GameManagers::mUpdateUIPoster->addListener(this);
  setTouchPriority(0);
  setSwallowsTouches(false);
  setTouchEnabled(true);
}

void MountEquipContainer::onExit() {
  setTouchEnabled(false);
  // Pairs with addListener in onEnter, so that the poster no longer calls a grid that has left the
  // screen.
  if (GameManagers::mUpdateUIPoster) GameManagers::mUpdateUIPoster->removeListener(this);
  Layer::onExit();
}

void MountEquipContainer::Init() {
  // The selection frame doubles as the sign that setup has run. A second entry stops here,
  // otherwise the grid pictures would be added twice.
  if (getChildByTag(kSelection)) return;
  auto* selection = make<NineSlice>("StarUp_Selected.png", Size(kSelectionSize, kSelectionSize));
  selection->setPosition(kParkingPlace);
  addChild(selection, 1, kSelection);
  initMountBagItemPointVec();
  // Must follow the laying out of positions, as placeButton ignores a slot that has no position.
  loadBagItems();
}

// Lays out one grid picture per slot and sizes the container to whole pages: a capacity of two
// full pages gives a width of 2 * kPageWidth. Without a manager the capacity is 0 and no grid is
// made.
void MountEquipContainer::initMountBagItemPointVec() {
  mCapacity = MountMgr::mCurrent ? mounts().bag().getCapacity() : 0;
  const Size size{static_cast<float>(mCapacity / kGridsPerPage) * kPageWidth, kHeight};
  setContentSize(size);
  // The view was created with a container of just one view's size; this gives it the full width,
  // without which the later pages could not be scrolled to.
  if (auto* view = dynamic_cast<ScrollView*>(getParent())) view->setContainerSize(size);
  mPositions.clear();
  auto* grids = make<Node>();
  // Depth -1 keeps the grid pictures under the item buttons at 0 and the selection frame at 1.
  addChild(grids, -1);
  for (int index = 0; index < mCapacity; ++index) {
    mPositions.push_back(slotPosition(index));
    addSprite(*grids, "BagGrid.png", mPositions.back());
  }
}

// The three handlers share mDragging: a drag sets it, and the release that ends the drag reads or
// clears it. Position and tag are left to placeButton.
Control* MountEquipContainer::CreateItemBtn(int itemId, int count) {
  CItemButton* button = CItemButton::create(itemId, count, kUiFont, 20, color::kWhite);
  button->addHandler(
      ControlEvent::DragInside, [this] { mDragging = true; }, "onItemDragInsideClicked");
  button->addHandler(
      ControlEvent::TouchUpInside, [this](Control* sender) { onItemTouchUpInsideClicked(sender); },
      "onItemTouchUpInsideClicked");
  button->addHandler(
      ControlEvent::TouchUpOutside | ControlEvent::TouchCancel, [this] { onItemTouchUpOutsideClicked(); },
      "onItemTouchUpOutsideClicked");
  return button;
}

// Serves to add, replace and clear. The old button goes first, so an item id of 0 or less leaves
// the slot empty, and a new count replaces the button instead of stacking a second one on it.
void MountEquipContainer::placeButton(int slot, int itemId, int count) {
  if (slot < 0 || slot >= std::ssize(mPositions)) return;
  removeChildByTag(kButtonTag + slot);
  if (itemId <= 0) return;
  Control* button = CreateItemBtn(itemId, count);
  button->setPosition(mPositions[slot]);
  // The tag carries the slot number: onItemTouchUpInsideClicked subtracts kButtonTag to learn
  // which slot was tapped.
  addChild(button, 0, kButtonTag + slot);
}

void MountEquipContainer::loadBagItems() {
  if (mCapacity < 1 || !MountMgr::mCurrent) return;
  // Every slot is cleared first, because the loop below skips empty ones and an item that has gone
  // would otherwise keep its button.
  for (int index = 0; index < mCapacity; ++index) removeChildByTag(kButtonTag + index);
  const BackBag& bag = mounts().bag();
  // The smaller capacity is the bound: the grid was laid out earlier and the bag may have changed
  // size since, so neither a missing grid nor a slot past the bag's end is used.
  for (int index = 0; index < std::min(mCapacity, bag.getCapacity()); ++index) {
    const ItemGroup& item = bag.getItem(index);
    if (item.itemId != 0) placeButton(index, item.itemId, item.count);
  }
}

// A full load rebuilds every button and needs no data. A change message must carry a
// notify_mountsBag, since the pointer is cast unchecked; its entries touch only the slots they
// name.
void MountEquipContainer::recv(int code, void* data) {
  if (code == UiMessage::MountBagLoaded) return loadBagItems();
  if (code != UiMessage::MountBagChanged || !data) return;
  for (const obj_addordelItem& change : static_cast<const notify_mountsBag*>(data)->changes) {
    placeButton(change.gridIndex, change.itemId, change.count);
  }
}

// The frame is moved away and not removed, as Init takes its presence to mean that the grid is set
// up.
void MountEquipContainer::hideMountBagItemSigna() {
  if (Node* selection = getChildByTag(kSelection)) selection->setPosition(kParkingPlace);
}

// Brings the view to rest on a page and tells the screen which; the page's index, from 0.
int MountEquipContainer::settle() {
  int page = 0;
  PageSnap::adjustScrollView(dynamic_cast<ScrollView*>(getParent()), mCapacity / kGridsPerPage, &page);
  if (MountUI* owner = screen()) {
    // Pages count from 0 here, but the page dots are tagged from 1.
    owner->setscrollSpritePostion(page + 1);
    // This also parks the selection frame, so a tap has to place the frame after settle, never
    // before it.
    owner->hideMountEquipInfor();
  }
  return page;
}

void MountEquipContainer::onItemTouchUpInsideClicked(Control* sender) {
  mLastTouched = sender;
  // Settling comes before the drag test, because a swipe that ends on a button must still bring
  // the view to rest on a page.
  const int page = settle();
  if (mDragging) {
    mDragging = false;
    return;
  }
  const int slot = sender->getTag() - kButtonTag;
  // A slot counts only if it lies on the page the view settled on. With page 1 at rest, slots from
  // kGridsPerPage up to 2 * kGridsPerPage - 1 pass.
  if (slot < 0 || slot >= std::ssize(mPositions) || slot / kGridsPerPage != page) return;
  if (Node* selection = getChildByTag(kSelection)) selection->setPosition(mPositions[slot]);
  // The panel belongs to the screen and not to the scrolled container, so the slot's position is
  // converted to world coordinates.
  const Point world = convertToWorld(mPositions[slot]);
  const ItemGroup& item = mounts().bag().getItem(slot);
  if (!ItemCfg::getCfg(item.itemId)) return failTip(kTextNoItemRow);
  if (MountUI* owner = screen()) owner->showMountEquipInfo(item, slot, world);
  mDragging = false;
}

void MountEquipContainer::onItemTouchUpOutsideClicked() {
  settle();
  // Left set, the flag would make the next real tap pass for the end of a drag.
  mDragging = false;
}

// The screen's side

MountEquipContainer* MountUI::bagGrid() const {
  // Null while no bag view exists, which lets hideMountEquipInfor run without a bag.
  return mBagView ? dynamic_cast<MountEquipContainer*>(mBagView->getContainer()) : nullptr;
}

// Adds one dot per page, tagged 1 to count, plus the highlighted dot. Existing tags are skipped,
// so opening the page again adds no duplicates. The row centres on x = 290: three pages give 262,
// 290, 318 and four give 248, 276, 304, 332.
void MountUI::createScrollSprite() {
  const int count = mounts().bag().getCapacity() / kGridsPerPage;
  mPageCount = count;
  Node& holder = node(kCrySoulPage, kPageMarkers, kMarkerHolder);
  for (int page = 1; page <= count; ++page) {
    if (holder.getChildByTag(page)) continue;
    Sprite& marker = addSprite(holder, "Page-Unselected.png",
                               {static_cast<float>(262 + (page - count / 2) * 28 + ((count + 1) % 2) * 14), kMarkerY});
    marker.setTag(page);
  }
  if (!holder.getChildByTag(kSelectedMarker)) {
    Sprite& selected = addSprite(holder, "Page-Selected.png", {3000, kMarkerY});
    selected.setTag(kSelectedMarker);
    selected.setDepth(10);
  }
}

void MountUI::createMountEquipBagScrollView() {
  // A bag view left from an earlier opening is removed first, so that only one is ever held in
  // mBagView.
  deleteMountEquipBagScrollView();
  auto* grid = make<MountEquipContainer>();
  mBagView = make<MountEquipScrollView>(kBagSize, grid);
  mBagView->setDirection(ScrollDirection::Horizontal);
  mBagView->setContainerSize(kBagSize);
  // Needs the dots of createScrollSprite; without them the call returns early and the highlighted
  // dot stays out of sight.
  setscrollSpritePostion(1);
  mBagView->setContentOffset({0, 0}, false);
  // Below the tab buttons, as the mount list is.
  mBagView->setPosition({World::getWidth() * 0.5f + 155, World::getHeight() * 0.883f - 525 - 50});
  addChild(mBagView, 1);
}

void MountUI::deleteMountEquipBagScrollView() {
  if (!mBagView) return;
  mBagView->removeFromParent();
  mBagView = nullptr;
}

// Takes a page counted from 1. If that page has no dot, neither the highlight nor mCurPage
// changes.
void MountUI::setscrollSpritePostion(int page) {
  Node& holder = node(kCrySoulPage, kPageMarkers, kMarkerHolder);
  Node* marker = holder.getChildByTag(page);
  Node* selected = holder.getChildByTag(kSelectedMarker);
  if (!marker || !selected) return;
  selected->setPosition(marker->getPosition());
  mCurPage = page;
}

// Brings the bag to rest as settle does, but leaves the item panel and selection frame alone. An
// absent or parked bag is skipped.
void MountUI::snapBag() {
  if (!mBagView || isParked(*mBagView)) return;
  int page = 0;
  PageSnap::adjustScrollView(mBagView, mPageCount, &page);
  setscrollSpritePostion(page + 1);
}

// The panel of a crystal soul in the bag

std::vector<std::string> MountUI::showMountHoleAddProInfo1(int itemId) {
  std::vector<std::string> lines;
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  if (!item) return lines;
  static constexpr std::pair<const char*, int> kKeys[] = {
      {"atk", kTextAttack},        {"def", kTextDefence},       {"hp", kTextHp},
      {"cri", kTextCritical},      {"beatCri", kTextBeatCri},   {"criHurt", kTextCriHurt},
      {"tenacity", kTextTenacity}, {"holyHurt", kTextHolyHurt}, {"holyDef", kTextHolyDef}};
  for (const auto& [key, text] : kKeys) {
    // An attribute that is 0 or negative gives no line. A row with atk 120 and hp 300 yields two
    // lines, attack before hp, as the table's order decides.
    const int value = item->ReadInt(key);
    if (value > 0) lines.push_back(Utils::makeStr("%d", value) + "+" + localText(text));
  }
  return lines;
}

// Nothing is put between the lines, so any separation has to come from the localized texts
// themselves.
std::string MountUI::showMountHoleAddProInfo(int itemId) { return join(showMountHoleAddProInfo1(itemId), ""); }

void MountUI::showMountEquipInfo(const ItemGroup& item, int slot, Point point) {
  mSelectedItemId = item.itemId;
  // The put-on and break-up requests send this slot, while the break-up pop-up reads the item id
  // stored above.
  mSelectedSlot = slot;
  Node& panel = node(kEquipInfo);
  panel.setDepth(100);
  // At the grid, but never past the window's edges: the right-hand column lies near them in a narrow window.
  panel.setPosition({std::clamp(point.x, kInfoHalf.width, World::getWidth() - kInfoHalf.width),
                     std::clamp(point.y, kInfoHalf.height, World::getHeight() - kInfoHalf.height)});
  const ItemCfgDef* row = ItemCfg::getCfg(item.itemId);
  Label& name = label(kEquipInfo, 1100);
  name.setString(row ? row->ReadStr("name") : " ");
  if (row) name.setColor(UIMgr::getColorfromInI(row->ReadInt("qua")));
  const MountsHoleCfgDef* hole =
      row ? MountsHoleCfg::getMountsHoleCfgDefByType(row->ReadInt("mountsCrystalSoulType")) : nullptr;
  label(kEquipInfo, 1200).setString(hole ? hole->name : " ");
  const std::vector<std::string> lines = showMountHoleAddProInfo1(item.itemId);
  // The panel has three attribute labels, 1301 to 1303. A fourth line and beyond are not shown,
  // and a label with no line is blanked so that the previous item's text does not remain.
  for (int k = 0; k < 3; ++k) label(kEquipInfo, 1301 + k).setString(k < std::ssize(lines) ? lines[k] : " ");
}

void MountUI::hideMountEquipInfor() {
  node(kEquipInfo).setPosition({5000, 5000});
  if (MountEquipContainer* grid = bagGrid()) grid->hideMountBagItemSigna();
}

// Sends the mount, the field and the bag slot, but no hole. Nothing is changed locally here.
void MountUI::onMenuItemPutOnClicked() {
  req_mountsCrystalSoul_load request;
  request.systemId = mSelectedSystem;
  request.fieldId = mSelectedField;
  request.bagIndex = mSelectedSlot;
  Tcp::send(request);
}

void MountUI::onMenuItemDecomposeClicked() { showSingleDecomposeAllMaterialTips(mSelectedItemId); }

void MountUI::showSingleDecomposeAllMaterialTips(int itemId) {
  // Depth 110 puts the pop-up over the item panel at 100. The outer node only carries the depth;
  // the inner node with the same tag is what moves in and out of view.
  node(kSingleDecompose).setDepth(110);
  node(kSingleDecompose, kSingleDecompose).setPosition({20, -280});
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  Label& name = label(kSingleDecompose, kSingleDecompose, 8001);
  name.setString(item ? item->ReadStr("name") : " ");
  if (item) name.setColor(UIMgr::getColorfromInI(item->ReadInt("qua")));
  label(kSingleDecompose, kSingleDecompose, 8002)
      .setString(Utils::makeStr("%d", item ? item->ReadInt("decomposeDeficientCrystalNum") : 0));
}

void MountUI::closeSingleDecomposeAllMaterialTips() {
  node(kSingleDecompose, kSingleDecompose).setPosition({5000, 5000});
}

void MountUI::onMenuItemMountEquipDecomposeConfirmClicked() {
  // The request goes by bag slot, which tells two souls with the same item id apart.
  mounts().reqMountsCrystalSoulDecompose(mSelectedSlot);
  closeSingleDecomposeAllMaterialTips();
  hideMountEquipInfor();
}

// Breaking up by quality

void MountUI::showDecomposeAllMaterialTips() {
  node(kByQuality).setDepth(120);
  node(kByQuality, kByQuality).setPosition({-20, -280});
  // The marks are read from the manager at each opening, so the pop-up shows the choices stored
  // there.
  for (int quality = 1; quality <= MountMgr::sMaterialStateCount; ++quality) {
    showDecomposeMaterialState(mounts().getMountMaterialStateByIndex(quality), quality);
  }
}

void MountUI::showDecomposeMaterialState(bool shown, int quality) {
  // Tags step by 10 per quality: quality 3 is node 1230, and its child 1 is the mark that is shown
  // or hidden.
  node(kByQuality, kByQuality, 1200, 1200 + 10 * quality, 1).setVisible(shown);
}

void MountUI::onMenuItemCheckQuaClicked(Node* sender) {
  // The last digit of the tag is the quality, so a tag ending in 3 means quality 3, and the scheme
  // holds for qualities up to 9.
  const int quality = sender->getTag() % 10;
  const bool on = !mounts().getMountMaterialStateByIndex(quality);
  mounts().saveMountMaterialStateByIndex(quality, on);
  if (quality >= 1 && quality <= MountMgr::sMaterialStateCount) showDecomposeMaterialState(on, quality);
}

void MountUI::onMenuItemOneKeyComposeClicked() {
  if (!mounts().hasCheckedQua()) return failTip(kTextNoQuality);
  // No quality is passed, as onMenuItemCheckQuaClicked has already stored the choices in the
  // manager.
  mounts().reqMountsCrystalSoulDecomposeByQuas();
  closeDecomposeAllMaterialTips();
}

void MountUI::closeDecomposeAllMaterialTips() { node(kByQuality, kByQuality).setPosition({500000, 500000}); }

void MountUI::onMenuItemMountBagUpdateClicked() {
  mounts().reqMountsBagSort();
  // Sorting may move items to other slots, so the open panel and its stored slot could stand for a
  // different item afterwards.
  hideMountEquipInfor();
}
