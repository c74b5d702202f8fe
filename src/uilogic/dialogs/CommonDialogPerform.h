#pragma once

/// The usual actions of the common dialog's buttons; each is a DialogCallback as it stands. They close the dialog,
/// unless a comment says otherwise.
class CommonDialogPerform {
 public:
  CommonDialogPerform() = delete;

  // After the main character's death in a dungeon.
  static void getAwardOfUndergroundCity();
  static void getAwardOfUnderWothFriend();
  static void getAwardWithPet();

  // These two close the dialog that asks about deleting a character.
  static void deleteRoleConfirm();
  static void deleteRoelCancel();

  static void addEnergyConfirm();
  static void addPvpTimes();
  static void refreshCollingTime();
  static void refreshCsPvpCollingTime();
  static void sureBuyDragonTrialTimes();

  /// Gives up the current copy, in the way of its kind.
  static void goToCity();
  static void cancelGotoCity();

  static void addFriendCopyTimes();
  /// These two do nothing at all unless the choice of levels is open.
  static void refreshMakeprintCopy();
  static void refreshPetCopy();

  /// Does nothing at all while the last reset is unanswered.
  static void resetDialyTask();

  static void getZodiacCopyAward();
  static void giveUpZodiacCopyAward();
  static void sureResetZodiacProgress();

  // These only close.
  static void cancelOption();
  static void cancelAddEnergy() { cancelOption(); }
  static void cancelBuyDragonTrialTimes() { cancelOption(); }
  static void cancelAddFriendCopyTimes() { cancelOption(); }
  static void cancelMakeprintCopy() { cancelOption(); }
  static void cancelResetZodiacProgress() { cancelOption(); }
};
