#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/widgets/TableView.h"
#include "features/vientianetower/VientianeTowerCopyMgr.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"
#include "uilogic/widgets/PagedScrollViews.h"

namespace engine {
class Control;
class ScrollView;
}  // namespace engine

class VientianeTowerCopyUI;

/// The ranking of the tower screen's second and third tabs, ten rows at a time from the manager: the servers' in
/// the second, the players' in the third, where a touched row offers to look at the player.
class VientianeTowerTableView : public engine::Node,
                                public engine::TableViewDataSource,
                                public engine::TableViewDelegate {
 public:
  static constexpr engine::Size kCellSize{900, 40};

  static VientianeTowerTableView* create(VientianeTowerCopyUI* owner);

  void creatContent();
  void reloadData();
  void addDatas(int from, int to);
  void deletAllData();
  void setTableViewIsShow(bool show);
  engine::TableView* table() const { return mTable; }

  int numberOfCellsInTableView(engine::TableView* table) override;
  engine::Size cellSizeForTable(engine::TableView*) override { return mCellSize; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

 private:
  void showCheckPlayerNode(engine::TableViewCell& cell);
  void deleteCheckPlayerNode();
  void onMenuCheckPlayerClicked(engine::Node* sender);

  engine::TableView* mTable = nullptr;
  bool mBuilt = false;
  engine::Node* mCheckNode = nullptr;
  VientianeTowerCopyUI* mOwner = nullptr;
  engine::Size mCellSize = kCellSize;
};

/// The tower: three tabs. The first shows the three difficulties, each with its chosen cute pet and bonus, its
/// floors passed and its enter button, the floors that still earn awards and the climbs left, and the pet choice.
/// The second and third show the rankings of servers and of players, each with its awards by rank. Main thread only.
class VientianeTowerCopyUI : public UILayer, public ScrollBaseDelegate {
 public:
  enum RankMode { kServerRanking = 1, kRoleRanking = 2 };

  VientianeTowerCopyUI();
  ~VientianeTowerCopyUI() override;

  void onLoaded() override;
  void onEnter() override;

  void addRoleRankData(int from, int to);
  void addServerRankData(int from, int to);
  void setMyRankLabelShow();
  void setGetAwardAndremainderTimes();
  /// The three difficulties, after the floors passed changed.
  void refreshDifficulties();

  int rankMode() const { return mRankMode; }
  const std::vector<TowerPetChoice>& petChoices() const { return mPetChoices; }

  void createContainerContent(ScrollViewBase* view, engine::Node* cell, int index) override;
  void refreshContainerContent(ScrollViewBase*, engine::Node*, bool) override {}
  void onPointAndClickCallBack(ScrollViewBase* view, int index, engine::Node* button) override;
  void onPointAndTouchDownClickCallBack(ScrollViewBase*, int, engine::Node*) override {}
  void createChoosedCellEffect(ScrollViewBase* view, engine::Node* effect) override;

 private:
  void initControl();
  void showDifferTitle(int tab);
  void setBaseInfoByDifficulty(int difficulty, int model, int stage);
  void setChooseCutePetRecordByDifficulty(int difficulty);
  void openChooseCutePetUI(int difficulty);
  void setChooseCutePetData(int difficulty);
  void createHorizontalScrollView(int difficulty);
  void setSelectEffectState(int index);
  bool cutePetDataIsExits(int model, int stage) const;
  void closePetStrip();
  void showAwardListUI(int kind);
  void closeAwardList();
  void onEnterClicked(engine::MenuItem* item);
  void onConfirmChoice();
  void onDescAwardTouchDownClicked(engine::Control* button);
  void hideAwardTip();

  int mRankMode = 0;
  std::vector<TowerPetChoice> mPetChoices;
  HorizontalScrollView* mPetScrollView = nullptr;
  int mChoiceDifficulty = 0;
  VientianeTowerTableView* mRankTable = nullptr;
  engine::ScrollView* mAwardScrollView = nullptr;
  events::Listening mHeard;
};
