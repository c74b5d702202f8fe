// The one place that joins the pet screen to the game.

#include "features/pet/PetMarks.h"
#include "features/pet/PetMonsterUI.h"
#include "hooks/Feature.h"
#include "uilogic/UIMgr.h"

namespace {

void openPets() { uiMgr().showPetMonsterUI(false, 0); }

}  // namespace

ZORQ_FEATURE(Pets) {
  feature.button({.handler = "onMenuItemPetClicked", .action = openPets});
  feature.button({.handler = "onMenuItemPetHeadClicked", .action = openPets});
  // A pet that is new, one that can evolve, or an empty cheering place that a pet could fill.
  feature.redDot("pets", [] {
    return petmarks::checkHasObtainNewPet() || petmarks::checkHasPetsCanEvolution() || petmarks::checkHasCheers();
  });
}
