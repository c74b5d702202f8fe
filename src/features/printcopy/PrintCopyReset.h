#pragma once

enum class SceneType : int;

namespace printcopy {

/// Asks whether to reset a cleared print copy or pet camp for its price. The confirmation resets the chooser's copy
/// to reset, which this makes `sceneId` while the chooser is open.
void offerReset(SceneType kind, int sceneId);

}  // namespace printcopy
