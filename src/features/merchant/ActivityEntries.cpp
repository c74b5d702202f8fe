// What the activity screens open of the merchant's feature: the mystic merchant, and an activity of ticket copies.

#include "features/activity/ActivityUI.h"
#include "features/dailyactivity/OrdinaryActivityUI.h"
#include "features/merchant/Merchant.h"
#include "graph/Kit.h"

void ActivityUI::playMysticMerchant() { showMySticMerchantUI(); }

void ActivityUI::playTicketActivity() {
  setPosition(kParkingPlace);  // the activities stay open underneath
  showTicketActivityUI(mSelectedActivity);
}

void OrdinaryActivityUI::playTicketActivity() {
  setPosition(kParkingPlace);
  showTicketActivityUI(mSelectedActivity);
}
