// The activity hub's way into the print copies and the pet camp: the managers' answers open their choosers.

#include "app/game/Game.h"
#include "features/activity/ActivityUI.h"
#include "features/printcopy/MakeprintMgr.h"
#include "features/printcopy/PetCopyMgr.h"

void ActivityUI::playMakeprintCopy() { Game::mActivityMgr->mMakeprintMgr->reqCompleteCopy(true); }

void ActivityUI::playPetCopy() { Game::mActivityMgr->mPetCopyMgr->reqCompleteCopy(); }
