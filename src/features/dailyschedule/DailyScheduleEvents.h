#pragma once

// What the daily schedule's manager tells its screen, which listens while it is open. Main thread.

/// The box of award `awardId` was taken.
struct ScheduleBoxTaken {
  int awardId = 0;
};
