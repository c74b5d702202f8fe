// Selling, tidying, buying the locked pages, the effects of opening, and the guidance to a gift or a pet egg.

#include "app/game/Game.h"
#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/ActivateBagGridsCfg.h"
#include "config/role/EquipFusionCfg.h"
#include "config/role/ItemCfg.h"
#include "config/role/StarCfgNew.h"
#include "config/world/ResCfg.h"
#include "config/world/SeparateResIDs.h"
#include "core/item/BackBag.h"
#include "core/object/ObjMgr.h"
#include "core/role/MainRole.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/bag/BagItemsUI.h"
#include "features/bag/BagUI.h"
#include "features/guide/NewGuildMgr.h"
#include "protocol/messages/Bag.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/ForceGuidanceTips.h"

using namespace engine;

namespace {

enum Tag {
  kDialog = 2000,
  kCount = 2001,
  kPrice = 2002,
  kEquipmentNote = 2003,
  kPriceIcon = 4000,
  kSellMask = 123456,
  kGuideLayer = 6000,
};
enum TextId {
  kTextNoRoomForGems = 31106,
  kTextTooFewIngots = 10856,
  kTextBuyPageTitle = 31006,
  kTextBuyPage = 66911,
  kTextOk = 10002,
  kTextCancel = 10003,
  kTextGiftGuide = 68271,
  kTextPetEggGuide = 11067,
};
enum ItemKind { kGift = 4, kPrint = 6, kStrengthenMaterial = 9 };
constexpr int kPetEggItem = 383098;
constexpr int kGuidedGrids = 120;
constexpr Point kMaskAway{500000, 500000};

MainRole& role() { return *Game::mMainRole; }
BackBag& theBag() { return *Game::mMainRole->mBackBag; }
Point centre() { return {Game::getWidth() / 2, Game::getHeight() / 2}; }

}  // namespace

void BagUI::setSaleInput(bool enabled) {
  mScrollView->setTouchEnabled(enabled);
  for (MenuItem* tab : mTabItems) {
    if (tab) tab->setEnabled(enabled && tab != mTabItems[mCurrentTab]);
  }
}

void BagUI::sellEquipItem() {
  const int index = grid().mSelectedIndex;
  if (index < 0 || index >= theBag().getCapacity()) return;
  const ItemGroup& stack = theBag().getItem(index);
  EquipInfo info;
  GetEquipInfo(stack, info);
  const int gems = static_cast<int>(std::ranges::count_if(info.stones, [](int gem) { return gem > 0; }));
  if (theBag().EmptyGridAmount() < gems) {
    uiMgr().showPromptTips(localText(kTextNoRoomForGems));
    return grid().onTipsHide();
  }
  const ItemCfgDef* row = ItemCfg::getCfg(info.itemId);
  const int level = row ? row->ReadInt("lvl") : 0;
  mSellMaxCount = stack.count;
  mSellUnitPrice = StarCfgNew::getSellGold(info.star, level, info.qua, info.part) + (row ? row->ReadInt("sgold") : 0) +
                   EquipFusionCfg::getReturnGold(info.fusionLvl, level, row ? row->ReadInt("qua") : 0,
                                                 row ? row->ReadInt("part") : 0);
  mSelectedGrid = index;
  showToCelldialog(true);
}

void BagUI::showToCelldialog(bool equipment) {
  if (Node* mask = getChildByTag(kSellMask)) mask->setPosition(centre());
  setSaleInput(false);
  Node& dialog = node(kDialog);
  dialog.setDepth(1000);
  dialog.setPosition(centre());
  setToCellNum();
  const int index = mSelectedGrid;
  const ItemCfgDef* item =
      index >= 0 && index < theBag().getCapacity() ? ItemCfg::getCfg(theBag().getItem(index).itemId) : nullptr;
  const int type = item ? item->ReadInt("type") : 0;
  Sprite& icon = child<Sprite>(kDialog, kPriceIcon);
  if ((type == kStrengthenMaterial || type == kPrint) && item->ReadInt("isexchangegold") == 0) {
    icon.setImage("jifen1.png");
    icon.setScale(0.4f);
  } else {
    icon.setImage("Gold.png");
    icon.setScale(1);
  }
  if (Node* note = find(kDialog, kEquipmentNote)) note->setVisible(equipment);
}

void BagUI::hideToCelldialog() {
  park(node(kDialog));
  mSellCount = 1;
  if (Node* mask = getChildByTag(kSellMask)) mask->setPosition(kMaskAway);
  setSaleInput(true);
}

void BagUI::setToCellNum() {
  label(kDialog, kCount).setString(Utils::makeStr("x%d", mSellCount));
  // In 64 bits: the price of a piece adds three values of the tables.
  label(kDialog, kPrice).setString(UIMgr::setShowNum(std::int64_t{mSellUnitPrice} * mSellCount));
}

void BagUI::changeSellCount(int count) {
  if (count < 1 || count > std::max(mSellMaxCount, 1)) return;
  mSellCount = count;
  setToCellNum();
}

