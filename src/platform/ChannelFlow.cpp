/*
 * Holds the steps that channel logins, payments and logouts have in common, acting on the game
 * through gameSide(). A login ends in endLogin, which either reports the failure and enables the
 * buttons again or moves on to requestRoles. Results from an SDK travel as text maps, which
 * sendValues turns into request fields and fieldsOf builds from a message.
 */
#include "platform/ChannelFlow.h"

#include <cstdlib>
#include <utility>

#include "common/MultiLanguageAdapter.h"
#include "common/Saturating.h"
#include "engine/sprites/Sprite.h"
#include "platform/FlatVisitor.h"
#include "platform/GameSide.h"
#include "platform/JavaHelpers.h"
#include "protocol/messages/Payment.h"
#include "protocol/messages/Session.h"

namespace channel {
namespace {

constexpr int kTextNotice = 40213;
constexpr int kTextLoginFailed = 40221;

constexpr int kLogoDepth = 100;
constexpr float kBottomLogoHeight = 0.1f;

}  // namespace

std::string valueOf(const ChannelResult& result, const std::string& key) {
  const auto found = result.find(key);
  return found == result.end() ? "" : found->second;
}

int leadingNumber(const std::string& text) {
  // Parsed as long long so that the range check works where long is no wider than int. "12abc"
  // gives 12, while "3000000000" gives 0 instead of a wrapped number.
  const long long number = std::strtoll(text.c_str(), nullptr, 10);
  return std::in_range<int>(number) ? static_cast<int>(number) : 0;
}

int wholePart(float amount) { return saturatedInt(amount); }

bool ensureConnected() {
  if (!gameSide().isConnected()) gameSide().connect();
  // Asked again after connecting, so a failed attempt gives false.
  return gameSide().isConnected();
}

void sendValues(Message&& request, const ChannelResult& result, const std::vector<std::string>& keys) {
  std::size_t next = 0;
  FlatVisitor filler;
  // Keys are matched by position, not by name. With fewer keys than text fields, at() throws;
  // surplus keys are ignored.
  filler.onText = [&](const char*, std::string& value) { value = valueOf(result, keys.at(next++)); };
  request.visitFields(filler);
  gameSide().send(request);
}

ChannelResult fieldsOf(Message& message) {
  ChannelResult fields;
  FlatVisitor reader;
  reader.onText = [&](const char* name, std::string& value) { fields[name] = value; };
  reader.onNumber = [&](const char* name, int value) { fields[name] = std::to_string(value); };
  message.visitFields(reader);
  return fields;
}

void leaveGame() {
  gameSide().disconnect();
  gameSide().forgetRoleSwitch();
  gameSide().backToLoginScene();
}

void reportLoginFailure(LoginFailure wording) {
  switch (wording) {
    case LoginFailure::Chinese: showMessageBox("登录出错，请重试！", "提示"); break;
    case LoginFailure::English: showMessageBox("login failed, please try again!", "Error"); break;
    case LoginFailure::Localised: showMessageBox(localText(kTextLoginFailed), localText(kTextNotice)); break;
  }
  gameSide().enableLoginButtons(true);
}

void requestRoles() {
  req_getroles request;
  gameSide().send(request);
}

bool endLogin(int errorCode, LoginFailure wording) {
  if (errorCode != 0) {
    reportLoginFailure(wording);
    return false;
  }
  if (gameSide().isInLoginScene()) gameSide().closeLoginScreen();
  requestRoles();
  return true;
}

void requestOrder(int channelNumber, float amount) {
  req_register_order request;
  request.channelNumber = channelNumber;
  request.amount = amount;
  gameSide().send(request);
}

void reportOrderTooFrequent() { showMessageBox("请求充值订单频繁，5秒后再试！", "提示"); }

void placeLogo(engine::Sprite& logo, LogoPlace place, float width, float height) {
  logo.setDepth(kLogoDepth);
  if (place == LogoPlace::Corner) {
    logo.setAnchorPoint(engine::anchor::kTopRight);
    logo.setPosition(width, height);
    return;
  }
  logo.setAnchorPoint(engine::anchor::kCenter);
  // In an area 800 high, Bottom puts the centre at 80, the other places at 400.
  logo.setPosition(width / 2, place == LogoPlace::Bottom ? height * kBottomLogoHeight : height / 2);
  const engine::Size size = logo.getContentSize();
  // Each axis is scaled by itself, so proportions can change: a 640x480 logo in 1280x720 gets 2
  // and 1.5. The size check avoids dividing by zero.
  if (place == LogoPlace::Covering && !size.isEmpty()) logo.setScale(width / size.width, height / size.height);
}

}  // namespace channel
