/*
 * Connects the duoku SDK to the game for two channels, duoku and 91. The login result fixes which
 * of them is meant, and that choice then selects the login request and the channel number of later
 * orders. Either server answer goes to the platform manager, and a granted order opens the SDK's
 * payment view.
 */
#include "common/Log.h"
#include "config/system/GameCfg.h"
#include "platform/AndroidPlatFormInterface.h"
#include "platform/ChannelFlow.h"
#include "platform/Java.h"
#include "platform/PlatformConfig.h"
#include "protocol/messages/ChannelLogin.h"
#include "tcp/Registry.h"

namespace duokugamesdk {
namespace {

using namespace channel;

constexpr const char* kTag = "duoku";
constexpr const char* kJavaClass = "com/vdovanu/zorq/sdk/duoku/DuokuGameSdk";

/// One SDK for two channels, duoku and 91; at each login the client's channel setting says which.
class DuokuGameSdk : public AndroidPlatFormInterface {
 public:
  std::string getPlatformLogoName() override { return "launch_logo_duoku.png"; }
  void setPlatformLogo(engine::Sprite& logo, float width, float height) override {
    placeLogo(logo, LogoPlace::Centre, width, height);
  }

  void platformLogin(const std::string& /*account*/, const std::string& /*password*/) override {
    java::call(kJavaClass, "login");
  }

  void platformLoginSuccessCallback(const ChannelResult& result) override {
    // The setting is read when the SDK reports its login, not when the button is pressed. Payments
    // rely on this value, so it must be set before the request is sent.
    mIsDuoku = GameCfg::clientChannel == kTag;
    Log::debug("--c++ {} platformLoginSuccessCallback-->clientChannel:{}", channelTag(), GameCfg::clientChannel);
    // The two requests name the same two values in opposite order, so the lists are not
    // interchangeable.
    if (mIsDuoku) return sendValues(req_login_duoku(), result, {"session_id", "user_id"});
    sendValues(req_login_baidu91(), result, {"user_id", "session_id"});
  }

  void platformLogout() override {
    leaveGame();
    java::call(kJavaClass, "logout");
  }

  void platformPay(float amount) override {
    Log::debug("{}", mIsDuoku ? "--c++ douku platformPay-->" : "--c++ 91 platformPay-->");
    // The number is 17 for duoku and 10 for 91.
    requestOrder(PlatformConfig::getPlatformTag(channelTag()), amount);
  }

  void reqGameServerOrderCallback(int errorCode, const std::string& orderId, float /*amount*/) override {
    // Codes 1, 2 and 4 each show the player a reason. Any other non-zero code, 3 included, ends
    // the purchase without a word.
    switch (errorCode) {
      case kGranted: return pay(orderId);
      case kTimedOut: return payReqOrderStatusDialog("超时");
      case kTooFrequent: return payReqOrderStatusDialog("次数频繁");
      case kFailed: return payReqOrderStatusDialog("下单失败");
      default: return;
    }
  }

 private:
  // The server's codes for an order. The values are part of the protocol and have a gap at 3, so
  // they must not be renumbered.
  enum OrderStatus { kGranted = 0, kTimedOut = 1, kTooFrequent = 2, kFailed = 4 };

  const char* channelTag() const { return mIsDuoku ? kTag : "91"; }

  static void pay(const std::string& orderId) {
    // Every field is passed as text, and only the order id changes from one purchase to the next.
    // The amount stays "0" whatever the player chose.
    const java::Object payInfo{
        "com/vdovanu/zorq/sdk/duoku/PayInfo",
        {{"exchangeRatio", "10"}, {"gameProductName", kProductName}, {"amountInt", "0"}, {"cooOrderSerial", orderId}}};
    java::call(kJavaClass, "pay", {payInfo});
  }

  static void payReqOrderStatusDialog(const char* status) {
    java::call(kJavaClass, "payReqOrderStatusDialog", {status});
  }

  // Until the first login result this is false, so channelTag() answers "91".
  bool mIsDuoku = false;
};

void hander_ack_login_duoku(const ack_login_duoku& ack) { platformManager().loginSuccessRequestGetRole(ack.errorCode); }

void hander_ack_login_baidu91(const ack_login_baidu91& ack) {
  platformManager().loginSuccessRequestGetRole(ack.errorCode);
}

const ChannelAdapter adapter(kTag, ChannelAdapter::of<DuokuGameSdk>);
// Both answers are handled from the start, since the channel is not known until a login.
const PacketHandlers<hander_ack_login_duoku, hander_ack_login_baidu91> handlers;

}  // namespace
}  // namespace duokugamesdk
