/*
 * Plays real files through SDL's dummy driver, then repeats the calls with a driver that does not
 * exist. Each test sets the environment variable before it creates its Audio, because SDL reads it
 * when the sound is opened. A sound that cannot be played yields the id 0.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/audio/Audio.h"
#include "support/Faults.h"
#include "support/Folders.h"

namespace {

using engine::Audio;

/// A second of 8-bit mono sound at 8 kHz.
std::string wave() {
  using namespace std::string_literals;
  // The suffix s keeps the zero bytes inside the header; as a plain C string it would end at the
  // first of them.
  return "RIFF\x64\x1f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\x40\x1f\0\0"s +
         std::string(8000, '\x80');
}

TEST(Audio, PlaysPausesAndStopsById) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  test::TempDir folder;
  const std::string file = folder.write("hum.wav", wave());
  Audio audio;

  const unsigned first = audio.playEffect(file, true);
  audio.stopEffect(first);
  const unsigned second = audio.playEffect(file, true);
  audio.stopEffect(first);
  EXPECT_TRUE(audio.isEffectPlaying(second)) << "an old id must not stop the sound that took over its channel";
  audio.pauseAllEffects();
  EXPECT_FALSE(audio.isEffectPlaying(second));

  audio.playBackgroundMusic(file, true);
  audio.pauseBackgroundMusic();
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
  audio.resumeBackgroundMusic();
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());

  test::Faults faults;
  EXPECT_EQ(audio.playEffect(folder.write("noise.wav", "no sound")), 0u);
  EXPECT_THAT(faults.take(), testing::HasSubstr("noise.wav"));
}

TEST(Audio, IsSilentWithoutADevice) {
  setenv("SDL_AUDIODRIVER", "absent", 1);
  Audio audio;
  audio.setEffectsVolume(3);
  EXPECT_EQ(audio.getEffectsVolume(), 1);
  EXPECT_EQ(audio.playEffect("hit.wav"), 0u);
  audio.playBackgroundMusic("town.wav", true);
  // Music counts as playing because it was asked for, even without a device. A fault would fail
  // this test, so the unwritten files must go unreported.
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());
  audio.stopBackgroundMusic();
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

}  // namespace
