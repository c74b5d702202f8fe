// The fashion collection screen's material tab: the material bag and the recycling of materials.

#include <algorithm>
#include <climits>

#include "common/Format.h"
#include "common/Saturating.h"
#include "config/role/FashionCollectCfg.h"
#include "config/role/ItemCfg.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/sprites/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TableView.h"
#include "features/fashioncollect/FashionCollectMgr.h"
#include "features/fashioncollect/FashionCollectUI.h"
#include "features/fashioncollect/FashionListView.h"
#include "features/fashioncollect/MaterialBagContainer.h"
#include "uilogic/widgets/CItemButton.h"

using namespace engine;

namespace {

// Tags are looked up as a path from parent to child, so a value need only be unique under its own
// parent. kPopup and kSelection sit under the bag's container, which is why they can share 1500
// and 1600 with kRuleTips and kSingleDialog, which are looked up from the screen.
enum Tag {
  kPanel = 1200,
  kRecyclePanel = 1300,
  kRecycleInfo = 1310,
  kBonus = 100,
  kFactor = 2,
  kRuleHolder = 3,
  kExpGroup = 200,
  kBarMarker = 201,
  kExpLabel = 202,
  kLevelLabel = 203,
  kBar = 210,
  kModes = 1320,
  kNormalMode = 100,
  kSelectMode = 200,
  kSelectMenu = 10,
  kSelectOk = 11,
  kSelectAll = 13,
  kHidden1 = 21,
  kHidden2 = 22,
  kRuleTips = 1500,
  kSingleDialog = 1600,
  kSingleCount = 2001,
  kSingleExp = 2002,
  kPopup = 1500,
  kSelection = 1600,
  kRuleButton = 70000,
  kMask = 100000,
};

FashionCollectMgr& collections() { return *FashionCollectMgr::mCurrent; }
// Needs a main role that has its material box; setAllSelectBtnEnable tests for both before it
// calls this.
MaterialBoxForFashion& materialBox() { return *World::mMainRole->mMaterialBox; }
Point frameCentre() { return {World::getWidth() / 2, World::getHeight() / 2}; }

}  // namespace

// Null while there is no scroll view, or when its container is of another type, so callers test
// the result.
MaterialBagContainer* FashionCollectUI::bag() const {
  return mBagScrollView ? dynamic_cast<MaterialBagContainer*>(mBagScrollView->getContainer()) : nullptr;
}

// Must run before setscrollSpritePosition, which works from the place and spacing measured here.
// The bag then waits far off the screen until onMenuItemMaterialClicked moves it to mBagShowPos.
void FashionCollectUI::initBagScrollview() {
  mPage1Pos = mPage1Sprite->getPosition();
  mPageSpacing = mPage2Sprite->getPositionX() - mPage1Sprite->getPositionX();
  mBagShowPos = {World::getWidth() / 2 - 16, World::getHeight() * 0.884f - 455};
  mBagScrollView->setPosition({6000, 6000});
}

// Page 0 lands on the first page mark and page 1, one spacing further, on the second.
void FashionCollectUI::setscrollSpritePosition(int page) {
  mShowSprite->setPosition({mPage1Pos.x + static_cast<float>(page) * mPageSpacing, mPage1Pos.y});
}

void FashionCollectUI::clearMaterialBag() {
  if (MaterialBagContainer* container = bag()) container->clearBagMaterial();
}

// The tip counts as open when it is not parked, as no separate flag is kept. True means that a tip
// was open and has been put away.
bool FashionCollectUI::closePopUp() {
  MaterialBagContainer* container = bag();
  if (!container || isParked(under(container).node(kPopup))) return false;
  setMatrialDescHide();
  return true;
}

// The tip and the grid's selection frame go together, so that no frame stays behind without its
// tip.
void FashionCollectUI::setMatrialDescHide() {
  if (MaterialBagContainer* container = bag()) {
    park(under(container).node(kPopup));
    park(under(container).node(kSelection));
  }
}

// The tab and the selection mode

