// The cheer tab: smelting raises the cheer level, which opens slots; owned wings cheer in them, twelve slots a page.

#include "common/Clock.h"
#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Saturating.h"
#include "config/role/ItemCfg.h"
#include "config/role/WingsCfg.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/ProgressBar.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "features/wing/WingMgr.h"
#include "features/wing/WingUI.h"
#include "uilogic/MaterialCount.h"
#include "uilogic/Tips.h"
#include "uilogic/widgets/MaskingButton.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;

namespace {

enum Tag {
  kCheerPanel = 300,
  kMaterials = 1000,
  kCount = 1113,
  kMaterialHolder = 1112,
  kSmeltMenu = 6000,
  kSmelt = 1,
  kLevelGroup = 2000,
  kLevel = 2100,
  kSlots = 3000,
  kSlotPlace = 10,
  kSlotMenu = 20,
  kSlotButton = 21,
  kSlotContent = 10000,
  kPowerGroup = 5000,
  kPower = 5001,
  kPageLabel = 9000,
  // The masks are children of the screen, not of the pop-up, so closeSelectWingsList must find and
  // remove them by these tags.
  kTopMask = 123456,
  kBottomMask = 654321,
  kPopUpMask = 1234567,
  kConfirmMenu = 60000,
  kConfirm = 60001,
  kConfirmText = 60002,
  kCloseMenu = 70000,
  kClose = 70001,
  kPopUpTitle = 70002,
  kPopUpNote = 70003,
};
enum TextId {
  kTextClosedSlot = 68353,
  kTextOpenSlot = 68321,
  kTextTopLevel = 68194,
  kTextConfirm = 10002,
  kTextChooseWings = 76730,
  kTextNoWingsOwned = 76731,
  kTextAllWingsCheer = 76732,
  kTextSlotOpensAt = 76733,
  kTextCheerAtTop = 76734,
};
enum TabButton { kCheerTab = 1003 };

constexpr int kSlotPriority = 3;
constexpr std::int64_t kArrowPause = 1500;  // ms
constexpr Color kOpenColor{255, 255, 0};
constexpr int kVeilOpacity = 165;
constexpr Size kVeilSize{4000, 4000};
/// OK stands inside the pop-up's gilt.
constexpr float kConfirmBelow = 86;
/// The band of the pop-up's title lies inside its frame's top, over the list of wings; hanging over the frame's edge
/// it would cover what the screen shows above the pop-up.
constexpr Size kPopUpBand{660, 40};
constexpr float kPopUpTitleY = 105;
constexpr float kPopUpTitleSize = 20;
/// Where the list would stand, the note that says why it has nothing.
constexpr Size kPopUpNoteBox{560, 90};
constexpr float kPopUpNoteY = 25;

WingMgr& wings() { return *WingMgr::mCurrent; }

int bagCountOf(int itemId) { return World::mMainRole->mBackBag->GetItemNum(itemId); }

// Each cheer level opens one slot, so the top level is also the number of slots: 48 of them at 12
// a page make 4 pages.
int pageCount() { return WingsCheerCfg::getMaxWingsCheerCount() / WingUI::getHowManyOnePageCount(); }

/// The clock's milliseconds of the last accepted click of each arrow; they outlast the screen. 0 before the first.
std::int64_t gLastLeftClick = 0;
// Each arrow has its own time, so a click on one does not hold back the other.
std::int64_t gLastRightClick = 0;

// Only accepted clicks move the time on, so impatient clicking does not lengthen the pause. After
// a click accepted at 1000, one at 2000 is refused and one at 2500 passes, as exactly 1500 ms is
// enough.
bool acceptsArrow(std::int64_t& last) {
  const std::int64_t now = Clock::nowMillis();
  if (last != 0 && now - last < kArrowPause) return false;
  last = now;
  return true;
}

Label& blinkingOpenLabel(engine::Node& content, Point place, float size) {
  Label& open = addLabel(content, localText(kTextOpenSlot), size, place, kOpenColor);
  open.setAlign(engine::Align::Center);  // its two lines inside the slot
  // Repeats until the label goes away; both functions that draw slots end it by removing the
  // children of the slot's content node.
  open.runAction(act::forever(act::sequence({act::fadeOut(1), act::fadeIn(1)})));
  return open;
}

}  // namespace

