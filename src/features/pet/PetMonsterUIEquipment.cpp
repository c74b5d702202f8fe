// The pet screen's equipment page: the pet's six slots, the pet bag beside them, the tip of a worn piece, and putting
// pieces on and taking them off.

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/pet/PetEquipCfg.h"
#include "config/role/ItemCfg.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/item/EquipInfo.h"
#include "core/item/Equipment.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "features/UiMessage.h"
#include "features/guide/Guide.h"
#include "features/pet/PetBagItemsContainer.h"
#include "features/pet/PetMonsterUI.h"
#include "features/pet/PetTableView.h"
#include "features/petgear/PetGear.h"
#include "uilogic/Kit.h"
#include "uilogic/Tips.h"

using namespace engine;

namespace {

using namespace petequiptip;

// Draws the selected pet's equipment slots and the bag's page dots, and turns presses into
// requests to PetSystemMgr. Putting on and taking off change nothing here: the slots are redrawn
// when recvEquipment is told of a load or a changed slot. The manager also keeps the selection
// shared by the tip, the bag and the strength panel. Slots are counted in two ways: from 1 in node
// tags, part lookups, addEquipmentMeu, takeOffEquipment and the message index, and from 0 in
// mEquipSlotPositions, GetEquipInfo, getPartName and mSelectedSlotIndex. initPetEquipInfo has to
// run before any slot is drawn, because it records where the slots are.
enum Tag {
  kEquipPage = 2600,
  kModelHolder = 1100,
  kSlotArea = 1200,
  kSlotMarker = 11,
  kDotHolder = 1500,
  kDotBar = 1301,
  kCurrentDot = 10000,
  kFirstSlotMenu = 30000,
  kIntroPanel = 3100,
};
enum TextId { kTextSlotLocked = 68401 };

constexpr int kSlots = PetEquip::kSlotCount;
constexpr Size kBagSize{370, 490};
constexpr float kDotX = 235;
constexpr float kDotStep = 28;
constexpr float kDotY = -410;  // over the bag panel's foot, clear of its gilt
constexpr float kLockScale = 0.3f;

PetSystemMgr& gear() { return *PetSystemMgr::mCurrent; }
Size window() { return winSize(); }

// Visibility and the enabled state are switched together, so a hidden menu is also a disabled one.
// A node that is not a Menu only changes its visibility.
void showMenu(Node& menu, bool shown) {
  menu.setVisible(shown);
  if (auto* items = dynamic_cast<Menu*>(&menu)) items->setEnabled(shown);
}

}  // namespace

void PetMonsterUI::onMenuItemPetEquipClicked() {
  MainRole& role = *World::mMainRole;
  if (role.getPetList().empty()) return;
  clearAllPetEquipData();
  mSelectedPet = nullptr;
  // Sorting comes before the reload and before index 0 is read, so the list on screen and the pet
  // chosen below follow the same order.
  sortPetListInProTitle();
  mPetList->reloadAllData();
  showDetailOrAbsort(kTitleEquipment);
  clearAllSwallowData();
  setSwallowAttributeHide();
  clearAllSwallowData4UpStep();
  if (NewGuildMgr::mCurrent) NewGuildMgr::mCurrent->mPetAssistGuide = false;
  // The check for an empty list at the top is what guarantees a pet here.
  PetMonster* first = role.getPetByIndex(0);
  mSelectedPet = first;
  mPetList->setCellSeleted(0, true);
  showPetInfo(first);
  gear().reqPetEquip(first->getServerInstID());
  // Draws at once what the pet already holds; the slots are drawn again when PetEquipLoaded
  // arrives.
  firstLoadPetEquip();
  showStrengthEffect();
  showQualityEffect();
}

void PetMonsterUI::initPetEquipInfo() {
  reorderAllChild();
  initPetEquipPostions();
  // The dots must exist before the bag view is made, because that step moves the marker to dot 1
  // and would find nothing to move to.
  createScrollSprite();
  createPetEquipBagScrollView();
}

