#pragma once

#include <vector>

#include "hooks/Events.h"
#include "uilogic/UILayer.h"

struct obj_copyaward;

/// The dialog in which a cleared copy is swept once, twice or three times for its energy, and which lists the
/// awards of each run. showSweepUI opens it over the copy chooser; SweepMgr sends and hands back the answer.
/// Main thread only.
class SweepUI : public UILayer {
 public:
  static constexpr int kQuestRunsNeeded = 3;
  /// Longer than the gap between the taps of a double tap.
  static constexpr float kSweepHeldSeconds = 0.5f;

  SweepUI();
  void onEnter() override;
  void onExit() override;
  /// Hides `screen`, the one beneath the dialog, until the dialog closes; null for none.
  void standOver(engine::Node* screen);

  void setData(int copyId);
  void setCopyData(int copyId);
  /// Reads the energy again.
  void setRoleData();
  /// A print copy sweeps once at a time.
  void initSweepView();
  /// The awards of a successful sweep of this copy, one record per run, of which `mailed` runs' items went by mail.
  void ackMsg(int times, const std::vector<obj_copyaward>& awards, int mailed = 0);
  void setPorTimeVisible(bool visible);
  /// Points at the options while the quest book asks for a sweep.
  void checkIsShowSweepTip();
  void showSweepTipsNode(bool show);

  /// Where the sweep's tips rise, in the window: in the foot of the awards' panel, where they cover none of the
  /// options and little of the runs' lines.
  engine::Point tipPlace();

  int copyId() const { return mCopyId; }
  int times() const { return mTimes; }

 private:
  void chooseOption(int times);
  void onSweepClicked();
  void onMenuFirstClicked();
  void onMenuSecondClicked() { chooseOption(2); }
  void onMenuThirdClicked() { chooseOption(3); }
  void onMenuItemCloseClicked();

  int mProgressDone = 0;
  int mProgressNeeded = 0;
  int mCopyId = 0;
  int mEnergyCost = 0;
  int mEnergy = 0;
  bool mHasQuest = false;
  int mTimes = 1;  ///< the layout marks the first option
  /// Just after a tap on Sweep: the second tap of a double tap would pay for the runs again and wipe their lines.
  bool mSweepHeld = false;
  events::Listening mHeard;
  engine::Weak<engine::Node> mOver;  ///< the screen hidden beneath, which may close first
};