// The layout's picture serves as a template: the bar takes its image, place and parent, and the
// picture is then hidden. The midpoint at x 0 with a change along x alone makes the bar fill
// sideways from the left. It must run before showCheerMaterials, which uses the bar unchecked.
void WingUI::createCheerLvlProgress() {
  Sprite& picture = sprite(kCheerPanel, kMaterials, 1111);
  mCheerBar = make<ProgressBar>(picture.getImageName());
  mCheerBar->setMidpoint({0, 0.5f});
  mCheerBar->setBarChangeRate({1, 0});
  mCheerBar->setPercentage(0);
  mCheerBar->setPosition(picture.getPosition());
  picture.getParent()->addChild(mCheerBar, 1, 400);
  picture.setVisible(false);
}

// Converts between a slot's place on the page, 1 to 12, and its number over all pages, always for
// the page in mCheerPage. On page 2, place 3 becomes 15. The other way, 15 gives 3, 24 leaves
// remainder 0 and so gives 12, and 25 gives 0 because it is not on this page.
int WingUI::transformIdx(int slot, bool toPage) const {
  if (!toPage) return (mCheerPage - 1) * kSlotsAPage + slot;
  if (slot < (mCheerPage - 1) * kSlotsAPage + 1 || slot > mCheerPage * kSlotsAPage) return 0;
  const int inPage = slot % kSlotsAPage;
  return inPage == 0 ? kSlotsAPage : inPage;
}

// Shows the cost of the next level, hence level + 1 in both lookups. Smelting is enabled only once
// the bag covers the full need.
void WingUI::showCheerMaterials() {
  const int level = wings().cheerLevel();
  const int itemId = WingsCheerCfg::getCheerMaterialIdByLvl(level + 1);
  const int need = WingsCheerCfg::getCheerMaterialCountByLvl(level + 1);
  const int have = bagCountOf(itemId);
  Label& count = label(kCheerPanel, kMaterials, kCount);
  MenuItem& smelt = menuItem(kCheerPanel, kSmeltMenu, kSmelt);
  mCheerBar->setPercentage(static_cast<float>(have) / static_cast<float>(need) * 100);
  count.setString(materialCount(itemId, have, need));
  count.setDepth(1000);
  smelt.setEnabled(have >= need);
  label(kCheerPanel, kLevelGroup, kLevel).setString(Utils::makeStr("%d", level));
  // From here on it is the top level: these lines replace the bar, text and button state just set
  // for a next level, so they have to come last.
  if (level < WingsCheerCfg::getMaxWingsCheerCount()) return;
  mCheerBar->setPercentage(100);
  count.setString(localText(kTextTopLevel));
  smelt.setEnabled(false);
}

// The slots are rebuilt first and the icons placed after, because openCheerBridByLvl empties each
// slot's content and would wipe icons drawn earlier.
void WingUI::onWingFeedUIClicked() {
  mMode = kCheer;
  showCheerMaterials();
  const int level = wings().cheerLevel();
  engine::Node& holder = node(kCheerPanel, kMaterials, kMaterialHolder);
  holder.removeAllChildren();
  addMaterialIcon(holder, WingsCheerCfg::getCheerMaterialIdByLvl(level + 1));
  if (level >= WingsCheerCfg::getMaxWingsCheerCount()) {
    // At the top the icon is that of the material for the level already reached.
    if (const ItemCfgDef* item = ItemCfg::getCfg(WingsCheerCfg::getCheerMaterialIdByLvl(level)))
      addSprite(holder, item->ReadStr("icon") + ".png", {42, 42});
  }
  mCheerPage = 1;
  openCheerBridByLvl(level, 1);
  setCurrentPageCheerIcon(1);
  label(kCheerPanel, kPowerGroup, kPower).setString(Utils::makeStr("%d", cheerPower()));
  showPanel(kCheerPanel, kCheerTab);
  showLists(false, false, false, false);
}

