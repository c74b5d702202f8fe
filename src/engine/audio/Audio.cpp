/*
 * Plays one piece of music and up to 32 effects at once through SDL_mixer. Sounds are loaded when
 * first asked for and cached by file name until the object is destroyed. Volumes, the pause flag
 * and the music's name are kept whether or not a device opened, and the mixer is called only when
 * one did. An effect is addressed by the id of its playing, which is matched against a table with
 * one entry a channel.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <unordered_map>

#include "engine/base/Diagnostics.h"
#include "engine/files/FileUtils.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// At 44100 samples a second, 1024 of them last about 23 ms.
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
constexpr int kForever = -1;
// Mix_PlayChannel takes -1 as the first free channel; halting, pausing, resuming and setting the
// volume take it as all channels.
constexpr int kAnyChannel = -1;

struct Free {
  void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
  void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
};

template <typename Sound>
using Sounds = std::unordered_map<std::string, std::unique_ptr<Sound, Free>>;

template <typename Sound, typename Load>
Sound* findOrLoad(Sounds<Sound>& sounds, const std::string& file, Load load) {
  // The entry goes in before the load, so a file that fails leaves a null behind, and later calls
  // return it without trying or reporting again.
  const auto [entry, isNew] = sounds.try_emplace(file);
  if (isNew) {
    entry->second.reset(load(SDL_RWFromFile(FileUtils::fullPath(file).c_str(), "rb")));
    if (!entry->second) reportFault("sound {}: {}", file, Mix_GetError());
  }
  return entry->second.get();
}

// The format is told from the content, not from the file's name.
Mix_Music* loadMusic(SDL_RWops* stream) { return stream ? Mix_LoadMUS_RW(stream, SDL_TRUE) : nullptr; }

Mix_Chunk* loadEffect(SDL_RWops* stream) {
  if (!stream) return nullptr;
  // Closed here, because the mixer leaks the stream of a truncated file.
  Mix_Chunk* effect = Mix_LoadWAV_RW(stream, SDL_FALSE);
  // An effect is decoded whole, so its stream is done with here. Music goes on reading while it
  // plays, so loadMusic() hands its stream over to the mixer.
  SDL_RWclose(stream);
  return effect;
}

int mixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

std::unique_ptr<Audio>& instance() {
  static std::unique_ptr<Audio> audio;
  return audio;
}

}  // namespace

struct Audio::State {
  Mix_Music* music(const std::string& file) { return hasDevice ? findOrLoad(musics, file, loadMusic) : nullptr; }
  Mix_Chunk* effect(const std::string& file) { return hasDevice ? findOrLoad(effects, file, loadEffect) : nullptr; }

  /// -1 when the playing has ended.
  int channelOf(unsigned id) const {
    // An id that no channel holds gives 32 and fails the range check. Entries outlive their
    // playing, so the mixer is asked as well; 0 marks a channel not used yet.
    const auto channel = static_cast<int>(std::find(playIds.begin(), playIds.end(), id) - playIds.begin());
    return id != 0 && channel < kChannels && Mix_Playing(channel) ? channel : -1;
  }

  bool hasSubsystem = false;
  bool hasDevice = false;
  Sounds<Mix_Music> musics;
  Sounds<Mix_Chunk> effects;
  std::array<unsigned, kChannels> playIds{};
  unsigned lastPlayId = 0;
  std::string musicFile;
  bool musicPaused = false;
  float musicVolume = 1;
  float effectsVolume = 1;
};

Audio& Audio::get() {
  if (!instance()) instance() = std::make_unique<Audio>();
  return *instance();
}

void Audio::end() { instance().reset(); }

Audio::Audio() : mState(std::make_unique<State>()) {
  mState->hasSubsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  mState->hasDevice =
      mState->hasSubsystem && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
  if (mState->hasDevice) Mix_AllocateChannels(kChannels);
}

Audio::~Audio() {
  // Sounds must be freed while the mixer is open; left to the member's own destruction, they would
  // go after Mix_CloseAudio().
  mState->musics.clear();
  mState->effects.clear();
  if (mState->hasDevice) Mix_CloseAudio();
  if (mState->hasSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::preloadBackgroundMusic(const std::string& file) { mState->music(file); }

void Audio::playBackgroundMusic(const std::string& file, bool loop) {
  stopBackgroundMusic();
  mState->musicFile = file;
  if (Mix_Music* music = mState->music(file)) Mix_PlayMusic(music, loop ? kForever : 0);
}

void Audio::stopBackgroundMusic() {
  if (mState->hasDevice) Mix_HaltMusic();
  mState->musicFile.clear();
  // Clears the pause flag, or music started after a pause and a stop would count as paused.
  resumeBackgroundMusic();
}

void Audio::pauseBackgroundMusic() {
  mState->musicPaused = true;
  if (mState->hasDevice) Mix_PauseMusic();
}

void Audio::resumeBackgroundMusic() {
  mState->musicPaused = false;
  if (mState->hasDevice) Mix_ResumeMusic();
}

bool Audio::isBackgroundMusicPlaying() const {
  // Mix_PlayingMusic() counts paused music as playing, hence the flag. Without a device, music
  // counts as playing until it is paused or stopped.
  return !mState->musicFile.empty() && !mState->musicPaused && (!mState->hasDevice || Mix_PlayingMusic());
}

const std::string& Audio::getBackgroundMusic() const { return mState->musicFile; }

void Audio::setBackgroundMusicVolume(float volume) {
  mState->musicVolume = std::clamp(volume, 0.0f, 1.0f);
  if (mState->hasDevice) Mix_VolumeMusic(mixerVolume(mState->musicVolume));
}

float Audio::getBackgroundMusicVolume() const { return mState->musicVolume; }

void Audio::preloadEffect(const std::string& file) { mState->effect(file); }

unsigned Audio::playEffect(const std::string& file, bool loop) {
  Mix_Chunk* effect = mState->effect(file);
  const int channel = effect ? Mix_PlayChannel(kAnyChannel, effect, loop ? kForever : 0) : -1;
  // With all 32 channels busy the mixer returns -1, and so does an effect that failed to load. Ids
  // count up from 1, which leaves 0 to mean nothing.
  if (channel < 0 || channel >= kChannels) return 0;
  return mState->playIds[channel] = ++mState->lastPlayId;
}

bool Audio::isEffectPlaying(unsigned id) const {
  const int channel = mState->channelOf(id);
  return channel >= 0 && !Mix_Paused(channel);
}

void Audio::stopEffect(unsigned id) {
  // An old id no longer matches once its channel plays something newer, so a late stop cannot cut
  // off another effect.
  if (const int channel = mState->channelOf(id); channel >= 0) Mix_HaltChannel(channel);
}

void Audio::stopAllEffects() {
  if (mState->hasDevice) Mix_HaltChannel(kAnyChannel);
}

void Audio::pauseAllEffects() {
  if (mState->hasDevice) Mix_Pause(kAnyChannel);
}

void Audio::resumeAllEffects() {
  if (mState->hasDevice) Mix_Resume(kAnyChannel);
}

void Audio::setEffectsVolume(float volume) {
  mState->effectsVolume = std::clamp(volume, 0.0f, 1.0f);
  if (mState->hasDevice) Mix_Volume(kAnyChannel, mixerVolume(mState->effectsVolume));
}

float Audio::getEffectsVolume() const { return mState->effectsVolume; }

}  // namespace engine
