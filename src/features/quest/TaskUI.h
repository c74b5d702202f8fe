#pragma once

#include <optional>
#include <string>

#include "common/Poster.h"
#include "uilogic/UILayer.h"

class AcceptTableView;
class UnAcceptTableView;

/// A row of the quest log, as both its lists draw it.
struct TaskInfor {
  int questId = 0;
  std::string titleText;  ///< the type, four spaces, the name
  std::string goalText;
  std::string awardText;  ///< segments cut at "*", which the award label draws side by side
};

/// The quest log: the quests being done and the quests that may be accepted, on two tabs. It is built once with the
/// game's content and only parked and brought back. It asks for nothing itself: the main character's quest book tells
/// it of every change, and each row acts through the book. Main thread.
class TaskUI : public UILayer, public Listener {
 public:
  /// The log of the game under way, which the quests' declaration makes; null while there is none.
  static inline TaskUI* mCurrent = nullptr;

  /// The caption of a quest's type; empty for a type without one.
  static std::string showtaskType(int type);
  /// Empty for a quest that the quest table lacks.
  static std::optional<TaskInfor> transformToTaskInfor(int questId);

  TaskUI();
  void onEnter() override;
  /// Claims the touches that begin on it, which is never while it is parked.
  bool onTouchBegan(const engine::Touch& touch) override;

  /// Closes the full screens and hides the panels, and shows this one. The caller parks the town HUD.
  void showTaskUI();
  /// Parks this one and brings the town HUD back.
  void hideTaskUI();

  /// The quest book's messages.
  void recv(int message, int questId, engine::Point, int) override;
  using Listener::recv;

  void AddAcceptTask(int questId);
  void AddUnAcceptTask(int questId);
  void reduceAcceptTask(int questId);
  void reduceUnAcceptTask(int questId);
  void refreshData(int questId);
  void refreshAllData();
  void deleteAcceptAllData();
  void deleteUnAcceptAllData();

  /// The marker of new acceptable quests shows only while the acceptable tab is not the selected one.
  void setAccpetTaskTipsShow(bool show);

  AcceptTableView& acceptView() const { return *mAcceptView; }
  UnAcceptTableView& unAcceptView() const { return *mUnAcceptView; }

 private:
  void onLoaded() override;
  void onMenuItemAcceptTaskClicked();
  void onMenuItemUnacceptTaskClicked();
  bool isUnAcceptTabSelected() const { return mUnAcceptTab && !mUnAcceptTab->isEnabled(); }
  /// An empty tab says so.
  void showEmptyTabText();

  engine::Handle<AcceptTableView> mAcceptView;
  engine::Handle<UnAcceptTableView> mUnAcceptView;
  engine::MenuItem* mAcceptTab = nullptr;
  engine::MenuItem* mUnAcceptTab = nullptr;
};
