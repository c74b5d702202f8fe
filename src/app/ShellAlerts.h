#pragma once

// The alerts of the start-up and the login, in the platform's dialogs.

#include <string>

#include "app/AlertDialog.h"
#include "common/MultiLanguageAdapter.h"
#include "platform/JavaHelpers.h"
#include "uilogic/dialogs/NewConfirmDialogPerform.h"

enum AlertTitle { kTitleNotice = 10001, kTitleError = 31006, kTitleWarning = 40201 };

/// Pauses the game until its one button is tapped.
inline void showAlert(int titleId, const std::string& message, DialogCallback onTap = {}) {
  AlertDialog::createOneButtonAlert(localText(titleId), message, true, std::move(onTap));
}

inline void showQuitAlert(int titleId, const std::string& message) {
  showAlert(titleId, message, NewConfirmDialogPerform::quitGame);
}

/// A box that pauses nothing.
inline void showNotice(const std::string& message) { showMessageBox(message, localText(kTitleNotice)); }
