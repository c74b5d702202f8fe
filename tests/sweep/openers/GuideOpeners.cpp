// The guidances' screens, as a newcomer meets them.

#include "sweep/Openers.h"
#include "uilogic/UIMgr.h"

ZORQ_SWEEP_OPENER(NewBie) { uiMgr().showNewbie(true); }
