#pragma once

#include <optional>

#include "features/activity/Activity.h"

class OrdinaryActivityUI;
struct OrdinaryActivityCfgDef;

/// The content of the trials' grid: the hub's paged grid with the screen's shown rows, a cell tagged with its row's id.
/// Its parent is the scroll view, whose parent is the screen. It builds its cells when it enters the scene.
class OrdinaryActivityUIContainer : public ActivityGrid {
 public:
  void onEnter() override;
  void onExit() override;

  /// The position of the content's cell of that activity, or none.
  std::optional<engine::Point> getNodePostionByTag(int tag) const;
  /// Scrolls to the page of the activity's cell and gives the cell's place in the window, or none without the cell.
  /// `page` comes in as the screen's page and leaves as the cell's; `samePage` tells whether they were the same.
  std::optional<engine::Point> getWorldPointByTag(int tag, int& page, bool& samePage);
  /// The picture that frames the activity's cell, over which a guidance tip lies; null without the cell.
  engine::Node* cellFrame(int tag) const;
  /// What a tap on the activity's cell does; also the guidance's tap.
  void onDescAwardTouchUpInsideClicked(engine::Node* button) override;
  /// The same for the cell of that activity, if it has one.
  void tapCell(int tag);

 private:
  OrdinaryActivityUI& screen() const;
  void createControl();
  void createContent();
  void createActivityNode(engine::Node& cell, const OrdinaryActivityCfgDef& row);
  void onDescAwardTouchUpOutsideClicked() override;

  engine::Node* mContent = nullptr;
  bool mBuilt = false;
};
