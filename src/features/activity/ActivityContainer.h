#pragma once

#include "features/activity/ActivityGrid.h"

class ActivityUI;
struct ActivityCfgDef;

/// The content of the activity hub's grid: three columns and two rows to a page, a selection frame and a press mask.
/// Its parent is the grid's scroll view, whose parent is the hub. It builds its cells when it enters the scene.
class ActivityContainer : public ActivityGrid {
 public:
  void onEnter() override;
  /// Builds the cells again; the first is selected again, the page stays.
  void refreshData();

 private:
  ActivityUI& hub() const;
  void createControl();
  void createContent();
  void createActivityNode(engine::Node& cell, const ActivityCfgDef& row, bool blinking);
  void createEffect(engine::Node& cell);

  void onDescAwardTouchUpInsideClicked(engine::Node* button) override;
  void onDescAwardTouchUpOutsideClicked() override;

  engine::Node* mContent = nullptr;
  bool mBuilt = false;
};
