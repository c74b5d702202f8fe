#pragma once

#include <vector>

#include "engine/widgets/TableView.h"
#include "features/quest/TaskUI.h"

namespace engine {
class MenuItem;
}

/// What the two lists of the quest log share: their rows, in the order in which they came, and a table that exists only
/// while there are rows. Neither list asks the server for anything; every button acts through the quest book.
class TaskTableView : public engine::Node, public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  /// Updates the row of that quest in place, or appends one.
  void addTaskDate(const TaskInfor& task);
  /// Updates the row of that quest, if it is listed.
  virtual void refreshData(const TaskInfor& task);
  /// False when the quest is not listed. The last row takes the table with it.
  bool removeTask(int questId);
  /// Takes the table down. False when there was nothing to empty.
  bool removeAll();

  const std::vector<TaskInfor>& tasks() const { return mTaskList; }
  bool isListed(int questId) const { return indexOf(questId) >= 0; }
  /// Null while the list is empty.
  engine::TableView* table() const { return mTableView; }

  int numberOfCellsInTableView(engine::TableView*) override;
  engine::Size cellSizeForTable(engine::TableView*) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

 protected:
  /// The status label and the buttons of a new row.
  virtual void addControls(engine::TableViewCell& cell) = 0;
  /// Writes the status and the buttons of a row, new or reused.
  virtual void fillControls(engine::TableViewCell& cell, const TaskInfor& task) = 0;
  /// The row's task, found from one of its buttons; null for a button in no row of this list.
  const TaskInfor* taskOf(const engine::Node* button) const;
  int indexOf(int questId) const;
  void redraw(int index);

  /// Of the row's content area.
  static constexpr engine::Size kContent{0.82f * 1024, 0.15f * 768};
  /// The centres of a row's buttons.
  static constexpr float kGiveUpX = 0.68f * kContent.width;
  static constexpr float kGoX = 0.9f * kContent.width;

 private:
  void createTable();

  std::vector<TaskInfor> mTaskList;
  engine::TableView* mTableView = nullptr;
};

/// The quests being done: their progress, a go button that is red once the quest may be handed in, and for daily
/// quests a give-up button.
class AcceptTableView : public TaskTableView {
 public:
  /// Redraws every row.
  void refreshAllData();
  /// Also reloads the table.
  void refreshData(const TaskInfor& task) override;

 private:
  void addControls(engine::TableViewCell& cell) override;
  void fillControls(engine::TableViewCell& cell, const TaskInfor& task) override;
  void onGiveupTask(engine::MenuItem* button);
  void onAutomaticTask(engine::MenuItem* button);
};

/// The quests that may be accepted, each with a button that walks the player to its giver.
class UnAcceptTableView : public TaskTableView {
 private:
  void addControls(engine::TableViewCell& cell) override;
  void fillControls(engine::TableViewCell& cell, const TaskInfor& task) override;
  void acceptTask(engine::MenuItem* button);
};
