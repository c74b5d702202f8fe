#pragma once

#include "engine/scene/Layer.h"

class ActivityUI;
struct ActivityCfgDef;

/// The content of the activity hub's grid: three columns and two rows to a page, a selection frame and a press mask.
/// Its parent is the grid's scroll view, whose parent is the hub. It builds its cells when it enters the scene.
class ActivityContainer : public engine::Layer {
 public:
  static constexpr float kPageWidth = 830;
  static constexpr float kHeight = 250;

  /// The centre of the cell at `index` of the list, from 0.
  static engine::Point cellPosition(int index);

  void onEnter() override;
  /// Builds the cells again; the first is selected again, the page stays.
  void refreshData();

 private:
  ActivityUI& hub() const;
  void createControl();
  void createContent();
  void createActivityNode(engine::Node& cell, const ActivityCfgDef& row, bool blinking);
  void createEffect(engine::Node& cell);
  void showSelectEffect(engine::Point point);

  void onDescAwardTouchDownClicked(engine::Node* button);
  void onDescAwardDragInsideClicked(engine::Node* button);
  void onDescAwardTouchUpInsideClicked(engine::Node* button);
  void onDescAwardTouchUpOutsideClicked();

  bool mDragged = false;
  engine::Node* mContent = nullptr;
  bool mBuilt = false;
};
