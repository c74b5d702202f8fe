// The pet choice of the pet trials, as the chooser's pet button lays it over the chooser, with the hero's own pets.

#include "config/world/SceneType.h"
#include "features/copy/LevelChooseDialog.h"
#include "features/petelite/OperatePetTableView.h"
#include "sweep/Openers.h"
#include "uilogic/UIMgr.h"

namespace {

constexpr int kPetChooserDepth = 2;

}  // namespace

ZORQ_SWEEP_OPENER(OperatePetTableView) {
  uiMgr().showLevelChooseDialog(SceneType::PetEliteCopy);
  if (LevelChooseDialog* chooser = uiMgr().find<LevelChooseDialog>()) {
    OperatePetTableView::showOver(*chooser, chooser->mChosenCopy, kPetChooserDepth);
  }
}
