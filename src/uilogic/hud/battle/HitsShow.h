#pragma once

#include "engine/scene/Node.h"

/// The combo counter: a number that pops, and a word.
class HitsShow : public engine::Node {
 public:
  HitsShow();

  /// That of the battle HUD; null when there is none.
  static HitsShow* current();

  void setLeftMiddlePos(float x, float y) { mLeftMiddle = {x, y}; }
  /// Shows `hits`, a run's count; nothing once the fight is over.
  void setHitsNum(int hits);
  /// The fight is over, as its result stands: the count goes, and no blow that lands later brings it back, for beside
  /// the result's panel it would read as one of the panel's figures.
  void endFight();
  /// Where the counter shows, in the window: the place of a count of two digits, or of the digits of the next count,
  /// as large as a new count pops, and what shows now.
  engine::Rect wordsArea() const;
  /// The line of the count and its word, in the window: as far across as it shows now, and as tall as it stands once
  /// its pop is over, for a pop lasts a moment; hidden, where the next count stands.
  engine::Rect lineArea() const;

 private:
  /// The pictures of a count of two digits, or of as many as the count after the shown one has, and of the word, at
  /// rest.
  struct NextCount {
    float numberLength = 0;
    float numberHeight = 0;
    float wordLength = 0;
    float wordHeight = 0;
  };
  static NextCount measureNextCount(int hits);

  engine::Point mLeftMiddle;
  int mHits = 0;  ///< the count shown last
  bool mFightOver = false;
  /// Measured once for each count, for the HUD asks where the counter shows for every number that it places.
  NextCount mNextCount;
};
