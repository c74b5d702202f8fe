#pragma once

#include <vector>

#include "uilogic/UILayer.h"

class RetinueUI;

/// The skill tab's grid: the listed retinue skills in pages of three by three, each with its name, level and a mask
/// until it is learned. Main thread only.
class RetinueSkillContainer : public UILayer {
 public:
  enum SkillLearnState { kNotLearned = 1, kLearned = 3, kAtTop = 4 };
  static constexpr int kPerPage = 9;

  explicit RetinueSkillContainer(RetinueUI* owner) : mOwner(*owner) {}
  void onEnter() override;

  /// The centre of the icon of list index i.
  static engine::Point placeOf(int i);
  /// `n` counts from 1.
  void setSkillIconStata(int n);
  SkillLearnState stateOf(int index) const;
  int selectedIndex() const { return mSelected; }
  void select(int index);

 private:
  void createSkillNode(int index, int skillId);
  void onIconDragInside() { mDragged = true; }
  void onIconTouchUpInside(engine::Node* button);
  void onIconTouchUpOutside();
  void snap();

  RetinueUI& mOwner;
  std::vector<SkillLearnState> mStates;
  int mSelected = 0;
  bool mDragged = false;
  bool mBuilt = false;
};
