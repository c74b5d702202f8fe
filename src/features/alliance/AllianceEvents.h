#pragma once

#include <optional>
#include <vector>

#include "config/world/BattleProp.h"
#include "protocol/records/Social.h"

// What the alliances' manager tells the alliance screen while it is on the stage, and what it asks of it.

/// A page of the list of `kind` came: its `rows`, the `page` and the count of `pages`.
struct AlliancePageArrived {
  int kind = 0;
  const std::vector<obj_aliance_rank_role>& rows;
  int page = 0;
  int pages = 0;
};

/// The list of allies came empty.
struct AllianceAlliesEmpty {};

/// The search's results came (AllianceMgr holds them).
struct AllianceSearchArrived {};

/// Row `row` (from 1) of the list of `kind` is chosen.
struct AllianceRowChosen {
  int kind = 0;
  int row = 0;
};

/// Row `row` (from 1) of the list of `kind`, chosen before the page came anew, is chosen again.
struct AllianceRowRestored {
  int kind = 0;
  int row = 0;
};

/// Whether the button that sends flowers shows.
struct AllianceFlowerButtonShown {
  bool shown = false;
};

/// A present or a gift was given: the materials left changed.
struct AllianceGiftGiven {};

/// The alliance's mosaic figures changed (AllianceMgr holds them).
struct AllianceMosaicChanged {};

/// The current mosaic figures came.
struct AllianceMosaicFiguresArrived {
  const BattleProp& props;
};

/// The alliance's log came (AllianceMgr holds it), maybe with no line.
struct AllianceRecordsArrived {};

/// The list that the open alliance screen shows: its kind, its chosen row (from 1) and whether a row was chosen.
struct AllianceListShown {
  int kind = 0;
  int selectedRow = 0;
  bool rowChosen = false;
};

/// The list that the open alliance screen shows; none while it is closed.
std::optional<AllianceListShown> allianceListShown();
