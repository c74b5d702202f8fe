#pragma once

// What the game tells the features that keep counts of the day.

/// The server's daily refresh arrived: the counts of the day start again.
/// - TortureCopyMgr::reqTortureCopyInfo: asks again.
/// - DragonTrialMgr: refreshProgressAward, then reqDragonTrialData and reqDragonProgressAwardState.
struct DayRefreshed {};
