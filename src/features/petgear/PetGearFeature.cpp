// The one place that joins pet equipment, the album and the totems to the game.

#include "app/game/Game.h"
#include "features/petgear/PetCollect.h"
#include "features/petgear/PetCollectMgr.h"
#include "features/petgear/PetSystemMgr.h"
#include "features/petgear/PetTotemMgr.h"
#include "features/petgear/PetTotemUI.h"
#include "hooks/Feature.h"
#include "hooks/PetTotemEvents.h"
#include "uilogic/UIMgr.h"

ZORQ_FEATURE(PetGear) {
  feature.manager(Game::mPetTotemMgr, ManagerRank::PetTotem);
  feature.manager(Game::mPetCollectMgr, ManagerRank::PetCollect);
  feature.manager(Game::mPetSystemMgr, ManagerRank::PetSystem);
  feature.startUp(BurstRank::PetTotem, [] { Game::mPetTotemMgr->reqTotemArrayData(); });
  feature.startUp(BurstRank::PetSystem, [] {
    Game::mPetSystemMgr->reqPetEquipRefinedIron();
    Game::mPetSystemMgr->reqPetBag();
  });
  feature.button({.handler = "onMenuItemPetCollectClicked", .action = [] { uiMgr().showPetCollectUI(0, 0); }});
  feature.button({.handler = "onMenuItemPetTotemClicked",
                  .action =
                      [] {
                        Game::mPetTotemMgr->reqTotemArrayData();
                        uiMgr().showPetTotemUI();
                      },
                  .steps = kStandFirst});
  // Lit while some reward of the album can be claimed.
  feature.redDot("petCollect", [] { return Game::mPetCollectMgr && Game::mPetCollectMgr->checkHasPetCollectAward(); });
  feature.on<PetTotemLevelsWanted>([](const PetTotemLevelsWanted& wanted) {
    if (Game::mPetTotemMgr && wanted.levels) Game::mPetTotemMgr->getTotemLvlDatas(*wanted.levels);
  });
}
