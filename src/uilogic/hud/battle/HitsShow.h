#pragma once

#include "engine/scene/Node.h"

/// The combo counter: a number that pops, and a word.
class HitsShow : public engine::Node {
 public:
  /// That of the battle HUD; null when there is none.
  static HitsShow* current();

  void setLeftMiddlePos(float x, float y) { mLeftMiddle = {x, y}; }
  void setHitsNum(int hits);
  /// Where the counter shows, in the window: the place of a count of two digits, and what shows now, which is larger
  /// while a new count pops.
  engine::Rect wordsArea() const;

 private:
  engine::Point mLeftMiddle;
};
