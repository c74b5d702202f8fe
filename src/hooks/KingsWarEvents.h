#pragma once

#include <functional>
#include <map>
#include <string>

// What the game tells the kings' war, whose levels are fought in the scene types KingsWarSiege to KingsWarFourth,
// and asks of it. Without the kings' war's feature nothing answers, and the game goes on as each event's first values
// say.

/// The one-second wave schedule ticked: the next pass over the level's waves is due.
struct KingsWarWavesDue {
  int seconds = 0;
};

/// A level's result was reported. Whether the game sends it to the server a moment later, after a won siege or
/// breakout, is for the kings' war to say; without it the result goes at once.
struct KingsWarResultTimingAsked {
  bool* later = nullptr;
};

/// The moment to send a reported result has come.
struct KingsWarResultDue {};

/// The map of a kings' war level places a mortar army or an obstruction at the map object `object` (its "name", the
/// monster, and its place). Without the kings' war the place stays empty.
struct KingsWarMapObjectPlaced {
  enum Kind { kMortarArmy, kObstruction };
  Kind kind = kMortarArmy;
  const std::map<std::string, std::string, std::less<>>* object = nullptr;
};

/// The player leaves the victory or the defeat panel of a kings' war level for the town, where the war's screens
/// open again.
struct KingsWarPanelLeft {
  bool won = false;
};
