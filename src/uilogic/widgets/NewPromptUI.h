#pragma once

#include <string>

#include "engine/scene/Node.h"

/// The guidance bubble: a text with an arrow, which bobs towards what it points at. Its owner removes it.
class NewPromptUI : public engine::Node {
 public:
  /// The side of its target on which the bubble stands.
  enum Side { kRight = 1, kBelow = 2, kLeft = 3, kAbove = 4 };

  static NewPromptUI* create() { return engine::make<NewPromptUI>(); }

  /// Builds the bubble beside `restPoint` of this node, and adds this node to `parent` at `position`.
  void showNewConfirmDialog(const std::string& text, int side, Node* parent, engine::Point position,
                            engine::Point restPoint);

  /// The same on the town HUD, if there is one. An empty text makes no bubble.
  void setContent(const std::string& text, int side, engine::Point position, engine::Point restPoint);
};
