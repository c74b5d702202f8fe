#pragma once

#include "engine/scene/Layer.h"
#include "features/kingswar/KingsWarScreen.h"
#include "hooks/Events.h"

namespace engine {
class ScrollView;
}

struct KingsWarDef;
class KingsWarsCopyContainer;

/// The war list of the kings' war: every war of the table as a row, two rows a page, each with its three level lists
/// of rising difficulty. A tap on a list opens a dialog with its name and awards, whose go button opens the level
/// chain over this screen. Main thread only.
class KingsWarsUI : public KingsWarScreen {
 public:
  static constexpr float kPageHeight = 520;
  static constexpr float kViewWidth = 845;

  KingsWarsUI();

  void onEnter() override;
  void onExit() override;
  void onTouchEnded(const engine::Touch&) override { snapToPage(); }
  void onTouchCancelled(const engine::Touch&) override { snapToPage(); }

  /// The king cards.
  void Init();
  void initControl();
  /// "page/pages".
  void setCurPage();
  /// Fills the dialog for a level list, and the manager takes the list while no level of the war is entered.
  void setDialogContent(int listId);
  /// A level list's column was tapped: the buttons' tags are the war id times ten plus the list's place, from 1.
  void chooseLevelList(int tag);
  void snapToPage();

  int warCount() const { return mWarCount; }
  int pageCount() const { return mPageCount; }
  int currentPage() const { return mCurPage; }  ///< from 1
  int curPage() const { return mCurPage; }
  engine::ScrollView* warList() const { return mScrollView; }

 private:
  void turnPage(int step);
  void onMenuItemHelpClicked();
  void onMenuItemHelperClosed();

  int mWarCount = 0;
  int mPageCount = 0;
  int mCurPage = 1;
  engine::ScrollView* mScrollView = nullptr;
  events::Listening mHeard;  ///< the war's progress, while the list is on the stage
};

/// The rows of the war list, built in code; its parent is the list's scroll view, whose parent is the screen.
class KingsWarsCopyContainer : public engine::Layer {
 public:
  static constexpr float kRowX = 450.5f;
  static constexpr float kRowStep = 260;
  static constexpr int kColumns = 3;

  static KingsWarsCopyContainer* create();

  void onEnter() override;
  void refreshData();

 private:
  void createControl();
  void createContent();
  void initBossNode(engine::Node& row, const KingsWarDef& war);
  /// Whether the list answers a press: not while the screen's dialog or help lies over it.
  bool takesPresses() const;

  void onTouchDownClicked(engine::Node* button);
  void onDragInsideClicked(engine::Node* button);
  void onTouchUpInsideClicked(engine::Node* button);
  void onTouchUpOutsideClicked(engine::Node* button);

  KingsWarsUI* mWarsUI = nullptr;
  engine::ScrollView* mScrollView = nullptr;
  engine::Node* mContentNode = nullptr;
  engine::Size mViewSize;
  bool mIsDragging = false;
  bool mBuilt = false;
};