void BagUI::onMenuItemToCellClicked() {
  req_sellitem request;
  request.bagIndex = mSelectedGrid;
  request.count = mSellCount;
  Tcp::send(request);
  onMenuItemCancelClicked();
}

void BagUI::onMenuItemCancelClicked() {
  hideToCelldialog();
  setEquipDescTipsHide();
  hideDesc();
  grid().onTipsHide();
}

void BagUI::onMenuItemClearUpClicked() {
  grid().onTipsHide();
  setEquipDescTipsHide();
  if (!mPageLocked) {
    Tcp::send(req_sortbag());
    if (!BagTools::isOneEquipMode()) {
      UIMgr& ui = uiMgr();
      if (!ui.mNewDropEquipIds.empty() && ui.mHasNewDropEquip) {
        for (size_t entry = 0; entry < ui.mNewDropEquipIds.size(); ++entry) {
          for (int index = 0; index < theBag().getCapacity(); ++index) delNewDropEquipTips(index);
        }
        ui.mHasNewDropEquip = false;
      }
      ui.mNewDropEquipIds.clear();
    }
    return;
  }
  const int cost = ActivateBagGridsCfg::getCfg(theBag().getActivatedGrids() / kGridsPerPage + 1);
  if (role().getRmb() < cost) return uiMgr().showPromptTips(localText(kTextTooFewIngots));
  uiMgr().showCommonDialog(localText(kTextBuyPageTitle), localText(kTextBuyPage, cost),
                           {this, &BagUI::onMenuItemActivateBagGrids}, {this, &BagUI::onMenuItemCancelActivateBagGrids},
                           localText(kTextOk), localText(kTextCancel));
}

void BagUI::onMenuItemActivateBagGrids() {
  if (!Utils::lockTcpMsg(RequestLock::ActivateBagGrids)) return;
  req_activate_baggrids request;
  request.pages = 1;
  Tcp::send(request);
  uiMgr().closeCommonDialog();
}

void BagUI::onMenuItemCancelActivateBagGrids() { uiMgr().closeCommonDialog(); }

void BagUI::setBagMaskingStateByServer() {
  setBagImageState(mCurrentPage);
  grid().deleteBagGridMasking();
  const int pages = theBag().getCapacity() / kGridsPerPage;
  setscrollSpritePostion(pages - 1);
  const Point offset{-BagItemsUI::kPageWidth * static_cast<float>(pages - 1), 0};
  mScrollView->setContentOffset(offset);
  mScrollView->setRestOffset(offset);
}

void BagUI::showUseItmeOpenEffect(int itemType) {
  Node* scene = UIMgr::gameScene();
  if (!scene) return;
  const int resource = itemType == kGift ? SeparateResIDs::sOpenGift : SeparateResIDs::sUseItem;
  const ResCfg* row = ResCfg::getCfg(resource);
  if (!row) return;
  GameObject* effect = ObjMgr::create(ObjType::UIEffect, resource);
  effect->setPosition(grid().mSelectedWorldPos);
  scene->addChild(effect, 500, effect->getClientInstID());
  mEffectTags.push_back(effect->getClientInstID());
  effect->setSceneID(role().getSceneID());
  effect->runAnimation(row->getAnimationName(), false, false);
}

void BagUI::startOpenGiftGuidance() {
  int found = -1;
  for (int index = 0; index < std::min(theBag().getCapacity(), kGuidedGrids); ++index) {
    const ItemCfgDef* item = ItemCfg::getCfg(theBag().getItem(index).itemId);
    if (item && item->ReadInt("type") == kGift) found = index;
  }
  if (found < 0) {
    // Left set, the guidance would take every tap of the grid to a gift that is not there.
    Game::mNewGuildMgr->mOpenGiftGuide = false;
    return;
  }
  mGiftGuideGrid = found;
  const Point place = getWorldPointByItem(found);
  BagItemsUI& items = grid();
  addChild(UIMgr::createGuidanceTipsByTransparentIcon(
      {64, 64},
      [&items, found] { items.onItemTouchUpInsideClicked(items.getChildByTag(BagItemsUI::kButtonTag + found)); }, place,
      nullptr, localText(kTextGiftGuide), 3, place, {15, 15}, 0, false));
}

void BagUI::openPetEgg() {
  int found = -1;
  for (int index = 0; index < theBag().getCapacity(); ++index) {
    if (theBag().getItem(index).itemId == kPetEggItem) found = index;
  }
  if (found < 0) return;
  mPetEggGrid = found;
  const Point place = getWorldPointByItem(found);
  addChild(UIMgr::createForceGuidanceTips(
      "Transparent.png", "Transparent.png",
      [this] {
        grid().mSelectedIndex = mPetEggGrid;
        grid().reqOpenGiftMessage();
      },
      place, " ", 20, 1, localText(kTextPetEggGuide), 3, place, {15, 15}, 0, false));
}

void BagUI::openPetEgeByNewguidance(int gridIndex) {
  if (gridIndex < 0 || gridIndex >= theBag().getCapacity()) return;
  mPetEggGrid = gridIndex;
  mPetEggItemId = theBag().getItem(gridIndex).itemId;
  grid().openPetEgg(gridIndex);
  (void)node(kGuideLayer);
}
