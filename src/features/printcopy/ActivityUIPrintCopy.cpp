// The activity hub's way into the print copies and the pet camp: the managers' answers open their choosers.

#include "features/activity/Activity.h"
#include "features/printcopy/MakeprintMgr.h"
#include "features/printcopy/PetCopyMgr.h"

// The activity hub's Go of the activities that this file runs.
[[maybe_unused]] const bool kHubEntries = [] {
  addActivityHubEntry(4, [](int) { MakeprintMgr::mCurrent->reqCompleteCopy(true); });
  addActivityHubEntry(7, [](int) { PetCopyMgr::mCurrent->reqCompleteCopy(); });
  return true;
}();
