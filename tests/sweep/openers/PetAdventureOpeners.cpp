// The pet adventure as the quest path opens it, and its pet chooser over the entry panel of the first copy.

#include "features/petadventure/PetAdventure.h"
#include "features/petadventure/PetAdventureTableView.h"
#include "features/petadventure/PetAdventureUI.h"
#include "sweep/Openers.h"
#include "uilogic/UIMgr.h"

namespace {

constexpr int kFoxRun = 506001;

}  // namespace

ZORQ_SWEEP_OPENER(PetAdventureUI) { showPetAdventureUI(); }

ZORQ_SWEEP_OPENER(PetAdventureTableView) {
  showPetAdventureUI();
  if (PetAdventureUI* screen = uiMgr().find<PetAdventureUI>()) {
    screen->setCurrentScene(kFoxRun);
    screen->showPetAdventureAccess(kFoxRun);
    screen->showPetAdventureList();
  }
}