void PetMonsterUI::initPetEquipPostions() {
  for (int slot = 0; slot < kSlots; ++slot) {
    // The node tagged 1 fills entry 0, and so on. addEquipmentMeu and the slot marker are placed
    // from these stored points.
    mEquipSlotPositions[slot] = node(kEquipPage, kSlotArea, slot + 1).getPosition();
  }
}

void PetMonsterUI::createPetEquipBagScrollView() {
  // Removing the old view first lets this be called again without leaving two bags on the screen.
  if (mEquipBagView) mEquipBagView->removeFromParent();
  mEquipBag = make<PetBagItemsContainer>(this);
  mEquipBag->setContentSize(kBagSize);
  mEquipBagView = make<PetSystemScrollView>(kBagSize, mEquipBag);
  mEquipBagView->setDirection(ScrollDirection::Horizontal);
  mEquipBag->setScrollView(mEquipBagView);
  setscrollSpritePostion(1);
  // Set here as well because setscrollSpritePostion returns without storing the page when there is
  // no dot for it.
  mCurrentBagPage = 1;
  mEquipBagView->setContentOffset({});
  mEquipBagView->setRestOffset({});
  // The bag starts out of sight until placeEquipBag brings it in.
  park(*mEquipBagView);
  addChild(mEquipBagView);
}

void PetMonsterUI::placeEquipBag(bool shown) {
  if (!mEquipBagView) return;
  // In a window of 1000 by 800 the bag is put at x 540 and y 196.4.
  placeOrPark(*mEquipBagView, shown, {window().width / 2 + 40, window().height * 0.883f - 510});
}

// Takes away only the pet's model; the slots and the bag keep their contents.
void PetMonsterUI::clearAllPetEquipData() { node(kEquipPage, kModelHolder).removeAllChildren(); }

void PetMonsterUI::clearPetBagItems() {
  if (mEquipBag) mEquipBag->clearBagItems();
}

// The page dots of the bag

void PetMonsterUI::createScrollSprite() {
  Node& bar = node(kEquipPage, kDotHolder, kDotBar);
  const int count = gear().bag().getCapacity() / PetBagItemsContainer::kGridsPerPage;
  mEquipBagPages = count;
  for (int page = 1; page <= count; ++page) {
    // Dots are tagged with their page, so a repeated call adds only the ones still lacking.
    if (bar.getChildByTag(page)) continue;
    // The half step for even counts keeps the row centred on x 263: three dots stand at 235, 263
    // and 291, four at 221, 249, 277 and 305.
    const float x = kDotX + static_cast<float>(page - count / 2) * kDotStep + static_cast<float>((count + 1) % 2) * 14;
    addSprite(bar, "Page-Unselected.png", {x, kDotY}).setTag(page);
  }
  if (!bar.getChildByTag(kCurrentDot)) {
    // Starts far to the side and stays there until setscrollSpritePostion lays it over a dot.
    Sprite& marker = addSprite(bar, "Page-Selected.png", {3000, kDotY});
    marker.setTag(kCurrentDot);
    marker.setDepth(10);
  }
}

void PetMonsterUI::setscrollSpritePostion(int page) {
  Node& bar = node(kEquipPage, kDotHolder, kDotBar);
  Node* dot = bar.getChildByTag(page);
  Node* marker = bar.getChildByTag(kCurrentDot);
  // Leaving here keeps the old page number too, so mCurrentBagPage still agrees with the marker.
  if (!dot || !marker) return;
  marker->setPosition(dot->getPosition());
  mCurrentBagPage = page;
}

// The slots

void PetMonsterUI::firstLoadPetEquip() {
  if (!mSelectedPet) return;
  for (int slot = 1; slot <= kSlots; ++slot) addEquipmentMeu(mSelectedPet->getServerInstID(), slot);
}

