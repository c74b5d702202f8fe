#pragma once

#include <vector>

#include "common/Rewards.h"
#include "uilogic/UILayer.h"
#include "uilogic/widgets/PagedScrollViews.h"

/// The result of a fight against another player's character: won or lost, with the server's award and, after an
/// arena fight, the rank figures. Its one button leaves the fight.
class ArenaResultUI : public UILayer, public ScrollBaseDelegate {
 public:
  ArenaResultUI();

  void onEnter() override;
  /// `rankPanel` shows the rank figures, and leaves the way home to the arena's own answer.
  void setData(bool win, const std::string& awards, bool rankPanel);
  const std::vector<MailItemInfoParse>& awardRows() const { return mAwards; }

  void createContainerContent(ScrollViewBase* view, engine::Node* cell, int index) override;
  void refreshContainerContent(ScrollViewBase*, engine::Node*, bool) override {}
  void onPointAndClickCallBack(ScrollViewBase*, int, engine::Node*) override {}

 private:
  void onMenuItemGoCityClicked();

  bool mRankPanel = false;
  std::vector<MailItemInfoParse> mAwards;
  HorizontalScrollView* mItems = nullptr;
};
