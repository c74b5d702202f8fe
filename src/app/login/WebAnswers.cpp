/*
 * Turns the web service's JSON entries into Server values and judges the plain-text answer to an
 * account login. A login answer is first matched against the known failures; only if none fits is
 * its text passed to the platform layer.
 */
#include "app/login/WebAnswers.h"

#include <cstdlib>
#include <optional>

#include "app/ShellAlerts.h"
#include "common/Json.h"
#include "common/Settings.h"
#include "common/ThreadMessage.h"
#include "platform/AndroidPlatFormManage.h"

namespace {

// Gives the id of the text to show, or nothing for success. The transport result comes first,
// since the text counts only when the request went through. Text that matches no case here is
// taken as an accepted login.
std::optional<int> failureText(const ThreadMessage& answer, const AccountLoginTexts& texts) {
  if (answer.value != 0) return texts.noConnection;
  if (answer.text == "-1") return texts.refusals[0];
  if (answer.text == "-2") return texts.refusals[1];
  if (answer.text == "-3") return texts.refusals[2];
  if (answer.text.empty()) return texts.emptyAnswer;
  if (answer.text.starts_with('<')) return texts.errorPage;
  return std::nullopt;
}

}  // namespace

Server readServerEntry(const Json::Value& entry, ServerKeys keys) {
  if (!entry.isObject()) return {};
  const bool letters = keys == ServerKeys::Letters;
  const auto text = [&](const char* letter, const char* word) {
    return qzJsonAsString(entry[letters ? letter : word]);
  };
  // Goes through the string form, so 7 and "7" both read as 7.
  const auto number = [&](const char* letter, const char* word) { return std::atoi(text(letter, word).c_str()); };
  return {
      .id = number("id", "id"),
      .viewId = number("v", "viewId"),
      .name = text("n", "name"),
      .host = text("h", "ip"),
      .port = number("p", "port"),
      .isNew = number("ne", "new") != 0,
      .isDefault = letters && number("d", "d") != 0,
      .state = number("s", "state"),
      .description = text("de", "desc"),
  };
}

bool finishAccountLogin(const ThreadMessage& answer, const AccountLoginTexts& texts) {
  const std::optional<int> failure = failureText(answer, texts);
  if (failure) {
    // Forgets the held credentials, which would otherwise be kept at the next accepted ack_login.
    Settings::dropHeldAccountAndPassword();
    showAlert(kTitleNotice, localText(*failure));
  } else {
    platformManager().loginDovAnuSuccessCallback(answer.text);
  }
  return !failure;
}
