#pragma once

// What the rest of the game may name of the print copies and the pet camps; the other headers of this folder are
// their own. The sweeps, the helper and the schedule ask the managers (MakeprintMgr::mCurrent, PetCopyMgr::mCurrent)
// which copies are cleared and open their chooser through them; the sweep dialog offers a cleared copy's reset.

#include "features/printcopy/MakeprintMgr.h"
#include "features/printcopy/PetCopyMgr.h"
#include "features/printcopy/PrintCopyReset.h"
