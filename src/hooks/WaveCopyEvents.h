#pragma once

// What core and the dialogs ask of the copies that are fought in waves, and tell them.

/// A monster of a wave copy died with no other left standing. The copy's feature sets `lastWave` while waves are still
/// to come, so that the death is no knock-out; without such a feature it stays true.
struct WaveCopyWavesAsked {
  int sceneType = 0;  ///< a SceneType
  bool* lastWave = nullptr;
};
