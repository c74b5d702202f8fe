// The one place that joins the bag to the game.

#include "config/role/WardrobeCfg.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "features/bag/Bag.h"
#include "features/bag/BagItemsUI.h"
#include "features/bag/BagUI.h"
#include "features/wardrobe/Wardrobe.h"
#include "hooks/Feature.h"
#include "hooks/GameEvents.h"
#include "hooks/HudScreenEvents.h"
#include "hooks/PetEggEvents.h"
#include "uilogic/UIMgr.h"

namespace {

// The codes of the answer to a name check. kTaken and kGuildTaken are handled in the answer to the
// change itself as well.
enum NameCheck { kFree = 0, kTaken = 132, kGuildTaken = 133 };
enum Rename { kDone = 0, kFirstClosing = 130, kSecondClosing = 131, kThirdClosing = 134, kFourthClosing = 135 };

/// Those of the first 120 grids that hold the item, the last first; -1 for none.
int lastGridHolding(int itemId, int limit) {
  const BackBag& bag = *World::mMainRole->mBackBag;
  // The scan runs upwards and overwrites the hit, so the highest index wins: an item in grids 3
  // and 17 gives 17. The limit is cut to the capacity, so no grid past the bag's end is asked for.
  int found = -1;
  for (int index = 0; index < std::min(bag.getCapacity(), limit); ++index) {
    if (bag.getItem(index).itemId == itemId) found = index;
  }
  return found;
}

// A free name moves the player on from the rename dialog to the confirmation. A taken one leaves
// the dialog up and adds the notice, and other codes change nothing here.
void nameChecked(const NameChecked& answer) {
  // The handler itself tells of a name that is not allowed.
  BagUI* bag = uiMgr().find<BagUI>();
  if (!bag) return;
  if (answer.errorCode == kFree) {
    bag->hideRenameDialog();
    bag->showMakeSureDailog();
  } else if (answer.errorCode == kTaken || answer.errorCode == kGuildTaken) {
    bag->showNameHasEixsit(answer.renameType);
  }
}

void nameChanged(const NameChanged& answer) {
  BagUI* bag = uiMgr().find<BagUI>();
  if (!bag) return;
  switch (answer.errorCode) {
    case kDone:
      bag->refreshName();  // before the panel closes, which forgets the name
      return bag->hideChangeNameGxNode();
    case kFirstClosing:
    case kSecondClosing:
    case kThirdClosing:
    case kFourthClosing: return bag->hideChangeNameGxNode();
    case kTaken:
    case kGuildTaken:
      // The name was refused at the change itself, when the confirmation is already up: the player
      // goes back to the rename dialog, and the notice appears there.
      bag->showRenameDialog();
      bag->hideMakeSureDialog();
      return bag->showNameHasEixsit(answer.renameType);
    default: return;
  }
}

/// What the bag keeps of the game under way between its screens; null while there is none.
struct BagHandOver {
  // Null outside a game, so isEquipFromBag and setEquipFromBag test it first; a flag set while it
  // is null is dropped.
  static inline BagHandOver* mCurrent = nullptr;
  bool fromBag = false;
};
constexpr ManagerRank kHandOverRank{3070};  // after the title tips

}  // namespace

bool isEquipFromBag() { return BagHandOver::mCurrent && BagHandOver::mCurrent->fromBag; }

void setEquipFromBag(bool handed) {
  if (BagHandOver::mCurrent) BagHandOver::mCurrent->fromBag = handed;
}

void showBagUI() { uiMgr().show<BagUI>(); }

bool isBagOpen() { return uiMgr().find<BagUI>() != nullptr; }

void refreshBagGuildBadge() {
  if (BagUI* bag = uiMgr().find<BagUI>()) bag->initGuildGad();
}

void showBagPetNode(PetMonster* pet, int count, int growthMin, int growthMax, bool mixed) {
  if (BagUI* bag = uiMgr().find<BagUI>()) bag->showPetNode(pet, count, growthMin, growthMax, mixed);
}

