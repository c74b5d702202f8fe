// The ways into the pet elite copy from the activity hub and the trials: the list answer opens the chooser.

#include "features/activity/Activity.h"
#include "features/dailyactivity/OrdinaryActivityUI.h"
#include "features/petelite/PetEliteMgr.h"

void OrdinaryActivityUI::playPetElite() { PetEliteMgr::mCurrent->reqShowPetEliteUI(); }

// The activity hub's Go of the activities that this file runs.
[[maybe_unused]] const bool kHubEntries = [] {
  addActivityHubEntry(19, [](int) { PetEliteMgr::mCurrent->reqShowPetEliteUI(); });
  return true;
}();
