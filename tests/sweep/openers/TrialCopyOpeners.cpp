// The result of a torture copy's fight, with a few awards.

#include "features/arena/Arena.h"
#include "sweep/Openers.h"

ZORQ_SWEEP_OPENER(ArenaResultUI) {
  showArenaTipUI(true, "gold 800*1;item 103*2;item 104*1;exp 50*1;item 101*1", false);
}
