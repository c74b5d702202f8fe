#pragma once

// What the rest of the game may name of the mystical copy; the other headers of this folder are its own. The activity
// screens and the helper ask the manager (MysticalCopyMgr::mCurrent) for the copy's state and enter it through it.

#include "features/mysticalcopy/MysticalCopyMgr.h"

/// The row of the activities' table that the mystical copies are: its level and its days are theirs, from every entry.
constexpr int kMysticalCopiesActivity = 12;

/// Opens the mystical copy's screen, unless it is open already.
void showMysticalCopyUI();

/// Opens the award of a run that failed, unless it is open already.
void showFailAward();
