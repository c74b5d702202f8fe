// What the activity screens open of the merchant's feature: the mystic merchant, and an activity of ticket copies.

#include "features/activity/Activity.h"
#include "features/dailyactivity/OrdinaryActivityUI.h"
#include "features/merchant/Merchant.h"
#include "graph/Kit.h"

void OrdinaryActivityUI::playTicketActivity() {
  setPosition(kParkingPlace);
  showTicketActivityUI(mSelectedActivity);
}

// The activity hub's Go of the activities that this file runs.
[[maybe_unused]] const bool kHubEntries = [] {
  addActivityHubEntry(10, [](int) { showMySticMerchantUI(); });
  addActivityHubEntry(kActivityHubTicket, [](int selected) {
    parkActivityHub();  // the activities stay open underneath
    showTicketActivityUI(selected);
  });
  return true;
}();
