// Selling, tidying, buying the locked pages, the effects of opening, and the guidance to a gift or a pet egg.

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/ActivateBagGridsCfg.h"
#include "config/role/EquipFusionCfg.h"
#include "config/role/ItemCfg.h"
#include "config/role/StarCfgNew.h"
#include "config/world/MonsterCfg.h"
#include "config/world/ResCfg.h"
#include "config/world/SeparateResIDs.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/object/ObjMgr.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/bag/Bag.h"
#include "features/bag/BagItemsUI.h"
#include "features/bag/BagUI.h"
#include "features/guide/Guide.h"
#include "hooks/Events.h"
#include "protocol/messages/Bag.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/CreatureGrade.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/widgets/ForceGuidanceTips.h"
#include "uilogic/widgets/MaskingButton.h"
#include "uilogic/widgets/NewPromptUI.h"

using namespace engine;

namespace {

// Carries the bag's actions that end in a request or a guided tap. A sale starts by filling
// mSellMaxCount, mSellUnitPrice and mSelectedGrid, then opens a dialog that changes mSellCount and
// sends the result. The tidy button sorts the bag, or offers to buy the page when a locked one is
// open. The pet guide runs in steps from the egg's grid to the gift panel to the pet card, with
// mPetEggGrid and mPetEggItemId carrying the egg between them.
enum Tag {
  kDialog = 2000,
  kCount = 2001,
  kPrice = 2002,
  kEquipmentNote = 2003,
  kPriceIcon = 4000,
  kSellMask = 123456,
  kGuideLayer = 6000,
  kPetCard = 1900,
  kPetPicture = 1901,
  kPetName = 1902,
  kPetQuality = 1903,
  kPetGrowth = 1904,
  kPetValue = 1905,
  kGradeFrame = 1907,
  kToPets = 1950,
  kToPetsMarker = 1951,
  kIllustration = 1960,
  kIllustrationPlace = 1961,
  kEggStep = 1000,
  kOpenStep = 2000,
  kGoToPetStep = 3000,
  kGuideTip = 19000,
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
  kTextToThePets = 11068,
  kTextGoToPets = 68276,
};
enum ItemKind { kGift = 4, kPrint = 6, kStrengthenMaterial = 9 };
constexpr int kPetEggItem = 383098;
// The search for a guided gift stops after this many grids, even in a larger bag.
constexpr int kGuidedGrids = 120;
// The sale mask is moved out here while no sale is open.
constexpr Point kMaskAway{500000, 500000};

MainRole& role() { return *World::mMainRole; }
BackBag& theBag() { return *World::mMainRole->mBackBag; }
Point centre() { return {World::getWidth() / 2, World::getHeight() / 2}; }

}  // namespace

// Shuts off what lies beneath the sale dialog. When input returns, the current tab stays disabled,
// as it is the one already open.
void BagUI::setSaleInput(bool enabled) {
  mScrollView->setTouchEnabled(enabled);
  for (MenuItem* tab : mTabItems) {
    if (tab) tab->setEnabled(enabled && tab != mTabItems[mCurrentTab]);
  }
  if (auto* god = find<MenuItem>(1700, 1710, 17101, 171010, 1710101)) god->setEnabled(enabled);
}

void BagUI::sellEquipItem() {
  const int index = grid().mSelectedIndex;
  if (index < 0 || index >= theBag().getCapacity()) return;
  const ItemGroup& stack = theBag().getItem(index);
  EquipInfo info;
  GetEquipInfo(stack, info);
  // Positive entries are gems set in the piece. Each needs an empty grid, so three gems with two
  // empty grids refuse the sale before the dialog opens.
  const int gems = static_cast<int>(std::ranges::count_if(info.stones, [](int gem) { return gem > 0; }));
  if (theBag().EmptyGridAmount() < gems) {
    uiMgr().showPromptTips(localText(kTextNoRoomForGems));
    return grid().onTipsHide();
  }
  const ItemCfgDef* row = ItemCfg::getCfg(info.itemId);
  const int level = row ? row->ReadInt("lvl") : 0;
  mSellMaxCount = stack.count;
  // The price of one piece is its star value, the item's own sgold and the gold returned for
  // fusion. The star value goes by the quality and part of the piece itself, the fusion return by
  // those of the item's row. Without a row, the level and the row's values count as 0.
  mSellUnitPrice = StarCfgNew::getSellGold(info.star, level, info.qua, info.part) + (row ? row->ReadInt("sgold") : 0) +
                   EquipFusionCfg::getReturnGold(info.fusionLvl, level, row ? row->ReadInt("qua") : 0,
                                                 row ? row->ReadInt("part") : 0);
  // Both the dialog's icon and the sale request go by this index, so it is set before the dialog
  // opens.
  mSelectedGrid = index;
  showToCelldialog(true);
}

