#pragma once

#include "uilogic/UILayer.h"

class RetinueUI;

/// The spirit-speak pages: one page per open step, with four places for retinues. A place shows the bound retinue with
/// its model, level and fight button, or whether the player owns one that fits. Main thread only.
class PsychicContainer : public UILayer {
 public:
  static constexpr int kPositions = 4;

  explicit PsychicContainer(int steps) : mSteps(steps) {}
  void onEnter() override;

  /// The tag of a place: 1000 x step + position. Its button has ten times that, its fight button a hundred times.
  static int slotTag(int step, int pos) { return 1000 * step + pos; }
  static engine::Point slotPlace(int step, int pos);

  void createContent();
  void updateContentNode(int retinueId, int step, int pos) { drawSlot(retinueId, step, pos, false); }
  /// The fight label of the place, or null.
  engine::Label* fightLabel(int step, int pos) const;

 private:
  RetinueUI* screen() const;
  void createInfoNode(engine::Node& content, int retinueId, int step, int pos);
  void drawSlot(int retinueId, int step, int pos, bool creating);
  void onSlotTouchDown(engine::Node* button);
  void onSlotDragInside();
  void onSlotTouchUpInside(engine::Node* button);
  void onSlotTouchUpOutside();
  void onFightTouchDown(engine::Node* button);
  void onFightDragInside(engine::Node* button);
  void onFightTouchUpInside(engine::Node* button);
  void onFightTouchUpOutside();
  void hideShadow();

  int mSteps;
  engine::Node* mContent = nullptr;
  bool mDragged = false;
};
