#pragma once

#include <memory>
#include <string>

namespace engine {

/// Background music and sound effects. Without a sound device it keeps its state and stays silent. A file that is
/// missing or cannot be decoded is reported once. Main thread only.
class Audio {
 public:
  /// Opens the sound device on first use.
  static Audio& get();

  /// Stops all sound and closes the device.
  static void end();

  Audio();
  ~Audio();

  void preloadBackgroundMusic(const std::string& file);
  void playBackgroundMusic(const std::string& file, bool loop = false);
  void stopBackgroundMusic();
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  /// False while the music is paused.
  bool isBackgroundMusicPlaying() const;
  /// The file that is playing or paused; empty when there is none.
  const std::string& getBackgroundMusic() const;
  /// From 0 to 1.
  void setBackgroundMusicVolume(float volume);
  float getBackgroundMusicVolume() const;

  void preloadEffect(const std::string& file);
  /// The id of this playing, which is never reused; 0 when nothing plays.
  unsigned playEffect(const std::string& file, bool loop = false);
  bool isEffectPlaying(unsigned id) const;
  void stopEffect(unsigned id);
  void stopAllEffects();
  void pauseAllEffects();
  void resumeAllEffects();
  /// From 0 to 1, for all effects.
  void setEffectsVolume(float volume);
  float getEffectsVolume() const;

 private:
  struct State;
  std::unique_ptr<State> mState;
};

}  // namespace engine
