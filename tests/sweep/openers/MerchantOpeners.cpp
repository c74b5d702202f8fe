// The capsule toy, as a menu would open it: the screen, and the machines' state that builds its controls. The limited
// copies of a ticket, for the sample's activity.

#include "features/merchant/CapsuleToyMgr.h"
#include "features/merchant/Merchant.h"
#include "sweep/Openers.h"

namespace {

constexpr int kSealedWoods = 51;

}  // namespace

ZORQ_SWEEP_OPENER(CapsuleToyUI) {
  showCapsuleToyUI();
  CapsuleToyMgr::reqCapsuleToyStatus();
}

ZORQ_SWEEP_OPENER(TicketActivityUI) { showTicketActivityUI(kSealedWoods); }
