// The sweep dialog, as the copy chooser opens it for a passed copy.

#include "features/sweep/Sweep.h"
#include "sweep/Openers.h"
#include "uilogic/UIMgr.h"

namespace {

constexpr int kWoods = 503001;

}  // namespace

ZORQ_SWEEP_OPENER(SweepUI) { showSweepUI(kWoods); }
