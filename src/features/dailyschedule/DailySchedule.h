#pragma once

// What the rest of the game may name of the daily schedule and the daily quests' screen; the other headers of this
// folder are their own. The manager (DailyScheduleMgr::mCurrent) holds the day's points and the flags that bring the
// schedule back after one of its shortcuts led elsewhere.

#include "features/dailyschedule/DailyScheduleMgr.h"

/// Opens the daily schedule on the events and points that the manager holds.
void showDailyScheduleUI();

/// Opens the daily quests' page.
void showDailyTask();

/// Stops the hero and opens the chooser of the copies of a scene type, filled; nothing while one is open. The
/// schedule's and the helper's shortcuts to a copy both lead here.
void openScheduleCopyChooser(int sceneType);
