// The guidances' screens, as a newcomer meets them.

#include "features/guide/Guide.h"
#include "sweep/Openers.h"

ZORQ_SWEEP_OPENER(NewBie) { showNewbie(true); }
