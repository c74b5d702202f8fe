#pragma once

#include "engine/base/Geometry.h"
#include "engine/widgets/MenuItem.h"
#include "uilogic/UILayer.h"

/// The tips of titles got and titles run out, stacked over the town HUD, three at most; each goes by itself after 5 s.
/// A tap on one opens the hero screen on that title. It lives in its slot while the town HUD does, and
/// showTitleTip shows what TitleTipMgr holds. One pop-up at a time: tips asked while the card of a function just
/// opened is up wait for it to go, and tips already on screen when a card comes hide behind it, their seconds halted,
/// and show again for what is left of them once it has gone. They stand clear of the chat's words, also of a line that
/// comes while they stand. Main thread only.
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
  /// Lays the tips that stand from the lowest place up, the oldest lowest, with `coming` more to go above them, clear
  /// of the chat's words as they show now; gives the lowest place.
  engine::Point layTheStandingTips(int coming);
  /// While tips are shown, looks each frame for a card that comes over them, and for a chat line under them.
  void watchForACard();
  /// Hides the tips on screen and halts their seconds while a card is up, and shows them again as it goes; lays them
  /// again where the chat's words or the HUD's tip of new equipment have changed under them.
  void holdBehindACard();

  int mShown = 0;
  int mTaps = 0;
  bool mHeld = false;  ///< the tips on screen wait behind a card
  /// What the standing tips were laid beside: the chat's words, and whether the HUD's tip of new equipment showed.
  engine::Rect mLaidOverTheChat;
  bool mLaidOverTheEquipTip = false;
};
