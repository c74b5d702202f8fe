// The month card as its HUD icon opens it: on the answer of the card's state, which for the sample heroes holds a
// card with a day to collect.

#include "features/charge/Charge.h"
#include "features/charge/MonthCardMgr.h"
#include "sweep/Openers.h"

ZORQ_SWEEP_OPENER(MonthCardUI) {
  const monthCardMgr* cards = monthCardMgr::current();
  showMonthCardUI(cards ? cards->mCardInactive : -1);
}
