#pragma once

// The gift grids of the charge screens: an award text read into cells, items first and then the currencies, each cell
// a grid square with its picture and, above 1, its count.

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace charge {

/// One cell of a gift: an item (itemId above 0) or a currency.
struct GiftCell {
  int itemId = 0;
  int count = 0;
  std::string image;
};

/// The cells of reward commands: the items, then experience, gold, battle points, consumption value, diamonds and
/// energy, each above 0.
std::vector<GiftCell> giftCells(const std::vector<std::string>& commands);

/// The cells of the item whose "oitems" text holds the reward commands, split at ";". None for an unknown item.
std::vector<GiftCell> giftCellsOfItem(int itemId);

/// The reward commands of an award text, split at ";", empty parts left out.
std::vector<std::string> commandsOf(const std::string& award);

/// "%d" for an item, the short number text for a currency.
std::string countText(const GiftCell& cell);

/// The count under a cell at `at`: its right edge at x + 30 + half its width left, 27 points down, outlined, at depth
/// 10.
void addCellCount(engine::Node& parent, engine::Point at, const std::string& text);

/// An item's text of `key`, empty for an unknown item; for "desc" of an item of type 3 only its part after "*".
std::string itemText(int itemId, const std::string& key);

}  // namespace charge
