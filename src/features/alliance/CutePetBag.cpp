// The bag of the cute pets' materials on the alliance screen: its paged grid, the page dots, the item's popup, the
// way to the synthesis of a material, and sorting.

#include "features/alliance/CutePetBag.h"

#include <algorithm>

#include "config/role/ItemCfg.h"
#include "config/role/SynthesisCfg.h"
#include "core/item/BackBag.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "features/GameManagers.h"
#include "features/UiMessage.h"
#include "features/alliance/AllianceUI.h"
#include "features/bag/Bag.h"
#include "features/cutepet/CutePet.h"
#include "features/enhance/Enhance.h"
#include "protocol/messages/CutePet.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/MaskingButton.h"
#include "uilogic/widgets/PageSnap.h"

using engine::Point;
using engine::Size;
namespace color = engine::color;

namespace {

// clang-format off
enum Tag {
  // The indentation shows the nesting: node(kBag, kDots, kDotHolder) walks down from the panel to
  // the holder of the page dots. A page's dot is tagged with its number from 1, so kSelectedDot
  // must stay above the highest page number.
  kBag = 23000,
    kDots = 1000,
      kDotHolder = 1001, kSelectedDot = 10000,
  kMatPopup = 18000,
    kMatName = 1, kMatDesc = 3,
  kMaskTop = 112233, kMaskLeft = 112244, kMaskRight = 112255, kMaskBottom = 112266,
};
// clang-format on

enum TextId { kTextNoSuchItem = 11001, kTextNoRecipe = 66671 };

constexpr int kViewPriority = -128;
constexpr int kGridPriority = -127;
constexpr int kComposeTab = 4;
// As wide as one page of the grid (kPageWidth, 280), so a view at rest on a page shows that page
// alone.
constexpr Size kViewSize{280, 490};
constexpr float kDotStep = 28;
constexpr float kDotY = -435;
// A closed panel is not removed but parked this many screen widths to the right, and opening it
// sets its x back to the middle.
constexpr float kOffWidths = 500;
constexpr float kSelectionSize = 92;
constexpr int kPopupDepth = 100;

float W() { return World::getWidth(); }
float H() { return World::getHeight(); }

CutePetMgr* cutePets() { return CutePetMgr::mCurrent; }

// Null while there is no cute pet manager; the callers then treat the bag as having no cells.
const BackBag* theBag() { return cutePets() ? &cutePets()->bag() : nullptr; }

}  // namespace

CutePetBagScrollView::CutePetBagScrollView(Size viewSize, engine::Node* container) : ScrollView(viewSize, container) {
  setTouchPriority(kViewPriority);
  setSwallowsTouches(false);
}

// The grid

Point CutePetBagContainer::cellPosition(int index) {
  // Cells run left to right, then down, then on to the next page, with y measured upwards. Cell 17
  // is on page 1 with r = 5, so column 2 and row 1: x = 280 + 5 * 46 = 510, y = 485 - 3 * 46 =
  // 347.
  const int page = index / kCellsPerPage;
  const int r = index % kCellsPerPage;
  const int column = r % 3;
  const int row = r / 3;
  return {static_cast<float>(page) * kPageWidth + static_cast<float>(2 * column + 1) * kHalfCell,
          kHeight - static_cast<float>(2 * row + 1) * kHalfCell};
}

// Climbs from the grid to its scroll view, to the bag's panel, to the screen. It relies on the
// nesting that createCutePetBagScrollView sets up; another parent in between would make this null,
// and the dots and the popup would stop following the grid.
AllianceUI* CutePetBagContainer::screen() const {
  engine::Node* view = getParent();
  engine::Node* panel = view ? view->getParent() : nullptr;
  return panel ? dynamic_cast<AllianceUI*>(panel->getParent()) : nullptr;
}

