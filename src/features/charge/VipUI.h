#pragma once

#include <cstdint>

#include "engine/scene/Layer.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"

namespace engine {
class ProgressBar;
class ScrollView;
}  // namespace engine

class VipUI;

/// The content of the VIP screen's page view, one page of 830 x 370 per VIP level from 1: the level's privileges on
/// the left, paged six lines at a time, and its gift with the claim button on the right. Its parent is the page view,
/// whose parent is the screen. It builds its pages each time it enters. Main thread.
class VipContainer : public engine::Layer {
 public:
  static constexpr float kPageWidth = 830;
  static constexpr float kPageHeight = 370;

  static VipContainer* create() { return engine::make<VipContainer>(); }

  void onEnter() override;

  /// Fills the six line labels of page `page` (from 0) with its description page mDescPage.
  void setDescString(int page);
  void setDescHide();
  int descPage() const { return mDescPage; }

 private:
  friend class VipUI;

  void createControl();
  void createDescTip();
  void setDescTipShow(engine::Point at, int itemId);
  /// Shows each arrow of level `level`'s privileges only where more lines lie its way from description page `descPage`.
  void showDescArrows(int level, int descPage);
  /// Brings the view to rest on a page; the page from 0.
  int snap();
  /// After a page of the view changed: the new page's lines from their first, and the page label.
  void followPage(int page);

  void onClaimUpInside(engine::Node* button);
  void onItemUpInside(engine::Node* button);
  void onArrowUpInside(engine::Node* arrow, bool next);
  void onUpOutside(bool itemControl);
  /// After a tap at `at` (in the window) on a grey claim button: tells why its gift cannot be claimed.
  void sayWhyGrey(engine::Point at) const;

  VipUI* mOwner = nullptr;
  engine::ScrollView* mScrollView = nullptr;
  engine::Node* mDescTip = nullptr;
  int mDescPage = 1;
  bool mButtonDragged = false;
  bool mItemDragged = false;
  int mClaimedLevel = 0;        ///< the level of the last gift asked for
  std::int64_t mClaimedAt = 0;  ///< the clock's milliseconds of the last gift given; 0 before
};

/// The VIP screen: the player's VIP level as a badge, the experience towards the next level, and one page per level
/// with its privileges and its gift, which a claim button asks for. The VIP notices of the server refresh it while it
/// is open. Main thread.
class VipUI : public UILayer {
 public:
  VipUI();

  /// A badge "V" and the level's digits in a node tagged `tag`, or null for a level outside 0 to the highest.
  /// `width`, when given, receives the width that the digits take.
  static engine::Node* showVipLevel(int level, int tag, float* width);

  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;
  void onTouchCancelled(const engine::Touch& touch) override;

  void showVipExp();
  void showAllVipShow();
  void setAwardImagesState();
  void setPageShow(int page);

  int currentPage() const { return mCurPage; }
  int pageCount() const { return mPageCount; }
  engine::ScrollView* scrollView() const { return mScrollView; }
  VipContainer* container() const { return mContainer; }

 private:
  friend class VipContainer;

  void initControl();
  /// After any touch of the screen: the pages at rest on one, and the item's tip put away.
  void letGo();
  void turnTo(int page);
  void onMenuItemLeftClicked();
  void onMenuItemRightClicked();

  int mCurPage = 1;
  int mPageCount = 0;
  VipContainer* mContainer = nullptr;
  engine::ScrollView* mScrollView = nullptr;
  engine::ProgressBar* mProgress = nullptr;
  events::Listening mHeard;
};
