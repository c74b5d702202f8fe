// The ways into the pet elite copy from the activity hub and the trials: the list answer opens the chooser.

#include "app/game/Game.h"
#include "features/activity/ActivityUI.h"
#include "features/dailyactivity/OrdinaryActivityUI.h"
#include "features/petelite/PetEliteMgr.h"

void ActivityUI::playPetElite() { Game::mActivityMgr->mPetEliteMgr->reqShowPetEliteUI(); }

void OrdinaryActivityUI::playPetElite() { Game::mActivityMgr->mPetEliteMgr->reqShowPetEliteUI(); }
