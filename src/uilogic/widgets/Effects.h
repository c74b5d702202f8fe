#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

/// Adds an effect of the resource table to `parent`, playing its row's animation. Null when there is no such row.
engine::Node* addLoopingEffect(engine::Node& parent, int resourceId, engine::Point position = {});

/// Adds an effect of the resource table to `parent` that plays its row's animation once and then removes itself.
/// Null when there is no such row.
engine::Node* addPassingEffect(engine::Node& parent, int resourceId, engine::Point position = {}, int depth = 0);
