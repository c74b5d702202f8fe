// The bag tab: the retinue materials, and their transform into the one product that the retinues' settings name.

#include <algorithm>

#include "common/Format.h"
#include "common/Saturating.h"
#include "config/role/ItemCfg.h"
#include "config/role/RetinueCfg.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/ScrollView.h"
#include "features/retinue/RetinueBagContainer.h"
#include "features/retinue/RetinueMgr.h"
#include "features/retinue/RetinueTags.h"
#include "features/retinue/RetinueUI.h"
#include "uilogic/widgets/CItemButton.h"

using namespace engine;
using namespace retinueui;

namespace {

constexpr float kBagDrop = 40;
// Just the starting place, used until showTabPanel() parks the view along with those of the other
// tabs.
constexpr Point kBagParked{6000, 6000};
constexpr float kTipGrowSeconds = 0.25f;
constexpr float kTipStartScale = 0.3f;

RetinueMgr& retinues() { return *RetinueMgr::mCurrent; }

// Gives null for a missing view and for a container of another type, so callers test the result
// before use.
RetinueBagContainer* gridOf(ScrollView* view) {
  return view ? dynamic_cast<RetinueBagContainer*>(view->getContainer()) : nullptr;
}

// Looked up anew on each call and null when the settings name no known item; callers then leave
// the product's picture or texts as they are.
const ItemCfgDef* productRow() { return ItemCfg::getCfg(RetinueCfg::getRetinueCommonData().transformId); }

}  // namespace

// The spacing is measured between the first two dots, so the layout has to space all of them
// evenly. The home place adds the marker's offset to the spot where showTabPanel() puts an open
// panel; if that spot changes, this has to follow.
void RetinueUI::initBagScrollview() {
  mDotOrigin = mPage1Sprite->getPosition();
  mDotSpacing = mPage2Sprite->getPositionX() - mPage1Sprite->getPositionX();
  const Point marker = node(kBagPanel, kBagMarker).getPosition();
  mBagHome = {World::getWidth() / 2 + marker.x, World::getHeight() * kPanelHeight + marker.y - kBagDrop};
  mBagScrollView->setPosition(kBagParked);
}

void RetinueUI::onMenuItemBagClicked() {
  showTabPanel(MenusType::Bag);
  // showTabPanel() leaves the opened tab's view where it was parked, so it is brought home here
  // and put back to the first page.
  mBagScrollView->setPosition(mBagHome);
  mBagScrollView->setContentOffset({});
  mBagScrollView->setRestOffset({});
  setscrollSpritePosition(0);
  if (RetinueBagContainer* grid = gridOf(mBagScrollView)) grid->loadItemRetinueItem();
}

void RetinueUI::setscrollSpritePosition(int page) {
  // `page` counts from 0. With the first two dots at x = 100 and 120, page 3 puts the marker at
  // 160.
  mShowSprite->setPosition(mDotOrigin.x + static_cast<float>(page) * mDotSpacing, mDotOrigin.y);
}

void RetinueUI::isHasPushBackMaterialId(int gridIndex) {
  auto& chosen = mTransformMaterialIdVec;
  // A second touch takes the grid out again. This comes before the item is looked at, so a grid
  // whose item has since gone can still be removed.
  if (const auto found = std::ranges::find(chosen, gridIndex); found != chosen.end()) {
    chosen.erase(found);
  } else {
    const BackBag& bag = retinues().bag();
    // An index outside the bag becomes item 0, and nothing is added unless a row with a factor is
    // found for it.
    const int itemId = gridIndex >= 0 && gridIndex < bag.getCapacity() ? bag.getItem(gridIndex).itemId : 0;
    const ItemCfgDef* row = ItemCfg::getCfg(itemId);
    if (row && row->ReadInt("factor") != 0) chosen.push_back(gridIndex);
  }
  calTransformMaterial();
}

