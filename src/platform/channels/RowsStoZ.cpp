// The channels with a login view of their own, S to Z.

#include "platform/channels/Channel.h"
#include "protocol/messages/ChannelLogin.h"

namespace channel {
namespace {

// The tag and the Java class are independent: "3g" names the channel, while call() looks up its
// methods in SangSdk. Both pay arguments exist on any event, so the call goes out even without a
// main character.
const Channel SangGameSdk({
    .tag = "3g",
    .javaClass = "com/vdovanu/zorq/sdk/sang/SangSdk",
    .logo = "launch_logo_sang.png",
    .loginResult = {send<req_login_3g>("session_id", "token")},
    .answers = {on<ack_login_3g>()},
    .fixedAmounts = true,
    .order = Order::Times100,
    .refusal = Refusal::Silent,
    .pay = {call("pay", {wholeAmount, orderId})},
    .userCenter = {call("showUserCenter")},
});

// The answer has its own steps in order to log the error code before finishLogin passes it on. pay
// needs roleName, so without a main character no payment call reaches Java.
const Channel ShiYaoGameSdk({
    .tag = "shiyao",
    .javaClass = "com/vdovanu/zorq/sdk/shiyao/ShiYaoSdk",
    .loginResult = {send<req_login_shiyao>("uid", "tokenId")},
    .answers = {on<ack_login_shiyao>({debug("ack.errorcode-----%d"), finishLogin})},
    .fixedAmounts = true,
    .order = Order::Times100,
    .refusal = Refusal::Silent,
    .pay = {call("pay", {wholeAmount, orderId, roleName})},
});

// Java receives the arguments by position, with the server id first and as a number. The debug
// line comes before the call, so it is written even if the call fails.
const Channel ShoumengGameSdk({
    .tag = "shoumeng",
    .javaClass = "com/vdovanu/zorq/shoumeng/sdk/ShouMengSdk",
    .login = {debug("****************login************"), call("login")},
    .loginResult = {send<req_login_shoumeng>("uid", "session_id")},
    .answers = {on<ack_login_shoumeng>()},
    .order = Order::Zero,
    .refusal = Refusal::Silent,
    .pay = {call("pay", {serverId, wholeAmount, orderId})},
});

// The amount is passed as the float of the event, fraction included, where many other rows send
// wholeAmount or amountText: 6.5 arrives as 6.5, not as 6.
const Channel ShuyouGameSdk({
    .tag = "shuyou",
    .javaClass = "com/vdovanu/zorq/sdk/shuyou/ShuyouGameSdk",
    .logo = "launch_logo_shuyou.png",
    .logoPlace = LogoPlace::Covering,
    .loginResult = {connectFirst, send<req_login_shuyou>("username", "sessionid")},
    .answers = {on<ack_login_shuyou>()},
    .fixedAmounts = true,
    .pay = {call("pay", {amount, orderId})},
});

// The debug line is the last step, so it also shows that connectFirst let the event through. pay
// takes both ids as text, so server 12 is sent as "12"; without a main character text(roleId) is
// empty and the call is left out.
const Channel SjwyxGameSdk({
    .tag = "sjwyx",
    .javaClass = "com/vdovanu/zorq/sdk/sjwyx/SjwyxGameSdk",
    .loginResult = {connectFirst, enableButtons, send<req_login_sjwyx>("mid", "cpAuthtoken"),
                    debug("--!--1c_jnicall_loginresult")},
    .answers = {on<ack_login_sjwyx>()},
    .loggedIn = {call("getKey", {value("cpSecretKey")})},
    .order = Order::Zero,
    .pay = {call("pay", {text(serverId), text(roleId), orderId})},
});

// finishLoginAlone replaces the manager's part in the login, so no usage event is recorded for it.
// On logout the connection is closed before Java hears onCancel.
const Channel SnailGameSdk({
    .tag = "snail",
    .javaClass = "com/vdovanu/zorq/sdk/snail/SnailSdk",
    .logo = "launch_logo_sang.png",
    .login = {debug("*******platformLogin**********"), call("login")},
    .loginResult = {send<req_login_snailgame>("uid", "sessionId")},
    .answers = {on<ack_login_snailgame>({finishLoginAlone(LoginFailure::Chinese)})},
    .fixedAmounts = true,
    .order = Order::Times100,
    .refusal = Refusal::Silent,
    .pay = {call("pay", {wholeAmount, orderId})},
    .logout = {leave, call("onCancel")},
});

// pay wants the order id as a number, so only the digits at its start count: "1024" becomes 1024.
// The debug text has no "%d", and the error code passed with it is ignored. The user centre and
// the forum both lead to changeUser.
const Channel SogouGameSdk({
    .tag = "sougou",
    .javaClass = "com/vdovanu/zorq/sdk/sogou/SogouGameSdk",
    .logo = "launch_logo_sogou.png",
    .logoPlace = LogoPlace::Centre,
    .loginResult = {send<req_login_sougou>("uid", "session_id")},
    .answers = {on<ack_login_sougou>({debug("ack_login_sougou协议callback"), finishLogin})},
    .order = Order::Zero,
    .pay = {call("pay", {wholeAmount, number(orderId)})},
    .userCenter = {call("changeUser")},
    .forum = {call("changeUser")},
});

// The request carries a single value, openid. The server id stands between the amount and the
// order id, and Java tells them apart by position alone.
const Channel TencentGameSdk({
    .tag = "tencent",
    .javaClass = "com/vdovanu/zorq/sdk/tencent/TencentGameSdk",
    .loginResult = {connectFirst, enableButtons, send<req_login_tencent>("openid"),
                    debug("--!--1c_jnicall_loginresult")},
    .answers = {on<ack_login_tencent>()},
    .fixedAmounts = true,
    .pay = {call("pay", {wholeAmount, serverId, orderId})},
});

// The login opens together with the login screen. All four pay arguments are texts, which is why
// the ids are wrapped in text(); a missing character drops the payment call. The setter runs on
// logout and on disconnect, so both ways out leave Java in the same state.
const Channel TiantianwanGameSdk({
    .tag = "tiantianwan",
    .javaClass = "com/vdovanu/zorq/tiantianwan/TiantianwanGameSdk",
    .loginScreenOpens = {call("login")},
    .loginResult = {connectFirst, enableButtons, send<req_login_tiantianwan>("username", "time", "sign")},
    .answers = {on<ack_login_tiantianwan>()},
    .fixedAmounts = true,
    .pay = {call("pay", {text(roleId), amountText, text(serverId), orderId})},
    .logout = {leave, call("setIsCanCallCLoginbackFalse")},
    .disconnected = {call("setIsCanCallCLoginbackFalse")},
});

// There is no leave step in logout: the row only tells Java, and does not close the connection
// itself. Java learns nothing but the order id when paying.
const Channel TongbutuiGameSdk({
    .tag = "tongbutui",
    .javaClass = "com/vdovanu/zorq/sdk/tongbutui/TongbutuiGameSdk",
    .loginResult = {connectFirst, send<req_login_tongbutui>("session", "uid")},
    .answers = {on<ack_login_tongbutui>()},
    .pay = {call("pay", {orderId})},
    .logout = {call("logout")},
});

// count reports the chosen server and character. roleName is the one argument that can be missing,
// in pay as well as in count, and either call is then skipped.
const Channel U96GameSdk({
    .tag = "u96",
    .javaClass = "com/vdovanu/zorq/sdk/u96/U96GameSdk",
    .loginResult = {connectFirst, enableButtons, send<req_login_u96>("user_id", "session_id")},
    .answers = {on<ack_login_u96>()},
    .order = Order::Zero,
    .pay = {call("pay", {text(serverId), roleName, orderId})},
    .roleSelected = {call("count", {text(serverId), serverName, roleName})},
});

// The server id exists without a character, so text(serverId) has a value and the payment call is
// made in any case.
const Channel UntxGameSdk({
    .tag = "untx",
    .javaClass = "com/vdovanu/zorq/sdk/untx/UntxGameSdk",
    .loginResult = {connectFirst, send<req_login_untx>("user_id")},
    .answers = {on<ack_login_untx>()},
    .pay = {call("pay", {text(serverId), orderId})},
    .userCenter = {call("showUserCenter")},
});

// A lost connection logs out of the SDK just as a logout does, but without leave. showPayView
// depends on roleName and is skipped while there is no main character.
const Channel UXinGameSdk({
    .tag = "uxin",
    .javaClass = "com/vdovanu/zorq/sdk/uxin/UXinGameSdk",
    .loginResult = {connectFirst, enableButtons, send<req_login_uxin>("open_id")},
    .answers = {on<ack_login_uxin>()},
    .order = Order::Zero,
    .pay = {call("showPayView", {roleName, orderId})},
    .logout = {leave, call("logout")},
    .disconnected = {call("logout")},
});

// setIsSwitchAccountTrue belongs to a logout only. A disconnect sets the first flag alone, so Java
// can tell the two apart; keep that difference when changing either list.
const Channel VivoGameSdk({
    .tag = "vivo",
    .javaClass = "com/vdovanu/zorq/sdk/vivo/VivoGameSdk",
    .loginScreenOpens = {call("login")},
    .loginResult = {connectFirst, enableButtons, send<req_login_vivo>("token", "open_id"),
                    debug("--!--1c_jnicall_loginresult")},
    .answers = {on<ack_login_vivo>()},
    .fixedAmounts = true,
    .pay = {call("pay", {amountText, orderId})},
    .logout = {leave, call("setIsCanCallCLoginbackFalse"), call("setIsSwitchAccountTrue")},
    .disconnected = {call("setIsCanCallCLoginbackFalse")},
});

// The text "1" and the number 1 are different constants: they pick different Argument constructors
// and reach Java as a string and an int. Swapping their types would change the signature that is
// called.
const Channel WanWan37GameSdk({
    .tag = "17173",
    .javaClass = "com/vdovanu/zorq/sdk/wanwan37/WanWan37GameSdk",
    .loginResult = {connectFirst, enableButtons, send<req_login_17173>("token", "date")},
    .answers = {on<ack_login_17173>()},
    .fixedAmounts = true,
    .order = Order::Times100,
    .pay = {call("showPayView", {"1", kProductName, wholeAmount, 1, orderId})},
    .logout = {call("logout")},
});

// The payment data travels as one PayInfo object. object() reads its fields as strings, so the
// price has to be amountText; wholeAmount would throw there.
const Channel WdjGameSdk({
    .tag = "wdj",
    .javaClass = "com/vdovanu/zorq/sdk/wdj/WdjGameSdk",
    .logo = "launch_logo_wdj.png",
    .loginResult = {send<req_login_wdj>("uid", "token")},
    .answers = {on<ack_login_wdj>()},
    .fixedAmounts = true,
    .pay = {call("pay", {object("com/vdovanu/zorq/sdk/wdj/PayInfo", {{"appName", kGameName},
                                                                     {"productName", kProductName},
                                                                     {"productPrice", amountText},
                                                                     {"outTradeNo", orderId}})})},
    .logout = {leave, call("wdjSdkQuit")},
});

// pay and setServerInfo both take the name and level of the main character, so neither call is
// made without one. The server id and the level go as numbers.
const Channel XdwanGameSdk({
    .tag = "xdwan",
    .javaClass = "com/vdovanu/zorq/sdk/xdwan/XdwanPlugin",
    .loginResult = {connectFirst, enableButtons, send<req_login_xdwan>("uid", "time", "sign")},
    .answers = {on<ack_login_xdwan>()},
    .order = Order::Zero,
    .pay = {call("showPayView", {serverId, roleName, roleLevel, orderId})},
    .roleSelected = {call("setServerInfo", {serverId, roleName, roleLevel})},
});

// Divides before dropping the fraction, so 600 gives 6 and 650 gives 6.5 and then 6. It has the
// signature of the other argument functions, which lets a row name it directly.
Argument::Result wholeHundreds(const Event& event) { return wholePart(event.amount / 100); }

// Ten arguments go by position, so none may be added or moved without the Java method. A literal 0
// picks the int constructor, an exact match, and not the one for text. The method names start with
// capitals, unlike those of other rows, and Java tells the two apart.
const Channel CXiaoMiPlugin({
    .tag = "xm",
    .javaClass = "com/vdovanu/zorq/sdk/xiaomi/XiaoMiSdk",
    .logo = "launch_logo_mi.png",
    .login = {call("Login")},
    .loginResult = {connectFirst, enableButtons, send<req_login_xm>("uid", "session_id")},
    .answers = {on<ack_login_xm>()},
    .fixedAmounts = true,
    .order = Order::WholeTimes100,
    .pay = {call("ShowPayView", {wholeHundreds, serverId, roleId, 0, 0, roleLevel, "", serverName, roleName, orderId})},
    .logout = {leave, call("Logout")},
});

// pay takes the server's name and not its id, and nothing from the character, so it also works
// before there is one.
const Channel YXDuoGameSdk({
    .tag = "yxduo",
    .javaClass = "com/vdovanu/zorq/yxduo/sdk/YXDuoSdk",
    .loginResult = {send<req_login_yxduo>("token", "appid")},
    .answers = {on<ack_login_yxduo>()},
    .fixedAmounts = true,
    .order = Order::Zero,
    .refusal = Refusal::Silent,
    .pay = {call("pay", {wholeAmount, serverName, orderId})},
    .logout = {leave, call("onCancel")},
});

// The setter is setIsCanCallCLoginFalse, not the setIsCanCallCLoginbackFalse of similar rows; the
// name has to fit this Java class. pay gets five texts, and is skipped if there is no main
// character.
const Channel YxpaiGameSdk({
    .tag = "yxpaijianguo",
    .javaClass = "com/vdovanu/zorq/sdk/yxpai/YxpaiGameSdk",
    .loginScreenOpens = {call("login")},
    .loginResult = {connectFirst, enableButtons, send<req_login_yxpaijianguo>("uid", "token", "channel_id")},
    .answers = {on<ack_login_yxpaijianguo>()},
    .fixedAmounts = true,
    .pay = {call("pay", {text(serverId), serverName, text(roleId), orderId, amountText})},
    .logout = {leave, call("setIsCanCallCLoginFalse")},
    .disconnected = {call("setIsCanCallCLoginFalse")},
});

// levelChange takes newLevel, which comes from the notice itself, and not roleLevel, which asks
// the game for its present character. The three role calls all need the character's name and are
// left out without it.
const Channel YyGameSdk({
    .tag = "yy",
    .javaClass = "com/vdovanu/zorq/sdk/yy/YySdk",
    .logo = "launch_logo_yy.png",
    .loginResult = {send<req_login_yy>("ssid", "account", "time")},
    .answers = {on<ack_login_yy>()},
    .order = Order::Zero,
    .refusal = Refusal::Silent,
    .pay = {call("pay", {serverId, roleId, wholeAmount, orderId, roleName})},
    .logout = {leave, call("onCancell")},
    .userCenter = {call("userCenter")},
    .roleCreated = {call("createRole", {roleName})},
    .roleSelected = {call("enterGameServer", {serverId, roleId, roleName})},
    .levelUp = {call("levelChange", {roleName, newLevel})},
});

// onEnterGame has no arguments that could be missing, so it is called whenever a role is selected.
// Unpacking the data is likewise left to Java, with a debug line before it.
const Channel ZhuodongGameSdk({
    .tag = "zhuodong",
    .javaClass = "com/vdovanu/zorq/sdk/zhuodong/ZhuodongGameSdk",
    .unzipData = {debug("-->c_unzipdata..."), call("unZipData")},
    .loginResult = {connectFirst, send<req_login_zhuodong>("token", "uid")},
    .answers = {on<ack_login_zhuodong>()},
    .pay = {call("pay", {orderId})},
    .roleSelected = {call("onEnterGame")},
});

}  // namespace
}  // namespace channel
