// The wings screen, as the town's button opens it once the wings have come.

#include "sweep/Openers.h"
#include "uilogic/UIMgr.h"

ZORQ_SWEEP_OPENER(WingUI) { uiMgr().showWingUI(false); }