void FashionCollectUI::onMenuItemMaterialClicked() {
  mFashionListView->mType = 0;
  setMenuItemEnableByType(0);
  park(node(kPanel));
  node(kRecyclePanel).setPosition({World::getWidth() / 2, World::getHeight() * 0.884f});
  if (TableView* table = mFashionListView->table()) park(*table);
  mFashionListView->arrowHolder().setVisible(false);
  mBagScrollView->setPosition(mBagShowPos);
  mBagScrollView->setContentOffset({});
  mBagScrollView->setRestOffset({});
  setscrollSpritePosition(0);
  // The list is static and outlives the screen, so grids chosen on an earlier visit must be
  // dropped here, together with the marks on the grids and both mode flags.
  mRecycleMaterialIdVec.clear();
  mIsAllSelected = false;
  mIsSelectMode = false;
  node(kRecyclePanel, kModes, kNormalMode).setVisible(true);
  node(kRecyclePanel, kModes, kSelectMode).setVisible(false);
  if (MaterialBagContainer* container = bag()) container->resetFlagSpr();
  for (const int tag : {kHidden1, kHidden2}) node(kRecyclePanel, kModes, kSelectMode, tag).setVisible(false);
  collections().reqMaterialBoxData();
  setMatrialDescHide();
  changeAllSelectBtnSpr(false);
}

void FashionCollectUI::onMenuItemMaterialSelectClicked() {
  node(kRecyclePanel, kModes, kNormalMode).setVisible(false);
  node(kRecyclePanel, kModes, kSelectMode).setVisible(true);
  mIsSelectMode = true;
  setMatrialDescHide();
  // Confirming is possible only with something chosen; entering the tab and cancelling both empty
  // the list, so the button normally starts disabled.
  setSelectOkEnable(!mRecycleMaterialIdVec.empty());
}

// Undoes the whole selection: the list, the marks and the select-all flag are reset together,
// since each of them describes the same choice.
void FashionCollectUI::onMenuItemCancelSelectClicked() {
  node(kRecyclePanel, kModes, kNormalMode).setVisible(true);
  node(kRecyclePanel, kModes, kSelectMode).setVisible(false);
  mIsSelectMode = false;
  setMatrialDescHide();
  if (MaterialBagContainer* container = bag()) container->resetFlagSpr();
  mRecycleMaterialIdVec.clear();
  for (const int tag : {kHidden1, kHidden2}) node(kRecyclePanel, kModes, kSelectMode, tag).setVisible(false);
  mIsAllSelected = false;
  setSelectOkEnable(false);
  changeAllSelectBtnSpr(false);
}

void FashionCollectUI::onMenuItemAllSelectClicked() {
  // Emptied before the container selects, because pushBackAllMaterialId appends without looking
  // for a grid that is already there.
  mRecycleMaterialIdVec.clear();
  mIsAllSelected = !mIsAllSelected;
  MaterialBagContainer* container = bag();
  if (mIsAllSelected) {
    if (container) container->selectAllMaterial();
  } else if (container) {
    container->resetFlagSpr();
  }
  changeAllSelectBtnSpr(mIsAllSelected);
  for (const int tag : {kHidden1, kHidden2}) node(kRecyclePanel, kModes, kSelectMode, tag).setVisible(false);
  // Judged last, from the list as the container has left it: if nothing could be selected, the
  // button stays disabled.
  setSelectOkEnable(!mRecycleMaterialIdVec.empty());
}

// What is sent are grid indexes in the order chosen, not item ids.
void FashionCollectUI::onMenuItemSelectOkClicked() { collections().reqRecycleMaterial(mRecycleMaterialIdVec); }

// Toggles one grid, so a second touch takes it out again. With {3, 7} chosen, grid 3 leaves {7},
// while grid 5 gives {3, 7, 5}.
void FashionCollectUI::isHasPushBackMaterialId(int grid) {
  const auto found = std::find(mRecycleMaterialIdVec.begin(), mRecycleMaterialIdVec.end(), grid);
  if (found != mRecycleMaterialIdVec.end()) {
    mRecycleMaterialIdVec.erase(found);
  } else {
    mRecycleMaterialIdVec.push_back(grid);
  }
}

void FashionCollectUI::setSelectOkEnable(bool on) {
  menuItem(kRecyclePanel, kModes, kSelectMode, kSelectMenu, kSelectOk).setEnabled(on);
}

