// The mount screen, as the town's button opens it once the mount has come.

#include "features/mount/Mount.h"
#include "sweep/Openers.h"

ZORQ_SWEEP_OPENER(MountUI) { showMountUI(); }
