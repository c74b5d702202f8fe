/*
 * Fills the bag's scrolling grid, keeps its item buttons in step with the bag and turns a tap on a
 * button into a selection. onEnter computes the grid positions, then adds the pictures, lock masks
 * and buttons, and only after that listens for bag events. Buttons and masks are found again
 * through their tags, a base plus the grid index or the page number. A release first snaps the
 * view to a page, and it selects an item only when no drag came before it.
 */
#include "features/bag/BagItemsUI.h"

#include <algorithm>

#include "common/MultiLanguageAdapter.h"
#include "config/role/ActivateBagGridsCfg.h"
#include "config/role/ItemCfg.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "features/bag/BagUI.h"
#include "features/guide/Guide.h"
#include "hooks/RoleEvents.h"
#include "protocol/messages/Bag.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"

using namespace engine;

namespace {

enum Tag { kMaterialPanel = 1500, kSelectionFrame = 1600, kGiftPanel = 1800, kGiftBackground = 1810 };
enum Gift { kGiftMenu = 1804, kGiftOpen = 1805 };
constexpr int kTextNoSuchItem = 11001;
constexpr int kTextPageCost = 66928;
constexpr float kButtonFontSize = 20;
constexpr Size kMaskSize{440, 370};
constexpr int kMaskOpacity = 150;

BackBag& theBag() { return *World::mMainRole->mBackBag; }

}  // namespace

ZORQ_LAYOUT_CLASS(BagItemsUI);

void BagItemsUI::setPostion(Point& point, int row, int column, Size size) {
  static constexpr PanelLimits kLimits{{{434, 70}, {345, 159}, {248, 256}, {337, 167}}};
  BagTools::hangPanel(point, row, BagTools::panelSideOf(column), size, kLimits);
}

BagItemsUI::BagItemsUI() = default;

// Gives null while this layer is detached or hangs under something other than a bag screen, so
// callers test the result.
BagUI* BagItemsUI::bag() const {
  Node* view = getParent();
  return view ? dynamic_cast<BagUI*>(view->getParent()) : nullptr;
}

void BagItemsUI::onEnter() {
  const BackBag& bag = theBag();
  mGridCount = bag.getTotalGrids();
  const Size size{static_cast<float>(mGridCount / kGridsPerPage) * kPageWidth, kHeight};
  setContentSize(size);
  if (auto* view = dynamic_cast<ScrollView*>(getParent())) view->setContainerSize(size);

  // A negative count would turn into a huge unsigned size, hence the clamp. The positions must be
  // in place before loadBagItems, because addButton reads them by index.
  mGridPositions.resize(std::max(mGridCount, 0));
  node(kMaterialPanel, 1510).setAnchorPoint(anchor::kTop);
  node(kGiftPanel, kGiftBackground).setAnchorPoint(anchor::kTop);
  node(kGiftPanel).setDepth(1);
  for (int index = 0; index < mGridCount; ++index) {
    mGridPositions[index] = BagTools::gridCentre(index);
    addSprite(*this, kGridImage, mGridPositions[index]).setDepth(-1);
  }
  addLockMasks(bag.getCapacity() / kGridsPerPage);
  loadBagItems();

  UILayer::onEnter();
  mHeard.on<BagLoaded>([this](const BagLoaded&) { loadBagItems(); });
  mHeard.on<BagChanged>([this](const BagChanged& changed) { showChanges(changed); });
  setTouchPriority(0);
  setSwallowsTouches(false);
  setTouchEnabled(true);
}

void BagItemsUI::onExit() {
  setTouchEnabled(false);
  mHeard.clear();
  UILayer::onExit();
}

// Masks the pages from openedPages to the last one. The cost row counts on from the pages already
// activated: with 40 activated grids at 20 per page, firstBought is 2, so the first mask reads row
// 3 and the next one row 4.
void BagItemsUI::addLockMasks(int openedPages) {
  const int firstBought = theBag().getActivatedGrids() / kGridsPerPage;
  for (int page = openedPages, number = 1; page < mGridCount / kGridsPerPage; ++page, ++number) {
    Node& mask = addNode(*this, {(2 * page + 1) * kPageWidth / 2, 300}, kMaskTag + page);
    mask.setDepth(1);
    auto* shade = make<NineSlice>("gray_for_dieing.png", kMaskSize);
    shade->setAnchorPoint(anchor::kCenter);
    shade->setColor(color::kBlack);
    shade->setOpacity(kMaskOpacity);
    mask.addChild(shade);
    addSprite(mask, "bag_lock.png", {0, 50});
    addLabel(mask, localText(kTextPageCost, ActivateBagGridsCfg::getCfg(firstBought + number)), 22, {0, -50});
  }
}

