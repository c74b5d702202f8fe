#pragma once

#include <string>
#include <vector>

#include "engine/scene/ClipNode.h"
#include "engine/widgets/TableView.h"
#include "features/arena/GoodsShop.h"
#include "hooks/Events.h"
#include "protocol/records/Pvp.h"
#include "uilogic/UILayer.h"
#include "uilogic/widgets/PagedScrollViews.h"

namespace engine {
class Label;
class MenuItem;
class Sprite;
}  // namespace engine
struct SynPvpStoreGoodsDef;

/// The roll over a fighter's portrait while an opponent is sought: the half-length portraits of every role type in a
/// column, seen through a window one portrait high, stepping down one portrait a second and wrapping round. A roll
/// made while the screen's roll-order flag is set stacks them the other way up.
class Joyaround : public engine::ClipNode {
 public:
  static constexpr float kWindowWidth = 1024;
  static constexpr float kStepWait = 0.7f;
  static constexpr float kStepTime = 0.3f;

  /// A reversed roll stacks the portraits from the last role type down.
  static Joyaround* create(bool reversed);

  /// -1 starts every portrait turning; any other value stops them where they stand.
  void setNumber(int number);
  /// The built height of each portrait, bottom to top.
  const std::vector<float>& startHeights() const { return mStartHeights; }
  const std::vector<engine::Sprite*>& portraits() const { return mPortraits; }
  float portraitHeight() const { return mPortraitHeight; }
  /// The portrait that has stepped out below the window goes back to the top.
  void putMaxPos(engine::Node& portrait) const;

  void onEnter() override;

 private:
  void build(bool reversed);
  void letsRoll(engine::Node& portrait);

  std::vector<engine::Sprite*> mPortraits;
  std::vector<float> mStartHeights;
  engine::Point mTopPosition;
  float mPortraitHeight = 0;
  std::vector<std::string> mImageNames;
};

/// The military rank tab's ranking: one row per ranked player, fed from SynArenaMgr's list as its pages come, with a
/// button on the touched row that inspects that player.
class PvpRankTabelView : public engine::Node, public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  static constexpr engine::Size kRowSize{620, 40};

  static PvpRankTabelView* create();

  /// New rows came: the table is made with the first, and shows the rest.
  void addData();
  engine::TableView* tableView() const { return mTableView; }
  /// The row whose check button shows; -1 for none.
  int checkedRow() const { return mCheckedRow; }

  int numberOfCellsInTableView(engine::TableView* table) override;
  engine::Size cellSizeForTable(engine::TableView*) override { return kRowSize; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

 private:
  void creatContent();
  void showCheckPlayerNode(engine::TableViewCell& cell);
  void deleteCheckPlayerNode();
  void onMenuCheckPlayerClicked();

  engine::TableView* mTableView = nullptr;
  bool mBuilt = false;
  engine::Node* mCheckNode = nullptr;
  int mCheckedRow = -1;
};

/// The medal shop's paged view.
class SynPvpContainer : public GoodsShopContainer {
 public:
  using GoodsShopContainer::GoodsShopContainer;
  static SynPvpContainer* create(GoodsShop& host);
};

/// The real-time arena: the player's record, matching with the two role rolls and, once found, both fighters side by
/// side; the medal shop; the ranking with the accumulated awards and the player's own rank; the rules, the chat and
/// the purchase of more rewarded fights. SynArenaMgr opens and refreshes it.
class SynPvpUI : public UILayer, public ScrollBaseDelegate, public GoodsShop {
 public:
  using Node = engine::Node;
  enum Tab { kMatchTab = 0, kRankTab = 1 };

  SynPvpUI();
  ~SynPvpUI() override;

  void onEnter() override;
  void onExit() override;
  void onTouchEnded(const engine::Touch& touch) override;
  void onTouchCancelled(const engine::Touch& touch) override;

  // What SynArenaMgr calls

  void refreshPanel() { createPanel(); }
  void endTimeShow();
  void beginRoleSel();
  void endTimeHide();
  void endRoleSelWithNone(bool restoreMarks);
  void revMatchResult();
  void refreshScroll();
  void rankRowsArrived();
  void showAwardTimesLeft(int left);
  /// The chat screen that this screen opened was closed by its own button.
  void chatClosed() { mChatOpen = false; }

  int currentTab() const { return mCurrentTab; }
  bool isRolling() const { return mRolling; }
  bool rollOrder() const { return mRollOrder; }
  Joyaround* opponentRoll() const { return mOpponentRoll; }
  Joyaround* playerRoll() const { return mPlayerRoll; }
  PvpRankTabelView* rankTable() const { return mRankTable; }
  HorizontalScrollView* awardPages() const { return mAwardPages; }
  int purchaseCount() const { return mPurchaseCount; }
  int selectedGoods() const { return mSelectedGoods; }

