#pragma once

#include <set>
#include <string>

#include "engine/widgets/TableView.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"

/// The rows of the applications, which GuildApplyMgr holds, each with its accept and reject buttons.
class GuildApplyView : public engine::Node, public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  GuildApplyView();

  void addDatas(int from, int to);
  void deleteAllData();
  void deleteSingleData(int index);

  int numberOfCellsInTableView(engine::TableView*) override;
  engine::Size cellSizeForTable(engine::TableView*) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

 private:
  void Init();
  void agreeGuild(engine::MenuItem* item);
  void rejectGuild(engine::MenuItem* item);

  engine::TableView* mTable = nullptr;
  /// The first rows of the pages asked for since the rows were last cleared: an empty last page is asked once.
  std::set<int> mAskedStarts;
  std::string mTexts[9];  ///< positions 0 to 4, then jobs 0 to 3
};

/// Whether the applicants' panel is open.
bool isGuildApplyOpen();

/// The players who apply to join the guild. It opens inside the member screen, or on its own from the town HUD's
/// tip; GuildApplyMgr::mOpenedFromTip tells which.
class GuildApply : public UILayer {
 public:
  GuildApply();
  void onEnter() override;

  void addDatas(int from, int to) { mView->addDatas(from, to); }
  void deleteAllData() { mView->deleteAllData(); }
  void deleteSingleData(int index) { mView->deleteSingleData(index); }

 private:
  void onLoaded() override;
  void initApply();
  void onMenuItemCloseClick();

  GuildApplyView* mView = nullptr;
  events::Listening mHeard;
};
