#pragma once

#include <vector>

#include "engine/base/Geometry.h"

namespace practice {

/// Where fighters may stand in the scene `sceneId`: the areas of its map, as the client reads them, in points with y
/// up. None for a scene whose map is missing or names no area. Reads the map at each call. Any thread.
std::vector<engine::Rect> sceneFloors(int sceneId);

/// Of `floors`, the one that holds `point`, or else the nearest; null when there are none.
const engine::Rect* floorUnder(const std::vector<engine::Rect>& floors, engine::Point point);

}  // namespace practice
