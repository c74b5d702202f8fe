// The totems and the album, with their data asked for, as the town's buttons open them.

#include "app/game/Game.h"
#include "features/petgear/PetGear.h"
#include "features/petgear/PetTotemMgr.h"
#include "sweep/Openers.h"
#include "uilogic/UIMgr.h"

ZORQ_SWEEP_OPENER(PetTotemUI) {
  PetTotemMgr::mCurrent->reqTotemArrayData();
  showPetTotemUI();
}

ZORQ_SWEEP_OPENER(PetCollect) { showPetCollectUI(0, 0); }
