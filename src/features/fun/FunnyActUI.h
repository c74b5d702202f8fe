#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/widgets/TableView.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"

struct FunnyActCfgDef;
class FunnyActUI;

/// The hub's row of cards, one per pastime, each with its free-play effect. A touch opens the card's pastime, and
/// further touches wait for a second. Main thread.
class FunnyTableView : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  static constexpr engine::Size kCellSize{190, 300};

  explicit FunnyTableView(FunnyActUI* owner);
  void onEnter() override;

  void reloadAllDatas();
  void sendContentClicked(int index);

  int numberOfCellsInTableView(engine::TableView* table) override;
  engine::Size cellSizeForTable(engine::TableView*) override { return kCellSize; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
  void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
  void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;
  void scrollViewDidScroll(engine::ScrollView* view) override;

  engine::TableView* tableView() const { return mTableView; }

 private:
  void countLock(float dt);

  FunnyActUI* mOwner = nullptr;
  engine::TableView* mTableView = nullptr;
  bool mBuilt = false;
  float mTouchLock = 0;
  int mTouchEnabled = 1;
};

/// The entertainment hub: a card for each pastime that the character's level opens, the wishing well only while its
/// activity runs. Main thread.
class FunnyActUI : public UILayer {
 public:
  FunnyActUI();
  void onEnter() override;
  void onExit() override;

  /// Opens the pastime at that position of the list.
  void recvContentClicked(int index);
  const std::vector<const FunnyActCfgDef*>& activities() const { return mActivityList; }
  FunnyTableView& table() { return *mTableLayer; }

  /// Shows the arrow beside the row of cards on each side where more cards lie out of view.
  void showCardArrows();

  /// The key's type: 1 money tree ... 5 wishing well; 0 for another.
  static int findType(const std::string& key);

 private:
  void showAdventureGuild();
  /// The twist eggs' tip over their card, for the free egg's guidance and for the pink egg's.
  void justCapsuleEggClick() { capsuleEggTip(); }
  void guidanceCapsuleEggClick() { capsuleEggTip(); }
  void capsuleEggTip();
  void onMenuItemClicked();
  /// Scrolls the row by the four cards in view, towards its end (1) or its start (-1), no further than its ends.
  void turnCards(int step);

  std::vector<const FunnyActCfgDef*> mActivityList;
  FunnyTableView* mTableLayer = nullptr;
  engine::Handle<engine::Node> mIntroduceNode;
  int mGuideIndex = -1;
  std::map<int, std::function<void()>> mGoFuncs;
  events::Listening mHeard;  ///< the twist eggs' state, while the hub is on the stage
};
