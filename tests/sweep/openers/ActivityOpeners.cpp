// The activity hub, as the town's activity button opens it.

#include "features/activity/Activity.h"
#include "sweep/Openers.h"

namespace {

constexpr std::int64_t kSaturdayNoon = 1767355200;

}  // namespace

ZORQ_SWEEP_OPENER(ActivityUI) { showActivity({2, 4, 11, 14}, kSaturdayNoon); }
