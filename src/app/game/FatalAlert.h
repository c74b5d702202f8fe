#pragma once

#include "app/ShellAlerts.h"

inline constexpr int kTextLinkLost = 10201;

/// Stops the game with an alert whose only button leads back to the login.
inline void alertAndReturnToLogin(int textId) {
  constexpr int kTextTitle = 40213;
  showAlert(kTextTitle, localText(textId), NewConfirmDialogPerform::goToLoginUI);
}