void BagUI::showToCelldialog(bool equipment) {
  if (Node* mask = getChildByTag(kSellMask)) mask->setPosition(centre());
  setSaleInput(false);
  Node& dialog = node(kDialog);
  dialog.setDepth(1000);
  dialog.setPosition(centre());
  // Shows the present mSellCount, which hideToCelldialog puts back to 1 each time it closes the
  // dialog.
  setToCellNum();
  const int index = mSelectedGrid;
  const ItemCfgDef* item =
      index >= 0 && index < theBag().getCapacity() ? ItemCfg::getCfg(theBag().getItem(index).itemId) : nullptr;
  const int type = item ? item->ReadInt("type") : 0;
  Sprite& icon = child<Sprite>(kDialog, kPriceIcon);
  // Strengthening materials and prints that do not exchange for gold show another currency's icon.
  // A missing item has type 0, which matches neither kind, so item is not null when its row is
  // read here.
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
  // Reset here so that the next sale does not start with the count of this one.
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
  // A count out of range is ignored and not clamped: with a maximum of 5, asking for 6 leaves the
  // old count. A maximum of 0 still lets 1 through.
  if (count < 1 || count > std::max(mSellMaxCount, 1)) return;
  mSellCount = count;
  setToCellNum();
}

void BagUI::onMenuItemToCellClicked() {
  req_sellitem request;
  request.bagIndex = mSelectedGrid;
  request.count = mSellCount;
  Tcp::send(request);
  // Closing comes after the request is filled, because it sets mSellCount back to 1.
  onMenuItemCancelClicked();
}

// Also the last step of a completed sale, so it closes the item's tips along with the dialog.
void BagUI::onMenuItemCancelClicked() {
  hideToCelldialog();
  setEquipDescTipsHide();
  hideDesc();
  grid().onTipsHide();
}

// One button with two jobs, chosen by mPageLocked: sorting on an open page, buying on a locked
// one.
void BagUI::onMenuItemClearUpClicked() {
  grid().onTipsHide();
  setEquipDescTipsHide();
  if (!mPageLocked) {
    Tcp::send(req_sortbag());
    // Outside one-equip mode, tidying also takes the new-drop marks off the grids and forgets the
    // ids behind them.
    if (!BagTools::isOneEquipMode()) {
      if (!MainUI::mNewDropEquipIds.empty() && MainUI::mHasNewDropEquip) {
        for (size_t entry = 0; entry < MainUI::mNewDropEquipIds.size(); ++entry) {
          for (int index = 0; index < theBag().getCapacity(); ++index) delNewDropEquipTips(index);
        }
        MainUI::mHasNewDropEquip = false;
      }
      // The ids are dropped even when mHasNewDropEquip was already off.
      MainUI::mNewDropEquipIds.clear();
    }
    return;
  }
  // The price is looked up by the number of the next page. If a page held 25 grids, 50 activated
  // ones would give 50 / 25 + 1 = 3.
  const int cost = ActivateBagGridsCfg::getCfg(theBag().getActivatedGrids() / kGridsPerPage + 1);
  // A player who cannot pay gets a prompt in place of the purchase dialog.
  if (role().getRmb() < cost) return uiMgr().showPromptTips(localText(kTextTooFewIngots));
  uiMgr().showCommonDialog(localText(kTextBuyPageTitle), localText(kTextBuyPage, cost),
                           {this, &BagUI::onMenuItemActivateBagGrids}, {this, &BagUI::onMenuItemCancelActivateBagGrids},
                           localText(kTextOk), localText(kTextCancel));
}

