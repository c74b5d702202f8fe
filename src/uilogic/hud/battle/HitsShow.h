#pragma once

#include "engine/scene/Node.h"

/// The combo counter: a number that pops, and a word.
class HitsShow : public engine::Node {
 public:
  /// That of the battle HUD; null when there is none.
  static HitsShow* current();

  void setLeftMiddlePos(float x, float y) { mLeftMiddle = {x, y}; }
  void setHitsNum(int hits);

 private:
  engine::Point mLeftMiddle;
};
