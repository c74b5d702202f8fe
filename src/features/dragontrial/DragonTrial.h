#pragma once

// What the rest of the game may name of the dragon trial; the other headers of this folder are its own. The manager
// (DragonTrialMgr::mCurrent) counts the damage of a run, which the game reads as it ends.

#include "features/dragontrial/DragonTrialMgr.h"

class Graph;

/// Opens the trial's screen: the day's runs, the blessings, the progress awards and the damage ranking.
void showDragonTrialUI();

/// A figure of the podium with the look of an appearance record; the arguments follow the record's order. Other
/// podiums show their leaders alike.
Graph* podiumModel(int wholeBody, int body, int part5, int templateId, int wingId, int wingDye, int wingRefine,
                   int defaultPart5, int mountId);
