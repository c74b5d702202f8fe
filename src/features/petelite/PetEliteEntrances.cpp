// The way into the pet elite copy from the trials: the list answer opens the chooser.

#include "features/dailyactivity/OrdinaryActivityUI.h"
#include "features/petelite/PetEliteMgr.h"

void OrdinaryActivityUI::playPetElite() { PetEliteMgr::mCurrent->reqShowPetEliteUI(); }