CItemButton* BagItemsUI::CreateItemBtn(int itemId, int count) {
  CItemButton* button = CItemButton::create(itemId, count, kUiFont, kButtonFontSize, color::kWhite);
  button->addHandler(ControlEvent::TouchDown, [this] { onItemTochDownClicked(); });
  button->addHandler(ControlEvent::DragInside, [this] { onItemDragInsideClicked(); });
  button->addHandler(ControlEvent::TouchUpInside, [this](Control* sender) { onItemTouchUpInsideClicked(sender); });
  button->addHandler(ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                     [this] { onItemTouchUpOutsideClicked(); });
  return button;
}

void BagItemsUI::addButton(int index, int itemId, int count) {
  CItemButton* button = CreateItemBtn(itemId, count);
  button->setPosition(mGridPositions[index]);
  // Other methods depend on this tag: showChanges finds a button by its grid index, and the tap
  // handler subtracts kButtonTag to get the index back.
  addChild(button, 0, kButtonTag + index);
}

// Can be repeated, as on BagLoaded, because a grid that already has a button is skipped; a changed
// item or count reaches such a button through showChanges. Grids past the capacity get no button.
void BagItemsUI::loadBagItems() {
  const BackBag& bag = theBag();
  for (int index = 0; index < std::min(bag.getCapacity(), mGridCount); ++index) {
    const ItemGroup& grid = bag.getItem(index);
    if (grid.itemId != 0 && !getChildByTag(kButtonTag + index)) addButton(index, grid.itemId, grid.count);
  }
}

// Walks one row across the pages before going down to the next. With four rows to a page, a
// quarter of the grids is what one row holds over all pages, and after kColumns steps the index
// jumps to the next page: step kColumns at offset 0 gives kGridsPerPage. The bag decides which
// buttons go, so it must still hold the items shown.
void BagItemsUI::clearBagItems() {
  const BackBag& bag = theBag();
  for (int offset = 0; offset < kGridsPerPage; offset += kColumns) {
    for (int step = 0; step < mGridCount / 4; ++step) {
      const int index = step / kColumns * kGridsPerPage + offset + step % kColumns;
      if (index < bag.getCapacity() && bag.getItem(index).itemId != 0) removeChildByTag(kButtonTag + index);
    }
  }
}

void BagItemsUI::deleteBagGridMasking() {
  const int opened = theBag().getCapacity();
  if (opened < kGridsPerPage) return;
  for (int page = 0; page < opened / kGridsPerPage; ++page) removeChildByTag(kMaskTag + page);
}

void BagItemsUI::showChanges(const BagChanged& changed) {
  for (const BagChanged::Grid& change : changed.grids) {
    const int index = change.index;
    // A grid of a locked page is not in the bag, which ignored it: no button may show an item there.
    if (index < 0 || index >= std::min(mGridCount, theBag().getCapacity())) continue;
    auto* button = getChildByTag<CItemButton>(kButtonTag + index);
    if (button && change.itemId > 0) {
      button->SetItemModAndNum(change.itemId, change.count);
    } else if (button) {
      button->removeFromParent();
    } else if (change.itemId > 0) {
      addButton(index, change.itemId, change.count);
    }
  }
}

bool BagItemsUI::onTouchBegan(const Touch&) {
  if (BagUI* screen = bag()) {
    screen->setEquipDescTipsHide();
    onTipsHide();
    screen->hideDesc();
  }
  return true;
}

bool BagItemsUI::isShowingTip() const {
  return !isParked(*getChildByTag(kMaterialPanel)) || !isParked(*getChildByTag(kGiftPanel));
}

void BagItemsUI::onTipsHide() {
  park(node(kMaterialPanel));
  park(node(kSelectionFrame));
  park(node(kGiftPanel));
  mSelectedIndex = kNoGrid;
}

