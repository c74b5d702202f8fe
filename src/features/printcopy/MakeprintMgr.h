#pragma once

#include "features/printcopy/ClearedCopies.h"

struct ack_get_printcopy_data;

/// Told when the server reset a cleared print copy: it may be played, and swept, again.
struct PrintCopyReopened {
  int sceneId = 0;
};

/// The print copies: each may be cleared once, by a pass or a sweep, and is then reset for diamonds before it is
/// played again. The manager asks the server which are cleared, opens their chooser,
/// enters and resets them. It changes its lists when the server agrees, so that a refusal loses nothing. Main thread
/// only.
class MakeprintMgr : public ClearedCopies {
 public:
  /// The print copies of the game under way; null while there is none.
  static inline MakeprintMgr* mCurrent = nullptr;

  /// `openChooser` false only refreshes the lists, as after a reset.
  void reqCompleteCopy(bool openChooser);
  void ackCompleteCopy(const ack_get_printcopy_data& answer);
  /// Nothing is sent while an earlier entry waits for its answer.
  void readyIntoMakePrintCopy(int sceneId);
  void ackIntoMakePrintCopy(int errorCode, int sceneId);
  void reqResetCompleteCopy(int sceneId);
  void ackResetCompleteCopy(int errorCode, int sceneId);

  /// 0 for a copy that was never reset.
  int getPrintCopyResetTimes(int sceneId) const { return resetTimesOf(sceneId, 0); }
  /// A pass or a sweep cleared it; listed once however often.
  void insterHasCompleteCopy(int sceneId) {
    if (!isHasCompleteCopy(sceneId)) mCleared.push_back(sceneId);
  }
};