void BagUI::onMenuItemActivateBagGrids() {
  // Without the lock nothing is sent and the dialog stays open, so quick repeated taps do not each
  // buy a page.
  if (!Utils::lockTcpMsg(RequestLock::ActivateBagGrids)) return;
  req_activate_baggrids request;
  request.pages = 1;
  Tcp::send(request);
  uiMgr().closeCommonDialog();
}

void BagUI::onMenuItemCancelActivateBagGrids() { uiMgr().closeCommonDialog(); }

// Brings the view to the last page the bag now has. With three pages the index is 2 and the offset
// is minus two page widths.
void BagUI::setBagMaskingStateByServer() {
  setBagImageState(mCurrentPage);
  grid().deleteBagGridMasking();
  const int pages = theBag().getCapacity() / kGridsPerPage;
  setscrollSpritePostion(pages - 1);
  const Point offset{-BagItemsUI::kPageWidth * static_cast<float>(pages - 1), 0};
  mScrollView->setContentOffset(offset);
  // The rest offset is set along with the content offset, so the scroll view's resting place
  // agrees with the page on show.
  mScrollView->setRestOffset(offset);
}

void BagUI::showUseItmeOpenEffect(int itemType) {
  Node* scene = UIMgr::gameScene();
  if (!scene) return;
  const int resource = itemType == kGift ? SeparateResIDs::sOpenGift : SeparateResIDs::sUseItem;
  const ResCfg* row = ResCfg::getCfg(resource);
  // Without a row for the effect nothing is played, and the item's use is not affected.
  if (!row) return;
  GameObject* effect = ObjMgr::create(ObjType::UIEffect, resource);
  effect->setPosition(grid().mSelectedWorldPos);
  scene->addChild(effect, 500, effect->getClientInstID());
  // The effect hangs on the game scene and not on this window, so its tag is kept as the means to
  // find it there again.
  mEffectTags.push_back(effect->getClientInstID());
  effect->setSceneID(role().getSceneID());
  effect->runAnimation(row->getAnimationName(), false, false);
}

void BagUI::startOpenGiftGuidance() {
  int found = -1;
  // The loop does not stop at the first hit, so the last gift in range is taken: with gifts at 4
  // and 17, it is 17.
  for (int index = 0; index < std::min(theBag().getCapacity(), kGuidedGrids); ++index) {
    const ItemCfgDef* item = ItemCfg::getCfg(theBag().getItem(index).itemId);
    if (item && item->ReadInt("type") == kGift) found = index;
  }
  if (found < 0) {
    // Left set, the guidance would take every tap of the grid to a gift that is not there.
    NewGuildMgr::mCurrent->mOpenGiftGuide = false;
    return;
  }
  mGiftGuideGrid = found;
  const Point place = getWorldPointByItem(found);
  BagItemsUI& items = grid();
  // The callback holds the grid by reference and the index by value. It looks the button up when
  // tapped, so the grid has to live as long as the tip, which is a child of this window.
  ForceGuidanceTips* tip = UIMgr::createGuidanceTipsByTransparentIcon(
      {64, 64},
      [&items, found] { items.onItemTouchUpInsideClicked(items.getChildByTag(BagItemsUI::kButtonTag + found)); }, place,
      nullptr, localText(kTextGiftGuide), 3, place, {15, 15}, 0, false);
  addChild(tip);
  // The bubble keeps clear of the gift's whole cell, which the player sees it name, as it keeps off the items beside.
  const std::vector<Node*> grids = items.gridsInView();
  const auto own =
      std::ranges::find_if(grids, [&place](const Node* grid) { return grid->getWorldBoundingBox().contains(place); });
  // If no grid in view contains the point, the bubble is placed without this limit.
  if (own != grids.end()) tip->keepBubbleClearOf((*own)->getWorldBoundingBox());
  // Inside the window: beside a gift amid a full page it would stand out past the window's frame, far off the gift.
  tip->keepBubbleInsideTheWindowOf(*this);
}

// Finds the last egg in the bag, as the gift search does, but over all grids. Its tap goes
// straight to the opening request, with no step at the gift panel between.
void BagUI::openPetEgg() {
  int found = -1;
  for (int index = 0; index < theBag().getCapacity(); ++index) {
    if (theBag().getItem(index).itemId == kPetEggItem) found = index;
  }
  if (found < 0) return;
  mPetEggGrid = found;
  const Point place = getWorldPointByItem(found);
  addChild(UIMgr::createForceGuidanceTips("Transparent.png", "Transparent.png",
                                          {this, &BagUI::onMenuItemOpeningPetClicked}, place, " ", 20, 1,
                                          localText(kTextPetEggGuide), 3, place, {15, 15}, 0, false));
}

