#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "features/arena/GoodsShop.h"
#include "hooks/Events.h"
#include "protocol/records/Pvp.h"
#include "uilogic/UILayer.h"

struct PvpStoreGoodsDef;

/// The content of the arena shop's paged view.
class PvpShopContainer : public GoodsShopContainer {
 public:
  using GoodsShopContainer::GoodsShopContainer;
};

/// The ranked arena: the player's rank and battle force, a page of opponents to challenge, the fight log, the rank
/// awards, the challenges left and a cool-down that diamonds end. In its exchange mode it shows the point shop instead
/// of the ladder. PvPMgr opens and fills it; a tap on an opponent challenges it through PvPMgr.
class ArenaUI : public UILayer, public GoodsShop {
 public:
  ArenaUI();

  void onEnter() override;
  void onExit() override;

  void setData(int rank, const std::vector<obj_pvp_role>& opponents, const std::vector<obj_pvp_log>& log);
  void refreshEnemyDatas(const std::vector<obj_pvp_role>& opponents);
  /// The award state and the last value are not shown.
  void setAward(int awardState, int secondAmount, int firstAmount, int periodValue, int last);
  /// `seconds` of cool-down, and the diamonds that each started minute of it costs to end now.
  void starCollingTimer(int seconds, int pricePerMinute);
  /// After a paid end of the cool-down.
  void resetCollingSuccess();
  void setArenaNum(int times);
  void showPvpPointsLabel(int points);
  /// Into the exchange mode, with the shop built anew.
  void refreshScroll();
  void setPvpExchangeIsShow(bool shown);
  void createScroll();
  void showExchangeWindow(const PvpStoreGoodsDef* goods);
  void hideExchangeWindow();
  /// The world position of the opponent's card at `position` (from 1); the origin without one.
  engine::Point getEnemyNodePostion(int position);
  void showMyBattleforce();
  /// Says what the rank award gave, standing over the portrait in the player's own column.
  void tellAwardClaimed(const std::string& text);
  /// The grey Claim, tapped again after the server refused it, tells the server's reason again.
  void keepClaimRefused(int errorCode);

  int enemyCount() const { return mEnemyCount; }
  bool canChallenge() const { return mCanChallenge; }
  int coolSeconds() const { return mCoolSeconds; }

 private:
  void onMenuItemCloseClicked();
  void onMenuItemAwardClicked();
  void onMenuItemAddNumClicked();
  void onMenuItemCoolingClicked();
  void onMenuItemRefreshClicked();
  void onMenuItemPvpExchange();
  void onMenuItemShopPageUpClicked();
  void onMenuItemShopPageDnClicked();
  void onMenuItemRoleClicked(engine::Node* sender);
  void onMenuItemRoleGuidClicked();
  void onMenuItemSureExchange();

  std::vector<Goods> shopGoods() const override;
  std::string currencyIcon() const override;
  engine::Point buttonScale() const override { return {4.6f, 1.35f}; }
  void openGoods(int goodsId) override;
  GoodsShopContainer* makeShopContainer() override;

  void showPvpGuidFirst();
  void setCollingControlIsShow(bool shown);
  void refreshCollingTimer();
  void createControl(int position, const obj_pvp_role& opponent, engine::Node& parent);
  void createSortNode(const std::vector<obj_pvp_log>& log, engine::Node& parent);

  events::Listening mHeard;  ///< PvPMgr's answers, while the screen is on the stage
  int mEnemyCount = 0;
  bool mCanChallenge = true;
  int mCoolSeconds = 0;
  int mCoolCostPerMinute = 0;
  int mExchangeGoodsId = 0;
};
