#pragma once

#include <string>
#include <vector>

#include "uilogic/UILayer.h"

namespace engine {
class Control;
}
class TaskManager;

/// The dialog of a town NPC: its portrait and words, and a row for each quest that it has something to say about.
/// Picking a row plays that quest's lines and shows its awards; the end of the lines accepts, advances, hands in or
/// pursues the quest through the quest book. It is built once with the game's content and only parked and brought
/// back. Main thread.
class TaskDialog : public UILayer {
 public:
  /// The dialog of the game under way, which the quests' declaration makes; null while there is none.
  static inline TaskDialog* mCurrent = nullptr;

  /// What a row is about.
  enum Kind { kToAccept = 1, kToHandIn = 2, kToTalk = 3, kInProgress = 4 };

  struct DialogEntry {
    int questId = 0;
    int kind = 0;
    int dialogId = 0;  ///< the next line to show; 0 once the lines are over
    int firstLine = 0;
  };

  /// The state word of a row; empty for an unknown kind.
  static std::string QuestStateToString(int kind);

  TaskDialog();
  void onEnter() override;
  void onExit() override;
  /// Hides the item tip first, and claims the touches that begin on the dialog.
  bool onTouchBegan(const engine::Touch& touch) override;

  void setTaskManager(TaskManager* manager) { mTaskManager = manager; }
  /// The NPC that is talked to, before showDialog.
  void setNpc(int npcId, const std::string& text);
  /// Builds the rows and shows the dialog, unless it is showing already.
  void showDialog();
  bool isShowing() const { return getPosition() == engine::Point(); }

  /// After the server has agreed to an accept: the lines go on if the quest has words for this NPC.
  void CheckAcceptQuest(int questId);
  /// After a talk: the lines go on if the quest may now be handed in here.
  void CheckDialogQuest(int questId);
  /// Lists the entries anew and plays the given quest's lines on.
  void continueDialog(int questId);
  void destroyControl();

  const std::vector<DialogEntry>& entries() const { return mEntries; }
  int npcId() const { return mNpcId; }

 private:
  void onLoaded() override;
  void onCreateControl();
  void resetRows();
  void loadData();
  int getDialogID(int questId, int kind) const;
  void onMeunButtonClick(engine::MenuItem* button);
  void ShowDialogContent(int row);
  void dialogEnd(DialogEntry entry);
  void showQuestAward(int row);
  void moveRow(int from, int to);

  void createDescTip();
  void setDescTipShow(engine::Point position, int itemId);
  void setDescHide();
  void onDescAwardTouchUpInsideClicked(engine::Control* button);
  void onMenuItemCloseClicked();
  void onMenuItemShowManorClicked();
  /// Shows `text` as the NPC's words, in the layout's width, with no last line of one word.
  void showWords(const std::string& text);

  int mNpcId = 0;
  std::string mNpcText;
  int mRowCount = 0;
  int mPickedRow = 0;  ///< the row that stays in view once one is picked
  std::vector<DialogEntry> mEntries;
  bool mFirstPick = true;
  bool mFirstBuild = true;
  engine::Label* mContentLabel = nullptr;
  float mContentWidth = 0;  ///< the width that the layout gives the NPC's words
  engine::Node* mDescTip = nullptr;
  TaskManager* mTaskManager = nullptr;  // kept for the game; the dialog itself needs nothing of it
};
