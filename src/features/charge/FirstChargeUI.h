#pragma once

#include <map>
#include <vector>

#include "hooks/Events.h"
#include "uilogic/UILayer.h"

namespace engine {
class ScrollView;
}

class FirstChargeUI;

/// The page strip's content of the VIP gift screen: one gift grid of two columns for each VIP level, 210 points
/// apart, in the nodes 1200 + level. Main thread.
class VIPChargeitem : public UILayer {
 public:
  static constexpr float kPageWidth = 210;

  void initVipContent();
  void showItemName(engine::Node* button);
  void hideItemName();

  FirstChargeUI* mOwner = nullptr;
};

/// The VIP gift screen: one page per VIP level with its gift, and beside the pages whether it can be claimed, how
/// much VIP experience is missing, and the pet that the levels offer with its skills. The screen scrolls the strip
/// itself, from every finger that comes down on it, on a gift too: a swipe of more than 20 points turns one page.
/// Main thread.
class FirstChargeUI : public UILayer {
 public:
  FirstChargeUI();

  void onEnter() override;
  void onExit() override;

  // Every finger, before the screen's gifts and buttons take it. True claims it for the drag.
  bool dragBegan(const engine::Touch& touch);
  void dragMoved(const engine::Touch& touch);
  void dragEnded(const engine::Touch& touch);
  void dragCancelled();

  /// The claim button follows `enable`, its caption with it; the answer to a claim calls it.
  void changeMenuState(bool enable);
  void addPetIds(int page, int itemId);
  /// The first page whose gift can be claimed, else the player's VIP level.
  static int getVipAwardLvl();
  /// The page of the pet shown for `page`: its own, else the next one with a pet, else the last one before; -1 for
  /// none.
  static int petPageFor(const std::vector<int>& models, int page);

  int page() const { return mPage; }
  bool isRequested(int page) const;

 private:
  void InitContent();
  void adjustScrollView(float dx);
  void adjustVipInfo();
  void showPetGive();
  void turnTo(int page);
  void showPageArrows();
  void onMenuItemRewardClicked();

  engine::ScrollView* mScrollView = nullptr;
  VIPChargeitem* mContent = nullptr;
  bool mTouchActive = false;
  bool mDragging = false;
  int mPage = 0;
  engine::Point mTouchStart;
  engine::Point mStartOffset;
  std::vector<int> mPetModels;
  std::map<int, std::vector<std::string>> mPetSkills;
  std::vector<int> mRequestedPages;
  std::map<int, int> mPetItems;
  events::Listening mHeard;  ///< the answers to a claim, while the screen is on the stage
};
