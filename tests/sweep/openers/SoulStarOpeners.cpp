// The soul stars' screen, with its skills asked for, as the town's button opens it.

#include "features/soulstar/SoulStar.h"
#include "sweep/Openers.h"

ZORQ_SWEEP_OPENER(SoulStarUI) { showSoulStarUI(); }
