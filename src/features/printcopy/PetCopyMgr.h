#pragma once

#include "features/printcopy/ClearedCopies.h"

struct ack_get_petcamp_data;

/// The pet camp: the print copies' twin, whose cleared camps come only from the server's list (a pass does not add
/// to it). Main thread only.
class PetCopyMgr : public ClearedCopies {
 public:
  /// The pet camps of the game under way; null while there is none.
  static inline PetCopyMgr* mCurrent = nullptr;

  void reqCompleteCopy();
  /// Opens the chooser wherever the answer arrives, unless it is open.
  void ackCompleteCopy(const ack_get_petcamp_data& answer);
  /// Nothing is sent while an earlier entry waits for its answer.
  void readyIntoPetCopy(int sceneId);
  void ackIntoPetCopy(int errorCode, int sceneId);
  void reqResetCompleteCopy(int sceneId);
  /// Only while the chooser is open; otherwise the copy stays listed until the next list replaces it.
  void ackResetCompleteCopy(int errorCode, int sceneId);

  /// 1 for a copy of which the server told nothing.
  int getPrintCopyResetTimes(int sceneId) const { return resetTimesOf(sceneId, 1); }
};
