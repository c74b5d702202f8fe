#pragma once

#include "hooks/Events.h"
#include "uilogic/UILayer.h"

/// The charge rebate's wheel: the ratios of the current turn on its slots, the turns left, and a prompt with the
/// ratio and the recharge that earns the next turn. Main thread.
class ChargeRebateUI : public UILayer {
 public:
  ChargeRebateUI();

  void onEnter() override;
  void onExit() override;

  void initControl();
  void roundDisk(float fromRatio, float toRatio);
  void showChargeMenu();
  void setLastNumTxt(int turns);
  void awardNodeMoveCallBack() { showChargeMenu(); }

  int slotCount() const { return mSlots; }

 private:
  void onMenuItemFortenButtonClicked();
  void onMenuItemCancelledLotteryClicked();
  void enableTurnFromState();

  int mSlots = 0;
  events::Listening mHeard;  ///< ChargeRebateMgr's answers, while the wheel is on the stage
};
