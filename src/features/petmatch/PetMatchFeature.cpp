// The one place that joins the pet match to the game: its manager and its way in from the activity hub.

#include "features/GameManagers.h"
#include "features/activity/ActivityUI.h"
#include "features/petmatch/PetMatchMgr.h"
#include "hooks/Feature.h"
#include "uilogic/UIMgr.h"

void ActivityUI::playPetMatch() { uiMgr().showPetMatchUI(); }

ZORQ_FEATURE(PetMatch) { feature.manager(GameManagers::mPetMatchMgr, ManagerRank::PetMatch); }