  void showExchangeWindow(const SynPvpStoreGoodsDef* row);
  void hideExchangeWindow();

  // The award pages

  void createContainerContent(ScrollViewBase* view, engine::Node* cell, int index) override;
  void refreshContainerContent(ScrollViewBase*, engine::Node*, bool) override {}
  void onPointAndClickCallBack(ScrollViewBase*, int, engine::Node*) override {}

 private:
  void createPanel();
  void initContent();
  void makeRolls();
  void selectTab(int tab);
  void setLockState(bool lock);
  void initRankContent();
  void showRoleInfo();
  void initProgressAwardContent();
  void removeRankContent();
  void showFighter(const obj_realpvp_info& record, int roleType, engine::Label* name, engine::Label* job,
                   engine::Label* fights, engine::Label* wins, engine::Label* rate, engine::Sprite* portrait);
  void showPurchase();

  void onMenuItemCloseClicked();
  void onMenuItemStartMatchClicked();
  void onMenuItemCancelMatchClicked();
  void sendMatchReq();
  void cancelMatchReq();
  void onMenuItemRuleDescClicked();
  void onMenuItemCloseRuleClicked();
  void onMenuItemChattingClicked();
  void onMenuItemBuyClicked();
  void onMenuItemBuyLeftClicked();
  void onMenuItemBuyRightClicked();
  void onMenuItemBuyCancelClicked();
  void onMenuItemBuyCommitClicked();
  void onMenuItemItemDescClicked();
  void onMenuItemCloseCompensation();
  void hideCompensation();
  void onMenuItemSureExchange();
  void onMenuItemCancelExchange();
  void onDescProgressAwardDragInsideClicked();
  void onDescProgressAwardTouchUpInsideClicked(engine::Node* button);
  void onDescProgressAwardTouchUpOutsideClicked();
  void clearAwardTip();

  std::vector<Goods> shopGoods() const override;
  std::string currencyIcon() const override;
  engine::Point buttonScale() const override { return {3.65f, 1.18f}; }
  std::string lockText(int goodsId) const override;
  void openGoods(int goodsId) override;
  GoodsShopContainer* makeShopContainer() override;

  bool mChatOpen = false;
  engine::Handle<Joyaround> mOpponentRoll;
  engine::Handle<Joyaround> mPlayerRoll;
  events::Listening mHeard;  ///< SynArenaMgr's answers, while the screen is on the stage
  bool mRolling = false;
  int mSelectedGoods = 0;
  PvpRankTabelView* mRankTable = nullptr;
  bool mAwardDrag = false;
  int mAwardTipLines = 0;
  int mCurrentTab = kMatchTab;
  int mPurchaseCount = 0;
  bool mRollOrder = false;
  HorizontalScrollView* mAwardPages = nullptr;

  engine::Label* mP1Name = nullptr;
  engine::Label* mP1Pro = nullptr;
  engine::Label* mP1Fights = nullptr;
  engine::Label* mP1Wins = nullptr;
  engine::Label* mP1Rate = nullptr;
  engine::Label* mP1MiliRank = nullptr;
  engine::Label* mP1Rank = nullptr;
  engine::Label* mP1Honor = nullptr;
  engine::Label* mP1Rounds = nullptr;
  engine::Label* mP1Medal = nullptr;
  engine::Sprite* mP1Pic = nullptr;
  engine::Label* mP2Name = nullptr;
  engine::Label* mP2Pro = nullptr;
  engine::Label* mP2Fights = nullptr;
  engine::Label* mP2Wins = nullptr;
  engine::Label* mP2Rate = nullptr;
  engine::Sprite* mP2Pic = nullptr;
  engine::Label* mTimeLeft = nullptr;
  engine::Label* mTimeRight = nullptr;
  engine::Label* mMatchLabel = nullptr;
  engine::Label* mLeftAward = nullptr;
  engine::MenuItem* mMatchTabItem = nullptr;
  engine::MenuItem* mExchangeTabItem = nullptr;
  engine::MenuItem* mStartItem = nullptr;
  engine::MenuItem* mRankTabItem = nullptr;
  engine::Node* mTimeNode = nullptr;
  engine::Node* mVsNode = nullptr;
  engine::Sprite* mHonorIcon2 = nullptr;
  engine::Label* mHonorLabel2 = nullptr;
  engine::MenuItem* mCloseMenu = nullptr;
  engine::Label* mMilitaryGet = nullptr;
  engine::Label* mHonorGet = nullptr;
  engine::Label* mHonorLb = nullptr;
  engine::Label* mMiGet = nullptr;
};
