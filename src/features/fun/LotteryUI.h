#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/widgets/TableView.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"

struct lotteryNewCfgDef;
struct obj_lotteryhistory;

/// The character's lottery history, newest last as the state gave it. Main thread.
class LotteryContainer : public engine::Node, public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  /// Builds the table the first time, else refreshes and reloads it.
  void addDatas(int from, int to);
  void deleteAllData();
  void setViewTouchEnable(bool enable);
  /// The screen's word that no prize has been won yet, shown while the history is empty.
  void setEmptyNote(engine::Node* note);
  bool isInited() const { return mIsInited; }
  engine::TableView* tableView() const { return mTableView; }

  int numberOfCellsInTableView(engine::TableView* table) override;
  engine::Size cellSizeForTable(engine::TableView*) override { return {206, 40}; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

 private:
  void Init();
  void showEmptyNote();

  engine::TableView* mTableView = nullptr;
  engine::Node* mEmptyNote = nullptr;
  bool mIsInited = false;
};

/// The prizes that other players won lately. Main thread.
class LotteryLuckyContainer : public engine::Node,
                              public engine::TableViewDataSource,
                              public engine::TableViewDelegate {
 public:
  /// Builds the table the first time, else reloads it.
  void reload();

  int numberOfCellsInTableView(engine::TableView* table) override;
  engine::Size cellSizeForTable(engine::TableView*) override { return {206, 60}; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

 private:
  engine::TableView* mTableView = nullptr;
};

/// The lottery wheel: eight prizes of the day's group, a draw or several at once, the draws left and their price,
/// the cycle's counter, the character's history and the lucky players. The server decides every draw. Main thread.
struct LotteryStateArrived;
struct LotteryDrawn;

class LotteryUI : public UILayer {
 public:
  LotteryUI();
  void onEnter() override;
  void onExit() override;

  LotteryContainer& historyContainer() { return *mHistoryContainer; }
  LotteryLuckyContainer& luckyContainer() { return *mLuckyContainer; }

  void setLotteryhistory(const std::vector<obj_lotteryhistory>& history);
  void showRemainNumAndMoney(int freeUsed, int buyUsed, int freeExtra);
  void showNextLotteryItem(int group);
  void showLotteryTimes(int times, int remain);
  void setThisLotteryGet(const std::vector<int>& awards, int slot);
  void setNLotteryGet(const std::vector<int>& awards, int slot);
  void setImageEnable(bool enable);
  void freshTimeState();
  void reFreshTime();
  /// After a refused draw: the buttons and the history's touches come back.
  void afterRefusal();

  /// The degrees the wheel turns from `last` to `current`, both slot indexes from 0.
  static float turnAngle(int last, int current);
  /// The discount's text of a price against the full one.
  static std::string saleText(int price, int fullPrice);

  int mCostType = 0;
  bool mIsNLottery = false;
  int mNLotteryCount = 0;
  int mShownAwardCount = 0;
  bool mCanAffordN = true;
  bool mHasRemainTimes = true;
  int mNextGroup = 0;
  bool mRefreshWheelOnState = true;
  bool mIsMultiShow = false;
  bool mFirstState = false;
  int mLotteryTimes = 0;
  int mLotteryRemainTimes = 0;
  bool mDrawing = false;      ///< from the tap until the wheel stops
  bool mPrizeMailed = false;  ///< told while drawing, to be told as the wheel stops

 private:
  void stateArrived(const LotteryStateArrived& state);
  void drawn(const LotteryDrawn& draw);
  void FindCostType();
  void addItemEffect();
  void initLotteryView();
  void setshowLotteryView();
  void setHistoryPosition();
  void showGovernmentInfo();
  void setTenLotteryShow();
  void roundDisk();
  void NroundDisk();
  void showEffectCallBack();
  void showNEffectCallBack();
  void refreshItemCallBack();
  void refreshNItemCallBack();
  void setSale(int price, int fullPrice);
  void setCostMoney(int price);
  void setPanelPrice(std::int64_t price);
  void onMenuItemShowNLotteryClicked();
  void turnWheel(bool multi);
  void awardNodeMoveCallBack();
  /// The wheel has stopped on the draw's prize, or the last of its prizes.
  void wheelStopped();
  void tellPrizeMailed();
  void NawardNodeMoveCallBack();
  void NShowEffect();
  void showEffect(const std::string& iconFile);
  void callback(engine::Node& sprite);
  void showClosingEffect(int tag);
  void refreshAfterDraw(int tag);
  void onIntroducTouchDownClicked(int itemId, engine::Point at);

  LotteryContainer* mHistoryContainer = nullptr;
  LotteryLuckyContainer* mLuckyContainer = nullptr;
  int mCurSlot = 0;
  int mLastSlot = 0;
  std::vector<int> mAwardItems;
  std::vector<const lotteryNewCfgDef*> mWheelItems;
  std::vector<int> mEffectResIds;
  events::Listening mHeard;  ///< LotteryMgr's answers, while the screen is on the stage
};
