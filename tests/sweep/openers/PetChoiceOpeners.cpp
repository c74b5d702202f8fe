// The pet choice of the pet trials, as the pet button of the chooser's trial panel opens it, with the hero's own pets.

#include "features/copy/LevelChooseDialog.h"
#include "features/petelite/PetEliteMgr.h"
#include "sweep/Openers.h"
#include "uilogic/UIMgr.h"

namespace {

constexpr int kThornfield = 506961;

}  // namespace

ZORQ_SWEEP_OPENER(OperatePetTableView) {
  PetEliteMgr::openPetEliteChooser();
  if (LevelChooseDialog* chooser = uiMgr().find<LevelChooseDialog>()) {
    chooser->mChosenCopy = kThornfield;
    chooser->showPetEliteAccess(kThornfield);
    chooser->onMenuPetEliteSelClicked();
  }
}
