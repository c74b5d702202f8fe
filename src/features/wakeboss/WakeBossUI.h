#pragma once

#include <string>
#include <vector>

#include "common/Rewards.h"
#include "engine/scene/Layer.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"
#include "uilogic/widgets/PagedScrollViews.h"

namespace engine {
class Control;
class ScrollView;
}  // namespace engine

struct WakeBossStoreCfgDef;

/// Whether the boss's screen is open.
bool isWakeBossUIOpen();
/// Closes the boss's screen, if it is open.
void closeWakeBossUI();

/// The wake boss's screen, with two tabs. The boss tab shows whether the activity runs, the boss and who woke it,
/// the price of a wake, the player's cool-down and the woken boss's time, the wake award, and the buttons that wake,
/// challenge, and open the wake ranking, the award table and the help. The store tab sells items for the wake score,
/// six to a page. The manager redraws it as its answers come. Main thread only.
class WakeBossUI : public UILayer, public ScrollBaseDelegate {
 public:
  static constexpr int kGoodsPerPage = 6;
  static constexpr float kShopPageWidth = 766;
  static constexpr float kShopHeight = 424;

  WakeBossUI();
  ~WakeBossUI() override;

  void onEnter() override;
  void onExit() override;

  void showWakeBossUI();
  /// The one-second tick of both countdowns; a second call keeps the one tick.
  void startRoleWakeBossCd();
  void showWakeRankDatas();
  void showWakeScoreCountLabel();

  /// "mm:ss", the minutes unbounded.
  static std::string changeTimeForShow(int seconds);

  void createContainerContent(ScrollViewBase* view, engine::Node* cell, int index) override;
  void refreshContainerContent(ScrollViewBase*, engine::Node*, bool) override {}
  void onPointAndClickCallBack(ScrollViewBase* view, int index, engine::Node* button) override;
  void onPointAndTouchDownClickCallBack(ScrollViewBase* view, int index, engine::Node* button) override;
  void onPointAndDragInsideClickCallBack(ScrollViewBase* view, engine::Node* button) override;
  void onPointAndTouchUpOutsideClickCallBack(ScrollViewBase* view, engine::Node* button) override;

  // The store, for its container.
  void showExchangeWindow(const WakeBossStoreCfgDef& row);
  void hideExchangeWindow();
  void onMenuItemSureExchange();
  void setWakeShopShowPage();
  int shopPageCount() const { return mShopPageCount; }
  int shopCurPage() const { return mShopCurPage; }
  void setShopCurPage(int page) { mShopCurPage = page; }
  engine::ScrollView* shopScrollView() const { return mShopScrollView; }
  const std::vector<const WakeBossStoreCfgDef*>& storeRows() const { return mStoreRows; }
  const WakeBossStoreCfgDef* getWakeBossStoreCfgData(int index) const;

  bool mDataRequested = false;  // asked once for fresh data as the boss's time ran out

 private:
  void initControl();
  void initScrollViewForAwards();
  void createScroll();
  void setWakeShopIsShow(bool show);
  void putPanelsAway();
  void resetScrollViewPos(bool show);
  void changeWakeBossChallengeBtnState(bool on);
  void changeChallengeBtnState(bool on);
  void showWakeOpentimeDescOnUI();
  void setCollingControlIsShow(bool shown);
  void setColdingControlIsShowForNextBossRefresh(bool shown);
  void refreshCollingTimer(float dt);
  void showAwardTable();
  void turnShopPage(int step);
  void onWakeBossClicked();
  void onWakeBossChallengeClicked();
  void onWakeBossRankClicked();
  void showWakeBossAwardDatas() {}

  int mShopPageCount = 0;
  int mShopCurPage = 1;
  engine::ScrollView* mShopScrollView = nullptr;
  int mExchangeItemId = 0;
  std::vector<const WakeBossStoreCfgDef*> mStoreRows;
  HorizontalScrollView* mAwardScrollView = nullptr;
  std::vector<MailItemInfoParse> mWakeAwards;
  engine::Point mAwardViewPos{3000, 3000};
  bool mTicking = false;
  long long mLastWake = -1;  // milliseconds of the last accepted press
  long long mLastChallenge = -1;
  events::Listening mHeard;
};

/// The goods of the store tab: the content of its scroll view, whose parent is the screen. Two columns and three rows
/// to a page; a tap opens the purchase dialog, a drag turns the page.
class WakeBossShopContainer : public engine::Layer {
 public:
  void onEnter() override;
  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch&) override { snap(); }
  void onTouchCancelled(const engine::Touch&) override { snap(); }
  void createShop();

 private:
  WakeBossUI* owner() const;
  void snap();
  void onDescTouchDownClicked(engine::Control* button);
  void onDescAwardDragInsideClicked(engine::Control* button);
  void onDescAwardTouchUpInsideClicked(engine::Control* button);
  void onDescAwardTouchUpOutsideClicked(engine::Control* button);

  bool mDragging = false;
  bool mBuilt = false;
};