// Brings one slot into line with the pet: a lock if its stage is too low, the icon of a worn
// piece, or no menu at all for an empty slot. An existing menu is reused and given new pictures.
void PetMonsterUI::addEquipmentMeu(int petId, int slot) {
  if (slot < 1 || slot > kSlots) return;
  const PetMonster* pet = World::mMainRole->getPetByID(petId);
  const PetEquipPartDef* part = PetEquipPartCfg::getPetEquipPartDefByPartIndex(slot);
  if (!pet || !part) return;
  Node& area = node(kEquipPage, kSlotArea);
  auto* menu = dynamic_cast<Menu*>(area.getChildByTag(kFirstSlotMenu + slot));
  auto* item = menu ? dynamic_cast<MenuItem*>(menu->getChildByTag(kFirstSlotMenu + slot)) : nullptr;
  const auto addSlotMenu = [&](const std::string& image) {
    auto* created = engine::make<MenuItem>(image, image, image);
    created->setHandler({this, &PetMonsterUI::onMenuItemEquipClicked});
    created->setTag(kFirstSlotMenu + slot);
    auto* holder = engine::make<Menu>();
    // The menu and its item share the tag: the menu is found by it in the slot area, and the
    // item's tag later tells the click handler which slot was pressed.
    holder->setTag(kFirstSlotMenu + slot);
    holder->setPosition(mEquipSlotPositions[slot - 1]);
    holder->setTouchPriority(0);
    holder->addChild(created);
    area.addChild(holder);
    return created;
  };
  if (pet->getStagelvl() < part->needPetStar) {
    if (!item) item = addSlotMenu("bag_lock.png");
    item->setNormalImage("bag_lock.png");
    item->setSelectedImage("bag_lock.png");
    item->setScale(kLockScale);
    return;
  }
  const EquipInfo worn = pet->mPetEquip->GetEquipInfo(slot - 1);
  if (worn.itemId > 0) {
    const ItemCfgDef* row = ItemCfg::getCfg(worn.itemId);
    const std::string image = (row ? row->ReadStr("icon") : std::string()) + ".png";
    if (!item) item = addSlotMenu(image);
    item->setNormalImage(image);
    item->setSelectedImage(image);
    // Undoes kLockScale on an item that showed the lock before.
    item->setScale(1.0f);
    return;
  }
  if (menu) menu->removeFromParent();
}

// Removes the picture only; the request to unload is sent by onMenuItemTakeOffClicked.
void PetMonsterUI::takeOffEquipment(int slot) {
  if (slot < 1 || slot > kSlots) return;
  if (Node* menu = node(kEquipPage, kSlotArea).getChildByTag(kFirstSlotMenu + slot)) menu->removeFromParent();
}

void PetMonsterUI::hidePetEquipItemSigna() { park(node(kEquipPage, kSlotArea, kSlotMarker)); }

void PetMonsterUI::onMenuItemEquipClicked(Node* sender) {
  // Turns the tag into an index from 0: 30003 gives 2. A missing sender gives -1 and is turned
  // away below.
  const int slot = sender ? sender->getTag() - kFirstSlotMenu - 1 : -1;
  if (slot < 0 || slot >= kSlots || !mSelectedPet) return;
  const PetEquipPartDef* part = PetEquipPartCfg::getPetEquipPartDefByPartIndex(slot + 1);
  if (!part) return;
  // Locked slots carry the same handler, so pressing a lock ends here with a tip naming the part
  // and the stage it needs.
  if (mSelectedPet->getStagelvl() < part->needPetStar) {
    return failTip(kTextSlotLocked, gear().getPartName(slot), part->needPetStar);
  }
  gear().mEquipItemSelected = true;
  gear().mBagItemSelected = false;
  const EquipInfo worn = mSelectedPet->mPetEquip->GetEquipInfo(slot);
  if (ItemCfg::getCfg(worn.itemId)) {
    gear().mSelectedSlotIndex = slot;
    gear().mSelectedItemId = worn.itemId;
  }
  Node& tip = node(kTip);
  tip.setPosition(getEquipNodePostion(sender->getWorldPosition(), slot));
  node(kEquipPage, kSlotArea, kSlotMarker).setPosition(mEquipSlotPositions[slot]);
  // The item panel offers several actions, and for a worn piece only taking off applies.
  for (int tag : {kPutOnMenu, kDecomposeMenu}) showMenu(node(kTip, kItemPanel, tag), false);
  showMenu(node(kTip, kItemPanel, kTakeOffMenu), true);
  node(kTip, kWornPanel).setVisible(false);
  fillPetEquipPanel(node(kTip, kItemPanel), 1100, 1200, 1301, worn);
}

