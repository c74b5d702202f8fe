#pragma once

#include <vector>

#include "engine/scene/Layer.h"

class SkillLearningUI;

/// The content of the skill screen's grid: a cell for each skill of the shown list, nine to a page, and the selection
/// frame. Its parent is the grid's scroll view, whose parent is the screen. Main thread only.
class SkillContainer : public engine::Layer {
 public:
  static constexpr int kCellsPerPage = 9;
  static constexpr float kPageWidth = 500;
  static constexpr float kHeight = 390;
  static constexpr int kNoCell = -1;

  /// `skills` is the shown list, in its order.
  void createCells(const std::vector<int>& skills);
  /// Redraws the cell of the skill's family, if it is shown.
  void refreshCell(int skillId);
  void refreshAllCells();

  /// The first cell of the skill's family, or kNoCell.
  int getIndexBySkillid(int skillId) const;
  int getSelectedIndex() const { return mSelectedIndex; }
  void setSelectedIndex(int index) { mSelectedIndex = index; }
  void moveSelectionTo(int index);
  engine::Node* cellAt(int index) const { return getChildByTag(index); }
  /// The skill's description, if its family is the selected cell.
  void setSkillDesc(int skillId);

 private:
  SkillLearningUI& screen() const;
  void fillCell(engine::Node& cell, int index, int skillId);
  void onReceiveTouchUpInsideClicked(engine::Node* button);
  void onReceiveTouchUpOutsideClicked();
  void onReceiveDragInsideClicked() { mMoved = true; }

  std::vector<int> mSkills;
  int mSelectedIndex = kNoCell;
  bool mMoved = false;
};
