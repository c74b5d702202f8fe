/*
 * Fills two kinds of scroll content for the retinue screen: wide summon pages with a figure each,
 * and small grids of items for drops or summon results. Both build their nodes on the first entry,
 * lay a shade over what is pressed, and find the screen two parents up. On release they settle the
 * scroll view on a page and report it to the screen. Pages are counted from 0 by the snapping but
 * from 1 in slot tags and in the grids' page numbers, so mind the shift.
 */
#include "features/retinue/RetinueGrids.h"

#include <cmath>

#include "common/MultiLanguageAdapter.h"
#include "config/role/ItemCfg.h"
#include "config/role/RetinueCfg.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/widgets/ScrollView.h"
#include "features/retinue/RetinueMgr.h"
#include "features/retinue/RetinueUI.h"
#include "graph/Graph.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;

namespace {

// The first two are looked up in a summon slot, the shade directly in the container.
enum Tag { kStanding = 100, kSummoning = 200, kShade = 20000 };
enum TextId { kTextOpensAt = 68183 };

constexpr Size kCollectPage{810, 350};
constexpr Size kGridPage{270, 126};
constexpr Point kFarAway{30000, 30000};
constexpr Color kLocked{255, 0, 0};
constexpr int kShadeOpacity = 150;
constexpr int kCoverOpacity = 120;

/// A press shade over the content: hidden and far away until a finger comes down.
Node& addShade(Node& parent, Size size) {
  auto* shade = make<NineSlice>("gray_for_dieing.png", size);
  shade->setColor(color::kBlack);
  shade->setOpacity(kShadeOpacity);
  shade->setVisible(false);
  shade->setPosition(kFarAway);
  parent.addChild(shade, 5, kShade);
  return *shade;
}

void hideShade(Node& parent) {
  if (Node* shade = parent.getChildByTag(kShade)) {
    shade->setVisible(false);
    shade->setPosition(kFarAway);
  }
}

// Serves the standing and the summoning figure alike: both run "stand", and the resource id makes
// the difference.
Graph* modelOf(int resId) {
  Graph* model = Graph::create(resId, ObjType::UIEffect);
  model->loadAnimate();
  model->runAnimation("stand", true);
  return model;
}

// The order of the rows is the order of the pages: page n, counted from 1, uses row n - 1.
std::vector<const RetinueSummonDef*> summonRows() {
  std::vector<const RetinueSummonDef*> rows;
  RetinueCfg::getAllRetinueSummonCfg(rows);
  return rows;
}

}  // namespace

// The summon places

CollectRetinueContainer* CollectRetinueContainer::create(int pages) { return make<CollectRetinueContainer>(pages); }

RetinueUI* CollectRetinueContainer::screen() const {
  Node* view = getParent();
  return view ? dynamic_cast<RetinueUI*>(view->getParent()) : nullptr;
}

void CollectRetinueContainer::onEnter() {
  UILayer::onEnter();
  setTouchEnabled(true);
  createControl();
}

