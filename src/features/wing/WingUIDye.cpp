// The dyes of the collection tab: a wing's colours, a preview on the model, and the dye and restore confirmations.

#include "common/Format.h"
#include "config/role/ItemCfg.h"
#include "config/role/WingsCfg.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "features/wing/WingMgr.h"
#include "features/wing/WingUI.h"

using namespace engine;

namespace {

// kIcon and kConfirmMenu share 2000 without clashing, as the icon is a child of the kDyeInfo node
// and the menu is a step directly under kDyeConfirm.
enum Tag {
  kCollectionPanel = 100,
  kModelHolder = 1100,
  kDyePanel = 2000,
  kDyeButtons = 6000,
  kDyeMenu = 1000,
  kDyeItem = 100,
  kRestorePanel = 600,
  kDyeConfirm = 700,
  kDyeInfo = 1000,
  kIconPlace = 1001,
  kItemText = 1002,
  kItemDesc = 1003,
  kIcon = 2000,
  kConfirmMenu = 2000,
  kConfirmItem = 2001,
};

// Panels are hidden by moving them here rather than by visibility.
constexpr Point kAway{3000, 3000};
constexpr Point kDyePanelPlace{255, -185.1f};

WingMgr& wings() { return *WingMgr::mCurrent; }

Point popUpPlace() { return {World::getWidth() / 2, World::getHeight() * 0.626f}; }

}  // namespace

// A wing without a config row yields an empty list, which the callers treat like a wing that has
// no dyes.
std::vector<int> WingUI::coloursOf(int wingId) const {
  const WingsInforDef* row = WingsInforCfg::getWingsInfor(wingId);
  return row ? row->getAllDyeinMaterialID() : std::vector<int>();
}

void WingUI::placeDyeNodes(int wingId) {
  const bool hasColours = !coloursOf(wingId).empty();
  node(kCollectionPanel, kModelHolder, kDyePanel).setPosition(hasColours ? kDyePanelPlace : kAway);
  node(kCollectionPanel, kDyeButtons).setPosition(hasColours ? Point() : kAway);
  // The colour list needs both dyes and the collection tab, since placeDyeNodes may run while
  // another mode is set.
  resetScrollViewPos(mColorView, hasColours && mMode == kCollection, mColorViewPos);
}

void WingUI::setDyeButtonEnabled(bool enabled) {
  menuItem(kCollectionPanel, kDyeButtons, kDyeMenu, kDyeItem).setEnabled(enabled);
}

// The preview comes before the ownership check, so colours can be tried on a wing not owned; the
// dye button is then left as it was.
void WingUI::onColourTapped(int index) {
  const std::vector<int> colours = coloursOf(mCurWingId);
  if (index >= std::ssize(colours)) return;
  const WingsInforDef* row = WingsInforCfg::getWingsInfor(mCurWingId);
  if (const DyeinInfor* entry = row ? row->getDyeinResID(colours[index]) : nullptr)
    changeWingForShow(mCollectModel, entry->resId);
  mSelectedDyeId = colours[index];
  const obj_wing_info* owned = wings().getOwnWingByModID(mCurWingId);
  if (!owned) return;
  // The reduction item takes the colour off, which is pointless on a wing with dyeId 0. The plain
  // comparison would miss this: an item id of 900 differs from 0 and would enable the button.
  const bool reductionOnUndyed = row && mSelectedDyeId == row->reduction && owned->dyeId == 0;
  setDyeButtonEnabled(mSelectedDyeId != owned->dyeId && !reductionOnUndyed);
}

void WingUI::refreshAfterDyeing(int wingId) {
  mColorView->refreshContainerContent(true, static_cast<int>(coloursOf(wingId).size()));
  mColorView->setSelectedCellEffectInVisible();
  setDyeButtonEnabled(false);
}

void WingUI::onMenuItemDyeingClicked() {
  engine::Node& panel = node(kDyeConfirm);
  panel.setPosition(popUpPlace());
  panel.setDepth(15000);
  const ItemCfgDef* item = ItemCfg::getCfg(mSelectedDyeId);
  if (!item) return;
  const WingsInforDef* row = WingsInforCfg::getWingsInfor(mCurWingId);
  const DyeinInfor* entry = row ? row->getDyeinResID(mSelectedDyeId) : nullptr;
  const int need = entry ? entry->materialCount : 0;
  const int have = World::mMainRole->mBackBag->GetItemNum(mSelectedDyeId);
  const bool isReduction = row && mSelectedDyeId == row->reduction;
  // The reduction item may be confirmed even with too few in the bag; other dyes need the full
  // count.
  menuItem(kDyeConfirm, kConfirmMenu, kConfirmItem).setEnabled(have >= need || isReduction);
  engine::Node& info = node(kDyeConfirm, kDyeInfo);
  // The last icon goes first, or icons would pile up each time the panel opens.
  info.removeChildByTag(kIcon);
  addSprite(info, item->ReadStr("icon") + ".png", node(kDyeConfirm, kDyeInfo, kIconPlace).getPosition()).setTag(kIcon);
  label(kDyeConfirm, kDyeInfo, kItemText).setString(Utils::makeStr("%s  %d/%d", item->ReadStr("name"), have, need));
  label(kDyeConfirm, kDyeInfo, kItemDesc).setString(item->shownDesc());
}

void WingUI::onConfirmDyeingClicked() {
  const WingsInforDef* row = WingsInforCfg::getWingsInfor(mCurWingId);
  // The reduction item is sent as dye 0, the same request that onSureRestoreClicked makes.
  wings().reqWingsDyeing(mCurWingId, row && mSelectedDyeId == row->reduction ? 0 : mSelectedDyeId);
  node(kDyeConfirm).setPosition(kAway);
  node(kDyeConfirm, kDyeInfo).removeChildByTag(kIcon);
}

// Cancelling also drops the chosen colour, so the button is turned off until a colour is tapped
// again.
void WingUI::onDyeingCloseTipsClicked() {
  node(kDyeConfirm).setPosition(kAway);
  setDyeButtonEnabled(false);
  mSelectedDyeId = 0;
  node(kDyeConfirm, kDyeInfo).removeChildByTag(kIcon);
  mColorView->setSelectedCellEffectInVisible();
}

void WingUI::onMenuItemRestoreClicked() { node(kRestorePanel).setPosition(popUpPlace()); }

void WingUI::onSureRestoreClicked() {
  wings().reqWingsDyeing(mCurWingId, 0);
  node(kRestorePanel).setPosition(kAway);
}

void WingUI::onRestoreCloseClicked() { node(kRestorePanel).setPosition(kAway); }
