#pragma once

#include <bitset>
#include <vector>

#include "engine/widgets/TableView.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"

/// The rows of the guild's news, each as tall as its text, which GuildNewsMgr holds.
class GuildNewsView : public engine::Node, public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  static constexpr int kPages = 200;

  void addDatas(int from, int to);
  void deleteAllData();
  /// Measures a line that was appended, before the table hears of it.
  void calculateTaleHight(const std::string& text);
  void clearPageFlags() { mAskedPages.reset(); }

  int numberOfCellsInTableView(engine::TableView*) override;
  engine::Size cellSizeForTable(engine::TableView*) override;
  engine::Size tableCellSizeForIndex(engine::TableView*, int index) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

 private:
  void Init();
  float heightOf(int index) const;

  engine::TableView* mTable = nullptr;
  std::vector<float> mHeights;
  std::bitset<kPages> mAskedPages;
};

/// Whether the news panel is open in the open hall.
bool isGuildNewsShown();

/// The guild's news, inside the hall.
class GuildNews : public UILayer {
 public:
  GuildNews();
  void onEnter() override;

  GuildNewsView& view() const { return *mView; }
  void deleteData() { mView->deleteAllData(); }

 private:
  void onLoaded() override;
  void initNews();
  void setNewsShow();
  void onMenuItemCloseClick();

  GuildNewsView* mView = nullptr;
  events::Listening mHeard;
};
