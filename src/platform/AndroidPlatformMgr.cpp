/*
 * Connects the game to the SDK library, whose Java receiver is called by method name, and to the
 * account service, which is reached over HTTP. In an account login, loginDovAnu posts the
 * credentials and holds them, loginDovAnuSuccessCallback wraps the service's reply, and
 * verifyLogin sends it to the game server. The handler for the server's answer then keeps or drops
 * the held credentials and, on success, asks for the characters. The static fields of
 * AndroidPlatformCfg steer the choice of layout, logo, buttons and request contents, so they must
 * be filled before these methods are used.
 */
#include "platform/AndroidPlatformMgr.h"

#include "common/Format.h"
#include "common/Json.h"
#include "common/Settings.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "http/HttpUtils.h"
#include "platform/ChannelFlow.h"
#include "platform/GameSide.h"
#include "platform/Java.h"
#include "platform/JavaHelpers.h"
#include "protocol/messages/ChannelLogin.h"
#include "tcp/Registry.h"

namespace {

using Cfg = AndroidPlatformCfg;

constexpr const char* kReceiverClass = "org/vdovanu/zorq/sdk/lib/SDKReceive";

// These must equal the tags that the settings screen gives its nodes. A tag that is not found
// yields null, and the step for it is skipped.
enum SettingsTag {
  kPanel = 1100,
  kChannelButtons = 2000,
  kFirstCaption = 2001,
  kSecondCaption = 2002,
  kFirstButton = 2011,
  kSecondButton = 2012,
};

// The Java method is found by its name at run time, so a misspelt name is not caught when this is
// compiled.
void callReceiver(const std::string& method, java::Values arguments) {
  java::invoke({.className = kReceiverClass,
                .method = method,
                .arguments = std::move(arguments),
                .receiver = "getSDKReceiveObj"});
}

/// Depth first.
engine::Node* findBelow(const engine::Node* parent, int tag) {
  // Accepting null lets lookups be chained: a missing panel simply gives missing captions and
  // buttons.
  if (!parent) return nullptr;
  for (engine::Node* child : parent->getChildren()) {
    // A child is tested before its own descendants, and the first match in child order wins. The
    // parent itself is never tested.
    if (child->getTag() == tag) return child;
    if (engine::Node* found = findBelow(child, tag)) return found;
  }
  return nullptr;
}

/// Of two nodes side by side, removes those that are not wanted; one that is left alone moves to the middle.
void keepWanted(engine::Node* first, engine::Node* second) {
  // Both nodes are needed to work out the middle, so nothing changes if either is missing. That
  // also makes a second call harmless once one of them has been removed.
  if (!first || !second) return;
  const bool wantFirst = !Cfg::mCustomBtn1Name.empty();
  const bool wantSecond = !Cfg::mCustomBtn2Name.empty();
  // Taken while both nodes are still in place: with x at 100 and 300, a lone node moves to 200.
  const engine::Point middle = (first->getPosition() + second->getPosition()) * 0.5f;
  if (wantFirst != wantSecond) (wantFirst ? first : second)->setPosition(middle);
  first->setVisible(true);
  second->setVisible(true);
  // Removal comes last, since a removed node may be destroyed and must not be touched again.
  if (!wantFirst) first->removeFromParent();
  if (!wantSecond) second->removeFromParent();
}

void hander_ack_login_sdk_channel(const ack_login_sdk_channel& ack) {
  if (ack.errorCode != 0) {
    showMessageBox(Utils::makeStr("登录出错,ErrCode=%d", ack.errorCode), "提示");
    gameSide().enableLoginButtons(true);
    // Credentials held by loginDovAnu are let go here, so a refused login does not leave them
    // stored.
    Settings::dropHeldAccountAndPassword();
    return;
  }
  Settings::keepHeldAccountAndPassword();
  if (!Cfg::mIsUseDovanuLogin) gameSide().closeLoginScreen();
  channel::requestRoles();
  java::call(kReceiverClass, "setLoginBackInfo", {ack.loginBackInfo});
}

const PacketHandlers<hander_ack_login_sdk_channel> handlers;

}  // namespace

std::string AndroidPlatformMgr::getLoginUILayout() {
  // This test comes first: without an SDK channel the plain layout is used, whatever
  // mIsUseDovanuLogin says.
  if (Cfg::mChannelId <= 0) return "Login.layout";
  return Cfg::mIsUseDovanuLogin ? "Login_Dovanu.layout" : "Login_Platform.layout";
}

void AndroidPlatformMgr::setPlatformLogo(engine::Sprite& logo, float /*x*/, float /*y*/) {
  // Without a logo name the sprite is left exactly as the caller set it up. The caller's x and y
  // are ignored in any case; the window size decides the place.
  if (Cfg::mLogoName.empty()) return;
  const engine::Size screen = engine::winSize();
  const auto place = Cfg::mIsLogoOnCenter ? channel::LogoPlace::Covering : channel::LogoPlace::Corner;
  channel::placeLogo(logo, place, screen.width, screen.height);
}

