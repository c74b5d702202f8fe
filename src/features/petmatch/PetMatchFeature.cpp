// The one place that joins the pet match to the game: its manager and its way in from the activity hub.

#include "features/activity/Activity.h"
#include "features/petmatch/PetMatch.h"
#include "features/petmatch/PetMatchMgr.h"
#include "hooks/Feature.h"

ZORQ_FEATURE(PetMatch) {
  addActivityHubEntry(5, [](int) { showPetMatchUI(); });
  feature.manager(PetMatchMgr::mCurrent, ManagerRank::PetMatch);
}
