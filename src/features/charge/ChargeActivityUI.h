#pragma once

#include <map>
#include <vector>

#include "common/Rewards.h"
#include "engine/scene/Layer.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"

namespace engine {
class ScrollView;
}

struct ChargeActItemDef;
struct obj_group_buy;
class ChargeActivityUI;

/// The tab column of the charge activity screen: one button a open activity, keyed by its entry key, with a red
/// point while it has an award to claim. Main thread.
class ChargeMenuContainer : public engine::Layer {
 public:
  static ChargeMenuContainer* create() { return engine::make<ChargeMenuContainer>(); }

  void onEnter() override;
  void initContent();
  void refreshRedSprState();
  void sendTouchEvent(engine::Node* button);
  void sendTouchFirstMenu();

  ChargeActivityUI* mOwner = nullptr;
  engine::ScrollView* mScrollView = nullptr;

 private:
  void onTouchUpInside(engine::Node* button);

  bool mDragged = false;
  int mHighlighted = 0;
  int mTouches = 0;
};

/// The award pages of the selected activity, one a step, or on the group buy one a offer. Main thread.
class ChargeAwardContainer : public engine::Layer {
 public:
  static ChargeAwardContainer* create() { return engine::make<ChargeAwardContainer>(); }

  void initContent(const std::vector<const ChargeActItemDef*>& steps);
  /// Keeps the offers and draws the first page's; the others are drawn as they come into view.
  void initGroupBuyingContent(const std::vector<obj_group_buy>& records);
  /// Draws the offer pages that `page` (from 0) and its neighbours show, and drops the others.
  void showGroupBuyPages(int page);
  /// The offer pages drawn now.
  std::size_t groupBuyPagesDrawn() const { return mGroupBuyPages.size(); }
  void changeGetState(int claimKey);
  bool bHaveGotAward(int amount) const;
  bool bCanGetAward(int amount) const;
  void clearContent();
  void hideAwardInfo();
  /// Brings the view to rest on a page, a quarter of a page's share of the view being the threshold; `page` from 0.
  static void adjustScrollView(engine::ScrollView* view, int pages, int* page);

  ChargeActivityUI* mOwner = nullptr;
  engine::ScrollView* mScrollView = nullptr;

 private:
  int activityId() const;
  engine::Point cellPlace(int page, int cell) const;
  void snapToPage();
  void onItemTochDownClicked(engine::Node* cell);
  void onReceiveTouchUpInsideClicked();
  void onReceiveTouchUpOutsideClicked();
  void onMenuItemGetClicked(engine::Node* button);
  void onMenuItemGroupBuyingClicked(engine::Node* button);
  void addGroupBuyPage(std::size_t k);

  std::map<int, int> mGetButtonKeys;
  std::vector<std::vector<RewardData>> mPageRewards;
  std::vector<obj_group_buy> mGroupBuys;
  std::map<std::size_t, std::vector<engine::Weak<engine::Node>>> mGroupBuyPages;  ///< the nodes of each drawn page
  bool mDragged = false;
  int mTipFlag = 0;
};

/// The charge activity screen: the open activities as tabs on the left, the selected one's award steps as pages on
/// the right with its time window and running total, and the confirmation of a group-buy purchase. It reads
/// chargeActivityMgr and asks it to request, claim and buy; the manager's answers call it back. Main thread.
class ChargeActivityUI : public UILayer {
 public:
  static constexpr engine::Size kAwardView{336, 220};
  static constexpr engine::Size kMenuView{166, 516};

  ChargeActivityUI();

  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;
  void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

  void showActivityContent();
  void refreshActivityContent(int claimKey);
  void setCurrentPageShowForScroll(int page);
  void changeGetState(int claimKey);
  void setPageForShow(int page);
  void showAwardInfo(bool show);
  void showGroupBuyConfirmUI(bool show);
  void recvTouchEvent();
  void clearAll();

  int getPageAward() const { return mPageAward; }
  void setPageAward(int pages) { mPageAward = pages; }
  int getCurPageAward() const { return mCurPageAward; }
  void setCurPageAward(int page) { mCurPageAward = page; }
  int getClickID() const { return mClickID; }
  void setClickID(int key) { mClickID = key; }
  int getAwardType() const { return mAwardType; }
  void setAwardType(int type) { mAwardType = type; }
  int columnCount() const { return mColumnCount; }

  int mGroupBuyIndex = 0;
  engine::ScrollView* awardView() const { return mAwardScrollView; }
  ChargeMenuContainer* menu() const { return mMenu; }

 private:
  void initContent();
  void turnTo(int page);

  int mPageAward = 0;
  int mCurPageAward = 0;
  int mClickID = 0;
  int mAwardType = 0;
  engine::Point mAwardViewPos;
  int mColumnCount = 4;
  engine::ScrollView* mAwardScrollView = nullptr;
  engine::ScrollView* mMenuScrollView = nullptr;
  ChargeAwardContainer* mAwards = nullptr;
  ChargeMenuContainer* mMenu = nullptr;
  events::Listening mHeard;  ///< chargeActivityMgr's answers, while the screen is on the stage
};