void CutePetBagContainer::onEnter() {
  UILayer::onEnter();
  auto* frame = engine::make<engine::NineSlice>("StarUp_Selected.png", Size(kSelectionSize, kSelectionSize));
  frame->setPosition(kParkingPlace);
  addChild(frame, 1, kFrameTag);

  const BackBag* bag = theBag();
  mCellCount = bag ? bag->getTotalGrids() : 0;
  // Whole pages count: 48 cells make 48 / 12 = 4 pages, a width of 1120. The view was given a
  // single page's size when it was created, so it has to be told the real width here.
  const Size size{static_cast<float>(mCellCount / kCellsPerPage) * kPageWidth, kHeight};
  setContentSize(size);
  if (auto* view = dynamic_cast<engine::ScrollView*>(getParent())) view->setContainerSize(size);
  mCellPositions.clear();
  // The backgrounds get a node of their own at depth -1, beneath the buttons at depth 0 and the
  // selection frame at depth 1.
  engine::Node& grids = addNode(*this);
  grids.setDepth(-1);
  for (int index = 0; index < mCellCount; ++index) {
    mCellPositions.push_back(cellPosition(index));
    addSprite(grids, "BagGrid.png", mCellPositions.back());
  }
  // Must follow the loop above, because placeButton refuses a cell that has no entry in
  // mCellPositions.
  loadItems();

  if (GameManagers::mUpdateUIPoster) GameManagers::mUpdateUIPoster->addListener(this);
  setTouchPriority(kGridPriority);
  // Touches are passed on, so one touch can scroll the view, reach this grid and press an item's
  // button.
  setSwallowsTouches(false);
  setTouchEnabled(true);
}

void CutePetBagContainer::onExit() {
  setTouchEnabled(false);
  // Pairs with addListener in onEnter, so that the poster does not keep a pointer to a grid that
  // has left the scene.
  if (GameManagers::mUpdateUIPoster) GameManagers::mUpdateUIPoster->removeListener(this);
  UILayer::onExit();
}

// A drag over the button sets mDragged, and the release reads and clears it. That is how a swipe
// that starts and ends on an item turns the page without opening the item's popup.
CItemButton* CutePetBagContainer::CreateItemBtn(int itemId, int count) {
  CItemButton* button = CItemButton::create(itemId, count, kUiFont, 20, color::kWhite);
  button->setTouchPriority(kGridPriority);
  button->addHandler(engine::ControlEvent::TouchDown, [] {});
  button->addHandler(
      engine::ControlEvent::DragInside, [this] { mDragged = true; }, "onItemDragInsideClicked");
  button->addHandler(
      engine::ControlEvent::TouchUpInside, [this](engine::Control* sender) { onItemTouchUpInsideClicked(sender); },
      "onItemTouchUpInsideClicked");
  button->addHandler(
      engine::ControlEvent::TouchUpOutside | engine::ControlEvent::TouchCancel,
      [this] { onItemTouchUpOutsideClicked(); }, "onItemTouchUpOutsideClicked");
  return button;
}

// Brings one cell in line with the given item, for full loads and single changes alike: an
// existing button is updated or, for item 0, removed; an empty cell gets a new button. The count
// replaces the one shown and is not added to it.
void CutePetBagContainer::placeButton(int cell, int itemId, int count) {
  if (cell < 0 || cell >= std::ssize(mCellPositions)) return;  // the server names a cell that the bag lacks
  if (auto* button = dynamic_cast<CItemButton*>(getChildByTag(kButtonTag + cell))) {
    if (itemId > 0) return button->SetItemModAndNum(itemId, count);
    return button->removeFromParent();
  }
  if (itemId <= 0) return;
  CItemButton* button = CreateItemBtn(itemId, count);
  button->setPosition(mCellPositions[static_cast<std::size_t>(cell)]);
  // The tag carries the cell's index (cell 5 is 30005), and onItemTouchUpInsideClicked subtracts
  // kButtonTag to get it back.
  addChild(button, 0, kButtonTag + cell);
}

void CutePetBagContainer::loadItems() {
  // Old buttons go first, since the loop below skips empty cells and would leave a stale button on
  // a cell that has lost its item.
  for (int cell = 0; cell < mCellCount; ++cell) removeChildByTag(kButtonTag + cell);
  const BackBag* bag = theBag();
  if (!bag) return;
  // The grid draws getTotalGrids() cells, but items are read just up to getCapacity(), whichever
  // is smaller.
  for (int cell = 0; cell < std::min(mCellCount, bag->getCapacity()); ++cell) {
    const ItemGroup& item = bag->getItem(cell);
    if (item.itemId > 0) placeButton(cell, item.itemId, item.count);
  }
}

// A load rebuilds the buttons from the manager's bag and ignores `data`. A change touches the
// named cells alone and takes its values from the message, so whoever posts it must pass a
// notify_cutepetBag.
void CutePetBagContainer::recv(int message, void* data) {
  if (message == UiMessage::CutePetBagLoaded) return loadItems();
  if (message != UiMessage::CutePetBagChanged || !data) return;
  for (const obj_addordelItem& change : static_cast<const notify_cutepetBag*>(data)->changes) {
    placeButton(change.gridIndex, change.itemId, change.count);
  }
}

