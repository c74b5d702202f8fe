#pragma once

#include <string>
#include <vector>

#include "features/arena/Arena.h"
#include "hooks/Events.h"
#include "protocol/records/Pvp.h"
#include "uilogic/UILayer.h"

struct ack_worship_info;
class CrossServiceWarTableView;
class NewPromptUI;
struct SynPvpStoreGoodsDef;

namespace engine {
class ScrollView;
}

/// A moment of the week: day 1 is Monday, 7 Sunday.
struct TimeCompare {
  int day = 0;
  int hour = 0;
  int minute = 0;
};

/// A moment of the week as the worship tab writes it.
struct TimeShow {
  std::string day;
  std::string hour;
  std::string minute;
};

/// The content of the war's dormant exchange shop.
class CsPvpShopContainer : public GoodsShopContainer {
 public:
  using GoodsShopContainer::GoodsShopContainer;
};

/// Closes the ladder, if it is open.
void closeCrossServiceWarUI();
/// Whether the ladder is open.
bool isCrossServiceWarUIOpen();
/// Whether the ladder is open and asked only for its opponents again.
bool isCrossWarRefreshingOnly();

/// The cross-server war: four tabs, the worship of the season's best, the ladder of opponents from other servers with
/// its log, challenges left and cool-down, and the rankings of servers and of players with their award lists. The
/// windows of the week decide the tab it opens on. CrossServiceWarMgr keeps the war's data and refreshes it.
class CrossServiceWarUI : public UILayer, public GoodsShop {
 public:
  enum Tab { kWorshipTab = 1, kWarTab = 2, kServerRankingTab = 3, kRoleRankingTab = 4 };
  /// The screen takes every touch that reaches it, so nothing behind it answers; lists that scroll on it come first.
  static constexpr int kScreenPriority = -120;

  CrossServiceWarUI();
  ~CrossServiceWarUI() override;

  void onEnter() override;

  void setCrossServiceWarNum(int n);
  void setArenaNum(int n);
  void resetCollingSuccess();
  void starCollingTimer(int seconds, int costPerMinute);
  void refreshEnemyDatas(const std::vector<obj_crossservicewar_role>& opponents);
  void setData(int rank, const std::vector<obj_crossservicewar_role>& opponents,
               const std::vector<obj_crossservicewar_log>& log);
  void showWorshipContent(const ack_worship_info& info);
  bool isShowWorShipAct();
  bool isShowCsPvpAct();
  bool checkIsDoingTask() const;
  void showInspireTaskTips();
  void removeInspireTaskTips();
  void showCrossServiceWarCostMoney(int count);
  /// Shows or hides the opponents' cards, which the purchase's dialog would cover in part: its close button stands
  /// out past its frame over a card's level.
  void showCards(bool shown);
  void showCostMoney(int count);
  void setCollingControlIsShow(bool show);
  void isShowRevengeMenu(int n);

  /// day x 10000 + hour x 100 + minute.
  static int genValue(int day, int hour, int minute) { return day * 10000 + hour * 100 + minute; }
  /// The entries of a text of week moments, "d-h:m" separated by ';'.
  static std::vector<TimeCompare> parseWeekTimes(const std::string& text);
  /// Whether the window of `text` holds `serverTime`; closed without an entry, and without an end.
  static bool windowHolds(const std::string& text, int serverTime);
  std::vector<TimeShow> showWorshipTime(const std::string& text);
  static std::string resultTimeShow(int day);

  // The dormant exchange shop.
  void refreshScroll();
  void createScroll();
  void setCsPvpExchangeIsShow(bool show);
  void showCsPvpPointsLabel(int points);
  void showExchangeWindow(const SynPvpStoreGoodsDef* goods);
  void hideExchangeWindow();

  int mCurTab = 0;
  int mWorshipTargetId = 0;
  int mBuyCount = 1;
  int mFreeWorshipLeft = 0;
  int mEnemyCount = 0;
  int mCoolCostPerMinute = 0;
  int mCoolSeconds = 0;
  bool mCanChallenge = true;
  bool mRefreshOnly = false;
  int mRevengeShown = 0;
  int mExchangeGoodsId = 0;
  bool mShopShown = false;
  bool mPurchaseShown = false;  ///< the dialog that buys challenges, which the ladder's cards keep clear of
  engine::ScrollView* mAwardScroll = nullptr;
  CrossServiceWarTableView* mTableView = nullptr;
  NewPromptUI* mInspirePrompt = nullptr;
  std::vector<TimeCompare> mTimeCompares;
  std::vector<TimeShow> mTimeShows;

 private:
  void initContent();
  void showNodeContent();
  void emptyTable();
  void refreshCollingTimer();

  void onMenuItemWarShipClicked();
  void onMenuItemCrossServiceWarClicked();
  void onMenuItemRankingServiceClicked();
  void onMenuItemRankingSimpleClicked();
  void openRanking(int tab);
  void onMenuItemGobackClicked();
  void onMenuItemRefreshClicked();
  void onMenuItemRevengeClicked();
  void onMenuItemRoleClicked(engine::Node* sender);
  void onMenuItemCrossServiceAddNumClicked();
  void onMenuItemCrossServiceLeftClicked();
  void onMenuItemCrossServiceRightClicked();
  void onMenuItemCrossServiceCancelClicked();
  void onMenuItemCrossServiceBuyTimesClicked();
  void onMenuItemRemoveCDClicked();
  void onMenuItemLookServerAwardClicked();
  void onMenuItemLookSimpleAwardClicked();
  void showAwardDialog(bool servers);
  void onMenuItemAwardCloseClicked();
  void onMenuItemOpenIntroduceClicked();
  void onMenuItemCloseIntroduceClicked();
  void onMenuItemCsPvpExchange();
  void onMenuItemCommonWorshipClick();
  void onMenuItemSpecialWorshipClick();
  void onMenuItemSendWorshipClick();
  void onDescAwardTouchDownClicked(engine::Node* sender);
  void hideAwardDesc();
  int purchasable() const;

  std::vector<Goods> shopGoods() const override;
  std::string currencyIcon() const override { return "pvp_points.png"; }
  engine::Point buttonScale() const override { return {3.65f, 1.18f}; }
  void openGoods(int goodsId) override;
  GoodsShopContainer* makeShopContainer() override;
  events::Listening mHeard;
};
