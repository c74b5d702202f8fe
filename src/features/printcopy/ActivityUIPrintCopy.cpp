// The activity hub's way into the print copies and the pet camp: the managers' answers open their choosers.

#include "features/activity/ActivityUI.h"
#include "features/printcopy/MakeprintMgr.h"
#include "features/printcopy/PetCopyMgr.h"

void ActivityUI::playMakeprintCopy() { MakeprintMgr::mCurrent->reqCompleteCopy(true); }

void ActivityUI::playPetCopy() { PetCopyMgr::mCurrent->reqCompleteCopy(); }
