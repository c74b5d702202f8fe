// The activity hub, as the town's activity button opens it.

#include "sweep/Openers.h"
#include "uilogic/UIMgr.h"

namespace {

constexpr std::int64_t kSaturdayNoon = 1767355200;

}  // namespace

ZORQ_SWEEP_OPENER(ActivityUI) { uiMgr().showActivity({2, 4, 11, 14}, kSaturdayNoon); }
