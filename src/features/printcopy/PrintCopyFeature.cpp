// The one place that joins the print copies and the pet camp to the game.

#include "features/activity/Activity.h"
#include "features/copy/Copy.h"
#include "features/printcopy/MakeprintMgr.h"
#include "features/printcopy/PetCopyMgr.h"
#include "features/printcopy/PrintCopyReset.h"
#include "hooks/CopyChooserEvents.h"
#include "hooks/Feature.h"

// The chooser's events carry the kind of copy, and each handler compares it first, so copies of
// other kinds pass through here without effect.
ZORQ_FEATURE(PrintCopy) {
  feature.manager(MakeprintMgr::mCurrent, ManagerRank::Makeprint);
  feature.manager(PetCopyMgr::mCurrent, ManagerRank::PetCopy);
  // The activity hub's Go: the managers' answers open the choosers.
  addActivityHubEntry(4, [](int) { MakeprintMgr::mCurrent->reqCompleteCopy(true); });
  addActivityHubEntry(7, [](int) { PetCopyMgr::mCurrent->reqCompleteCopy(); });
  feature.on<ChosenCopyEntered>([](const ChosenCopyEntered& entered) {
    if (entered.kind == SceneType::BlueprintCopy) MakeprintMgr::mCurrent->readyIntoMakePrintCopy(entered.copyId);
    if (entered.kind == SceneType::PetCopy) PetCopyMgr::mCurrent->readyIntoPetCopy(entered.copyId);
  });
  feature.on<ChooserCopyCleared>([](const ChooserCopyCleared& asked) {
    // The result is written through the event's pointer only for a matching kind with a live
    // manager; otherwise the asker's initial value stands.
    if (asked.kind == SceneType::BlueprintCopy && MakeprintMgr::mCurrent)
      *asked.cleared = MakeprintMgr::mCurrent->isHasCompleteCopy(asked.copyId);
    if (asked.kind == SceneType::PetCopy && PetCopyMgr::mCurrent)
      *asked.cleared = PetCopyMgr::mCurrent->isHasCompleteCopy(asked.copyId);
  });
  feature.on<ChooserCopyResetWanted>([](const ChooserCopyResetWanted& wanted) {
    // The filter is needed because offerReset treats every kind other than PetCopy as a print copy
    // and would look up its resets in the wrong manager.
    if (wanted.kind == SceneType::BlueprintCopy || wanted.kind == SceneType::PetCopy)
      printcopy::offerReset(wanted.kind, wanted.copyId);
  });
}
