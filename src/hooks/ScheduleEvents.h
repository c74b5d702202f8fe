#pragma once

namespace engine {
class Node;
}

// What the screens' manager tells the daily schedule, which lives above it.

/// A full screen closed with its refresh of the daily schedule (UIMgr::removeLayer with refreshSchedule).
/// - DailyScheduleMgr::reqDailyScheduleList: while its screen is to come back, unless `closed` is the chat screen and
///   the character is outside a town.
struct ScheduleRefreshDue {
  const engine::Node* closed = nullptr;
};

/// A screen that a shortcut of the daily schedule leads to closed back to town, without the schedule.
/// - DailyScheduleFeature: the schedule no longer comes back when another screen closes.
struct ScheduleShortcutEnded {};
