#include "common/Log.h"
#include "platform/AndroidPlatFormInterface.h"
#include "platform/ChannelFlow.h"
#include "platform/GameSide.h"
#include "platform/Java.h"
#include "platform/PlatformConfig.h"
#include "protocol/messages/ChannelLogin.h"
#include "protocol/messages/Payment.h"
#include "tcp/Registry.h"

namespace qihoogamesdk {
namespace {

using namespace channel;

constexpr const char* kTag = "360";
constexpr const char* kJavaClass = "com/vdovanu/zorq/sdk/qihoo/QiHooGameSdk";

void callInstance(const std::string& method, java::Values arguments) {
  java::invoke(
      {.className = kJavaClass, .method = method, .arguments = std::move(arguments), .receiver = "getInstance"});
}

/// A payment takes two round trips: one for the order, and one for the token that opens the payment view.
class QiHooGameSdk : public AndroidPlatFormInterface {
 public:
  std::string getPlatformLogoName() override { return "launch_logo_360.png"; }

  void platformLogin(const std::string& /*account*/, const std::string& /*password*/) override {
    java::call(kJavaClass, "login", {true, false});
  }
  void platformLoginSuccessCallback(const ChannelResult& result) override {
    sendValues(req_login_360(), result, {"code"});
  }
  void platformLogout() override { java::call(kJavaClass, "qihooSdkQuit", {true}); }
  void platformBBS() override { java::call(kJavaClass, "qihooSdkBBS", {true}); }

  void platformPay(float amount) override { requestOrder(PlatformConfig::getPlatformTag(kTag), amount); }
  void reqGameServerOrderCallback(int errorCode, const std::string& orderId, float /*amount*/) override {
    if (errorCode != 0) return reportOrderTooFrequent();
    if (const std::optional<RoleFacts> role = gameSide().role()) reqQiHooRecharge(role->name, orderId);
  }

  /// A token that no order has asked for opens nothing.
  void ackQiHooRecharge(const std::string& accessToken, const std::string& notifyUrl) {
    if (mPayInfo.fields.empty()) return;
    mPayInfo.fields["accessToken"] = accessToken;
    mPayInfo.fields["notifyUri"] = notifyUrl;
    java::call(kJavaClass, "pay", {true, mPayInfo});
  }

 private:
  void reqQiHooRecharge(const std::string& roleName, const std::string& orderId) {
    mPayInfo.fields = {
        {"moneyAmount", "0"}, {"exchangeRate", "10"}, {"productName", kProductName},
        {"productId", "1"},   {"appName", kGameName}, {"appUserName", roleName},
        {"appUserId", "1"},   {"appExt1", orderId},   {"appExt2", "efg"},
        {"appOrderId", ""},
    };
    callInstance("showProgress", {"获取Access Token", "正在请求应用服务器,请稍候……"});
    Log::debug("QiHooGameSdk Debug: 正在请求应用服务器,请稍候---req userinfo");
    req_recharge_360 request;
    gameSide().send(request);
  }

  java::Object mPayInfo{"com/vdovanu/zorq/sdk/qihoo/common/QihooPayInfo", {}};
};

void hander_ack_login_360(const ack_login_360& ack) {
  callInstance("onGotUserInfo", {ack.errorCode == 0 ? ack.userInfo : ""});
  endLogin(ack.errorCode, LoginFailure::English);
}

void hander_ack_recharge_360(const ack_recharge_360& ack) {
  auto* sdk = dynamic_cast<QiHooGameSdk*>(platformManager().getAndroidPlatFormInterface());
  if (sdk && ack.errorCode == 0) sdk->ackQiHooRecharge(ack.accessToken, ack.notifyUrl);
}

const ChannelAdapter adapter(kTag, ChannelAdapter::of<QiHooGameSdk>);
const PacketHandlers<hander_ack_login_360, hander_ack_recharge_360> handlers;

}  // namespace
}  // namespace qihoogamesdk
