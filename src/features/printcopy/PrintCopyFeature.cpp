// The one place that joins the print copies and the pet camp to the game.

#include "features/GameManagers.h"
#include "features/printcopy/MakeprintMgr.h"
#include "features/printcopy/PetCopyMgr.h"
#include "hooks/CopyChooserEvents.h"
#include "hooks/Feature.h"

ZORQ_FEATURE(PrintCopy) {
  feature.manager(
      +[]() -> MakeprintMgr*& { return GameManagers::mActivityMgr->mMakeprintMgr; }, ManagerRank::Makeprint);
  feature.manager(
      +[]() -> PetCopyMgr*& { return GameManagers::mActivityMgr->mPetCopyMgr; }, ManagerRank::PetCopy);
  feature.on<ChosenCopyEntered>([](const ChosenCopyEntered& entered) {
    if (entered.kind == SceneType::BlueprintCopy)
      GameManagers::mActivityMgr->mMakeprintMgr->readyIntoMakePrintCopy(entered.copyId);
    if (entered.kind == SceneType::PetCopy) GameManagers::mActivityMgr->mPetCopyMgr->readyIntoPetCopy(entered.copyId);
  });
}
