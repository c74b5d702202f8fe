#pragma once

// What the features that the lists of activities open ask of those lists, which stand in several layers, some of them
// above the asker: the activity hub, the helper's screen, the daily schedule and the trials.

/// Whether one of the lists of activities is open, from which the player went to an activity: the activity's answer
/// then opens its screen, and does nothing when it comes for another reason. With `trialsToo`, the trials' list counts
/// as well.
/// - Activities: ActivityUI.
/// - Merchant: HelperUI.
/// - DailySchedule: DailyScheduleUI.
/// - DailyActivity: OrdinaryActivityUI, with `trialsToo`.
struct ActivityListOpenAsked {
  bool* open = nullptr;
  bool trialsToo = false;
};
