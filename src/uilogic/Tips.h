#pragma once

// The short forms of UIMgr::showPromptTips.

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

/// Whether an answer failed. If so, shows the fail tip listed for its code, or else that of `otherTextId`, if any:
///
///     if (tipIfError(answer.errorCode, {{2, kTextTooLate}, {14, kTextNoGold}})) return;
bool tipIfError(int errorCode, std::initializer_list<ErrorText> texts, int otherTextId = 0);
