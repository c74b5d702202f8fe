/*
 * Adapts the UC SDK to the game's login, logout and payment flow. A login goes from the button to
 * the SDK, comes back as a result whose "sid" is sent to the game server, and ends when the
 * server's answer reaches the platform manager. The server also sends the player's UC id, which is
 * kept in a static and handed to the payment view later.
 */
#include "platform/channels/Android_uc.h"

#include "common/Log.h"
#include "platform/ChannelFlow.h"
#include "platform/GameSide.h"
#include "platform/Java.h"
#include "platform/PlatformConfig.h"
#include "protocol/messages/ChannelLogin.h"
#include "tcp/Registry.h"

using namespace channel;

namespace {

constexpr const char* kTag = "uc";
constexpr const char* kJavaClass = "com/vdovanu/zorq/sdk/uc/UCPlugin";

void hander_ack_login_uc_android(const ack_login_uc_android& ack) {
  platformManager().loginSuccessRequestGetRole(ack.errorCode);
}

void hander_notify_uc_ucid(const notify_uc_ucid& notice) {
  // Static, so this handler can store the id without reaching for the current adapter. It stays
  // empty until the notice arrives.
  Android_uc::ucid = notice.ucid;
  Log::debug("--notify_uc_ucid-->ucid:{}", notice.ucid);
}

const ChannelAdapter adapter(kTag, ChannelAdapter::of<Android_uc>);
const PacketHandlers<hander_ack_login_uc_android, hander_notify_uc_ucid> handlers;

}  // namespace

void Android_uc::platformLogin(const std::string& /*account*/, const std::string& /*password*/) {
  // Marks results from now on as wanted. Nothing in this class clears it, so later results are
  // sent to the server too.
  mIsLoginClicked = true;
  // First, so that an SDK that answers at once has the last word on the buttons.
  gameSide().enableLoginButtons(false);
  java::call(kJavaClass, "Login");
}

void Android_uc::platformLoginSuccessCallback(const ChannelResult& result) {
  // Undoes the disabling in platformLogin, unless the player has already left the login scene and
  // its buttons.
  if (gameSide().isInLoginScene()) gameSide().enableLoginButtons(true);
  if (!ensureConnected()) return;
  if (!mIsLoginClicked) return java::call(kJavaClass, "showUserCenter");
  sendValues(req_login_uc_android(), result, {"sid"});
}

void Android_uc::platformLogout() {
  leaveGame();
  java::call(kJavaClass, "Logout");
}

void Android_uc::platformLogoutCallback() {
  // Outside the login scene the game has to be left. Inside it there is no game to leave, so the
  // connection is dropped and the login scene shown afresh.
  if (!gameSide().isInLoginScene()) return leaveGame();
  gameSide().disconnect();
  gameSide().backToLoginScene();
}

// The chosen amount is not used: the order goes out for channel 6 with amount 0.
void Android_uc::platformPay(float /*amount*/) { requestOrder(PlatformConfig::getPlatformTag(kTag), 0); }

void Android_uc::reqGameServerOrderCallback(int errorCode, const std::string& orderId, float /*amount*/) {
  const std::optional<RoleFacts> role = gameSide().role();
  if (errorCode != 0 || !role) return;
  java::call(kJavaClass, "showPaymentView", {0, gameSide().server().id, role->id, orderId, ucid});
}

void Android_uc::gameAckSelectRoleCallback() {
  Log::debug("uc 回调");
  const std::optional<RoleFacts> role = gameSide().role();
  if (!role) return;
  const Server& server = gameSide().server();
  java::call(kJavaClass, "ucSdkSubmitExtendData", {role->id, role->name, role->level, server.id, server.name});
}