// setscrollSpritePostion gets the page as adjustScrollView leaves it, so the two calls must keep
// this order.
void BagItemsUI::snapToPage(int* page) {
  BagUI::adjustScrollView(dynamic_cast<ScrollView*>(getParent()), mGridCount / kGridsPerPage, page);
  if (BagUI* screen = bag()) screen->setscrollSpritePostion(*page);
}

void BagItemsUI::onItemTochDownClicked() {
  if (BagUI* screen = bag()) screen->setEquipDescTipsHide();
}

void BagItemsUI::onItemTouchUpOutsideClicked() {
  int page = 0;
  snapToPage(&page);
  mIsDragging = false;
}

// Snapping comes first because the tap is checked against the resulting page: a button on another
// page is ignored. After a drag, the release selects nothing and only snaps and clears the flag,
// though guidance may still follow.
void BagItemsUI::onItemTouchUpInsideClicked(Node* button) {
  mTouchedButton = button;
  int page = 0;
  snapToPage(&page);
  BagUI* screen = bag();
  if (!mIsDragging && button) {
    int index = button->getTag() - kButtonTag;
    if (NewGuildMgr::mCurrent && NewGuildMgr::mCurrent->mOpenGiftGuide && screen) index = screen->mGiftGuideGrid;
    if (index < 0 || index / kGridsPerPage != page || index >= std::min(mGridCount, theBag().getCapacity())) return;
    mSelectedWorldPos = convertToWorld(mGridPositions[index]);
    node(kSelectionFrame).setPosition(mGridPositions[index]);
    const int itemId = theBag().getItem(index).itemId;
    // The stored position and the frame have already moved by now, but the selected id and index
    // change only for an item that has a row.
    if (!ItemCfg::getCfg(itemId)) return uiMgr().showPromptTips(localText(kTextNoSuchItem));
    mSelectedItemId = itemId;
    mSelectedIndex = index;
    showDetails(index);
  }
  mIsDragging = false;
  if (NewGuildMgr::mCurrent && NewGuildMgr::mCurrent->mOpenGiftGuide) openGiftGuidance();
  if (NewGuildMgr::mCurrent && NewGuildMgr::mCurrent->mOpenPetGuide) guildPetEgg();
}

// Scrolling has to come before convertToWorld, because the world position depends on the offset.
// With three pages of 20, index 45 is on page 2 and moves the content left by two thirds of its
// width. An index beyond the known grids gives back the last stored position. The page count is at
// least 1 to avoid dividing by zero.
Point BagItemsUI::getWorldPointByItem(int index) {
  if (index < 0) return {};
  const int pageCount = std::max(theBag().getTotalGrids() / kGridsPerPage, 1);
  auto* view = dynamic_cast<ScrollView*>(getParent());
  const int page = index / kGridsPerPage;
  if (view) {
    const Point offset{-page * getContentSize().width / pageCount, 0};
    view->setContentOffset(offset);
    view->setRestOffset(offset);
  }
  if (index < std::ssize(mGridPositions)) mSelectedWorldPos = convertToWorld(mGridPositions[index]);
  if (BagUI* screen = bag()) screen->setscrollSpritePostion(page);
  return mSelectedWorldPos;
}

Point BagItemsUI::getOpenImageWorldPoint() const {
  const Node* button = find(kGiftPanel, kGiftMenu, kGiftOpen);
  return button ? button->getWorldPosition() : Point();
}

std::vector<Node*> BagItemsUI::gridsInView() {
  const Rect window({}, winSize());
  std::vector<Node*> grids;
  for (Node* child : getChildren()) {
    const auto* grid = dynamic_cast<const Sprite*>(child);
    // The image name tells grid pictures from other sprites, and world boxes are compared because
    // the children move with the scroll.
    if (grid && grid->getImageName() == kGridImage && window.intersects(grid->getWorldBoundingBox()))
      grids.push_back(child);
  }
  return grids;
}

std::vector<Node*> BagItemsUI::itemsInView() {
  const Rect window({}, winSize());
  std::vector<Node*> items;
  for (Node* child : getChildren()) {
    if (dynamic_cast<const CItemButton*>(child) && window.intersects(child->getWorldBoundingBox()))
      items.push_back(child);
  }
  return items;
}
