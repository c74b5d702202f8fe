#pragma once

#include <string>

#include "platform/JavaHelpers.h"
#include "uilogic/DialogCallback.h"

/// Alerts in the platform's own dialog. With `pauseApp` the game stands still until a button is tapped.
class AlertDialog {
 public:
  AlertDialog() = delete;

  static void createOneButtonAlert(const std::string& title, const std::string& message, bool pauseApp,
                                   DialogCallback callback = {});
  static void createTwoButtonAlert(const std::string& title, const std::string& message, DialogCallback confirm,
                                   DialogCallback cancel, bool pauseApp);
};

/// Shows the platform's dialog and holds its callbacks until the platform reports the tap. They get a null sender.
/// Main thread only.
class GamePlatformDialog {
 public:
  enum Style { kOneButton = kOneButtonDialog, kTwoButtons = kTwoButtonDialog };

  static GamePlatformDialog& getInstance();

  /// A dialog that is shown before the last one was answered takes over its callbacks.
  void showPlatformDialog(const std::string& title, const std::string& message, Style style, bool pauseApp,
                          DialogCallback first, DialogCallback second);

  void setAppPause(bool pause);
  /// Whether an open dialog holds the game still; nobody else may resume it then.
  bool isAppPaused() const { return mPaused; }

  /// The only button of a one-button dialog reports as cancel.
  void confirmButtonDelegate() { answer(mConfirm); }
  void cancelButtonDelegate() { answer(mCancel); }

 private:
  /// Resumes a paused game, then empties the slot and runs what it held.
  void answer(DialogCallback& slot);

  bool mPaused = false;
  DialogCallback mConfirm;
  DialogCallback mCancel;
};
