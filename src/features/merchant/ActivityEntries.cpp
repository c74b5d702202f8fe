// What the activity screens open of the merchant's feature: the mystic merchant, and an activity of ticket copies.

#include "features/activity/ActivityUI.h"
#include "features/dailyactivity/OrdinaryActivityUI.h"
#include "graph/Kit.h"
#include "uilogic/UIMgr.h"

void ActivityUI::playMysticMerchant() { uiMgr().showMySticMerchantUI(); }

void ActivityUI::playTicketActivity() {
  setPosition(kParkingPlace);  // the activities stay open underneath
  uiMgr().showTicketActivityUI(mSelectedActivity);
}

void OrdinaryActivityUI::playTicketActivity() {
  setPosition(kParkingPlace);
  uiMgr().showTicketActivityUI(mSelectedActivity);
}