// Draws the twelve slots of a page as open or closed by level alone; wings are put over them by
// setCurrentPageCheerIcon. It also sets mCheerPage, on which transformIdx relies.
void WingUI::openCheerBridByLvl(int level, int page) {
  mCheerPage = page;
  for (int slot = 1; slot <= kSlotsAPage; ++slot) {
    engine::Node& holder = node(kCheerPanel, kSlots, slot);
    // What is drawn in a slot hangs on its own node, created on first use. Clearing that node
    // leaves the slot's menu and place marker alone.
    engine::Node* content = holder.getChildByTag(kSlotContent);
    if (!content) {
      content = &addNode(holder, {}, kSlotContent);
    } else {
      content->removeAllChildren();
    }
    const engine::Node* place = holder.getChildByTag(kSlotPlace);
    // Without a place marker the drawing goes to a far point instead of failing on a null pointer.
    const Point at = place ? place->getPosition() : Point(3000, 3000);
    MenuItem& button = menuItem(kCheerPanel, kSlots, slot, kSlotMenu, kSlotButton);
    // The slot's number over all pages, which is also the level that opens it. Page 2, place 3
    // gives 12 + 3 = 15: closed at level 14, open at 15. The saturated arithmetic keeps an extreme
    // page number from overflowing.
    const int global = saturatedSum(saturatedProduct(saturatedSum(page, -1), kSlotsAPage), slot);
    if (level < global) {
      addLabel(*content, Utils::makeStr("%d%s", global, localText(kTextClosedSlot)), 23, at);
      button.setEnabled(false);
    } else {
      blinkingOpenLabel(*content, at, 23);
      button.setEnabled(true);
    }
    child<Menu>(kCheerPanel, kSlots, slot, kSlotMenu).setTouchPriority(kSlotPriority);
  }
}

// Sums the power of the wings that hold a slot on any page, not just the one shown; a guardSlot of
// 0 means the wing is free.
int WingUI::cheerPower() const {
  int power = 0;
  for (const auto& owned : wings().ownedWings()) {
    if (owned->guardSlot > 0) power += owned->power;
  }
  return power;
}

// Wing 0 turns the slot back into an open, clickable one. A wing without a config row leaves the
// slot's picture as it is, but the total power is refreshed all the same.
void WingUI::setCheerIcon(int pageSlot, int wingId) {
  // transformIdx answers 0 for a slot on another page, so such a call ends here without drawing.
  if (pageSlot < 1 || pageSlot > kSlotsAPage) return;
  engine::Node& holder = node(kCheerPanel, kSlots, pageSlot);
  engine::Node* content = holder.getChildByTag(kSlotContent);
  if (!content) content = &addNode(holder, {}, kSlotContent);
  const engine::Node* place = holder.getChildByTag(kSlotPlace);
  const Point at = place ? place->getPosition() : Point(3000, 3000);
  if (wingId == 0) {
    content->removeAllChildren();
    blinkingOpenLabel(*content, at, 22);
    menuItem(kCheerPanel, kSlots, pageSlot, kSlotMenu, kSlotButton).setEnabled(true);
  } else if (const WingsInforDef* row = WingsInforCfg::getWingsInfor(wingId)) {
    content->removeAllChildren();
    addSprite(*content, row->wingsIcon, at).setScale(0.7f);
  }
  label(kCheerPanel, kPowerGroup, kPower).setString(Utils::makeStr("%d", cheerPower()));
}

// The page given must equal mCheerPage: the range test uses the argument, but transformIdx uses
// the field, and with two different pages the icons would be dropped.
void WingUI::setCurrentPageCheerIcon(int page) {
  for (const int wingId : mOwnedWingIds) {
    const obj_wing_info* owned = wings().getOwnWingByModID(wingId);
    const int slot = owned ? owned->guardSlot : 0;
    // Page 2 takes slots 13 to 24. Free wings, with slot 0, fall outside on every page.
    if (slot > (page - 1) * kSlotsAPage && slot <= page * kSlotsAPage) setCheerIcon(transformIdx(slot, true), wingId);
  }
  label(kCheerPanel, kPageLabel).setString(Utils::makeStr("%d / %d", page, pageCount()));
  // The arrows count pages from 0, the label and mCheerPage from 1.
  PageSnap::showArrows(*this, "onCheerPageLeftClicked", "onCheerPageRightClicked", page - 1, pageCount());
}

void WingUI::refreshAfterUpgradeCheerLvl() {
  showCheerMaterials();
  setCurrentPageCheerIcon(mCheerPage);
}

void WingUI::onCheerPageRightClicked() {
  // The pause is tested first, so a click on the last page also starts a new pause.
  if (!acceptsArrow(gLastRightClick) || mCheerPage >= pageCount()) return;
  ++mCheerPage;
  openCheerBridByLvl(wings().cheerLevel(), mCheerPage);
  setCurrentPageCheerIcon(mCheerPage);
}

