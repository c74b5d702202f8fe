// The pet match and the pet arena as the activity hub opens them, with the server's data: the match's pets and
// their captions fill the bracket, and the arena opens with the standing and formation that the server tells.

#include "features/petarena/PetArenaMgr.h"
#include "sweep/Openers.h"
#include "uilogic/UIMgr.h"

ZORQ_SWEEP_OPENER(PetMatchUI) { uiMgr().showPetMatchUI(); }

ZORQ_SWEEP_OPENER(PetArenaUI) { PetArenaMgr::reqGetPetArenaData(); }
