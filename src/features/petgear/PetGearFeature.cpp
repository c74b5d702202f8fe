// The one place that joins pet equipment, the album and the totems to the game.

#include "features/GameManagers.h"
#include "features/petgear/PetCollect.h"
#include "features/petgear/PetCollectMgr.h"
#include "features/petgear/PetSystemMgr.h"
#include "features/petgear/PetTotemMgr.h"
#include "features/petgear/PetTotemUI.h"
#include "hooks/Feature.h"
#include "hooks/PetTotemEvents.h"
#include "uilogic/UIMgr.h"

ZORQ_FEATURE(PetGear) {
  feature.manager(GameManagers::mPetTotemMgr, ManagerRank::PetTotem);
  feature.manager(GameManagers::mPetCollectMgr, ManagerRank::PetCollect);
  feature.manager(GameManagers::mPetSystemMgr, ManagerRank::PetSystem);
  feature.startUp(BurstRank::PetTotem, [] { GameManagers::mPetTotemMgr->reqTotemArrayData(); });
  feature.startUp(BurstRank::PetSystem, [] {
    GameManagers::mPetSystemMgr->reqPetEquipRefinedIron();
    GameManagers::mPetSystemMgr->reqPetBag();
  });
  feature.button({.handler = "onMenuItemPetCollectClicked", .action = [] { uiMgr().showPetCollectUI(0, 0); }});
  feature.button({.handler = "onMenuItemPetTotemClicked",
                  .action =
                      [] {
                        GameManagers::mPetTotemMgr->reqTotemArrayData();
                        uiMgr().showPetTotemUI();
                      },
                  .steps = kStandFirst});
  // Lit while some reward of the album can be claimed.
  feature.redDot("petCollect", [] {
    return GameManagers::mPetCollectMgr && GameManagers::mPetCollectMgr->checkHasPetCollectAward();
  });
  feature.on<PetTotemLevelsWanted>([](const PetTotemLevelsWanted& wanted) {
    if (GameManagers::mPetTotemMgr && wanted.levels) GameManagers::mPetTotemMgr->getTotemLvlDatas(*wanted.levels);
  });
}
