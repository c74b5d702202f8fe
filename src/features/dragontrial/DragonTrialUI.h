#pragma once

#include <vector>

#include "common/Rewards.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"
#include "uilogic/widgets/PagedScrollViews.h"

class DragonTrialDamageRankTableView;

/// One entry of an award's description: an icon and a count.
struct MailItemInfor {
  std::string icon;
  int count = 0;
};

/// The dragon trial's screen, in three tabs: the challenge (the copy, its drops, the times left with buying more, and
/// the two paid blessings), the progress awards on the damage dealt by all, and the cross-server damage ranking. It
/// holds no game data: DragonTrialMgr keeps it and calls the public operations when answers come.
class DragonTrialUI : public UILayer, public ScrollBaseDelegate {
 public:
  enum Tab { kNoTab = 0, kChallengeTab = 1, kRankingTab = 2, kProgressTab = 3 };

  DragonTrialUI();
  ~DragonTrialUI() override;

  void onEnter() override;

  void showChallengeTrial();
  void showCopyChallengeTimesInfo();
  void showDragonTrialBless(int copyId);
  void initProgressAwardContent();
  void showCopyInfoInProgressAward();
  void showDragonTrialDamageData();
  void removeRankTable();

  void createContainerContent(ScrollViewBase* view, engine::Node* cell, int index) override;
  void refreshContainerContent(ScrollViewBase*, engine::Node*, bool) override {}
  void onPointAndClickCallBack(ScrollViewBase*, int, engine::Node*) override {}

  std::vector<MailItemInfor> mRewardEntries;
  int mCurTab = kNoTab;
  DragonTrialDamageRankTableView* mRankTable = nullptr;  // a child of this screen
  bool mFashionRequested = false;                ///< the top three's looks were asked for since the ranking tab opened
  HorizontalScrollView* mAwardScroll = nullptr;  // a child of this screen

 private:
  void initContent();
  void showDifferentEntry(engine::Node* sender);
  void removeViews();
  void setViewsTouchable(bool touchable);
  void showDragonTrialAwardDesc(int itemId, engine::Point point, bool show);

  void onMenuItemCloseClicked();
  void onMenuItemChallengeTrialClicked(engine::Node* sender);
  void onMenuItemProgressAwardClicked(engine::Node* sender);
  void onMenuItemCSRankingClicked(engine::Node* sender);
  void onMenuItemGuildBlessingClicked();
  void onMenuItemPersonalBlessingClicked();
  void onMenuItemEnterCopyClicked();
  void onMenuItemAskIntroduceClicked();
  void onMenuItemCloseRuleClicked();
  void onMenuItembuyTimeClicked();
  void onMenuItemItemDescClicked();
  void onMenuItemGetAwardClicked(engine::Node* sender);
  void onDescAwardTouchDownClicked(engine::Node* sender);
  void onDescAwardTouchUpClicked(engine::Node* sender);
  void onDescProgressAwardTouchDownClicked(engine::Node* sender);
  void onDescProgressAwardTouchUpOutsideClicked(engine::Node* sender);
  events::Listening mHeard;
};
