#pragma once

#include "features/retinue/RetinueBiology.h"

// What the retinues' manager tells the retinue screen while it is on the stage.

/// The server made a new retinue of the named material; it is in the collection, and `entry` is its training row.
struct RetinueComposed {
  RetinueTrainInfo entry;
};