// The select-all image shows what a press of it will do next, so the flag that it stands for follows it.
void FashionCollectUI::changeAllSelectBtnSpr(bool on) {
  menuItem(kRecyclePanel, kModes, kSelectMode, kSelectMenu, kSelectAll)
      .setNormalImage(on ? "checkall_selected.png" : "checkall_normal.png");
  // onMenuItemAllSelectClicked flips this flag, so it must follow the image when another caller
  // changes that.
  mIsAllSelected = on;
}

// Select-all needs at least one filled grid: with all kGrids grids empty the amounts are equal and
// the button is disabled.
void FashionCollectUI::setAllSelectBtnEnable() {
  if (!World::mMainRole || !World::mMainRole->mMaterialBox) return;
  menuItem(kRecyclePanel, kModes, kSelectMode, kSelectMenu, kSelectAll)
      .setEnabled(materialBox().EmptyGridAmount() < MaterialBagContainer::kGrids);
}

// Recycling one grid

void FashionCollectUI::showSingleRecycleUI(bool open) {
  Node& dialog = node(kSingleDialog);
  if (Node* mask = getChildByTag(kMask)) mask->setPosition(open ? frameCentre() : Point(30000, 30000));
  mBagScrollView->setTouchEnabled(!open);
  setAllMenuEnable(!open);
  if (!open) {
    park(dialog);
    setMatrialDescHide();
    return;
  }
  dialog.setPosition(frameCentre());
  dialog.setDepth(400);
  // Each opening starts again at 1, and the stored number, its label and the experience must agree
  // from the start.
  mSingleRecycleNum = 1;
  setSingleRecycleLabelNum(1);
  if (MaterialBagContainer* container = bag()) showSingleRecycleExp(container->mSelectedItemId, 1);
}

void FashionCollectUI::onSingleRecycleChange(int count) {
  const MaterialBagContainer* container = bag();
  if (!container || container->mSelectedGridIndex >= materialBox().getCapacity()) return;
  const ItemGroup& grid = materialBox().getItem(container->mSelectedGridIndex);
  // The inner max keeps the upper bound from falling below 1, as std::clamp is undefined when its
  // bounds are reversed. In a grid of 12, asking for 20 gives 12 and asking for 0 gives 1; an
  // empty grid also gives 1.
  mSingleRecycleNum = std::clamp(count, 1, std::max(grid.count, 1));
  setSingleRecycleLabelNum(mSingleRecycleNum);
  showSingleRecycleExp(grid.itemId, mSingleRecycleNum);
}

// Shows the total for the count: 4 pieces at a reclaimExp of 15 read 60. An item without a
// configuration row leaves the label unchanged.
void FashionCollectUI::showSingleRecycleExp(int itemId, int count) {
  if (const ItemCfgDef* item = ItemCfg::getCfg(itemId)) {
    label(kSingleDialog, kSingleExp).setString(std::to_string(count * item->ReadInt("reclaimExp")));
  }
}

void FashionCollectUI::setSingleRecycleLabelNum(int count) {
  label(kSingleDialog, kSingleCount).setString(Utils::makeStr("x%d", count));
}

// What recycling has brought

void FashionCollectUI::createProgress() {
  Node& group = node(kRecyclePanel, kRecycleInfo, kExpGroup);
  // The bar is built once; later calls find it by its tag and return. Until the first call
  // mRecycleBar is null and progressAction does nothing.
  if (group.getChildByTag(kBar)) return;
  mRecycleBar = make<ProgressBar>("Fashion_exp.png");
  mRecycleBar->setMidpoint({0, 0});
  mRecycleBar->setBarChangeRate({1, 0});
  mRecycleBar->setPercentage(0);
  mRecycleBar->setPosition(node(kRecyclePanel, kRecycleInfo, kExpGroup, kBarMarker).getPosition());
  group.addChild(mRecycleBar, 1, kBar);
  // The label goes above the bar, which is added at depth 1.
  node(kRecyclePanel, kRecycleInfo, kExpGroup, kExpLabel).setDepth(2);
}

