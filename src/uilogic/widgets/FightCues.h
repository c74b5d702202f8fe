#pragma once

#include "engine/scene/Node.h"

namespace engine {
class NineSlice;
}  // namespace engine

/// A fight's result stands, a victory or a boss's end: under it the stick and the keys take no more steps or blows.
/// Main thread; nothing without a battle HUD.
void stopFightControls();

/// The countdown before a fight, on the battle HUD. It blocks all touches while it runs, but for those on the auto
/// battle's button (`BattleHud::autoBattleButton`).
class CNumShow : public engine::Node {
 public:
  /// Its tag on the battle HUD.
  static constexpr int kTag = 278181;
  static constexpr int kMaxCount = 3;

  /// `startCount` is from 0, which shows "go", to kMaxCount.
  explicit CNumShow(int startCount);

  /// Hands control to the player at once, but leaves the start of the fight to the caller.
  void stopCount();

 private:
  void RefreshData();

  int mCount;
  engine::NineSlice* mCountFigure;
};

/// The pulsing "go" on the battle HUD. It blocks all touches.
class CGoShow : public engine::Node {
 public:
  static constexpr int kTag = 1000000;

  CGoShow();
};