void CollectRetinueContainer::createControl() {
  // The flag is set before building, so entering the stage again does not add a second set of
  // pages.
  if (std::exchange(mBuilt, true)) return;
  const std::vector<const RetinueSummonDef*> rows = summonRows();
  // Without a hero the level counts as 0, and any page with an opening level above that is
  // covered.
  const int level = World::mMainRole ? World::mMainRole->getLvl() : 0;
  Node& content = addNode(*this);
  for (int i = 0; i < mPages && i < static_cast<int>(rows.size()); ++i) {
    const RetinueSummonDef& row = *rows[static_cast<std::size_t>(i)];
    // Slots are placed by their centres, at x 405, 1215, 2025 and so on, and tagged from 1 for
    // startOrstopAnimationByIndex.
    Node& slot = addNode(content, {kCollectPage.width * static_cast<float>(i) + kCollectPage.width / 2, 175}, i + 1);
    CItemButton* touch = CItemButton::create("Transparent.png", "0", kUiFont, 20);
    touch->setScale(12.5f, 4.6f);
    touch->addHandler(ControlEvent::TouchDown, {this, &CollectRetinueContainer::onSlotTouchDown});
    touch->addHandler(ControlEvent::DragInside, {this, &CollectRetinueContainer::onSlotDragInside});
    touch->addHandler(ControlEvent::TouchUpInside, {this, &CollectRetinueContainer::onSlotTouchUpInside});
    touch->addHandler(ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                      {this, &CollectRetinueContainer::onSlotTouchUpOutside});
    slot.addChild(touch, 0, row.id);
    slot.addChild(make<NineSlice>("TaskOptionBG.png", Size(810, 340)));
    slot.addChild(make<NineSlice>(row.backgoundSpr, Size(800, 332)));
    addLabel(slot, row.name, 22, {0, 150});
    Node& standing = addNode(slot, {}, kStanding);
    standing.addChild(modelOf(row.res_id_stand));
    addNode(slot, {}, kSummoning);
    // Decided while building, from the hero's level at that moment; the note's depth of 10 keeps
    // it above the cover's 9.
    if (level < row.openLvl) {
      auto* cover = make<NineSlice>("gray_for_dieing.png", Size(800, 336));
      cover->setColor(color::kBlack);
      cover->setOpacity(kCoverOpacity);
      slot.addChild(cover, 9);
      // The outline keeps the red note readable over the darkened scene.
      outline(addLabel(slot, localText(kTextOpensAt, row.openLvl), 22, {}, kLocked)).setDepth(10);
    }
  }
  // Lies beside the content, not in it, with a greater depth. The content has to stay the first
  // child, because startOrstopAnimationByIndex takes the front one.
  addShade(*this, {810, 350});
}

// The page counts from 1. Before the pages are built, or for a page without a slot, the call does
// nothing. Stopping brings the standing figure back; starting hides it and puts a new summoning
// figure in place of the last.
void CollectRetinueContainer::startOrstopAnimationByIndex(int page, bool stop) {
  Node* slot = getChildren().empty() ? nullptr : getChildren().front()->getChildByTag(page);
  if (!slot) return;
  Node* standing = slot->getChildByTag(kStanding);
  Node* summoning = slot->getChildByTag(kSummoning);
  if (!standing || !summoning) return;
  if (stop) {
    standing->setVisible(true);
    return;
  }
  const std::vector<const RetinueSummonDef*> rows = summonRows();
  // The rows are read afresh, so the page is checked again before it serves as an index.
  if (page < 1 || page > static_cast<int>(rows.size())) return;
  standing->setVisible(false);
  summoning->removeAllChildren();
  summoning->addChild(modelOf(rows[static_cast<std::size_t>(page - 1)]->res_id_run));
}

void CollectRetinueContainer::onSlotTouchDown(Node* button) {
  if (Node* shade = getChildByTag(kShade)) {
    shade->setVisible(true);
    // The slot is nested in the content, so its place is taken as a difference of world positions,
    // which holds however far the view is scrolled. With the container at -810 and the slot at
    // 405, the shade goes to x 1215.
    shade->setPosition(button->getParent()->getWorldPosition() - getWorldPosition());
  }
}

void CollectRetinueContainer::onSlotDragInside() {
  mDragged = true;
  hideShade(*this);
}

// A tap on a summon page has no action of its own; the release settles the view and tells the
// screen which page it rests on. Shade and flag are reset before the test for the screen, so they
// do not depend on it.
void CollectRetinueContainer::onSlotTouchUpInside() {
  RetinueUI* owner = screen();
  hideShade(*this);
  mDragged = false;
  if (!owner) return;
  int page = 0;
  PageSnap::adjustScrollView(owner->collectView(), owner->collectPageCount(), &page);
  owner->onCollectPageSnapped(page);
}

void CollectRetinueContainer::onSlotTouchUpOutside() {
  mDragged = false;
  hideShade(*this);
  if (RetinueUI* owner = screen()) {
    int page = 0;
    PageSnap::adjustScrollView(owner->collectView(), owner->collectPageCount(), &page);
    owner->onCollectPageSnapped(page);
  }
}

// The item grids

RetinueItemGrid* RetinueItemGrid::create(Kind kind, std::vector<ItemGroup> items) {
  return make<RetinueItemGrid>(kind, std::move(items));
}

// Four columns to a row, the first four entries of a page in the upper one. Entries 0 to 3 stand
// at x 34.2, 102.2, 169.2 and 237.2; each further page adds 270. The column comes from k % 4, so
// kPerPage has to be a multiple of four for pages to start at the left.
Point RetinueItemGrid::placeOf(int k) {
  const float x = kGridPage.width * static_cast<float>(k / kPerPage) +
                  std::floor(135.0f * static_cast<float>(k % 4 + 1) / 2) - 32.8f;
  return {x, k % kPerPage < 4 ? 95.0f : 32.0f};
}

