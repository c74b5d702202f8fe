/*
 * Plays, pauses and stops sounds through the engine's Audio object. A table id goes through
 * playAudio, which sets the volume and then hands over to the music or the effect call. The two
 * switches are read only when a sound starts, so turning one off does not stop what is already
 * playing.
 */
#include "core/AudioManager.h"

#include "config/system/GameCfg.h"
#include "config/world/AudioCfg.h"
#include "engine/audio/Audio.h"

using engine::Audio;

void AudioManager::preloadAudio() {
  for (const auto& [id, sound] : AudioCfg::sAllAudios) {
    if (sound.type == AudioCfg::kMusic) Audio::get().preloadBackgroundMusic(sound.file_name);
    if (sound.type == AudioCfg::kEffect) Audio::get().preloadEffect(sound.file_name);
  }
}

// Silent mode and unknown ids both give 0. With effects switched off, an effect gives kEffectsOff
// as an int, -1, which callers must tell from a play id.
int AudioManager::playAudio(int id) {
  const AudioCfg* sound = GameCfg::silentmode ? nullptr : AudioCfg::getCfg(id);
  if (!sound) return 0;

  if (sound->type == AudioCfg::kMusic) {
    Audio::get().setBackgroundMusicVolume(sound->volume);
    playBackgroundMusic(sound->file_name);
  } else if (sound->type == AudioCfg::kEffect) {
    Audio::get().setEffectsVolume(sound->volume);
    return static_cast<int>(playSoundEffect(sound->file_name, sound->is_loop));
  }
  return 0;
}

void AudioManager::playBackgroundMusic(const std::string& file) {
  // With music off the call returns before the stop, so music that is already playing goes on.
  if (!mIsPlayBackgroundMusic) return;
  stopBackgroundMusic();
  Audio::get().playBackgroundMusic(file, true);
}

bool AudioManager::isBackgroundMusicPlaying() { return Audio::get().isBackgroundMusicPlaying(); }

void AudioManager::stopBackgroundMusic() { Audio::get().stopBackgroundMusic(); }

void AudioManager::pauseBackgroundMusic() { Audio::get().pauseBackgroundMusic(); }

void AudioManager::resumeBackgroundMusic() { Audio::get().resumeBackgroundMusic(); }

unsigned AudioManager::playSoundEffect(const std::string& file, bool loop) {
  return mIsPlayEffectMusic ? Audio::get().playEffect(file, loop) : kEffectsOff;
}

void AudioManager::stopSoundEffect(unsigned playId) { Audio::get().stopEffect(playId); }

void AudioManager::pauseAllEffect() { Audio::get().pauseAllEffects(); }

void AudioManager::resumeAllEffect() { Audio::get().resumeAllEffects(); }