void CutePetBagContainer::hideFrame() {
  if (engine::Node* frame = getChildByTag(kFrameTag)) frame->setPosition(kParkingPlace);
}

// Pages count from 0 here and from 1 on the screen, hence the + 1: resting on page 0 marks dot 1.
int CutePetBagContainer::snap() {
  int page = 0;
  PageSnap::adjustScrollView(dynamic_cast<engine::ScrollView*>(getParent()), mCellCount / kCellsPerPage, &page);
  if (AllianceUI* owner = screen()) owner->setScrollSpritePostion(page + 1);
  return page;
}

void CutePetBagContainer::onTouchEnded(const engine::Touch&) {
  snap();
  if (AllianceUI* owner = screen()) owner->hideCutePetMatInfor();
}

void CutePetBagContainer::onTouchCancelled(const engine::Touch&) { snap(); }

// Snapping comes first because it yields the page that the tapped cell is checked against. The old
// popup is hidden before the new frame is placed, as hiding it also parks the frame.
void CutePetBagContainer::onItemTouchUpInsideClicked(engine::Node* sender) {
  const int page = snap();
  AllianceUI* owner = screen();
  if (owner) owner->hideCutePetMatInfor();
  // The exchange clears the flag even when the tap is dropped, so that the next tap starts afresh.
  if (std::exchange(mDragged, false) || !sender) return;
  const int cell = sender->getTag() - kButtonTag;
  // A cell of a neighbouring page is ignored: with page 0 at rest, cell 12 gives 12 / 12 = 1 and
  // is refused.
  if (cell < 0 || cell >= std::ssize(mCellPositions) || cell / kCellsPerPage != page) return;
  const Point place = mCellPositions[static_cast<std::size_t>(cell)];
  if (engine::Node* frame = getChildByTag(kFrameTag)) frame->setPosition(place);
  // For the first three cells of a page the popup is placed 100 below the cell's centre, for the
  // others 120 above it. Cell 17 gives 17 % 12 / 3 = 1, so its popup goes above.
  const bool topRow = cell % kCellsPerPage / 3 == 0;
  const Point at = convertToWorld(place) + Point(-115, topRow ? -100 : 120);
  const BackBag* bag = theBag();
  const ItemGroup item = bag && cell < bag->getCapacity() ? bag->getItem(cell) : ItemGroup(0, 0);
  if (!ItemCfg::getCfg(item.itemId)) return failTip(kTextNoSuchItem);
  if (owner) owner->showCutePetMatInfo(item, cell, at);
}

void CutePetBagContainer::onItemTouchUpOutsideClicked() {
  snap();
  if (AllianceUI* owner = screen()) owner->hideCutePetMatInfor();
  mDragged = false;
}

// The screen's side

void AllianceUI::onCutePetBagClicked() {
  // The preview row lies under the bag and would otherwise react to the same touches;
  // onCutePetBagCloseClicked turns it on again.
  setPreviewTouches(false);
  node(kBag).setPositionX(W() * 0.5f);
  node(kBag).setDepth(1);

  const BackBag* bag = theBag();
  mBagPageCount = bag ? bag->getTotalGrids() / CutePetBagContainer::kCellsPerPage : 0;
  engine::Node& holder = node(kBag, kDots, kDotHolder);
  for (int page = 1; page <= mBagPageCount; ++page) {
    // Dots outlive a closing of the bag, so reopening adds just those that are missing.
    if (holder.getChildByTag(page)) continue;
    // The second term shifts an even number of dots by half a step, so that odd and even rows
    // share the centre x = -2. Four pages give -44, -16, 12, 40; five give -58, -30, -2, 26, 54.
    const float x = static_cast<float>(page - mBagPageCount / 2) * kDotStep +
                    static_cast<float>((mBagPageCount + 1) % 2) * (kDotStep / 2) - 30;
    addSprite(holder, "Page-Unselected.png", {x, kDotY}).setTag(page);
  }
  if (!holder.getChildByTag(kSelectedDot)) {
    engine::Sprite& selected = addSprite(holder, "Page-Selected.png", {3000, kDotY});
    selected.setTag(kSelectedDot);
    selected.setDepth(10);
  }
  // Comes after the dots, because it marks page 1 and setScrollSpritePostion does nothing without
  // both the page's dot and the selected one.
  createCutePetBagScrollView();

  const float w = W();
  const float h = H();
  // The four buttons are centred beyond the screen's edges, around the bag. They are children of
  // the screen, not of the panel, so closing has to remove them by tag.
  MaskingButton::createMaskingButton(this, {w * 0.5f, h * 1.37f}, kMaskTop, kViewPriority);
  MaskingButton::createMaskingButton(this, {w * -0.25f, h * 0.5f}, kMaskLeft, kViewPriority);
  MaskingButton::createMaskingButton(this, {w * 1.3f, h * 0.5f}, kMaskRight, kViewPriority);
  MaskingButton::createMaskingButton(this, {w * 0.5f, h * -0.2f}, kMaskBottom, 1);
}

