// The channels with a login view of their own, H to P.

#include "common/Log.h"
#include "common/Utils.h"
#include "config/system/GameCfg.h"
#include "platform/GameSide.h"
#include "platform/JavaHelpers.h"
#include "platform/channels/Channel.h"
#include "protocol/messages/ChannelLogin.h"

namespace channel {
namespace {

const Channel HtcGameSdk({
    .tag = "jolo",
    .javaClass = "com/vdovanu/zorq/sdk/htc/HtcSdk",
    .login = {debug("***********htcGameSdk**********"), call("login")},
    .loginResult = {send<req_login_jolo>("account", "sign")},
    .answers = {on<ack_login_jolo>()},
    .fixedAmounts = true,
    .order = Order::Times100,
    .refusal = Refusal::Silent,
    .pay = {call("pay", {wholeAmount, orderId})},
});

const Channel HuaWeiGameSdk({
    .tag = "huawei",
    .javaClass = "com/vdovanu/zorq/huawei/sdk/HuaWeiSdk",
    .loginResult = {send<req_login_huawei>("token")},
    .answers = {on<ack_login_huawei>()},
    .fixedAmounts = true,
    .order = Order::Times100,
    .refusal = Refusal::Silent,
    .pay = {call("pay", {wholeAmount, orderId})},
});

const Channel JinliGameSdk({
    .tag = "jinli",
    .javaClass = "com/vdovanu/zorq/jinli/sdk/JinliSdk",
    .loginResult = {send<req_login_jinli>("playid", "token")},
    .answers = {on<ack_login_jinli>()},
    .fixedAmounts = true,
    .order = Order::Times100,
    .refusal = Refusal::Silent,
    .pay = {call("pay", {wholeAmount, orderId, serverName})},
    .logout = {leave, call("onCancell")},
});

/// For a channel that may still know the player from the last login.
bool loginOrRelogin(const Event& event) {
  const bool known = java::ask(event.row.javaClass, "isLogin");
  Log::debug("{}", known ? "********已经登陆了******" : "*******第一次登陆******");
  java::call(event.row.javaClass, known ? "reLogin" : "login");
  return true;
}

const Channel JinShanGameSdk({
    .tag = "jinshan",
    .javaClass = "com/vdovanu/zorq/jinshan/JinShanSdk",
    .logo = "launch_logo_jinshan.png",
    .login = {loginOrRelogin},
    .loginResult = {send<req_login_jinshan>("uid", "token")},
    .answers = {on<ack_login_jinshan>()},
    .fixedAmounts = true,
    .order = Order::Times100,
    .refusal = Refusal::Silent,
    .pay = {call("pay", {orderId, wholeAmount, 28, serverId, serverName})},
    .logout = {leave, call("logout")},
});

const Channel KuWoGameSdk({
    .tag = "kuwo",
    .javaClass = "com/vdovanu/zorq/kuwo/sdk/KuWoSdk",
    .logo = "launch_logo_kuwo.png",
    .login = {call("Login", {text(serverId)})},
    .loginResult = {send<req_login_kuwo>("uid", "time", "sign")},
    .answers = {on<ack_login_kuwo>()},
    .fixedAmounts = true,
    .order = Order::Times100,
    .refusal = Refusal::Silent,
    .pay = {call("Pay", {wholeAmount, serverId, orderId})},
    .userCenter = {call("showUserCenter")},
});

const Channel LeYouGameSdk({
    .tag = "leyogame",
    .javaClass = "com/vdovanu/zorq/sdk/leyou/LeYouSdk",
    .login = {call("Login")},
    .loginResult = {send<req_login_leyogame>("session_id")},
    .answers = {on<ack_login_leyogame>()},
    .fixedAmounts = true,
    .order = Order::Times100,
    .refusal = Refusal::Silent,
    .pay = {call("Pay", {wholeAmount, orderId})},
    .logout = {leave, call("onCancel")},
    .userCenter = {call("showUserCenter")},
});

const Channel LiantongGameSdk({
    .tag = "liantong",
    .javaClass = "com/vdovanu/zorq/sdk/liantong/LiantongGameSdk",
    .login = {enableButtons, call("login")},
    .loginResult = {connectFirst, send<req_login_liantong>("token")},
    .answers = {on<ack_login_liantong>({call("getUID", {value("userId")}), finishLogin})},
    .fixedAmounts = true,
    .pay = {call("pay", {wholeAmount, orderId})},
    .logout = {leave, call("logout")},
});

const Channel LvAnGameSdk({
    .tag = "lvan",
    .javaClass = "com/vdovanu/zorq/sdk/lvan/LvAnSdk",
    .loginResult = {send<req_login_lvan>("uid", "token")},
    .answers = {on<ack_login_lvan>()},
    .fixedAmounts = true,
    .order = Order::Times100,
    .refusal = Refusal::Silent,
    .pay = {call("pay", {wholeAmount, orderId})},
    .logout = {leave, call("onCancell")},
    .userCenter = {call("showUserCenter")},
});

const Channel M4399GameSdk({
    .tag = "m4399",
    .javaClass = "com/vdovanu/zorq/sdk/m4399/M4399GameSdk",
    .logo = "launch_logo_m4399.png",
    .logoPlace = LogoPlace::Centre,
    .loginResult = {connectFirst, send<req_login_m4399>("uid", "token")},
    .answers = {on<ack_login_m4399>()},
    .fixedAmounts = true,
    .pay = {call("pay", {wholeAmount, orderId})},
    .logout = {call("logout")},
    .roleSelected = {call("setServer")},
});

/// The login result names the game server's address, which holds for the rest of the run.
bool moveToChannelServer(const Event& event) {
  GameSide& game = gameSide();
  Server& server = game.server();
  const std::string host = valueOf(event.values, "ip");
  const int port = Utils::safe_atoi(valueOf(event.values, "port"));
  Log::debug("ip：{} port值：{} 时间：{}", host, port, valueOf(event.values, "time"));
  Log::debug("mIp:{} mPort:{}", server.host, server.port);

  if (game.isConnected()) {
    Log::debug("****现在在连接*****");
    game.disconnect();
  }
  server.host = host;
  server.port = port;
  Log::debug("*******连接服务器********");
  return ensureConnected();
}

const Channel MengChengGameSdk({
    .tag = "dcgame",
    .javaClass = "com/vdovanu/zorq/sdk/mengcheng/MengChengSdk",
    .logo = "launch_logo_mengcheng.png",
    .login = {call("login", {serverId})},
    .loginResult = {moveToChannelServer, send<req_login_dcgame>("uid", "key", "time")},
    .answers = {on<ack_login_dcgame>()},
    .fixedAmounts = true,
    .order = Order::Times100,
    .refusal = Refusal::Silent,
    .pay = {call("pay", {wholeAmount, orderId})},
});

const Channel Android_momo({
    .tag = "momo",
    .javaClass = "com/vdovanu/zorq/momo/MomoGameSdk",
    .loginResult = {connectFirst, enableButtons, send<req_login_momo>("uid", "token")},
    .answers = {on<ack_login_momo>()},
    .fixedAmounts = true,
    .refusal = Refusal::Silent,
    .pay = {call("pay", {wholeAmount, number(orderId)})},
    .logout = {call("logout"), leave},
    .userCenter = {call("update")},
});

const Channel Android_mopo({
    .tag = "mopo",
    .javaClass = "com/vdovanu/zorq/sdk/mopo/MopoGameSdk",
    .loginResult = {connectFirst, enableButtons, send<req_login_mopo>("skyid", "token", "uname")},
    .answers = {on<ack_login_mopo>()},
    .fixedAmounts = true,
    .refusal = Refusal::Silent,
    .pay = {call("pay", {orderId, amountText, text(serverId), serverName, text(roleId), roleName})},
});

const Channel MoqiGameSdk({
    .tag = "moqi",
    .javaClass = "com/vdovanu/zorq/sdk/moqi/MoqiSdk",
    .login = {loginOrRelogin},
    .loginResult = {send<req_login_moqi>("uin", "session")},
    .answers = {on<ack_login_moqi>()},
    .fixedAmounts = true,
    .order = Order::Times100,
    .refusal = Refusal::Silent,
    .pay = {call("pay", {wholeAmount, orderId, serverName})},
    .logout = {leave, call("onCancell")},
});

const Channel MZWPlugin({
    .tag = "muzhiwan",
    .javaClass = "com/vdovanu/zorq/muzhiwan/MZWPlugin",
    .logo = "launch_logo_muzhiwan.png",
    .logoPlace = LogoPlace::Centre,
    .login = {call("SDKLogin")},
    .loginResult = {connectFirst, send<req_login_muzhiwan>("token")},
    .answers = {on<ack_login_muzhiwan>()},
    .fixedAmounts = true,
    .order = Order::Whole,
    .beforeOrder = {connectFirst},
    .pay = {call("SDKPayment", {orderId, wholeAmount})},
    .logout = {leave, call("SDKLogout")},
});

const Channel MzyxGameSdk({
    .tag = "mzyx",
    .javaClass = "com/vdovanu/zorq/sdk/mzyx/MzyxGameSdk",
    .logo = "launch_logo_mzyx.png",
    .login = {enableButtons, call("login", {text(serverId)})},
    .loginResult = {connectFirst, enableButtons, send<req_login_mzyx>("session"), debug("--!--1c_jnicall_loginresult")},
    .answers = {on<ack_login_mzyx>()},
    .order = Order::Zero,
    .pay = {call("pay", {text(serverId), orderId})},
    .logout = {leave, call("logout")},
});

Argument::Result productId(const Event&) { return GameCfg::channelProductID; }

const Channel NineOneGameSdk({
    .tag = "91",
    .javaClass = "com/vdovanu/zorq/sdk/nineOne/NineOneGameSdk",
    .loginResult = {send<req_login_91_android>("uin", "session_id")},
    .answers = {on<ack_login_91_android>()},
    .pay = {call("pay", {object("com/vdovanu/zorq/sdk/nineOne/NineOnePayInfo", {{"serial", "12346789"},
                                                                                {"productId", productId},
                                                                                {"productName", kProductName},
                                                                                {"priceStr", "0.1"},
                                                                                {"amountStr", "10"},
                                                                                {"description", orderId}})})},
    .logout = {leave, call("nineOneSdkQuit", {false})},
    .userCenter = {call("comeEnterPlatform", {0})},
});

/// For a channel that reports failed logins too.
bool requireSuccess(const Event& event) {
  if (valueOf(event.values, "success") == "1") return true;
  gameSide().enableLoginButtons(true);
  showMessageBox("平台账号登陆失败，请重试！", "错误");
  return false;
}

const Channel COPPOPlugin({
    .tag = "oppo",
    .javaClass = "com/vdovanu/zorq/sdk/oppo/CSdkPlugin",
    .login = {call("showLoginView")},
    .loginResult = {requireSuccess, connectFirst, send<req_login_oppo>("token", "secret")},
    .answers = {on<ack_login_oppo>()},
    .fixedAmounts = true,
    .order = Order::Times100,
    .pay = {call("showPayView", {amount, orderId})},
    .logout = {leave, call("showLogout")},
    .roleSelected = {call("submitInfo", {serverName, roleName, roleLevel})},
});

/// The login goes on whether or not there is a connection afterwards.
bool connectForTypeOne(const Event& event) {
  if (valueOf(event.values, "type") == "1") ensureConnected();
  return true;
}

const Channel OuWanGameSdk({
    .tag = "ouwan",
    .javaClass = "com/vdovanu/zorq/sdk/ouwan/OuWanSdk",
    .logo = "launch_logo_ouwan.png",
    .loginScreenReady = {call("finishMainUI", {roleName})},
    .loginResult = {connectForTypeOne, send<req_login_ouwan>("uid", "time", "sign")},
    .answers = {on<ack_login_ouwan>()},
    .fixedAmounts = true,
    .order = Order::Times100,
    .refusal = Refusal::Silent,
    .pay = {call("pay", {wholeAmount, serverId, roleId, roleLevel, roleName, orderId})},
    .logout = {leave, call("logout")},
    .userCenter = {debug("**************login************"), call("showUserCenter")},
});

const Channel PadaGameSdk({
    .tag = "pada",
    .javaClass = "com/vdovanu/zorq/sdk/pada/PadaGameSdk",
    .loginResult = {connectFirst, send<req_login_pada>("appId", "roleId", "roleToken")},
    .answers = {on<ack_login_pada>({debug("--!--c_ack_login...%d"), finishLogin})},
    .fixedAmounts = true,
    .pay = {call("pay", {wholeAmount, orderId})},
});

const Channel PaoJiaoGameSdk({
    .tag = "paojiao",
    .javaClass = "com/vdovanu/zorq/paojiao/sdk/PaoJiaoSdk",
    .logo = "launch_logo_paojiao.png",
    .loginScreenReady = {call("userInfo", {serverName, roleName, roleLevel})},
    .loginResult = {send<req_login_paojiao>("token")},
    .answers = {on<ack_login_paojiao>()},
    .fixedAmounts = true,
    .order = Order::Times100,
    .refusal = Refusal::Silent,
    .pay = {call("pay", {serverName, roleName, orderId, wholeAmount})},
    .logout = {leave, call("onCancel")},
    .userCenter = {call("showUserCenter")},
});

const Channel PcGameSdk({
    .tag = "pc",
    .javaClass = "com/vdovanu/zorq/sdk/pc/PcGameSdk",
    .loginResult = {connectFirst, send<req_login_pc>("uid", "sessionId")},
    .answers = {on<ack_login_pc>({debug("-->c_ack_login...%d"), finishLogin})},
    .fixedAmounts = true,
    .pay = {call("pay", {amount, orderId})},
});

}  // namespace
}  // namespace channel
