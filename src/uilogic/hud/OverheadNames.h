#pragma once

// The names over the heads of the people and companions of the hero's scene, which both HUDs keep readable.

#include <utility>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {
class Node;
}  // namespace engine

/// How far each name, or the mark above it, rose this frame, in its parent.
using NameLifts = std::vector<std::pair<engine::Weak<engine::Node>, float>>;

/// Puts back what `lifts` raised the frame before, then lifts each name clear of the names in front and of the hero,
/// and leaves out, for the moment, each that would then lie under one of the texts or buttons of `hud` (null: none).
void keepNamesClear(const engine::Node* hud, NameLifts& lifts);
