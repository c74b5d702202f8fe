#pragma once

#include <string>

#include "hooks/Events.h"
#include "uilogic/UILayer.h"

/// Whether the capsule toys are open.
bool isCapsuleToyUIOpen();

/// The capsule toy: four machines, the first three with a free egg on a countdown and a price, the fourth sold a
/// limited number of times with a present after every few purchases; each draw shows its award. The state is
/// CapsuleToyMgr's; the screen has no controls until the state's answer arrives while it is open.
class CapsuleToyUI : public UILayer {
 public:
  static constexpr int kMachines = 4;
  static constexpr int kTimedMachines = 3;

  CapsuleToyUI();

  void onEnter() override;
  bool onTouchBegan(const engine::Touch& touch) override;

  void initControl();
  void scheduleTypeTime(int type);
  void unscheduleTypeTiem(int type);
  void setCapsuleFreeOrBuy(int type, bool free);
  void setCapsuleBuyOrPresent(int type, bool present);
  void showFreeGetNumUseUp(int type, bool usedUp);
  void showPresentBuyTimes(int type, int count);
  void setAwardMark(int type);
  void setAllButtonEnable(bool enable);
  void showCapsuleToyAward(int itemId, int count);

  void setItemId(int id) { mItemId = id; }
  int getItemId() const { return mItemId; }
  void setEggNum(int count) { mEggNum = count; }
  int getEggNum() const { return mEggNum; }
  int currentType() const { return mCurType; }
  bool presenting() const;

  /// The countdown's text: days and hours, hours and minutes, minutes and seconds, or seconds.
  static std::string freshTimer(int seconds);

 private:
  void onMenuItemCloseClicked();
  void onDraw(int type);
  void onEgg(int type);
  void updateTypeTime(int type);
  void setPresentNumTip();
  void showCapsuleToyEffect();
  void showCapsuleToyBGSpr();
  void showAwardStr(int itemId, int count);
  void showCapsuleToyAwardEffect();
  void destroyCalBack();
  void destroyToyEffect();
  void parkTip();

  engine::Node* mEffectNode = nullptr;
  int mCurType = 0;
  int mItemId = 0;
  int mEggNum = 0;
  events::Listening mHeard;
};
