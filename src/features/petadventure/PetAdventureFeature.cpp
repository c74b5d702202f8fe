// The one place that joins the pet adventure to the game.

#include "app/game/Game.h"
#include "config/world/SceneType.h"
#include "core/role/MainRole.h"
#include "features/petadventure/PetAdventureMgr.h"
#include "hooks/Feature.h"
#include "hooks/PetAdventureEvents.h"
#include "hooks/WaveCopyEvents.h"

namespace {

PetAdventureMgr*& manager() { return Game::mActivityMgr->mPetAdventureMgr; }

}  // namespace

ZORQ_FEATURE(PetAdventure) {
  feature.manager(
      +[]() -> PetAdventureMgr*& { return manager(); }, ManagerRank::PetAdventure);
  feature.on<PetAdventurePetAsked>([](const PetAdventurePetAsked& asked) {
    if (manager() && asked.pet) *asked.pet = manager()->getFightingPet();
  });
  feature.on<CopyGivenUp>([](const CopyGivenUp& given) {
    if (given.sceneType != static_cast<int>(SceneType::PetAdventure) || !manager() || !Game::mMainRole) return;
    manager()->reqFinishPetAdventureCopy(Game::mMainRole->getSceneID(), 0, 0, 0, manager()->mIsRobotPet);
  });
}
