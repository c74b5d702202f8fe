#include "platform/desktop/Desktop.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <random>

#include <SDL.h>

#include "common/Log.h"
#include "engine/files/FileUtils.h"
#include "platform/CrashHandler.h"
#include "platform/GameSide.h"
#include "platform/Java.h"
#include "platform/JavaHelpers.h"
#include "platform/Natives.h"
#include "platform/PlatformConfig.h"
#include "platform/Voice.h"
#include "platform/channels/Raw.h"
#include "platform/desktop/Alert.h"

namespace desktop {
namespace {

void sayUnavailable(const std::string& what) {
  const std::string message = what + " is not available on the desktop.";
  if (Alert::front() && Alert::front()->getMessage() == message) return;
  Alert::show({.title = "Not available", .message = message});
}

/// A random UUID. Not from the game's source of chance, which may be pinned.
std::string randomUuid() {
  constexpr std::string_view kDigits = "0123456789abcdef";
  constexpr std::string_view kVariants = "89ab";
  std::random_device random;
  std::string uuid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& place : uuid) {
    if (place == 'x') place = kDigits[random() % kDigits.size()];
    if (place == 'y') place = kVariants[random() % kVariants.size()];
  }
  return uuid;
}

/// Addresses come from servers, and the desktop would open any file or program that one names.
void openWebAddress(const std::string& url) {
  const bool isWeb = url.starts_with("http://") || url.starts_with("https://");
  if (!isWeb || SDL_OpenURL(url.c_str()) != 0) Alert::show({.title = "Browser", .message = "Could not open " + url});
}

std::string textOf(const java::Call& call, std::size_t index) {
  return std::get<std::string>(call.arguments.at(index));
}

int numberOf(const java::Call& call, std::size_t index) { return std::get<int>(call.arguments.at(index)); }

/// What a channel's call asks for, in lower case.
std::string actionOf(const java::Call& call) {
  std::string action = call.method == "runSdkMethod" ? textOf(call, 0) : call.method;
  std::transform(action.begin(), action.end(), action.begin(), [](unsigned char c) { return std::tolower(c); });
  return action;
}

/// Answers for the app's Java classes. What it does not know counts as a missing method.
class DesktopBridge : public java::Bridge {
 public:
  std::optional<java::Value> invoke(const java::Call& call) override {
    if (call.returns == java::Returns::Text) return read(call.method);
    if (call.className == java::kHelperClass || call.className == java::kInterfaceHelperClass) {
      serveHelper(call);
    } else {
      refuse(call);
    }
    return std::nullopt;
  }

 private:
  static std::string read(const std::string& method) {
    if (method == "getLogPath") return engine::FileUtils::writablePath();
    if (method == "generateUUID") return randomUuid();
    if (method == "getNetworkType") return "wifi";  // to the game this means that traffic costs nothing
    return {};
  }

  void serveHelper(const java::Call& call) {
    const std::string& method = call.method;
    if (method == "showGxeng2dxTouchDialog") return showGameDialog(call);
    if (method == "createSingleButtonAlert") return showCallbackAlert(call, false);
    if (method == "createTwoButtonAlert") return showCallbackAlert(call, true);
    if (method == "showDialog") Alert::show({.title = textOf(call, 0), .message = textOf(call, 1)});
    if (method == "openBrowser") openWebAddress(textOf(call, 0));
    if (method == "downloadFile" || method == "forceInstall") sayUnavailable("Installing a new version");
    if (method == "sendExceptionLogFile") std::fprintf(stderr, "Crash report: %s\n", textOf(call, 0).c_str());
    if (method == "copyText" && SDL_SetClipboardText(textOf(call, 0).c_str()) != 0) {
      Log::warn("cannot write the clipboard: {}", SDL_GetError());
    }
  }

  /// The game keeps the callbacks of its latest dialog only, so that one takes the place of the one before.
  void showGameDialog(const java::Call& call) {
    if (mGameDialog) mGameDialog->removeFromParent();
    const bool twoButtons = numberOf(call, 2) == kTwoButtonDialog;
    const auto onAnswer = [twoButtons](bool ok) {
      if (ok && twoButtons) return natives::dialogOk();
      natives::dialogCancel();
    };
    mGameDialog = Alert::show({textOf(call, 0), textOf(call, 1), twoButtons, onAnswer});
  }

  static void showCallbackAlert(const java::Call& call, bool twoButtons) {
    Alert::show({textOf(call, 0), textOf(call, 1), twoButtons,
                 [call](bool) { natives::clickAlertButton(numberOf(call, 2), numberOf(call, 3)); }});
  }

  /// Tells the player when something that they asked for needs a phone. Mere reports are dropped in silence.
  static void refuse(const java::Call& call) {
    const std::string action = actionOf(call);
    if (action == "startrecordingwritefile" || action == "playvoicefile") return sayUnavailable("Voice chat");
    if (call.className == java::kWeixinShareClass && action.starts_with("send")) return sayUnavailable("Sharing");
    if (action == "pay" || action.ends_with("payview") || action.find("payment") != std::string::npos)
      return sayUnavailable("Payment");
    if (action == "login" || action == "sdklogin" || action.ends_with("loginview")) {
      sayUnavailable("This channel's login");
      gameSide().enableLoginButtons(true);
    }
  }

  engine::Weak<Alert> mGameDialog;
};

/// Without a channel nobody takes payments, and the player should hear that.
class DesktopRaw : public Raw {
 public:
  void platformPay(float /*amount*/) override { sayUnavailable("Payment"); }
};

}  // namespace

std::unique_ptr<java::Bridge> makeBridge() { return std::make_unique<DesktopBridge>(); }

void start(const std::string& channelTag) {
  java::setBridge(makeBridge());
  setRecordsVoice(false);
  CrashHandler::installForApp(engine::FileUtils::writablePath() + "crashes");
  natives::init(channelTag);
  if (PlatformConfig::getPlatformTag(channelTag) == PlatformConfig::getPlatformTag("raw")) {
    platformManager().setAndroidPlatFormInterface(std::make_unique<DesktopRaw>());
  }
}

}  // namespace desktop
