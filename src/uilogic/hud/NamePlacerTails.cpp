// The room that the titled hero's label keeps from the names placed after it: two names' room from his words, the line
// of his name with its badge and the plate of his title's ribbon, which carries its words; less from the ribbon's
// tails, which are art and reach past them on either side.

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/scene/Node.h"
#include "uilogic/hud/NamePlacing.h"
#include "uilogic/hud/OverheadParts.h"

namespace nameplacing {

std::optional<Rect> NamesPlacer::herosWordsAcross(const Overhead& overhead, const Rect& spot) const {
  std::vector<Node*>& title = scratch().title;
  const Rect line = overheads::namesLineOf(*overhead.node, title);
  if (line.size.width <= 0) return {};
  Rect ribbon;
  for (const Node* part : title) {
    if (!part->isVisible()) continue;
    const Rect box = part->getWorldBoundingBox();
    ribbon = ribbon.size.width > 0 ? ribbon.united(box) : box;
  }
  if (ribbon.size.width <= 0) return {};  // his title gave way, or he wears none
  // A ribbon ends in a tail on either side beyond its plate, three quarters of its height long and at most a fifth of
  // its width, as the art draws it.
  const float tail = std::min(ribbon.size.height * 3 / 4, ribbon.size.width / 5);
  const float left = std::max(spot.minX(), std::min(line.minX(), ribbon.minX() + tail));
  const float right = std::min(spot.maxX(), std::max(line.maxX(), ribbon.maxX() - tail));
  if (right <= left || (left <= spot.minX() && right >= spot.maxX())) return {};
  return Rect(left, spot.minY(), right - left, spot.size.height);
}

}  // namespace nameplacing