void WingUI::onCheerPageLeftClicked() {
  if (!acceptsArrow(gLastLeftClick) || mCheerPage <= 1) return;
  --mCheerPage;
  openCheerBridByLvl(wings().cheerLevel(), mCheerPage);
  setCurrentPageCheerIcon(mCheerPage);
}

// Gives the whole need of the next level in one request, after counting the bag afresh; the "+"
// button gives a single feather at a time.
void WingUI::onMenuItemUpClicked() {
  const int level = wings().cheerLevel();
  const int itemId = WingsCheerCfg::getCheerMaterialIdByLvl(level + 1);
  const int need = WingsCheerCfg::getCheerMaterialCountByLvl(level + 1);
  if (bagCountOf(itemId) >= need) wings().reqWingsGuardSmelting(need);
}

// At the top level no feather raises the cheer: "+" says so, as Smelt is grey there, and asks nothing.
void WingUI::onMenuItemAddMaterialClicked() {
  if (wings().cheerLevel() >= WingsCheerCfg::getMaxWingsCheerCount()) return failTip(kTextCheerAtTop);
  wings().reqWingsGuardSmelting(1);
}

// A closed slot's button is off; the one under it says which cheer level opens the slot, which is its number.
void WingUI::onCheerSlotLockedClicked(engine::Node* button) {
  // The button sits in a menu and the menu in the slot's node, whose tag is the place on the page,
  // so two steps up are needed. On page 2, place 3 names level 15.
  failTip(localText(kTextSlotOpensAt, transformIdx(button->getParent()->getParent()->getTag(), false)));
}

// The pop-up of the wings that may cheer in a slot

void WingUI::onCheerWingSelectClicked(engine::Node* button) {
  // Stored before the list is built, because showSelectWingsList reads it to find the candidates.
  mClickedCheerSlot = button->getParent()->getParent()->getTag();
  showSelectWingsList();
  MaskingButton::createMaskingButton(this, {World::getWidth() / 2, World::getHeight() + 180}, kTopMask, kModalPriority);
  MaskingButton::createMaskingButton(this, {World::getWidth() / 2, -80}, kBottomMask, kModalPriority);
}

// Builds the pop-up's frame and buttons afresh, then fills in either the list of wings or a note.
// The list itself is a lasting view that is moved in and out, so it is not a child of the pop-up.
void WingUI::showSelectWingsList() {
  engine::Node& popUp = addNode(*this);
  MaskingButton::createMaskingButton(this, {World::getWidth() / 2, World::getHeight() / 2}, kPopUpMask, 2);
  const Point centre(World::getWidth() / 2, World::getHeight() * 0.55f);
  // Under its frame, a veil over the screen, as the layouts' pop-ups have: nothing beside it reads as a word cut in
  // two.
  auto* veil = make<ColorLayer>(themeColor("ink"), kVeilOpacity, kVeilSize);
  veil->setPosition(centre - Point(kVeilSize.width / 2, kVeilSize.height / 2));
  popUp.addChild(veil);
  auto* background = make<NineSlice>("DialogMainBG.png", Size(660, 250));
  background->setPosition(centre);
  popUp.addChild(background);
  auto* light = make<NineSlice>("TopLight_For2ndBG.png", kPopUpBand);
  light->setPosition(centre + Point(2, kPopUpTitleY));
  popUp.addChild(light);
  auto* confirm = make<MenuItem>("CommonBtn-Normal.png", "CommonBtn-Clicked.png", "CommonBtn-Normal.png");
  confirm->setHandler({this, &WingUI::onMenuConfirmClicked}, "onMenuConfirmClicked");
  confirm->setTag(kConfirm);
  auto* confirmMenu = make<Menu>(confirm);
  confirmMenu->setTag(kConfirmMenu);
  confirmMenu->setPosition(centre - Point(0, kConfirmBelow));
  popUp.addChild(confirmMenu);
  addLabel(popUp, localText(kTextConfirm), 22, centre - Point(0, kConfirmBelow)).setTag(kConfirmText);
  auto* close = make<MenuItem>("CloseBtn_Normal.png", "CloseBtn_Clicked.png", "CloseBtn_Clicked.png");
  close->setHandler({this, &WingUI::onSelectWingsListClosed}, "onSelectWingsListClosed");
  close->setTag(kClose);
  close->setScale(0.8f);
  auto* closeMenu = make<Menu>(close);
  closeMenu->setTag(kCloseMenu);
  closeMenu->setPosition(centre + Point(305, 125));
  popUp.addChild(closeMenu);
  // The pop-up's buttons have 1, the mask behind them 2 and the slots 3, which places the mask
  // between the pop-up and the slots; a change to one value must keep this order.
  for (Menu* menu : {confirmMenu, closeMenu}) menu->setTouchPriority(1);
  addLabel(popUp, localText(kTextChooseWings), kPopUpTitleSize, centre + Point(0, kPopUpTitleY), themeColor("gold"))
      .setTag(kPopUpTitle);

  // guardSlot holds the number over all pages, so the clicked place is converted before the
  // comparison below.
  const int global = transformIdx(mClickedCheerSlot, false);
  mSelectCandidates = getCanCheersWingsid(mClickedCheerSlot);
  if (mSelectCandidates.empty()) {
    resetScrollViewPos(mWingSelectView, false, mWingSelectViewPos);
    // Nothing to choose: the hero owns no wings, or each of his cheers in another slot already.
    Label& note = addLabel(popUp, localText(wings().ownedWings().empty() ? kTextNoWingsOwned : kTextAllWingsCheer), 22,
                           centre + Point(0, kPopUpNoteY));
    note.setDimensions(kPopUpNoteBox);
    note.setAlign(engine::Align::Center);
    note.setVerticalAlign(engine::VerticalAlign::Center);
    note.setTag(kPopUpNote);
  } else {
    resetScrollViewPos(mWingSelectView, true, mWingSelectViewPos);
    mWingSelectView->refreshContainerContent(true, static_cast<int>(mSelectCandidates.size()));
  }
  // If the slot is taken, its wing comes first in the candidates, so looking at the first is
  // enough. That wing starts as the chosen one, and confirming without a tap sends it again;
  // otherwise no cell is highlighted and the choice stays 0.
  const obj_wing_info* first = mSelectCandidates.empty() ? nullptr : wings().getOwnWingByModID(mSelectCandidates[0]);
  if (first && first->guardSlot == global) {
    mSelectedCheerWing = first->wingId;
  } else {
    mWingSelectView->setSelectedCellEffectInVisible();
  }
}

