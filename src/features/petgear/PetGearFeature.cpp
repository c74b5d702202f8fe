// The one place that joins pet equipment, the album and the totems to the game.

#include "features/bag/Bag.h"
#include "features/petgear/PetCollect.h"
#include "features/petgear/PetCollectMgr.h"
#include "features/petgear/PetGear.h"
#include "features/petgear/PetSystemMgr.h"
#include "features/petgear/PetTotemMgr.h"
#include "features/petgear/PetTotemUI.h"
#include "hooks/Feature.h"
#include "hooks/PetTotemEvents.h"
#include "uilogic/UIMgr.h"

// The handlers look up mCurrent when they run and keep no pointer, since it is null while no game
// is under way. The red dot and the level query test it for that reason.
ZORQ_FEATURE(PetGear) {
  feature.on<PetCollectAskedFromBag>(
      [](const PetCollectAskedFromBag& asked) { showPetCollectUI(asked.index, asked.quality); });
  feature.manager(PetTotemMgr::mCurrent, ManagerRank::PetTotem);
  feature.manager(PetCollectMgr::mCurrent, ManagerRank::PetCollect);
  feature.manager(PetSystemMgr::mCurrent, ManagerRank::PetSystem);
  feature.startUp(BurstRank::PetTotem, [] { PetTotemMgr::mCurrent->reqTotemArrayData(); });
  // What the pets wear is not asked for here, because reqPetEquip needs the id of one pet.
  feature.startUp(BurstRank::PetSystem, [] {
    PetSystemMgr::mCurrent->reqPetEquipRefinedIron();
    PetSystemMgr::mCurrent->reqPetBag();
  });
  feature.button({.handler = "onMenuItemPetCollectClicked", .action = [] { showPetCollectUI(0, 0); }});
  feature.button({.handler = "onMenuItemPetTotemClicked",
                  .action =
                      [] {
                        // Asked again at each opening, so that the screen does not rest on what
                        // the login brought; the answer is told by PetTotemsArrived.
                        PetTotemMgr::mCurrent->reqTotemArrayData();
                        showPetTotemUI();
                      },
                  .steps = kStandFirst});
  // Lit while some reward of the album can be claimed.
  feature.redDot("petCollect",
                 [] { return PetCollectMgr::mCurrent && PetCollectMgr::mCurrent->checkHasPetCollectAward(); });
  feature.on<PetTotemLevelsWanted>([](const PetTotemLevelsWanted& wanted) {
    // The asker owns the map; it is cleared before it is filled, and left as it was when there is
    // no manager.
    if (PetTotemMgr::mCurrent && wanted.levels) PetTotemMgr::mCurrent->getTotemLvlDatas(*wanted.levels);
  });
}
