#include "common/Log.h"
#include "platform/AndroidPlatFormInterface.h"
#include "platform/ChannelFlow.h"
#include "platform/GameSide.h"
#include "platform/Java.h"
#include "platform/PlatformConfig.h"
#include "protocol/messages/ChannelLogin.h"
#include "tcp/Registry.h"

namespace {

using namespace channel;

constexpr const char* kTag = "cw";
constexpr const char* kJavaClass = "com/vdovanu/zorq/cw/CwInterface";

/// A channel with two variants, CW and DX, of which each login result picks one.
class GxWGameSdk : public AndroidPlatFormInterface {
 public:
  std::string getPlatformLogoName() override { return "launch_logo_cw.png"; }

  void platformLogin(const std::string& /*account*/, const std::string& /*password*/) override {
    java::call(kJavaClass, "CWShowLoginView");
  }

  void platformLoginSuccessCallback(const ChannelResult& result) override {
    c_isCWDX = !valueOf(result, "isDX").empty();
    Log::debug("{}", c_isCWDX ? "--c_isCWDX--> isCWDX" : "--c_isCWDX--> isCW");
    if (!ensureConnected() || !gameSide().isInLoginScene()) return;
    gameSide().enableLoginButtons(true);
    if (c_isCWDX) return sendValues(req_login_cw2(), result, {"openId", "IP", "port", "timestamp", "sign"});
    sendValues(req_login_cw(), result, {"open_id", "token"});
  }

  void platformLogout() override {
    leaveGame();
    if (!c_isCWDX) return;
    Log::debug("--c_isCWDX- platformLogout -> isCWDX");
    java::call(kJavaClass, "CWLogout");
  }

  bool platformIsFixed() override { return !c_isCWDX; }

  void platformPay(float amount) override {
    Log::debug("--c_platformPay-->");
    requestOrder(PlatformConfig::getPlatformTag(kTag), static_cast<float>(wholePart(amount)));
  }

  void reqGameServerOrderCallback(int errorCode, const std::string& orderId, float amount) override {
    Log::debug("--c_reqGameServerOrderCallback-->");
    const std::optional<RoleFacts> role = gameSide().role();
    if (errorCode != 0 || !role) return;
    const int serverId = gameSide().server().id;
    if (!c_isCWDX) return java::call(kJavaClass, "CWShowPayView", {amount, serverId, role->id, orderId});
    Log::debug("--c_isCWDX- reqGameServerOrderCallback -> isCWDX");
    java::call(kJavaClass, "CWShowPayView", {serverId, role->id, orderId});
  }

  void platformUserCenter() override { java::call(kJavaClass, "CWShowCenterView"); }
  void platformBBS() override { java::call(kJavaClass, "changeUser"); }
  void gameAckSelectRoleCallback() override { reportRole(kSelected); }
  void gameAckCreateRoleCallback() override { reportRole(kCreated); }

 private:
  static constexpr int kSelected = 1;
  static constexpr int kCreated = 2;

  static void reportRole(int kind) {
    const std::optional<RoleFacts> role = gameSide().role();
    if (!role) return;
    java::call(kJavaClass, "CWCollectData", {kind, gameSide().server().id, role->name, std::to_string(role->id)});
  }

  bool c_isCWDX = false;
};

void hander_ack_login_cw(const ack_login_cw& ack) { platformManager().loginSuccessRequestGetRole(ack.errorCode); }

void hander_ack_login_cw2(const ack_login_cw2& ack) {
  if (ack.errorCode != 0) return reportLoginFailure(LoginFailure::Localised);
  if (!gameSide().hasLoginScreen()) return;
  gameSide().closeLoginScreen();
  requestRoles();
}

const ChannelAdapter adapter(kTag, ChannelAdapter::of<GxWGameSdk>);
const PacketHandlers<hander_ack_login_cw, hander_ack_login_cw2> handlers;

}  // namespace
