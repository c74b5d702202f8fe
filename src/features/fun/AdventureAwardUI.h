#pragma once

#include "engine/base/Ref.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"

/// The money tree: the free shakes left, the gold of the next shake and, once the free ones are used, the price of the
/// next paid one; its button shakes the tree. It mirrors the server's last count. Main thread.
class AdventureAwardUI : public UILayer {
 public:
  AdventureAwardUI();
  void onEnter() override;
  void onExit() override;

  void setData(int used);
  void showOpenSuccess();
  void showAdventureGuild();
  void onGetMoneyClicked();

  int freeLeft() const { return mFreeLeft; }
  int shakePrice() const { return mShakePrice; }

 private:
  int mFreeLeft = 0;
  int mPaidUsed = 0;
  int mShakePrice = 0;
  int mUsedTimes = 0;
  engine::Weak<engine::Node> mSuccessEffect;
  events::Listening mHeard;  ///< the shakes' answers, while the tree is on the stage
};
