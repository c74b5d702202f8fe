#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/widgets/TableView.h"
#include "features/quest/TaskUI.h"

namespace engine {
class MenuItem;
}

/// How a quest's goal is set in its row: its lines, the scale of its type, and the height of one line before scaling.
struct GoalPlan {
  std::vector<std::string> lines;
  float scale = 1;
  float lineHeight = 0;
};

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
  /// A row whose goal takes a third line is taller by it.
  engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

 protected:
  /// The status label and the buttons of a new row.
  virtual void addControls(engine::TableViewCell& cell) = 0;
  /// How wide the row's goal may be, from its left end to what stands right of it.
  virtual float goalRoom(const TaskInfor& task) = 0;
  /// Writes the status and the buttons of a row, new or reused; the buttons stand at the row's `middle`.
  virtual void fillControls(engine::TableViewCell& cell, const TaskInfor& task, float middle) = 0;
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
  /// Worked out once for each goal and room.
  const GoalPlan& goalPlan(const TaskInfor& task);

  std::vector<TaskInfor> mTaskList;
  std::map<std::pair<std::string, float>, GoalPlan> mGoalPlans;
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
  float goalRoom(const TaskInfor& task) override;
  void fillControls(engine::TableViewCell& cell, const TaskInfor& task, float middle) override;
  /// "(done/needed)", or a space for a quest without a count.
  static std::string progressOf(const TaskInfor& task);
  static bool isDaily(const TaskInfor& task);
  void onGiveupTask(engine::MenuItem* button);
  void onAutomaticTask(engine::MenuItem* button);
};

/// The quests that may be accepted, each with a button that walks the player to its giver.
class UnAcceptTableView : public TaskTableView {
 private:
  void addControls(engine::TableViewCell& cell) override;
  float goalRoom(const TaskInfor& task) override;
  void fillControls(engine::TableViewCell& cell, const TaskInfor& task, float middle) override;
  void acceptTask(engine::MenuItem* button);
};
