// The one place that joins the pet match to the game: its manager and its way in from the activity hub.

#include "features/activity/ActivityUI.h"
#include "features/petmatch/PetMatch.h"
#include "features/petmatch/PetMatchMgr.h"
#include "hooks/Feature.h"

void ActivityUI::playPetMatch() { showPetMatchUI(); }

ZORQ_FEATURE(PetMatch) { feature.manager(PetMatchMgr::mCurrent, ManagerRank::PetMatch); }
