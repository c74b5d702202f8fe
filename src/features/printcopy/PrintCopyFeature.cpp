// The one place that joins the print copies and the pet camp to the game.

#include "features/printcopy/MakeprintMgr.h"
#include "features/printcopy/PetCopyMgr.h"
#include "hooks/CopyChooserEvents.h"
#include "hooks/Feature.h"

ZORQ_FEATURE(PrintCopy) {
  feature.manager(MakeprintMgr::mCurrent, ManagerRank::Makeprint);
  feature.manager(PetCopyMgr::mCurrent, ManagerRank::PetCopy);
  feature.on<ChosenCopyEntered>([](const ChosenCopyEntered& entered) {
    if (entered.kind == SceneType::BlueprintCopy) MakeprintMgr::mCurrent->readyIntoMakePrintCopy(entered.copyId);
    if (entered.kind == SceneType::PetCopy) PetCopyMgr::mCurrent->readyIntoPetCopy(entered.copyId);
  });
}
