#pragma once

#include <string>
#include <vector>

#include "uilogic/UILayer.h"
#include "uilogic/widgets/PagedScrollViews.h"

class Graph;

/// The welcome gift of the first recharge: its gifts in a paged grid, the hero in the current fashion, and one button
/// that leads to charging before the first recharge and takes the gift after it. The state is FirstChargeAwardMgr's,
/// read as the screen enters; the manager closes the screen once the gift is taken. Main thread.
class FirstChargeAwardUI : public UILayer, public ScrollBaseDelegate {
 public:
  FirstChargeAwardUI();

  void onEnter() override;

  void createContainerContent(ScrollViewBase* view, engine::Node* cell, int index) override;
  void refreshContainerContent(ScrollViewBase*, engine::Node*, bool) override {}
  void onPointAndClickCallBack(ScrollViewBase* view, int index, engine::Node* cell) override;

  int cellCount() const { return static_cast<int>(mAwards.size()); }
  Graph* model() const { return mModel; }

 private:
  struct Shown {
    std::string image;
    int count = 0;
  };

  void initContent();
  void initItemContent();
  void showChargeState();
  void initRoleContent();
  void onMenuItemGetAwardsClicked();
  /// The reward commands of every gift, in gift order.
  std::vector<std::string> commandsOfAwards() const;

  std::vector<int> mLights;
  std::vector<std::string> mAwards;
  std::vector<int> mEffects;
  HorizontalScrollView* mGrid = nullptr;
  Graph* mModel = nullptr;
};
