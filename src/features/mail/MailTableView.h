#pragma once

#include <set>
#include <string>

#include "engine/widgets/TableView.h"

class MailUI;

/// The list of the mail screen. Its cells only draw MailMgr's rows, which also hold the selection. It asks for the next
/// page when its last row comes into view.
class MailTableView : public engine::Node, public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  explicit MailTableView(MailUI* screen) : mScreen(*screen) {}

  /// A page has arrived.
  void addDatas();
  /// A mail was deleted: nothing stays selected, and a box that is empty now says so.
  void isMailNull();
  /// Takes the table down until the next page arrives.
  void deletAllData();
  /// Draws the row's marks again, if it is in view.
  void changeMailLogoStatus(int index);

  /// Of the selected mail; empty for none.
  const std::string& getMailId() const { return mSelectedId; }

  int numberOfCellsInTableView(engine::TableView*) override;
  engine::Size cellSizeForTable(engine::TableView*) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void tableCellTouched(engine::TableView*, engine::TableViewCell* cell) override;

 private:
  void Init();
  engine::TableViewCell* makeCell();
  void askForPageAfter(int index);
  void selectTabViewCell(int index);
  void deselect();
  void onMenuItemDeleteClicked();

  MailUI& mScreen;  // the parent
  engine::TableView* mTable = nullptr;
  std::set<int> mRequestedPages;
  std::string mSelectedId;
};
