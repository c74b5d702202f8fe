// The capsule toy, as a menu would open it: the screen, and the machines' state that builds its controls. The limited
// copies of a ticket, for the sample's activity.

#include "features/merchant/CapsuleToyMgr.h"
#include "sweep/Openers.h"
#include "uilogic/UIMgr.h"

namespace {

constexpr int kSealedWoods = 51;

}  // namespace

ZORQ_SWEEP_OPENER(CapsuleToyUI) {
  uiMgr().showCapsuleToyUI();
  CapsuleToyMgr::reqCapsuleToyStatus();
}

ZORQ_SWEEP_OPENER(TicketActivityUI) { uiMgr().showTicketActivityUI(kSealedWoods); }
