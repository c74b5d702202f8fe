#pragma once

#include <vector>

#include "engine/widgets/TableView.h"
#include "features/social/ChatData.h"
#include "features/social/Social.h"

/// The two newest chat lines at the bottom of a HUD, each in one coloured, wrapped row, the newest at the bottom. It
/// does not scroll by hand. The HUD's layout gives it a child node (tag kArea) whose box is where the rows stand,
/// clear of the HUD's buttons; without one they stand in kViewSize at the bottom of the window's middle. Main thread
/// only.
class chatTableView : public engine::Node, public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  static constexpr engine::Size kViewSize{720, 43};
  static constexpr int kLines = 2;
  static constexpr int kArea = 1;
  /// The one in that HUD's social panel, if it has one.
  static chatTableView* of(const engine::Node* hud);

  void AddData(const charting& line);
  const std::vector<charting>& lines() const { return mLines; }

  int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(mRowHeights.size()); }
  engine::Size cellSizeForTable(engine::TableView*) override { return {area().size.width, area().size.height / 2}; }
  engine::Size tableCellSizeForIndex(engine::TableView*, int index) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

 private:
  void Init();
  void layOutRows(float);
  /// Where the rows stand, in this node's space.
  engine::Rect area() const;
  float wrap() const;

  engine::TableView* mTableView = nullptr;
  int mTotalHeight = 0;
  bool mIsStale = false;         // lines came that the rows do not show yet
  std::vector<charting> mLines;  // the oldest first; their content is without the channel and the speaker
  std::vector<float> mHeaderWidths;
  std::vector<float> mRowHeights;
};

/// Shows or hides the tickers of the HUDs that are on the stage. The open chat's panel covers the upper of their rows
/// and shows the same lines whole, so it hides them while it is open.
void showHudTickers(bool shown);
