// The one place that joins sweeping to the game.

#include "features/copy/Copy.h"
#include "features/printcopy/PrintCopy.h"
#include "features/sweep/Sweep.h"
#include "features/sweep/SweepMgr.h"
#include "features/sweep/SweepUI.h"
#include "hooks/CopyChooserEvents.h"
#include "hooks/CopyEvents.h"
#include "hooks/Feature.h"
#include "uilogic/UIMgr.h"

ZORQ_FEATURE(Sweep) {
  feature.manager(SweepMgr::mCurrent, ManagerRank::Sweep);
  feature.startUp(BurstRank::Sweep, [] { SweepMgr::mCurrent->reqHasFinishCopys(); });
  // What is bought, what time brings back and what another screen spends shows on the open dialog as on the HUD.
  const auto showEnergy = [] {
    if (SweepUI* open = uiMgr().find<SweepUI>()) open->setRoleData();
  };
  feature.on<EnergyBought>([showEnergy](const EnergyBought&) { showEnergy(); });
  feature.on<EnergyChanged>([showEnergy](const EnergyChanged&) { showEnergy(); });
  // A print copy sweeps once at a time: reset, it offers its one run again.
  feature.on<PrintCopyReopened>([](const PrintCopyReopened&) {
    if (SweepUI* open = uiMgr().find<SweepUI>()) open->initSweepView();
  });
  feature.on<AwardSentByMail>([](const AwardSentByMail& mailed) {
    if (SweepMgr::mCurrent) SweepMgr::mCurrent->awardSentByMail(mailed.told);
  });
  feature.on<ChosenCopySwept>([](const ChosenCopySwept& swept) { showSweepUI(swept.copyId, swept.chooser); });
  // The print copies and the pet camps are swept once passed.
  feature.on<ChosenCopySweepable>([](const ChosenCopySweepable& asked) {
    if (asked.kind != SceneType::BlueprintCopy && asked.kind != SceneType::PetCopy) return;
    *asked.passed = SweepMgr::mCurrent && SweepMgr::mCurrent->IsCopyFinish(asked.copyId);
  });
}