void AndroidPlatformMgr::setPlatformBtnVisuable(engine::Node* settingsScreen) {
  const engine::Node* panel = settingsScreen ? settingsScreen->getChildByTag(kPanel) : nullptr;
  // The cast gives null for a node that is not a label, and the pair is then left alone.
  auto* firstCaption = dynamic_cast<engine::Label*>(findBelow(panel, kFirstCaption));
  auto* secondCaption = dynamic_cast<engine::Label*>(findBelow(panel, kSecondCaption));
  if (firstCaption) firstCaption->setString(Cfg::mCustomBtn1Name);
  if (secondCaption) secondCaption->setString(Cfg::mCustomBtn2Name);
  keepWanted(firstCaption, secondCaption);

  const engine::Node* buttons = findBelow(panel, kChannelButtons);
  keepWanted(findBelow(buttons, kFirstButton), findBelow(buttons, kSecondButton));
}

void AndroidPlatformMgr::loginDovAnu(ThreadDelegateProtocol* screen, const std::string& account,
                                     const std::string& password) {
  HttpUtils::asynRequestDovAnuLogin(screen, account, password);
  // Held only until the game server answers; hander_ack_login_sdk_channel decides whether they are
  // kept.
  Settings::holdAccountAndPassword(account, password);
}

void AndroidPlatformMgr::reqRegisterDovAnu(ThreadDelegateProtocol* screen, const std::string& account,
                                           const std::string& password) {
  HttpUtils::asynRequestDovAnuRegist(screen, account, password);
  // Prevents a second registration while the first is under way. This class does not enable the
  // buttons again.
  if (screen) gameSide().enableRegisterButtons(*screen, false);
}

void AndroidPlatformMgr::registerSuccessReqLoginDovAnu(ThreadDelegateProtocol* screen, const std::string& account,
                                                       const std::string& password) {
  HttpUtils::asynRequestDovAnuLogin(screen, account, password);
}

void AndroidPlatformMgr::loginDovAnuSuccessCallback(const std::string& reply) {
  Json::Value data;
  // The reply goes in whole, as one text value, even if it is JSON itself: abc becomes an object
  // whose session is "abc".
  data["session"] = reply;
  verifyLogin(qzJsonWrite(data), Cfg::mClientChannel);
}

void AndroidPlatformMgr::verifyLogin(const std::string& loginData, const std::string& clientChannel) {
  req_login_sdk_channel request;
  // The key is always built from the configured channel, while clientChannel below is the caller's
  // and may differ. A configured "x1" gives "channel_x1".
  request.channelKey = "channel_" + Cfg::mClientChannel;
  request.loginData = loginData;
  request.deviceSystem = "android";
  request.packageName = Cfg::mPackageName;
  request.clientChannel = clientChannel;
  gameSide().send(request);
}

void AndroidPlatformMgr::login(const std::string& /*account*/, const std::string& /*password*/) {
  callStaticVoidNoParamJavaMethod("login");
}

void AndroidPlatformMgr::logout() {
  // The connection is closed and the login scene requested before the library hears of the logout.
  channel::leaveGame();
  callStaticVoidNoParamJavaMethod("logout");
}

void AndroidPlatformMgr::finishMainUI() { callStaticVoidNoParamJavaMethod("finishMainUI"); }
void AndroidPlatformMgr::platformUserCenter() { callStaticVoidNoParamJavaMethod("openUserCenter"); }
void AndroidPlatformMgr::openPlatformBBS() { callStaticVoidNoParamJavaMethod("openPlatformBBS"); }
void AndroidPlatformMgr::unZipData() { callStaticVoidNoParamJavaMethod("unZipData"); }
void AndroidPlatformMgr::notifyLevelUpCallback() { callStaticVoidNoParamJavaMethod("notifyLevelUpCallback"); }
void AndroidPlatformMgr::selectRoleCallback() { callStaticVoidNoParamJavaMethod("selectRoleCallback"); }
void AndroidPlatformMgr::createRoleCallback() { callStaticVoidNoParamJavaMethod("createRoleCallback"); }

void AndroidPlatformMgr::callStaticVoidNoParamJavaMethod(const std::string& name) { callReceiver(name, {}); }

// A float holds whole numbers exactly up to 16,777,216; larger amounts may be rounded.
void AndroidPlatformMgr::reqOrderId(int amount) { channel::requestOrder(Cfg::mChannelId, static_cast<float>(amount)); }

void AndroidPlatformMgr::reqGameServerOrderCallback(int amount, int orderNumber) {
  // Both arguments are numbers, so swapping them would compile; Java's pay takes the amount first.
  callReceiver("pay", {amount, orderNumber});
}
