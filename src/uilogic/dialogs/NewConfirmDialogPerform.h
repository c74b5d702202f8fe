#pragma once

#include <string>

/// The usual actions of the platform's alerts; each is a DialogCallback as it stands.
class NewConfirmDialogPerform {
 public:
  NewConfirmDialogPerform() = delete;

  static void autoUpdateDownloadBegin();
  static void quitGame();
  /// Opens mBrowserUrl first.
  static void showBrowserAndQuitGame();
  /// Drops the connection and the game, if there is one.
  static void goToLoginUI();

  static inline std::string mBrowserUrl;
};
