/*
 * Carries the application's lifecycle events to the director, the audio and GameMgr. Launch sets
 * the frame interval and design resolution and opens the log file before handing the director to
 * GameMgr. Going to the background pauses the game and its music, and coming back resumes them
 * unless an alert holds the game.
 */
#include "app/AppDelegate.h"

#include <algorithm>

#include "app/AlertDialog.h"
#include "app/GameMgr.h"
#include "common/Format.h"
#include "common/Log.h"
#include "common/LogFile.h"
#include "common/Settings.h"
#include "core/AudioManager.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "platform/JavaHelpers.h"

using engine::Director;

namespace {

// 40 frames a second.
constexpr double kFrameSeconds = 0.025;
constexpr float kLeastHeight = 640;
constexpr float kGreatestHeight = 768;

}  // namespace

// Clamps the height to 640 to 768 points and scales the width by the same factor, which keeps the
// frame's proportions. A 960x480 frame gives 1280x640, and a 2048x1536 one gives 1024x768. The
// frame's height is a divisor, so it must not be zero.
engine::Size AppDelegate::designSizeFor(engine::Size frame) {
  const float height = std::clamp(frame.height, kLeastHeight, kGreatestHeight);
  return {height / frame.height * frame.width, height};
}

AppDelegate::~AppDelegate() { engine::Audio::end(); }

bool AppDelegate::onLaunch() {
  Director& director = Director::get();
  director.setDisplayStats(false);
  director.setAnimationInterval(kFrameSeconds);

  const engine::Size frame = director.getFrameSize();
  const engine::Size design = designSizeFor(frame);
  director.setDesignResolution(design);
  Log::debug("a frame of {}x{} pixels shows a picture of {}x{} points", frame.width, frame.height, design.width,
             design.height);

  const std::string logDirectory = getLogPath();
  Log::debug("the log goes to {}", logDirectory);
  initLogFile(logDirectory, true);

  GameMgr::go(director);
  return true;
}

void AppDelegate::onBackground() {
  Director::get().pause();
  AudioManager::pauseBackgroundMusic();
  Director::get().stopAnimation();
}

void AppDelegate::onForeground() {
  if (!GamePlatformDialog::getInstance().isAppPaused()) {  // else the alert's button resumes both
    Director::get().resume();
    if (Settings::getIsPlayBackgroundMusic()) AudioManager::resumeBackgroundMusic();
  }

  // Effects stay off while the messages that have piled up are worked off; see GameMgr's hook into the transport.
  AudioManager::mIsPlayEffectMusic = false;
  GameMgr::mIsReume2Foregroud = true;
  // Needed even while an alert holds the game, because onBackground() stopped the animation; the
  // director itself then stays paused until the alert is answered.
  Director::get().startAnimation();
}

void AppDelegate::onResize(engine::Size pixels) { GameMgr::relayout(designSizeFor(pixels)); }

void AppDelegate::onQuit() { GameMgr::shutDown(); }
