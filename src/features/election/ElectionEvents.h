#pragma once

#include <optional>

#include "features/election/ElectionMgr.h"

// What the election's manager tells the overview and the rank screen while they are on the stage, and what it asks
// of them. The overview counts as gone once it has given up its slot to the rank screen that closes it.

// The rank screen (ElectionRankUI)

/// The rank screen's list came anew (ElectionMgr holds it).
struct ElectionRankRowsChanged {};

/// The rank screen's list came with `pages` pages; `offices` says that the offices' names show too.
struct ElectionRankListArrived {
  int pages = 1;
  bool offices = false;
};

/// The rank screen shows one row alone, a role looked up, on a page of its own.
struct ElectionRankRowAlone {};

/// The rank screen turns to `page` of the list, and shows the list's kind and the offices anew.
struct ElectionRankPageTurned {
  int page = 1;
};

/// The page of the rank screen that the next list is asked for.
struct ElectionRankPageSet {
  int page = 1;
};

/// The search's results came (ElectionMgr holds them); the search panel shows them if it is open.
struct ElectionSearchArrived {};

/// A vote was cast: the tickets left changed.
struct ElectionVoted {};

/// The looks of the first row of the rank screen's list came.
struct ElectionFirstRowLooks {
  const ElectionFashionData& look;
};

// The overview (ElectionUI)

/// The overview draws the model of seat `position` (from 1) of `office`.
struct ElectionSeatModelShown {
  int office = 0;
  int position = 0;
};

/// An award of the election was taken: the overview's button of the office's privilege is off.
struct ElectionAwardTaken {};

// Both

/// The character's own figures in the election changed.
struct ElectionOwnFiguresChanged {};

/// The page that the open rank screen shows; none while it is closed.
std::optional<int> electionRankPage();

/// The ranking (1 the voters', 2 the candidates') that the open overview shows; none while it is closed.
std::optional<int> electionOverviewRanking();
