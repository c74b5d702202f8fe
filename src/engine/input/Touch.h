#pragma once

#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

/// One finger. Its places are in the window's space, in points.
struct Touch {
  int id = 0;  ///< the same from the moment it comes down until it is lifted
  Point location;
  Point previous;
  Point start;

  Point delta() const { return location - previous; }
};

using Touches = std::vector<Touch>;

}  // namespace engine
