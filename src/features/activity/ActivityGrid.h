#pragma once

#include "engine/scene/Layer.h"

/// What the activity hub's grid and the trials' grid share: the cells' transparent buttons, the selection frame and
/// the press mask. A subclass builds its cells between addSelection() and addPressMask(), and answers a tap.
class ActivityGrid : public engine::Layer {
 public:
  static constexpr float kPageWidth = 830;
  static constexpr float kHeight = 250;
  static constexpr int kCellsPerPage = 6;

  /// The centre of the cell at `index` of the list, from 0.
  static engine::Point cellPosition(int index);

  void showSelectEffect(engine::Point point);

 protected:
  void addSelection();
  void addPressMask();
  /// The cell's transparent button, tagged with the activity's id.
  void addCellButton(engine::Node& cell, int id);
  void parkPressMask();

  virtual void onDescAwardTouchUpInsideClicked(engine::Node* button) = 0;
  virtual void onDescAwardTouchUpOutsideClicked() = 0;

  bool mDragged = false;

 private:
  void onDescAwardTouchDownClicked(engine::Node* button);
  void onDescAwardDragInsideClicked(engine::Node* button);
  void touchUpInside(engine::Node* button) { onDescAwardTouchUpInsideClicked(button); }
  void touchUpOutside() { onDescAwardTouchUpOutsideClicked(); }
};
