// The one place that joins the print copies and the pet camp to the game.

#include "app/game/Game.h"
#include "features/printcopy/MakeprintMgr.h"
#include "features/printcopy/PetCopyMgr.h"
#include "hooks/Feature.h"

ZORQ_FEATURE(PrintCopy) {
  feature.manager(
      +[]() -> MakeprintMgr*& { return Game::mActivityMgr->mMakeprintMgr; }, ManagerRank::Makeprint);
  feature.manager(
      +[]() -> PetCopyMgr*& { return Game::mActivityMgr->mPetCopyMgr; }, ManagerRank::PetCopy);
}
