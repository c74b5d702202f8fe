#pragma once

#include "engine/scene/Node.h"
#include "engine/sprites/Sprite.h"

/// A fight's result stands, a victory or a boss's end: under it the stick and the keys take no more steps or blows,
/// and the combo's count goes (HitsShow::endFight). Main thread; nothing without a battle HUD.
void stopFightControls();

/// The countdown before a fight, on the battle HUD. It blocks all touches while it runs, but for those on the auto
/// battle's button (`BattleHud::autoBattleButton`) and the door out (`BattleHud::leaveButton`).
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
  engine::Sprite* mCountSprite;
};

/// The pulsing "go" on the battle HUD. It blocks all touches but for those on the door out (`BattleHud::leaveButton`).
class CGoShow : public engine::Node {
 public:
  static constexpr int kTag = 1000000;

  CGoShow();
};

/// Whether `node` is the figure of a fight cue, the count's or the "go"'s. They stand in the window's middle, where the
/// hero's head often passes: the names over the heads keep clear of them as of the HUD's panels, whatever their size
/// as they pulse.
bool isFightCueFigure(const engine::Node& node);
