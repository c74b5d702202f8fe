/*
 * Runs login, payment and character reports for two channels that share one Java SDK, "dovanusdk"
 * and "qzmomo". An SDK result becomes a login request to the game server; the server's answer
 * passes through finishLogin, which first reports the account name to the SDK and then lets the
 * platform manager judge the error code. The names and server id stored along the way feed the
 * later reports, so their order matters.
 */
#include <utility>

#include "platform/AndroidPlatFormInterface.h"
#include "platform/ChannelFlow.h"
#include "platform/GameSide.h"
#include "platform/Java.h"
#include "platform/PlatformConfig.h"
#include "protocol/messages/ChannelLogin.h"
#include "tcp/Registry.h"

namespace {

using namespace channel;

constexpr const char* kJavaClass = "com/vdovanu/zorq/dovanusdk/DovanuGameSdk";
constexpr const char* kAdPluginClass = "com/vdovanu/zorq/dovanusdk/AdPlugin";

/// The maker's own login and payment SDK, which also wants to hear of characters and their levels.
class DovanuGameSdk : public AndroidPlatFormInterface {
 public:
  void platformLogin(const std::string& /*account*/, const std::string& /*password*/) override {
    java::call(kJavaClass, "login");
  }

  void platformLoginSuccessCallback(const ChannelResult& result) override {
    // Without a connection the result is dropped before the buttons are touched, so they stay as
    // they were.
    if (!ensureConnected()) return;
    gameSide().enableLoginButtons(true);
    // The virtual makeLoginRequest picks the message type for the channel. The temporary request
    // lives until the end of this statement, long enough for sendValues to take it.
    sendValues(std::move(*makeLoginRequest()), result, {"token", "platform", "openid"});
  }

  void onLoginAnswer(const std::string& accountName) {
    mAnswerName = accountName;
    // Runs for refused logins too, as the error code has not been judged yet. The server id is
    // passed as a number here, but as text in roleReport.
    java::call(kJavaClass, "submitAdInfo", {mVerifiedServerId, accountName});
  }

  void loginSuccessRequestGetRole(int errorCode, const ChannelResult& result) override {
    if (endLogin(errorCode, LoginFailure::Chinese)) {
      // The "name" field is the one that finishLogin put into the result.
      mLoggedInName = valueOf(result, "name");
      return;
    }
    // A refused login leads back to the choice of account, with the SDK's login callbacks switched
    // off first.
    stopLoginCallbacks();
    java::call(kJavaClass, "changeUser");
  }

  void platformLogout() override {
    leaveGame();
    stopLoginCallbacks();
  }

  /// The forum button switches the account.
  void platformBBS() override {
    java::call(kJavaClass, "setIsChangeUserTrue");
    platformLogout();
    java::call(kJavaClass, "changeUser");
  }

  // tag() is virtual, so the order goes out under 81 for "dovanusdk" and 174 for "qzmomo". The
  // amount asked for is 0 in both cases.
  void platformPay(float /*amount*/) override { requestOrder(PlatformConfig::getPlatformTag(tag()), 0); }

  void reqGameServerOrderCallback(int errorCode, const std::string& orderId, float /*amount*/) override {
    const std::optional<RoleFacts> role = gameSide().role();
    // Payment needs a granted order and a character in play; if either is missing, nothing happens
    // and the player is not told.
    if (errorCode == 0 && role) java::call(kJavaClass, "pay", {std::to_string(role->id), role->name, orderId, "30"});
  }

  // Kept because onLoginAnswer needs the id; it is 0 until a server has been verified.
  void gameServerAckVerifyServerInfoCallback() override { mVerifiedServerId = gameSide().server().id; }
  void gameServerDisConnectionCallback() override { stopLoginCallbacks(); }
  void gameAckSelectRoleCallback() override { submitInfo(roleReport()); }

  /// A new character is reported at the next login screen. It is out of play by then, so the report is written now.
  void gameAckCreateRoleCallback() override { mCreationReport = roleReport(); }
  // The exchange empties the stored report, so each creation is sent once. With nothing stored,
  // submitInfo skips the call.
  void finishMainUI() override { submitInfo(std::exchange(mCreationReport, {})); }

  void gameAckNotifyLevelUpCallback(int level) override {
    const std::optional<RoleFacts> role = gameSide().role();
    if (!role) return;
    // Sends the level from the notification instead of the one in the role facts, and the name
    // from the last answer, not the last good login.
    java::call(kAdPluginClass, "level",
               {std::to_string(gameSide().server().id), mAnswerName, std::to_string(level), std::to_string(role->id)});
  }

 private:
  virtual const char* tag() const { return "dovanusdk"; }
  virtual std::unique_ptr<Message> makeLoginRequest() const { return std::make_unique<req_login_dovanusdk>(); }

  /// Empty without a character.
  java::Values roleReport() const {
    const std::optional<RoleFacts> role = gameSide().role();
    if (!role) return {};
    return {mLoggedInName, std::to_string(gameSide().server().id), std::to_string(role->id)};
  }

  static void submitInfo(java::Values report) {
    if (!report.empty()) java::call(kJavaClass, "submitAdInfo", std::move(report));
  }

  static void stopLoginCallbacks() { java::call(kJavaClass, "setIsCanCallCLoginbackFalse"); }

  int mVerifiedServerId = 0;
  std::string mAnswerName;    // of the last login answer, good or bad
  std::string mLoggedInName;  // of the last good one
  java::Values mCreationReport;
};

// Differs from its base in the tag and the login request; everything else, including the Java
// class, is shared.
class DovanuMomoGameSdk : public DovanuGameSdk {
  const char* tag() const override { return "qzmomo"; }
  std::unique_ptr<Message> makeLoginRequest() const override { return std::make_unique<req_login_qzmomo>(); }
};

void finishLogin(int errorCode, const std::string& accountName) {
  // The cast also matches the qzmomo subclass. It gives null when another adapter is active, and
  // then only the platform manager hears of the answer.
  if (auto* sdk = dynamic_cast<DovanuGameSdk*>(platformManager().getAndroidPlatFormInterface())) {
    sdk->onLoginAnswer(accountName);
  }
  platformManager().loginSuccessRequestGetRole(errorCode, {{"name", accountName}});
}

void hander_ack_login_dovanusdk(const ack_login_dovanusdk& ack) { finishLogin(ack.errorCode, ack.name); }

void hander_ack_login_qzmomo(const ack_login_qzmomo& ack) { finishLogin(ack.errorCode, ack.name); }

const ChannelAdapter dovanu("dovanusdk", ChannelAdapter::of<DovanuGameSdk>);
const ChannelAdapter momo("qzmomo", ChannelAdapter::of<DovanuMomoGameSdk>);
const PacketHandlers<hander_ack_login_dovanusdk, hander_ack_login_qzmomo> handlers;

}  // namespace