void showBagPetCollectNode(int illustration, int quality) {
  if (BagUI* bag = uiMgr().find<BagUI>()) bag->showPetCollectNode(illustration, quality);
}

void openPetEggByNewguidance(int itemId) {
  showBagUI();
  // The bag is opened first because find gives null until then. The limit is the whole capacity,
  // so a late grid is found too; an item that is not in the bag gives -1 and leaves the bag merely
  // open.
  const int grid = lastGridHolding(itemId, World::mMainRole->mBackBag->getCapacity());
  if (BagUI* bag = uiMgr().find<BagUI>(); bag && grid >= 0) bag->openPetEgeByNewguidance(grid);
}

void dropEquipTips(int itemId) {
  // Looks at no more than the first 120 grids, and does not open the bag when it is closed.
  const int grid = lastGridHolding(itemId, 120);
  if (BagUI* bag = uiMgr().find<BagUI>(); bag && grid >= 0) bag->showNewDropEquipTips(grid);
}

// The handlers that refresh the bag look it up anew at each event and do nothing while it is
// closed, so no pointer to a closed bag is kept. A due pet egg, a tapped equipment tip and the
// button open it instead.
ZORQ_FEATURE(Bag) {
  feature.manager(BagHandOver::mCurrent, kHandOverRank);
  feature.button({.handler = "onMenuItemPeopleClicked",
                  .action = [] { showBagUI(); },
                  .steps = kStandFirst | kHideHud,
                  .isReady = [] { return World::mMainRole->mBackBag->getCapacity() > 0; }});
  feature.on<PetEggOpeningDue>([](const PetEggOpeningDue& due) { openPetEggByNewguidance(due.itemId); });
  feature.on<WardrobeFashionChanged>([](const WardrobeFashionChanged& changed) {
    if (BagUI* bag = uiMgr().find<BagUI>()) bag->freshFashionTableView(changed.fashionId);
  });
  feature.on<WardrobeLevelArriving>([](const WardrobeLevelArriving& arriving) {
    if (BagUI* bag = uiMgr().find<BagUI>()) bag->showWardrobeAddExpEffect(arriving.level, arriving.exp);
  });
  feature.on<WardrobeLevelChanged>([](const WardrobeLevelChanged& changed) {
    BagUI* bag = uiMgr().find<BagUI>();
    if (!bag) return;
    bag->freshWardrobeAddValue(changed.level);
    const WardrobeCfgDef* row = WardrobeCfg::getWardrobeCfg(changed.level);
    // At the highest level, or at one without a row, there is no next level to fill, so both
    // numbers are shown as 0. As a missing row counts as last, getNeedexp is not called on null.
    const bool last = !row || changed.level == WardrobeCfg::getMaxLvl();
    bag->freshWardrobeExp(last ? 0 : changed.exp, last ? 0 : row->getNeedexp());
  });
  feature.on<BagReloading>([](const BagReloading&) {
    if (BagUI* bag = uiMgr().find<BagUI>()) bag->clearBagItems();
  });
  feature.on<BagGridsBought>([](const BagGridsBought&) {
    if (BagUI* bag = uiMgr().find<BagUI>()) bag->setBagMaskingStateByServer();
  });
  feature.on<ItemUsed>([](const ItemUsed& used) {
    if (BagUI* bag = uiMgr().find<BagUI>()) bag->showUseItmeOpenEffect(used.itemType);
  });
  feature.on<RoleDressed>([](const RoleDressed& dressed) {
    if (BagUI* bag = uiMgr().find<BagUI>()) bag->changeMainRoleCloth(static_cast<BodyPart>(dressed.part), dressed.id);
  });
  feature.on<NewEquipTipTapped>([](const NewEquipTipTapped&) { showBagUI(); });
  feature.on<NameChecked>(nameChecked);
  feature.on<NameChanged>(nameChanged);
}
