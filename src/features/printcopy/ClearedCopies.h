#pragma once

#include <algorithm>
#include <vector>

#include "protocol/records/Copy.h"

enum class SceneType : int;

/// What the server tells of a family of copies that are cleared once and then reset for a price: which copies are
/// cleared, and how often each has been reset. The print copies and the pet camp keep one each. Main thread only.
class ClearedCopies {
 public:
  bool isHasCompleteCopy(int sceneId) const {
    return std::find(mCleared.begin(), mCleared.end(), sceneId) != mCleared.end();
  }

  /// `unlisted` for a copy of which the server told nothing.
  int resetTimesOf(int sceneId, int unlisted) const {
    const auto found = std::find_if(mResets.begin(), mResets.end(),
                                    [sceneId](const obj_copy_resettimes& copy) { return copy.copyId == sceneId; });
    return found != mResets.end() ? found->resetCount : unlisted;
  }

  void deleteHasCompleteCopy(int sceneId) {
    if (const auto found = std::find(mCleared.begin(), mCleared.end(), sceneId); found != mCleared.end())
      mCleared.erase(found);
  }

  const std::vector<int>& clearedCopies() const { return mCleared; }

 protected:
  /// Both lists are emptied first; a refused answer leaves them so.
  void takeLists(int errorCode, const std::vector<int>& cleared, const std::vector<obj_copy_resettimes>& resets) {
    mCleared.clear();
    mResets.clear();
    if (errorCode != 0) return;
    mCleared = cleared;
    mResets = resets;
  }

  /// Ends a walk along a path and makes the hero stand, before a chooser opens.
  static void standStill();
  /// Opens the copy chooser on every copy of `kind`, in the scene table's order, and remembers the hero's scene as the
  /// town to come back to.
  static void openChooser(SceneType kind);
  /// Enters the copy at its entry point and closes the chooser; false, after a fault, for a scene without a row.
  static bool enterCopy(int sceneId);

  std::vector<int> mCleared;
  std::vector<obj_copy_resettimes> mResets;
};
