#pragma once

// The names over the heads of the people and companions of the hero's scene, which both HUDs keep readable.

#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {
class Node;
}  // namespace engine

/// How far a name's box may reach into the box of a caption or an icon of the HUD, each way, and still show.
constexpr float kNameUnderCaption = 8;

/// Whether a name in `name` lies under the caption or icon in `caption`, both in the window.
bool isUnderCaption(const engine::Rect& name, const engine::Rect& caption);

/// How far each name, or the mark above it, rose this frame, in its parent.
using NameLifts = std::vector<std::pair<engine::Weak<engine::Node>, float>>;

/// Puts back what `lifts` raised the frame before, then lifts each name clear of the names in front and of the hero,
/// and leaves out, for the moment, each that would then lie under one of the texts or buttons of `hud` (null: none).
void keepNamesClear(const engine::Node* hud, NameLifts& lifts);
