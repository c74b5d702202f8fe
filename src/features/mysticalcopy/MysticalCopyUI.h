#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"

namespace engine {
class ScrollView;
class Control;
}  // namespace engine

class MysticalCopyContainer;
struct MysticalCopyListCfgDef;

/// The list of the mystical copies: a boss to a row, two rows to a page, each row with three copies of rising
/// difficulty. A tap on a copy opens the entry dialog, with the copy's picture and drops, from which the player enters
/// or sweeps it. The normal tab lists the week's copies; the cycle tab those that open and close on a timer. The
/// answer to the copy list opens it and refreshes it. Main thread only.
/// Closes the list screen, if it is open.
void closeMysticalCopyUI();

/// Whether a screen that lists activities is open, from which the list of copies was asked for.
bool isAListOfActivitiesOpen();

class MysticalCopyUI : public UILayer {
 public:
  enum Tab { kNormalTab = 0, kCycleTab = 1 };
  static constexpr float kPageHeight = 520;
  static constexpr float kViewWidth = 845;

  MysticalCopyUI();

  void onEnter() override;
  void onExit() override;
  void onTouchEnded(const engine::Touch&) override { snapToPage(); }
  void onTouchCancelled(const engine::Touch&) override { snapToPage(); }

  /// The energy, the hint and the chance labels.
  void Init();
  void showProbTimes();
  void destoryBossScorllView();
  void refreshBossUI();
  void HideGotoDialog();

  /// Opens the entry dialog for a copy of the list `listId`.
  void openEntryDialog(int listId, int sceneId);
  void snapToPage();
  void refreshPageLabel();

  int tab() const { return mTab; }
  int currentPage() const { return mCurrentPage; }
  int pageCount() const { return mPageCount; }
  int bossCount() const { return mBossCount; }
  int chosenScene() const { return mChosenScene; }
  engine::ScrollView* bossScrollView() const { return mBossScrollView; }
  /// The rows of the current tab, and whether each is open.
  struct Row {
    int listId = 0;
    bool open = false;
  };
  std::vector<Row> rows() const;

 private:
  void initControl();
  void setDialogContent(int sceneId);
  void updateFliping();
  /// Counts down from the manager's figure to the next refresh of the list, a second at a time.
  void startRefreshCountdown();
  void updateRefreshTime();
  void showRefreshTime();
  void labelDesAction();
  void labelTimeAction();
  void showTab(Tab tab);
  void turnPage(int step);

  int mChosenScene = 0;
  int mChosenList = 0;
  int mBossCount = 0;
  int mTab = kNormalTab;
  int mCurrentPage = 1;
  int mPageCount = 0;
  engine::ScrollView* mBossScrollView = nullptr;
  engine::ScrollView* mDropList = nullptr;
  float mDropListTop = 0;  // the drop list's offset that shows its first lines
  int mRefreshSeconds = 0;
  events::Listening mHeard;
};

/// The rows of the mystical copies' list; its parent is the list's scroll view, whose parent is the screen. It builds
/// its rows when it enters the scene, and counts the cycle rows' times down while it is there.
class MysticalCopyContainer : public engine::Layer {
 public:
  static constexpr float kRowX = 450.5f;
  static constexpr float kRowStep = 260;

  void onEnter() override;
  /// Builds the rows again.
  void refreshData();

 private:
  MysticalCopyUI* screen() const;
  void createControl();
  void createContent();
  /// Builds a boss's row and returns its name, which the caller sets in one type with the other rows'.
  engine::Label& initBossNode(engine::Node& row, const MysticalCopyListCfgDef& list, bool open);
  void upEveryFreshTime();

  void onTouchDown(engine::Node* button);
  void onDragInside(engine::Node* button);
  void onTouchUpInside(engine::Node* button);
  void onTouchUpOutside(engine::Node* button);

  engine::Node* mContent = nullptr;
  bool mDragged = false;
  bool mBuilt = false;
};