/// The egg of a quest's guide: a prompt at its grid, then one at the gift panel's first button.
void BagUI::openPetEgeByNewguidance(int gridIndex) {
  if (gridIndex < 0 || gridIndex >= theBag().getCapacity()) return;
  // Every step of the guide gets its own tagged node under the guide layer, so that a later step
  // can clear it without touching the others.
  Node& step = addNode(node(kGuideLayer), {}, kEggStep);
  MaskingButton::createMaskingButton(&node(kGuideLayer), centre(), 0, kModalPriority);
  mPetEggGrid = gridIndex;
  // Noted now, while the egg is still in its grid; the pet screen is told this id at the end of
  // the guide, after the egg has been opened.
  mPetEggItemId = theBag().getItem(gridIndex).itemId;
  const Point place = getWorldPointByItem(gridIndex);
  NewPromptUI::create()->showNewConfirmDialog(localText(kTextPetEggGuide), 3, &step, place, {-30, 10});
  // An invisible button stretched over the egg's grid takes the tap, so the guide decides what
  // happens next.
  auto* egg = make<MenuItem>("Transparent.png", "Transparent.png", "Transparent.png",
                             MenuHandler(this, &BagUI::onMenuItemWillOpenPetClicked));
  egg->setScale(2.31f, 0.78f);
  auto* menu = make<Menu>(egg);
  menu->setPosition(place);
  step.addChild(menu);
}

void BagUI::onMenuItemWillOpenPetClicked() {
  node(kGuideLayer, kEggStep).removeAllChildren();
  grid().openPetEgg(mPetEggGrid);
  // The next prompt points at the opened panel's button, so the panel has to be opened first.
  // While mOpenPetGuide is on, this step is left out.
  if (!NewGuildMgr::mCurrent || !NewGuildMgr::mCurrent->mOpenPetGuide)
    checkPetByNewguidance(grid().getOpenImageWorldPoint());
}

// Sets up the second step in the same way as the first: a prompt and an invisible button, here
// over the panel's open button.
void BagUI::checkPetByNewguidance(Point at) {
  Node& step = addNode(node(kGuideLayer), {}, kOpenStep);
  NewPromptUI::create()->showNewConfirmDialog(localText(kTextPetEggGuide), 3, &step, at, {-40, 10});
  auto* open = make<MenuItem>("Transparent.png", "Transparent.png", "Transparent.png",
                              MenuHandler(this, &BagUI::onMenuItemOpeningPetClicked));
  open->setScale(1.28f, 1.14f);
  auto* menu = make<Menu>(open);
  menu->setPosition(at);
  step.addChild(menu);
}

void BagUI::onMenuItemOpeningPetClicked() {
  // Looked up with find because openPetEgg comes here without ever creating this step.
  if (Node* step = find(kGuideLayer, kOpenStep)) step->removeAllChildren();
  // The request takes no index, so the guided egg is made the selected item first.
  grid().mSelectedIndex = mPetEggGrid;
  grid().reqOpenGiftMessage();
}

void BagUI::hidePetNode() { node(kPetCard).setPosition(6000, 6000); }

void BagUI::showPetCollectNode(int illustration, int quality) {
  mPetCollectId = illustration;
  mPetCollectQuality = quality;
  Node& holder = node(kPetCard, kIllustration);
  // showPetNode parks this holder, so this call has to come after it for the illustration to be
  // seen.
  holder.setPosition({});
  const ResCfg* row = ResCfg::getCfg(SeparateResIDs::sPetCollectTip);
  if (!row) return;
  GameObject* effect = ObjMgr::create(ObjType::UIEffect, SeparateResIDs::sPetCollectTip);
  effect->setPosition(node(kPetCard, kIllustration, kIllustrationPlace).getPosition());
  holder.addChild(effect);
  effect->runAnimation(row->getAnimationName(), false, false);
}

// The pets that an egg gave, and the guide that leads from the egg to the pet screen.

