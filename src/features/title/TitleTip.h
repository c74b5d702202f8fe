#pragma once

#include "engine/widgets/MenuItem.h"
#include "uilogic/UILayer.h"

/// The tips of titles got and titles run out, stacked over the town HUD, three at most; each goes by itself after 5 s.
/// A tap on one opens the hero screen on that title. It lives in its slot while the town HUD does, and
/// showTitleTip shows what TitleTipMgr holds. Main thread only.
class TitleTip : public UILayer {
 public:
  static constexpr int kMostShown = 3;

  void onEnter() override;
  void createTips();
  int shownCount() const { return mShown; }

 private:
  void onMenuItemTipClicked(engine::MenuItem* item);
  /// The tip then removes itself.
  void onActionEnd();

  int mShown = 0;
  int mTaps = 0;
};
