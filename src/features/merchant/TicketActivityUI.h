#pragma once

#include <vector>

#include "common/ItemGroup.h"
#include "engine/scene/Layer.h"
#include "uilogic/UILayer.h"

struct LimitActivityDef;
namespace engine {
class ScrollView;
}

/// One limited-time copy activity: its copies as cards, three to a page, each with its level, its entry cost and what
/// the player holds of it; a tapped card's award preview, from which the player enters the copy.
class TicketActivityUI : public UILayer {
 public:
  static constexpr float mScrollViewWith = 830;
  static constexpr float mScrollViewHight = 440;
  static constexpr int kCardsPerPage = 3;

  TicketActivityUI();

  void onEnter() override;
  void onTouchEnded(const engine::Touch&) override { snapPage(); }
  void onTouchCancelled(const engine::Touch&) override { snapPage(); }

  void setActivityID(int id) { mActivityId = id; }
  int getActivityID() const { return mActivityId; }
  void setMapID(int id) { mMapId = id; }
  int getMapID() const { return mMapId; }
  int pageCount() const { return mPageCount; }
  int currentPage() const { return mCurPage; }
  /// Also shows the page arrows that lead somewhere from `page`, from 1.
  void setCurPage(int page);
  engine::ScrollView* copyView() const { return mCopyView; }

  /// How many of the item the bag holds.
  static int getTicketCount(int itemId);
  /// The items and the energy that entering the copy costs; `fat` is added to.
  static void getEnterCopyCost(const LimitActivityDef& def, std::vector<ItemGroup>& items, int& fat);
  void setAwardDialogShow(int mapId);
  void playLimitActivity();
  void snapPage();

 private:
  void initControl();
  void updateFliping();
  void destroyAwardScroll();
  void onMenuItemCloseClicked();
  void onMenuItemLeftClicked();
  void onMenuItemRightClicked();
  void onMenuItemDialogCloseClicked();
  void onMenuItemGotoCopyClicked();

  int mActivityId = 0;
  int mMapId = 0;
  int mCurPage = 1;
  int mPageCount = 0;
  engine::ScrollView* mCopyView = nullptr;
  engine::ScrollView* mAwardView = nullptr;
  bool mUpShown = false;
  bool mDownShown = false;
};

/// The cards of the activity's copies; its parent is the copies' view, whose parent is the screen.
class TicketContainer : public engine::Layer {
 public:
  void onEnter() override;
  engine::Node* createChooseCopy(const LimitActivityDef& def);

 private:
  void createControl();
  void onTouchDown(engine::Node* button);
  void onDragInside(engine::Node* button);
  void onTouchUpInside(engine::Node* button);
  void onTouchUpOutside(engine::Node* button);

  engine::ScrollView* mScrollView = nullptr;
  TicketActivityUI* mActivityUI = nullptr;
  bool mDragged = false;
  bool mBuilt = false;
};

/// The content of the award preview's list.
class TicketAwardContainer : public engine::Layer {};
