#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/widgets/TableView.h"

/// A developer's panel that lists lines of log on the screen, newest first, over a dialog background. Add it to any
/// scene; nothing in the game makes or feeds it.
class OutputLogUI : public engine::Node, public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  static OutputLogUI* create() { return engine::make<OutputLogUI>(); }

  /// Adds the background; the list is built with the first line.
  bool init() override;
  /// Puts `line` at the top.
  void addString(const std::string& line);
  /// Builds the list's view, once.
  void Init();
  /// Drops the `count` newest lines, but only while older ones stay: it never empties the list.
  void ClearData(int count);

  const std::vector<std::string>& lines() const { return mLines; }
  engine::TableView* tableView() const { return mTableView; }

  int numberOfCellsInTableView(engine::TableView* table) override;
  engine::Size cellSizeForTable(engine::TableView* table) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

 private:
  std::vector<std::string> mLines;
  engine::TableView* mTableView = nullptr;
};
