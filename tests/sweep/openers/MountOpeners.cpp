// The mount screen, as the town's button opens it once the mount has come.

#include "sweep/Openers.h"
#include "uilogic/UIMgr.h"

ZORQ_SWEEP_OPENER(MountUI) { uiMgr().showMountUI(); }
