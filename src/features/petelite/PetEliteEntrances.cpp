// The way into the pet elite copy from the activity hub: the list answer opens the chooser.

#include "features/activity/Activity.h"
#include "features/petelite/PetEliteMgr.h"

// The activity hub's Go of the activities that this file runs.
[[maybe_unused]] const bool kHubEntries = [] {
  addActivityHubEntry(19, [](int) { PetEliteMgr::mCurrent->reqShowPetEliteUI(); });
  return true;
}();
