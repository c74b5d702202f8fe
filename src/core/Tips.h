#pragma once

// The short forms of the tips that rise at the centre of the screen.

#include <initializer_list>
#include <string>

#include "common/MultiLanguageAdapter.h"

/// The red tip that stays at the centre of the screen.
void failTip(const std::string& text);
/// The yellow tip that rises from there.
void successTip(const std::string& text);

/// These two show a localised text, which is the format of any further arguments.
template <typename... Args>
void failTip(int textId, const Args&... args) {
  failTip(localText(textId, args...));
}
template <typename... Args>
void successTip(int textId, const Args&... args) {
  successTip(localText(textId, args...));
}

struct ErrorText {
  int code;
  int textId;
};

/// Whether an answer failed. If so, shows a fail tip, so that no refusal goes unseen: the text listed for its code, or
/// else the text that the game gives the code wherever it comes, or else that of `otherTextId`, or else a plain "That
/// cannot be done now.":
///
///     if (tipIfError(answer.errorCode, {{2, kTextTooLate}, {14, kTextNoGold}}, kTextNotBought)) return;
bool tipIfError(int errorCode, std::initializer_list<ErrorText> texts = {}, int otherTextId = 0);
/// The text that `tipIfError` shows for a failed answer, for a screen that shows it at a place of its own.
std::string errorText(int errorCode, std::initializer_list<ErrorText> texts = {}, int otherTextId = 0);
