#pragma once

#include <string>

/// Plays the sounds of the audio table, as far as the player's switches allow. Main thread only.
class AudioManager {
 public:
  AudioManager() = delete;

  /// What playSoundEffect gives while effects are off.
  static constexpr unsigned kEffectsOff = ~0u;

  static void preloadAudio();

  /// Plays a row of the table at its volume. The play id of an effect; 0 for music and for an unknown id.
  static int playAudio(int id);

  /// Loops, in place of the music before it.
  static void playBackgroundMusic(const std::string& file);
  static bool isBackgroundMusicPlaying();
  static void stopBackgroundMusic();
  static void pauseBackgroundMusic();
  static void resumeBackgroundMusic();

  static unsigned playSoundEffect(const std::string& file, bool loop = false);
  static void stopSoundEffect(unsigned playId);
  static void stopEffect(unsigned playId) { stopSoundEffect(playId); }
  static void pauseAllEffect();
  static void resumeAllEffect();

  static inline int sWinAudioID = 11;
  static inline int sLoseAudioID = 12;
  static inline int mBackgroundMusicIndex = 0;  ///< the music that was chosen for the current scene
  static inline bool mIsPlayBackgroundMusic = true;
  static inline bool mIsPlayEffectMusic = true;
};
