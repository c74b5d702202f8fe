#pragma once

#include "engine/scene/Node.h"

/// The combo counter: a number that pops, and a word.
class HitsShow : public engine::Node {
 public:
  /// That of the battle HUD; null when there is none.
  static HitsShow* current();

  void setLeftMiddlePos(float x, float y) { mLeftMiddle = {x, y}; }
  void setHitsNum(int hits);
  /// Where the counter shows, in the window: the place of a count of two digits, or of the digits of the next count,
  /// as large as a new count pops, and what shows now.
  engine::Rect wordsArea() const;
  /// The line of the count and its word, in the window: as far across as it shows now, and as tall as it stands once
  /// its pop is over, for a pop lasts a moment; hidden, where the next count stands.
  engine::Rect lineArea() const;

 private:
  engine::Point mLeftMiddle;
  int mHits = 0;  ///< the count shown last
};