void RetinueUI::calTransformMaterial() {
  const BackBag& bag = retinues().bag();
  int yield = 0;
  for (const int grid : mTransformMaterialIdVec) {
    // Checked again because the bag may have changed since the grid was chosen. Such a grid adds
    // nothing but stays in the list.
    if (grid < 0 || grid >= bag.getCapacity()) continue;
    const ItemGroup& item = bag.getItem(grid);
    const ItemCfgDef* row = ItemCfg::getCfg(item.itemId);
    // Three items of factor 10 and two of factor 25 yield 30 + 50 = 80. The saturating helpers
    // hold huge stacks at the limit instead of letting the int overflow.
    if (item.itemId > 0 && row) yield = saturatedSum(yield, saturatedProduct(item.count, row->ReadInt("factor")));
  }
  label(kBagPanel, kBagBlocks, kTransformBlock, kYield).setString(Utils::makeStr("%d", yield));
  if (const ItemCfgDef* product = productRow()) {
    Node& holder = node(kBagPanel, kBagBlocks, kTransformBlock, kProductHolder);
    holder.removeAllChildren();
    addSprite(holder, product->ReadStr("icon") + ".png");
  }
}

// Emptying the holder also switches off the product's tip, since onTipsTouchDownClicked() shows it
// only when a picture is there.
void RetinueUI::clearTransformYield() {
  label(kBagPanel, kBagBlocks, kTransformBlock, kYield).setString(" ");
  node(kBagPanel, kBagBlocks, kTransformBlock, kProductHolder).removeAllChildren();
}

void RetinueUI::onMenuItemTransformClicked() {
  node(kBagPanel, kBagBlocks, kTransformBlock).setVisible(true);
  node(kBagPanel, kBagBlocks, kNormalBlock).setVisible(false);
  // The list of chosen grids is not cleared on the way in; the constructor and the cancel button
  // do that.
  mTransforming = true;
  if (RetinueBagContainer* grid = gridOf(mBagScrollView)) grid->hideMaterialDesc();
  clearTransformYield();
}

// Escape can lead here too, as the constructor names this button among its closers.
void RetinueUI::onMenuItemCancelTransformClicked() {
  node(kBagPanel, kBagBlocks, kTransformBlock).setVisible(false);
  node(kBagPanel, kBagBlocks, kNormalBlock).setVisible(true);
  mTransforming = false;
  if (RetinueBagContainer* grid = gridOf(mBagScrollView)) {
    grid->resetFlagSpr();
    grid->loadItemRetinueItem();
  }
  mTransformMaterialIdVec.clear();
}

void RetinueUI::onMenuItemDoTransformClicked() {
  // Sends grid indices in the order of choosing, and leaves both the choice and the transform mode
  // as they are.
  if (!mTransformMaterialIdVec.empty()) retinues().reqConvertMaterials(mTransformMaterialIdVec);
}

// The product's tip

void RetinueUI::createTipsBtn() {
  Node& block = node(kBagPanel, kBagBlocks, kTransformBlock);
  // Entering the screen again finds the button by its tag and does not add a second one.
  if (block.getChildByTag(kProductTips)) return;
  CItemButton* tips = CItemButton::createBySprite("Transparent.png", "0", kUiFont, 20);
  tips->addHandler(ControlEvent::TouchDown, {this, &RetinueUI::onTipsTouchDownClicked});
  // Dragging counts as letting go, even inside the button, so the tip stays only while the finger
  // rests.
  tips->addHandler(
      ControlEvent::TouchUpInside | ControlEvent::TouchUpOutside | ControlEvent::DragInside | ControlEvent::TouchCancel,
      {this, &RetinueUI::onTipsTouchUpClicked});
  tips->setPosition(node(kBagPanel, kBagBlocks, kTransformBlock, kProductHolder).getPosition());
  block.addChild(tips, 1, kProductTips);
}

void RetinueUI::onTipsTouchDownClicked() {
  Node& tip = node(kProductTips);
  tip.setDepth(kTipsDepth);
  if (const ItemCfgDef* product = productRow()) {
    label(kProductTips, kProductName).setString(product->ReadStr("name"));
    label(kProductTips, kProductDesc).setString(product->shownDesc());
  }
  // No picture means no yield has been worked out yet, so the tip stays hidden although its texts
  // are already filled in.
  if (node(kBagPanel, kBagBlocks, kTransformBlock, kProductHolder).getChildren().empty()) return;
  tip.setScale(kTipStartScale);
  tip.setVisible(true);
  // Ends a growth left over from a quick earlier press, which would otherwise compete with the new
  // one.
  tip.stopAllActions();
  tip.runAction(act::scaleTo(kTipGrowSeconds, 1));
}

void RetinueUI::onTipsTouchUpClicked() { node(kProductTips).setVisible(false); }