void BagUI::showPetNode(PetMonster* pet, int count, int growthMin, int growthMax, bool mixed) {
  if (!pet) return;
  Node& card = node(kPetCard);
  card.setDepth(100);
  card.setPosition(centre());
  // The illustration starts out hidden; showPetCollectNode brings it back for a pet that has one.
  park(node(kPetCard, kIllustration));
  if (const MonsterCfgDef* monster = MonsterCfg::getCfg(pet->getMonterTpltID())) {
    sprite(kPetCard, kGradeFrame).setImage(getPetMonsterDegreeStr(monster->degree));
    sprite(kPetCard, kPetPicture).setImage(monster->monsterImg);
  }
  const Color quality = UIMgr::getColorfromInI(pet->mQuality);
  Label& name = label(kPetCard, kPetName);
  Label& growth = label(kPetCard, kPetGrowth);
  for (Label* text : {&name, &label(kPetCard, kPetQuality), &growth}) text->setColor(quality);
  std::string qualityName;
  // The name is read right after publishing, so a listener has to fill it during the call and must
  // not keep the pointer to this local string. If none answers, the label is left empty.
  events::publish(PetQualityNameAsked{pet->mQuality, &qualityName});
  label(kPetCard, kPetQuality).setString(qualityName);
  label(kPetCard, kPetValue).setString(Utils::makeStr("%d", pet->getAdditionalValue()));
  // One pet, or a mixed batch, shows the given pet's own name and growth. Three of a kind with
  // growths from 10 to 25 show the name with "x3" and "10~25".
  if (count == 1 || mixed) {
    name.setString(pet->getName());
    growth.setString(Utils::makeStr("%d", pet->getGrowth()));
  } else {
    name.setString(Utils::makeStr("%s x%d", pet->getName(), count));
    growth.setString(Utils::makeStr("%d~%d", growthMin, growthMax));
  }
  // An index of -1 means no egg was being guided, so the card stands without further prompts.
  if (mPetEggGrid == -1) return;
  if (NewGuildMgr::mCurrent && NewGuildMgr::mCurrent->mOpenPetGuide) return guildOpenPetShow();
  openPetAbsortedUI();
}

void BagUI::openPetAbsortedUI() {
  // Read from the card's marker, so the card must already be in its place, as it is when
  // showPetNode calls this.
  const Point target = node(kPetCard, kToPets, kToPetsMarker).getWorldPosition();
  Node& step = addNode(node(kGuideLayer), {}, kGoToPetStep);
  // The mask goes in at modal priority, ahead of the window's ordinary buttons, so the guided
  // button is the one meant to take the tap.
  MaskingButton::createMaskingButton(&node(kGuideLayer), centre(), 0, kModalPriority);
  NewPromptUI* prompt = NewPromptUI::create();
  prompt->showNewConfirmDialog(localText(kTextToThePets), 3, &step, target, {-60, 10});
  auto* go = make<MenuItem>("Transparent.png", "Transparent.png", "Transparent.png",
                            MenuHandler(this, &BagUI::onMenuItemGoToPetAbsortedUI));
  go->setScale(1.28f, 1.14f);
  auto* menu = make<Menu>(go);
  menu->setPosition(target);
  // Over the card's own button, which lies under it and opens the pets without the lesson that goes on there.
  menu->setTouchPriority(kModalPriority - 1);
  step.addChild(menu);
}

void BagUI::onMenuItemGoToPetAbsortedUI() {
  // This screen goes here, so nothing of it is touched after the removal.
  const int itemId = mPetEggItemId;
  uiMgr().removeLayer(this, false);
  setEquipFromBag(false);
  events::publish(PetsAskedFromBag{true, itemId});
}

void BagUI::guildOpenPetShow() {
  const Point target = node(kPetCard, kToPets, kToPetsMarker).getWorldPosition();
  // The callback captures nothing, so it does not depend on this window. It publishes the event
  // with its default values, unlike the egg guide, which passes the item's id.
  node(kGuideTip).addChild(UIMgr::createGuidanceTipsByTransparentIcon(
      {140, 56}, [] { events::publish(PetsAskedFromBag{}); }, target, nullptr, localText(kTextGoToPets), 3, target,
      {15, 15}, 0, false));
  // Records that this guide has reached the pet card.
  if (NewGuildMgr::mCurrent) NewGuildMgr::mCurrent->mOpenedPetGuide = true;
}
