// The channels with a login view of their own, A to G.

#include "platform/PlatformConfig.h"
#include "platform/channels/Channel.h"
#include "protocol/messages/ChannelLogin.h"

namespace channel {
namespace {

const Channel A37wanGameSdk({
    .tag = "fgwan_sub",
    .javaClass = "com.vdovanu.zorq.sdk.fgwan.A37wanGameSdk",
    .loginResult = {connectFirst, send<req_login_37wan2>("token")},
    .answers = {on<ack_login_37wan2>()},
    .order = Order::Times100,
    .orderChannel = PlatformConfig::getPlatformTag("fgwan"),
    .refusal = Refusal::Silent,
    .pay = {call("pay", {orderId, amountText, serverName})},
    .logout = {leave, call("setIsCanCallCLoginFalse")},
    .roleSelected = {call("submitRoleInfo", {text(serverId), serverName, text(roleId), roleName})},
});

const Channel AiqiyiGameSdk({
    .tag = "aiqiyi",
    .javaClass = "com/vdovanu/zorq/sdk/aiqiyi/AiqiyiGameSdk",
    .logo = "launch_logo_aiqiyi.png",
    .logoPlace = LogoPlace::Centre,
    .loginResult = {send<req_login_aiqiyi>("uid", "time", "sign")},
    .answers = {on<ack_login_aiqiyi>()},
    .pay = {call("pay", {text(roleId), text(serverId), orderId})},
    .logout = {call("onCancell")},
    .userCenter = {call("accountCenter", {text(roleId), text(serverId)})},
    .roleCreated = {call("createRole", {text(serverId)})},
    .roleSelected = {call("enterGame", {text(serverId)})},
});

const Channel AnfanGameSdk({
    .tag = "anfan",
    .javaClass = "com/vdovanu/zorq/sdk/anfan/AnfanGameSdk",
    .logo = "launch_logo_anfan.png",
    .login = {enableButtons, call("login")},
    .loginResult = {connectFirst, send<req_login_anfan>("uid", "ucid", "uuid")},
    .answers = {on<ack_login_anfan>()},
    .fixedAmounts = true,
    .pay = {call("pay", {amountText, orderId})},
    .logout = {leave, call("logout")},
});

const Channel AnzhiGameSdk({
    .tag = "anzhi",
    .javaClass = "com.vdovanu.zorq.sdk.anzhi.AnzhiGameSdk",
    .logo = "launch_logo_anzhi.png",
    .logoPlace = LogoPlace::Centre,
    .loginResult = {connectFirst, send<req_login_anzhi>("account_id", "session_id")},
    .answers = {on<ack_login_anzhi>()},
    .pay = {call("pay", {orderId, amountText})},
    .logout = {leave, call("setIsChangeUserFalse"), call("logout")},
    .userCenter = {call("userCenter")},
});

const Channel AotianGameSdk({
    .tag = "aotian",
    .javaClass = "com/vdovanu/zorq/sdk/aotian/AotianGameSdk",
    .loginResult = {connectFirst, send<req_login_aotian>("uid", "userName", "loginSign")},
    .answers = {on<ack_login_aotian>()},
    .fixedAmounts = true,
    .pay = {call("pay", {wholeAmount, orderId})},
});

const Channel BaiduGameSdk({
    .tag = "baiduyun",
    .javaClass = "com/vdovanu/zorq/sdk/baiduyun/BaiduGameSdk",
    .login = {send<req_login_baiduyun_sign>()},
    .loginResult = {connectFirst, send<req_login_baiduyun>("token")},
    .answers = {on<ack_login_baiduyun_sign>({call("login", {value("firstArgument"), value("secondArgument")})}),
                on<ack_login_baiduyun>(), on<ack_baiduyun_recharge>({call("ShowPayView", {value("payParameters")})})},
    .fixedAmounts = true,
    .order = Order::Times100,
    .pay = {call("ShowPayView", {amountText, orderId})},
});

const Channel BaofengGameSdk({
    .tag = "baofeng",
    .javaClass = "com/vdovanu/zorq/sdk/baofeng/BaofengGameSdk",
    .loginResult = {send<req_login_baofeng>("ticket")},
    .answers = {on<ack_login_baofeng>()},
    .fixedAmounts = true,
    .pay = {call("pay", {amount, serverId, orderId})},
});

const Channel BYKRuoGameSdk({
    .tag = "bykernel",
    .javaClass = "com/vdovanu/zorq/bykruo/sdk/BYKRuoSdk",
    .login = {call("Login")},
    .loginResult = {send<req_login_bykernel>("session_id")},
    .answers = {on<ack_login_bykernel>()},
    .fixedAmounts = true,
    .order = Order::Times100,
    .refusal = Refusal::Silent,
    .pay = {call("Pay", {wholeAmount, orderId})},
    .logout = {leave, call("onCancel")},
    .userCenter = {call("showUserCenter")},
});

const Channel CooGuoGameSdk({
    .tag = "cooguo",
    .javaClass = "com/vdovanu/zorq/sdk/cooguo/CooGuoGameSdk",
    .logo = "launch_logo_cooguo.png",
    .loginResult = {connectFirst, enableButtons, send<req_login_cooguo>("user_id", "timestamp", "sign")},
    .answers = {on<ack_login_cooguo>()},
    .pay = {call("showFloatView"), call("showPayView", {serverId, serverName, roleId, roleName, 0, orderId})},
});

const Channel DianWanGameSdk({
    .tag = "dianwan",
    .javaClass = "com/vdovanu/zorq/dianwan/sdk/DianWanSdk",
    .loginResult = {send<req_login_dianwan>("session_id")},
    .answers = {on<ack_login_dianwan>()},
    .fixedAmounts = true,
    .order = Order::Times100,
    .refusal = Refusal::Silent,
    .pay = {call("pay", {wholeAmount, orderId})},
});

const Channel DouwanGameSdk({
    .tag = "douwan93",
    .javaClass = "com/vdovanu/zorq/sdk/douwan93/DouwanGameSdk",
    .loginResult = {send<req_login_douwan93>("sessionid", "username")},
    .answers = {on<ack_login_douwan93>()},
    .fixedAmounts = true,
    .pay = {call("pay", {amount, orderId})},
    .logout = {call("logout")},
});

const Channel DownJoyGameSdk({
    .tag = "downjoy",
    .javaClass = "com/vdovanu/zorq/sdk/downjoy/DownJoyGameSdk",
    .logo = "launch_logo_downjoy.png",
    .loginResult = {connectFirst, send<req_login_downjoy>("mid", "token")},
    .answers = {on<ack_login_downjoy>()},
    .fixedAmounts = true,
    .pay = {call("pay", {amount, orderId})},
    .logout = {call("logout")},
    .userCenter = {call("showMemberCenter")},
});

const Channel EluGameSdk({
    .tag = "elu",
    .javaClass = "com/vdovanu/zorq/sdk/elu/EluGameSdk",
    .login = {enableButtons, call("login")},
    .loginResult = {connectFirst, send<req_login_elu>("username", "password")},
    .answers = {on<ack_login_elu>()},
    .fixedAmounts = true,
    .pay = {call("pay", {amount, orderId})},
});

const Channel FeiLiuGameSdk({
    .tag = "feiliu",
    .javaClass = "com/vdovanu/zorq/sdk/feiliu/FeiLiuGameSdk",
    .login = {call("login"), enableButtons},
    .loginResult = {connectFirst, enableButtons, send<req_login_feiliu>("uuid", "sign", "timestamp")},
    .answers = {on<ack_login_feiliu>()},
    .fixedAmounts = true,
    .order = Order::Times100,
    .pay = {call("showPayView", {kGameName, wholeAmount, orderId, "1元等于10金钻", orderId})},
    .logout = {leave, call("logout")},
});

const Channel FgwanGameSdk({
    .tag = "fgwan",
    .javaClass = "com.vdovanu.zorq.sdk.fgwan.FgwanGameSdk",
    .loginResult = {connectFirst, send<req_login_37wan>("token")},
    .answers = {on<ack_login_37wan>()},
    .refusal = Refusal::Silent,
    .pay = {call("pay", {orderId, amountText, serverName})},
    .roleSelected = {call("submitRoleInfo", {text(serverId), serverName, text(roleId), roleName})},
});

const Channel GFanGameSdk({
    .tag = "gfan",
    .javaClass = "com/vdovanu/zorq/sdk/gfan/GFanGameSdk",
    .loginResult = {connectFirst, enableButtons, send<req_login_gfan>("token")},
    .answers = {on<ack_login_gfan>()},
    .order = Order::Zero,
    .pay = {call("showPayView", {orderId})},
    .logout = {leave, call("logout")},
    .roleCreated = {call("submitNewRole")},
});

}  // namespace
}  // namespace channel