Point PetMonsterUI::getEquipNodePostion(Point point, int slot) const {
  const Size backing = node(kTip, kItemPanel, kBacking).getContentSize();
  // Puts the tip to the right of the slot, and above it for indices 2 and 5, below it for the
  // others. With a backing of 300 by 400, a slot at (100, 300) gives (282, 500) for index 2 and
  // (282, 100) for index 0.
  if (slot <= 5) point.x += backing.width / 2 + 32;
  point.y += slot == 2 || slot == 5 ? backing.height / 2 : -backing.height / 2;
  return point;
}

void PetMonsterUI::onMenuItemPutOnClicked() {
  if (!mSelectedPet) return;
  hideAllTips();
  const int index = gear().mSelectedBagIndex;
  if (index < 0 || index >= gear().bag().getCapacity()) return;
  EquipInfo piece;
  GetPetEquipInfo(gear().bag().getItem(index), piece);
  // The piece's own part decides the slot, so the request needs only the pet and the bag index.
  const PetEquipPartDef* part = PetEquipPartCfg::getPetEquipPartDefByPartIndex(piece.part);
  if (!part) return;
  if (mSelectedPet->getStagelvl() >= part->needPetStar) {
    gear().reqPetEquipLoad(mSelectedPet->getServerInstID(), index);
  } else {
    failTip(kTextSlotLocked, gear().getPartName(piece.part - 1), part->needPetStar);
  }
}

void PetMonsterUI::onMenuItemTakeOffClicked() {
  if (!mSelectedPet) return;
  hideAllTips();
  // Uses the slot index stored when the worn piece was pressed.
  gear().reqPetEquipUnload(mSelectedPet->getServerInstID(), gear().mSelectedSlotIndex);
}

void PetMonsterUI::onMenuItemSortBagClicked() {
  hideAllTips();
  gear().reqPetEquipSortBag();
}

// What the manager tells

void PetMonsterUI::recvEquipment(int message, int index) {
  // The strength panel counts as open when it stands exactly at the middle of the window, so
  // whatever opens it must place it with this same value.
  const bool strengthOpen = node(3000).getPositionX() == window().width / 2;
  if (message == UiMessage::PetEquipLoaded) {
    if (!mSelectedPet) return;
    firstLoadPetEquip();
    showStrengthEffect();
    showQualityEffect();
    if (gear().mEquipItemSelected && strengthOpen) showPetEquipStrengthInfo();
  } else if (message == UiMessage::PetEquipSlotChanged) {
    if (!mSelectedPet || index < 1 || index > kSlots) return;
    const bool worn = mSelectedPet->mPetEquip->GetEquipInfo(index - 1).itemId > 0;
    if (worn) {
      addEquipmentMeu(mSelectedPet->getServerInstID(), index);
    } else {
      takeOffEquipment(index);
    }
    showStrengthEffect();
    showQualityEffect();
    // The message counts slots from 1 and the selection from 0: message index 3 matches selected
    // index 2. The strength panel is refilled only if the changed slot is the selected one and
    // still holds a piece.
    if (gear().mEquipItemSelected && index == gear().mSelectedSlotIndex + 1 && worn && strengthOpen) {
      showPetEquipStrengthInfo();
    }
  } else if (message == UiMessage::RefinedIron) {
    showIron();
  }
}
