#pragma once

#include <vector>

#include "common/Rewards.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/TableView.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"

class MonthCardUI;

/// The day table of the player's month card: a row a day with the day's awards and the button that collects them.
/// Main thread.
class MonthCardTable : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  static constexpr engine::Size kTableSize{600, 360};

  static MonthCardTable* create(MonthCardUI* owner);

  void Init() { reloadAllDatas(); }
  void refreshDatas();
  void reloadAllDatas();

  int numberOfCellsInTableView(engine::TableView* table) override;
  engine::Size cellSizeForTable(engine::TableView*) override { return {kTableSize.width, kTableSize.height / 3}; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

  engine::TableView* tableView() const { return mTableView; }
  /// The currency rewards of each day's row, for the award detail.
  const std::vector<std::vector<RewardData>>& pageRewards() const { return mPageRewards; }

 private:
  MonthCardUI* mOwner = nullptr;
  engine::TableView* mTableView = nullptr;
  bool mBuilt = false;
  std::vector<std::vector<RewardData>> mPageRewards;
};

/// The month card: without a card, what the card on sale asks (the recharge, its end and what was recharged so far)
/// and a top-up button; with one, its day table. Main thread.
class MonthCardUI : public UILayer {
 public:
  MonthCardUI();
  void onEnter() override;
  void onExit() override;

  void Init(int cardState);
  void refreshDatas();
  void showRechargeRmb();
  void showAwardDetail(bool show, int tag, engine::Point at);

  MonthCardTable* table() const { return mTable; }

 private:
  /// The hero's diamonds, as the HUD shows them.
  void showDiamonds();

  MonthCardTable* mTable = nullptr;
  events::Listening mHeard;
};
