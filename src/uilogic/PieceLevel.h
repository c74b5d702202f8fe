#pragma once

// What the tip of a piece of equipment says of the level that wearing it asks, wherever the piece is shown.

#include <string>

#include "engine/base/Color.h"

struct PieceLevel {
  std::string text;  ///< "Lv5"; empty for an item that is no piece, or one that the tables lack
  engine::Color color;
};

/// The level that the piece `itemId` asks, in red while `heroLevel` is below it.
PieceLevel pieceLevelOf(int itemId, int heroLevel);