void FashionCollectUI::showRecycleProp() {
  const RecycleMaterialInfo* record = collections().getRecycleData();
  if (!record) return;
  // The order must match the labels tagged 1 to 6. Dodge, hit and critical are shown as ten times
  // their value with the fraction dropped, so 1.26 reads +12.
  const int values[] = {record->getMaxHp(),
                        record->getDef(),
                        static_cast<int>(record->getDodge() * 10),
                        record->getAtk(),
                        static_cast<int>(record->getHit() * 10),
                        static_cast<int>(record->getCri() * 10)};
  for (int i = 0; i < 6; ++i) {
    label(kRecyclePanel, kRecycleInfo, kBonus, i + 1).setString(Utils::makeStr("+%d", values[i]));
  }
  label(kRecyclePanel, kRecycleInfo, kExpGroup, kLevelLabel).setString(Utils::makeStr("Lv%d", record->getRecycleLvl()));
  label(kRecyclePanel, kRecycleInfo, kFactor)
      .setString(Utils::makeStr("+%d%%", static_cast<int>(record->getRecyclePropParam() * 100)));
}

// A level with no row of its own, or of the next, leaves the bar as it is; one of experience 0 shows a full bar.
void FashionCollectUI::showRecycleProgress(int level, int exp) {
  // The experience needed stands in the row of the next level; at the last level, which has no
  // next row, its own row is used. The saturating sum keeps the largest int from overflowing. With
  // 30 of 120 the target is 25 percent.
  const FashionMaterialRecycleCfgDef* row = FashionMaterialRecycleCfg::getCfg(saturatedSum(level, 1));
  if (!row) row = FashionMaterialRecycleCfg::getCfg(level);
  if (!row) return;
  const int need = row->exp;
  const float target = need > 0 ? static_cast<float>(exp) / static_cast<float>(need) * 100 : 100;
  progressAction(target, level != collections().getOldLvl());
  label(kRecyclePanel, kRecycleInfo, kExpGroup, kExpLabel)
      .setString(Utils::makeStr("%d/%d", std::min(exp, need), need));
}

// When the level has changed and the target lies below the present fill, the bar runs to the end,
// drops to 0 and climbs again: from 80 to a target of 25 it goes 80 to 100, then 0 to 25. In other
// cases it moves straight to the target.
void FashionCollectUI::progressAction(float target, bool levelChanged) {
  if (!mRecycleBar) return;
  // Read before the new run starts, so a bar caught in mid-movement goes on from where it is seen.
  // Stopping the old actions keeps two runs from setting the percentage in turn.
  const float now = mRecycleBar->getPercentage();
  mRecycleBar->stopAllActions();
  if (levelChanged && target < now) {
    mRecycleBar->runAction(
        act::sequence({act::progressFromTo(0.45f, now, 100), act::call([this] { mRecycleBar->setPercentage(0); }),
                       act::progressFromTo(0.56f, 0, target)}));
  } else {
    mRecycleBar->runAction(act::progressFromTo(0.43f, now, target));
  }
}

// The rules, shown while their button is held

void FashionCollectUI::initShowRuleButton() {
  Node& holder = node(kRecyclePanel, kRecycleInfo, kRuleHolder);
  if (holder.getChildByTag(kRuleButton)) return;
  CItemButton* button = CItemButton::create("PetArena_Introduce.png", "0", kUiFont, 20, color::kWhite);
  button->setTouchPriority(-127);
  button->addHandler(ControlEvent::TouchDown, [this] {
    showRuleTips();
    setMatrialDescHide();
  });
  // Besides a release or a cancelled touch, a drag within the button also hides the rules.
  button->addHandler(
      ControlEvent::TouchUpInside | ControlEvent::TouchUpOutside | ControlEvent::DragInside | ControlEvent::TouchCancel,
      [this] { hideRuleTips(); });
  holder.addChild(button, 1, kRuleButton);
}

void FashionCollectUI::showRuleTips() {
  Node& tips = node(kRuleTips);
  tips.setVisible(true);
  tips.setPosition({World::getWidth() * 0.4f, World::getHeight() / 2});
  // Keeps the rules beneath the single recycling dialog, which takes depth 400.
  tips.setDepth(300);
}

// The rules are both hidden and parked, so showRuleTips has to restore visibility as well as
// position.
void FashionCollectUI::hideRuleTips() {
  Node& tips = node(kRuleTips);
  tips.setVisible(false);
  park(tips);
}