RetinueUI* RetinueItemGrid::screen() const {
  Node* view = getParent();
  return view ? dynamic_cast<RetinueUI*>(view->getParent()) : nullptr;
}

void RetinueItemGrid::onEnter() {
  UILayer::onEnter();
  setTouchEnabled(true);
  createControl();
}

void RetinueItemGrid::createControl() {
  if (std::exchange(mBuilt, true)) return;
  const bool result = mKind == Kind::SummonResult;
  Node& content = addNode(*this);
  for (int k = 0; k < static_cast<int>(mItems.size()); ++k) {
    const ItemGroup& item = mItems[static_cast<std::size_t>(k)];
    // The item id serves as tag, so two entries of one item share it. Cells are not looked up by
    // tag here, and the button's tag merely tells the release which item to describe.
    Node& cell = addNode(content, placeOf(k), item.itemId);
    cell.setScale(0.8f);
    CItemButton* button = CItemButton::create("Transparent.png", "0", kUiFont, 20);
    // Multiplies with the cell's own scale, so the button ends at 0.64 of its size.
    button->setScale(0.8f);
    // The result grid gets the modal priority, so that its buttons are served ahead of ordinary
    // ones.
    if (result) button->setTouchPriority(kModalPriority);
    button->addHandler(ControlEvent::TouchDown, {this, &RetinueItemGrid::onItemTouchDown});
    button->addHandler(ControlEvent::DragInside, {this, &RetinueItemGrid::onItemDragInside});
    button->addHandler(ControlEvent::TouchUpInside, {this, &RetinueItemGrid::onItemTouchUpInside});
    button->addHandler(ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                       {this, &RetinueItemGrid::onItemTouchUpOutside});
    cell.addChild(button, 0, item.itemId);
    addSprite(cell, "BagGrid.png");
    const Point countPlace = result ? Point(20, -20) : Point(24.6f, -20);
    if (item.count > 1) addLabel(cell, std::to_string(item.count), 19, countPlace).setDepth(3);  // over the icon
    addSprite(cell, CItemButton::iconOf(item.itemId)).setDepth(2);
  }
  addShade(*this, {65.6f, 65.6f});
}

// The kind decides which view is settled, which page count limits it and which page number is
// stored. These three must belong together, or the screen would record a page of the other grid.
void RetinueItemGrid::snapAndStore() {
  RetinueUI* owner = screen();
  if (!owner) return;
  int page = 0;
  const bool result = mKind == Kind::SummonResult;
  PageSnap::adjustScrollView(result ? owner->resultView() : owner->dropView(),
                             result ? owner->resultPageCount() : owner->dropPageCount(), &page);
  if (result) {
    // The snapping counts from 0 and the screen from 1: page 0 is stored as 1.
    owner->setCurrentResultPage(page + 1);
  } else {
    owner->setCurrentDropPage(page + 1);
  }
}

void RetinueItemGrid::onItemTouchDown(Node* button) {
  if (Node* shade = getChildByTag(kShade)) {
    shade->setVisible(true);
    // The cell's position needs no conversion, because the content is added to the container
    // without an offset.
    shade->setPosition(button->getParent()->getPosition());
  }
}

// The tips go as soon as the finger moves, as they were placed beside an item that now scrolls
// away.
void RetinueItemGrid::onItemDragInside() {
  mDragged = true;
  hideShade(*this);
  if (RetinueUI* owner = screen()) owner->hideItemTips();
}

void RetinueItemGrid::onItemTouchUpInside(Node* button) {
  // Comes before the tips, so the button's world position is read after the view has been told to
  // settle.
  snapAndStore();
  hideShade(*this);
  if (!std::exchange(mDragged, false)) {
    if (RetinueUI* owner = screen()) owner->showItemTips(button->getTag(), button->getWorldPosition());
  }
}

// Leaving the button or a cancelled touch still settles the page, but never opens the tips; those
// on show are hidden.
void RetinueItemGrid::onItemTouchUpOutside() {
  snapAndStore();
  mDragged = false;
  if (RetinueUI* owner = screen()) owner->hideItemTips();
}
