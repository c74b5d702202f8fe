#pragma once

#include <set>

#include "engine/widgets/MenuItem.h"
#include "engine/widgets/TableView.h"

/// The directory's rows of guilds, which GuildListMgr holds. It asks for the next page when its last row comes into
/// view, unless it shows the results of a search.
class GuildTableView : public engine::Node, public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  /// Rows were appended: the rows in view stay where they are.
  void addDatas(int from, int to);
  /// Takes the table down until the next rows arrive.
  void deleteAllData();
  /// Shows every row of that guild as full.
  void updateGuildListDateByIndex(int guildId);
  /// The apply button of that guild's row, if the row is in view.
  void setApplyImageState(int guildId, bool applied);
  /// The Apply of the guild's row, where the list shows it; else null.
  const engine::Node* applyShownFor(int guildId) const;

  int numberOfCellsInTableView(engine::TableView*) override;
  engine::Size cellSizeForTable(engine::TableView*) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

  bool isBuilt() const { return mTable != nullptr; }

 private:
  void Init();
  engine::TableViewCell* makeCell();
  void applyGuild(engine::MenuItem* item);

  engine::TableView* mTable = nullptr;
  /// The first rows of the pages asked for since the rows were last cleared: an empty last page is asked once.
  std::set<int> mAskedStarts;
  /// The guild whose Apply or Withdraw was just tapped: a double tap sends one request, not one and its undoing.
  int mHeldGuild = 0;
};
