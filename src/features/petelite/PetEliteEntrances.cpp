// The ways into the pet elite copy from the activity hub and the trials: the list answer opens the chooser.

#include "features/activity/ActivityUI.h"
#include "features/dailyactivity/OrdinaryActivityUI.h"
#include "features/petelite/PetEliteMgr.h"

void ActivityUI::playPetElite() { PetEliteMgr::mCurrent->reqShowPetEliteUI(); }

void OrdinaryActivityUI::playPetElite() { PetEliteMgr::mCurrent->reqShowPetEliteUI(); }
