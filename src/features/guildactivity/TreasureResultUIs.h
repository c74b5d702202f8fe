#pragma once

#include <string>

#include "uilogic/UILayer.h"
#include "uilogic/widgets/PagedScrollViews.h"

/// The guild's manors won in the treasure fight: five towns, one for each day of the fight, each with its award lines
/// and the button that claims its award. Main thread only.
class TreasureManorsUI : public UILayer {
 public:
  static constexpr int kTowns = 5;
  static constexpr int kRows = 5;

  TreasureManorsUI();
  void onEnter() override;

  void setTownSpr(const std::string& frame);
  void setNumBGColor(const std::string& frame);
  void setNameBGColor(const std::string& frame);
  void setManorsDataByTownIndex(int town);
  void setNoManorsDataRightNow(bool none);
  void setCanAwardState(int state);
  /// Town 1, as its button does.
  void initManorsData() { selectTown(0); }
  void setTown1ManorsData() { initManorsData(); }
  void setTownIndex(int manorId) { mTownIndex = manorId; }
  int getTownIndex() const { return mTownIndex; }

 private:
  void selectTown(int town);
  void onMenuItemAwardClicked();
  void onMenuItemCloseClick();

  int mTownIndex = -1;
};

/// Closes the result, if it is open.
void closeTreasureScoreUI();
/// Whether the result is open.
bool isTreasureScoreUIOpen();

/// The result of a treasure fight: a header of the player, and the guilds' and the players' rankings on two pages,
/// each with the own line under it when the own place lies below the tenth. Closing it asks for the manors.
class TreasureScoreUI : public UILayer, public ScrollBaseDelegate {
 public:
  TreasureScoreUI();
  void onEnter() override;
  void onExit() override;

  void initPlayData();
  void switchRank(int page);
  void initRankData2(engine::Node* cell, int index);

  void createContainerContent(ScrollViewBase* view, engine::Node* cell, int index) override;
  void refreshContainerContent(ScrollViewBase*, engine::Node*, bool) override {}
  void onPointAndClickCallBack(ScrollViewBase*, int, engine::Node*) override {}
  void onMenuItemLeftClickedCallBack(ScrollViewBase* view, engine::Node* sender) override;
  void onMenuItemRightClickedCallBack(ScrollViewBase* view, engine::Node* sender) override;
  void adjustAndSetCurrentpageCallBack(ScrollViewBase* view, int page) override;

  int currentRank() const { return mCurrentRank; }

 private:
  void onMenuItemCloseClick();

  ScrollViewBase* mScoreView = nullptr;
  int mCurrentRank = 1;
};
