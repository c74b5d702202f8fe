#pragma once

// What the wings' manager tells the wings' screen while it is on the stage, and what it asks of it.

/// The star of wing `wingId` was raised, or the raise failed.
struct WingStarRaised {
  int wingId = 0;
};

/// The cheer rose to `level`.
struct WingCheerRaised {
  int level = 0;
};

/// Wing `wingId` cheers in `slot` now; 0 for a slot left empty.
struct WingCheerSet {
  int slot = 0;
  int wingId = 0;
};

/// A wing was put on (`worn`) or taken off.
struct WingWorn {
  bool worn = false;
};

/// Wing `wingId` was dyed.
struct WingDyed {
  int wingId = 0;
};

/// The refinement's stage, figure and parts came anew (WingMgr holds them).
struct WingRefinementChanged {};

/// A refinement's stage or part was raised: the screen plays the effect `resId` over it.
struct WingRefinementRaised {
  int resId = 0;
};

/// The count of refinement materials changed (the role holds it).
struct WingRefinementMaterialsChanged {};

/// The baptism of wing `wingId` came (WingMgr holds it).
struct WingBaptizeInfoArrived {
  int wingId = 0;
};

/// Whether the wings' screen is open, which alone tells the player of a raise.
bool isWingUIOpen();
