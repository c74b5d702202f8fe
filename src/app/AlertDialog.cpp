/*
 * Passes alert requests to the platform's dialog and keeps their callbacks until a tap is
 * reported. Both alert functions go through one shared GamePlatformDialog, so callbacks are held
 * for a single dialog at a time. Showing a dialog can pause the director and the music, and
 * answering it lifts that pause before the callback runs.
 */
#include "app/AlertDialog.h"

#include <utility>

#include "common/Log.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Singleton.h"
#include "core/AudioManager.h"
#include "engine/scene/Director.h"
#include "platform/JavaHelpers.h"

namespace {

constexpr int kTextConfirm = 10002;
constexpr int kTextCancel = 10003;

}  // namespace

void AlertDialog::createOneButtonAlert(const std::string& title, const std::string& message, bool pauseApp,
                                       DialogCallback callback) {
  GamePlatformDialog::getInstance().showPlatformDialog(title, message, GamePlatformDialog::kOneButton, pauseApp,
                                                       std::move(callback), {});
}

void AlertDialog::createTwoButtonAlert(const std::string& title, const std::string& message, DialogCallback confirm,
                                       DialogCallback cancel, bool pauseApp) {
  GamePlatformDialog::getInstance().showPlatformDialog(title, message, GamePlatformDialog::kTwoButtons, pauseApp,
                                                       std::move(confirm), std::move(cancel));
}

GamePlatformDialog& GamePlatformDialog::getInstance() { return Singleton<GamePlatformDialog>::Instance(); }

void GamePlatformDialog::showPlatformDialog(const std::string& title, const std::string& message, Style style,
                                            bool pauseApp, DialogCallback first, DialogCallback second) {
  if (style == kTwoButtons) {
    mConfirm = std::move(first);
    mCancel = std::move(second);
  } else {
    // Drops a confirm callback left by an earlier two-button dialog, since answer() empties only
    // the slot that was tapped.
    mConfirm = nullptr;
    mCancel = std::move(first);
  }
  // Without pauseApp an existing pause is left alone: if an unanswered dialog had paused the game,
  // it stays paused until this one is answered.
  if (pauseApp) setAppPause(true);
  ::showPlatformDialog(title, message, localText(kTextConfirm), localText(kTextCancel), style);
}

void GamePlatformDialog::setAppPause(bool pause) {
  mPaused = pause;
  engine::Director& director = engine::Director::get();
  if (pause) {
    director.pause();
    AudioManager::pauseBackgroundMusic();
  } else {
    director.resume();
    director.startAnimation();
    if (AudioManager::mIsPlayBackgroundMusic) AudioManager::resumeBackgroundMusic();
  }
}

void GamePlatformDialog::answer(DialogCallback& slot) {
  // Taken out first, because the callback may show the next dialog. The other button's slot stays as it is.
  const DialogCallback callback = std::exchange(slot, nullptr);
  // Resuming comes before the callback: if the callback shows another pausing dialog, a later
  // resume would undo that dialog's pause.
  if (mPaused) setAppPause(false);
  if (callback) callback(nullptr);
}
