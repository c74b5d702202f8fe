#pragma once

#include <vector>

#include "features/activity/ActivityGrid.h"

class ActivityUI;
struct ActivityCfgDef;

/// The content of the activity hub's grid: three columns and two rows to a page, a selection frame and a press mask.
/// Its parent is the grid's scroll view, whose parent is the hub. It builds its cells when it enters the scene.
class ActivityContainer : public ActivityGrid {
 public:
  void onEnter() override;
  /// Builds the cells again; the chosen activity stays chosen, and its page is shown.
  void refreshData();
  /// Chooses the first cell of the page, from 1, as a tap on it does: a page turned shows what it offers, and the
  /// description and the go button never speak of an activity out of sight.
  void chooseFirstOfPage(int page);

 private:
  ActivityUI& hub() const;
  void createControl();
  void createContent();
  /// `nameSize` is the type of the grid's names.
  void createActivityNode(engine::Node& cell, const ActivityCfgDef& row, bool blinking, float nameSize);
  void createEffect(engine::Node& cell);
  /// The selection frame to `place`, and the row's description and go button.
  void choose(engine::Point place, const ActivityCfgDef& row);

  void onDescAwardTouchUpInsideClicked(engine::Node* button) override;
  void onDescAwardTouchUpOutsideClicked() override;

  engine::Node* mContent = nullptr;
  std::vector<int> mIds;  ///< the cells' activities, in the order of the cells
  bool mBuilt = false;
};