void AllianceUI::createCutePetBagScrollView() {
  // A view left from an earlier opening is replaced, so two grids never listen and draw at once.
  if (mBagScrollView) mBagScrollView->removeFromParent();
  auto* grid = engine::make<CutePetBagContainer>();
  auto* view = engine::make<CutePetBagScrollView>(kViewSize, grid);
  view->setContainerSize(kViewSize);
  view->setDirection(engine::ScrollDirection::Horizontal);
  mBagScrollView = view;
  setScrollSpritePostion(1);
  view->setContentOffset({0, 0}, false);
  view->setRestOffset({0, 0});
  // In the bag's panel, so that the panel and its grid lie over the page as one; at (0.5 w - 140, 0.883 h - 550).
  engine::Node& panel = node(kBag);
  // The place is worked out on the screen and then made relative to the panel, so the panel must
  // already stand at its open position; measured while it is parked, the view would land far away.
  view->setPosition(Point(W() * 0.5f - 140, H() * 0.883f - 550) - panel.getPosition());
  panel.addChild(view, 1);
}

void AllianceUI::setScrollSpritePostion(int page) {
  engine::Node& holder = node(kBag, kDots, kDotHolder);
  engine::Node* dot = holder.getChildByTag(page);
  engine::Node* selected = holder.getChildByTag(kSelectedDot);
  // For a page without a dot, such as page 1 of an empty bag, both the mark and mBagPage stay as
  // they were.
  if (!dot || !selected) return;
  selected->setPosition(dot->getPosition());
  mBagPage = page;
}

void AllianceUI::onCutePetBagCloseClicked() {
  node(kBag).setPositionX(W() * kOffWidths);
  if (mBagScrollView) mBagScrollView->removeFromParent();
  // Cleared before hideCutePetMatInfor runs, which would otherwise look for the grid through a
  // view that has been removed.
  mBagScrollView = nullptr;
  setPreviewTouches(true);
  for (const int tag : {kMaskTop, kMaskLeft, kMaskRight, kMaskBottom}) removeChildByTag(tag);
  hideCutePetMatInfor();
}

// Nothing moves at the click; the buttons change when a bag message reaches the grid's recv.
void AllianceUI::onCutePetBagMatSettleClicked() { CutePetMgr::reqCutepetBagSort(); }

void AllianceUI::showCutePetMatInfo(const ItemGroup& item, int index, Point at) {
  // Kept for the synthesis button, which reads the material's id from here after the popup is up.
  mChosenMatId = item.itemId;
  mChosenMatIndex = index;
  engine::Node& popup = node(kMatPopup);
  popup.setDepth(kPopupDepth);
  popup.setPosition(at);
  const ItemCfgDef* row = ItemCfg::getCfg(item.itemId);
  if (!row) return;
  engine::Label& name = label(kMatPopup, kMatName);
  name.setString(row->ReadStr("name"));
  name.setColor(UIMgr::getColorfromInI(row->ReadInt("qua")));
  label(kMatPopup, kMatDesc).setString(row->shownDesc());
}

// Parks the popup and the grid's frame but leaves mChosenMatId, so the last choice survives. Works
// with the bag closed too, when there is no grid.
void AllianceUI::hideCutePetMatInfor() {
  node(kMatPopup).setPosition({5000, 5000});
  if (auto* grid = mBagScrollView ? dynamic_cast<CutePetBagContainer*>(mBagScrollView->getContainer()) : nullptr) {
    grid->hideFrame();
  }
}

void AllianceUI::onCutePetBagMatSyntheticClicked() {
  if (SynthesisCfg::getCfgByMaterial(mChosenMatId).empty()) return failTip(kTextNoRecipe);
  // Copied to a local because close(true) takes this screen down, and its members should not be
  // read after that. A material without a recipe has already returned with a tip, leaving the
  // screen open.
  const int material = mChosenMatId;
  setEquipFromBag(false);
  close(true);
  uiMgr().moveTownHud(kParkingPlace);
  showEquipmentUIOn(kComposeTab, -1, material);
}