// Puts the wing already in the slot first, then the free ones; wings in other slots are left out.
// For slot 2, with one wing in 2, one free and one in 5, the list is the first two. Slot numbers
// start at 1, so the two loops cannot add the same wing twice.
std::vector<int> WingUI::getCanCheersWingsid(int pageSlot) const {
  const int global = transformIdx(pageSlot, false);
  std::vector<int> candidates;
  for (const auto& owned : wings().ownedWings()) {
    if (owned->guardSlot == global) {
      candidates.push_back(owned->wingId);
      break;
    }
  }
  for (const auto& owned : wings().ownedWings()) {
    if (owned->guardSlot == 0) candidates.push_back(owned->wingId);
  }
  return candidates;
}

// A tap on the chosen wing takes the choice back to 0, and confirming then sends 0 for the slot.
// That is how a wing can be deselected without picking another.
void WingUI::onSelectTapped(int index) {
  if (index >= std::ssize(mSelectCandidates)) return;
  const int wingId = mSelectCandidates[index];
  if (wingId == mSelectedCheerWing) {
    mWingSelectView->setSelectedCellEffectInVisible();
    mSelectedCheerWing = 0;
  } else if (WingsInforCfg::getWingsInfor(wingId)) {
    mSelectedCheerWing = wingId;
  }
}

void WingUI::closeSelectWingsList(engine::Node* button) {
  resetScrollViewPos(mWingSelectView, false, mWingSelectViewPos);
  // Both buttons sit in a menu added straight to the pop-up, so two steps up from either is the
  // pop-up. Another layer in between would make this move the wrong node.
  button->getParent()->getParent()->setPosition(3000, 3000);
  for (const int mask : {kTopMask, kBottomMask, kPopUpMask}) removeChildByTag(mask);
}

void WingUI::onMenuConfirmClicked(engine::Node* button) {
  // Sent before the choice is reset below; the slot number is worked out from mCheerPage at this
  // moment.
  wings().reqWingsGuardSetwing(mSelectedCheerWing, transformIdx(mClickedCheerSlot, false));
  closeSelectWingsList(button);
  mSelectedCheerWing = 0;
}

// Closing forgets the wing chosen, so that the next pop-up starts from what it highlights.
void WingUI::onSelectWingsListClosed(engine::Node* button) {
  closeSelectWingsList(button);
  mSelectedCheerWing = 0;
}
