#pragma once

#include "engine/widgets/MenuItem.h"
#include "uilogic/UILayer.h"

/// The tips of titles got and titles run out, stacked over the town HUD, three at most; each goes by itself after 5 s.
/// A tap on one opens the hero screen on that title. It lives in its slot while the town HUD does, and
/// showTitleTip shows what TitleTipMgr holds. One pop-up at a time: tips asked while the card of a function just
/// opened is up wait for it to go, and tips already on screen when a card comes hide behind it, their seconds halted,
/// and show again for what is left of them once it has gone. Main thread only.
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
  /// While tips are shown, looks each frame for a card that comes over them.
  void watchForACard();
  /// Hides the tips on screen and halts their seconds while a card is up, and shows them again as it goes.
  void holdBehindACard();

  int mShown = 0;
  int mTaps = 0;
  bool mHeld = false;  ///< the tips on screen wait behind a card
};
