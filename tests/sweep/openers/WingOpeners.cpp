// The wings screen, as the town's button opens it once the wings have come.

#include "features/wing/Wing.h"
#include "sweep/Openers.h"

ZORQ_SWEEP_OPENER(WingUI) { showWingUI(false); }
