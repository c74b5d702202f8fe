// The channels whose players log in at the maker's account service, through the game's own screens.

#include "platform/channels/Channel.h"
#include "protocol/messages/ChannelLogin.h"

namespace channel {
namespace {

const Channel BusGameSdk({
    .tag = "bus",
    .javaClass = "com/vdovanu/zorq/sdk/bus/BusGameSdk",
    .serviceAsked = {disableButtons},
    .serviceReply = {send<req_login_bus>("reply")},
    .answers = {on<ack_login_bus>()},
    .fixedAmounts = true,
    .order = Order::Times100,
    .pay = {call("pay", {wholeAmount, orderId, roleName})},
});

/// `withChannelAccount` tells the Java side which of the two logins it was; only the channel's has an id and a token.
Step finishCoolpadLogin(const char* withChannelAccount) {
  return [withChannelAccount](const Event& event) {
    platformManager().loginSuccessRequestGetRole(event.errorCode, {{"authToken", valueOf(event.values, "authToken")},
                                                                   {"openid", valueOf(event.values, "openId")},
                                                                   {"infopay", withChannelAccount}});
    return true;
  };
}

const Channel CoolpadGameSdk({
    .tag = "coolpad",
    .javaClass = "com/vdovanu/zorq/sdk/coolpad/CoolpadGameSdk",
    .logo = "launch_logo_coolpad_2.png",
    .logoPlace = LogoPlace::Bottom,
    .accountLogin = {enableButtons, call("login")},
    .loginResult = {connectFirst, send<req_login_coolpad2>("authCode")},
    .serviceAsked = {disableButtons},
    .serviceReply = {send<req_login_coolpad>("reply")},
    .answers = {on<ack_login_coolpad>({finishCoolpadLogin("false")}),
                on<ack_login_coolpad2>({finishCoolpadLogin("true")})},
    .loggedIn = {call("getLoginfo", {value("infopay"), value("openid"), value("authToken")})},
    .fixedAmounts = true,
    .pay = {call("pay", {wholeAmount, orderId, roleName})},
});

const Channel IyouxiGameSdk({
    .tag = "iyouxi",
    .javaClass = "com/vdovanu/zorq/sdk/iyouxi/IyouxiGameSdk",
    .logo = "launch_logo_iyouxi.png",
    .logoPlace = LogoPlace::Centre,
    .serviceReply = {send<req_login_iyouxi>("reply")},
    .answers = {on<ack_login_iyouxi>()},
    .fixedAmounts = true,
    .pay = {call("showPayView", {orderId, amountText})},
    .forum = {call("showMoreGames")},
});

const Channel LenovoGameSdk({
    .tag = "lenovo",
    .javaClass = "com/vdovanu/zorq/sdk/lenovo/LenovoGameSdk",
    .serviceAsked = {disableButtons},
    .serviceReply = {send<req_login_lenovo>("reply")},
    .answers = {on<ack_login_lenovo>({finishLoginAlone(LoginFailure::English)})},
    .fixedAmounts = true,
    .order = Order::Times100,
    .pay = {call("pay", {object("com/vdovanu/zorq/sdk/lenovo/PayInfo", {{"waresId", "7"},
                                                                        {"exorderNo", "testpay00001"},
                                                                        {"price", text(wholeAmount)},
                                                                        {"cpprivateInfo", orderId}})})},
});

const Channel MmGameSdk({
    .tag = "mobileMM",
    .javaClass = "com/vdovanu/zorq/sdk/mm/MmSdk",
    .logo = "launch_logo_mm.jpg",
    .serviceAsked = {disableButtons},
    .serviceReply = {send<req_login_mobileMM>("reply")},
    .answers = {on<ack_login_mobileMM>({finishLoginAlone(LoginFailure::English)})},
    .fixedAmounts = true,
    .order = Order::Times100,
    .pay = {call("pay", {wholeAmount, orderId})},
});

const Channel SaizhongGameSdk({
    .tag = "saizhong",
    .javaClass = "com/vdovanu/zorq/sdk/saizhong/SaizhongGameSdk",
    .serviceAsked = {disableButtons},
    .serviceReply = {send<req_login_saizhong>("reply")},
    .answers = {on<ack_login_saizhong>({call("setUID", {number(value("userId"))}), finishLogin})},
    .fixedAmounts = true,
    .order = Order::Times100,
    .pay = {call("pay", {wholeAmount, orderId})},
});

const Channel WucaishikongGameSdk({
    .tag = "wcsk",
    .javaClass = "com/vdovanu/zorq/sdk/wucaishikong/WucaishikongSdk",
    .serviceAsked = {enableButtons},
    .serviceReply = {send<req_login_wcsk>("reply")},
    .answers = {on<ack_login_wcsk>({finishLoginAlone(LoginFailure::English)})},
    .fixedAmounts = true,
    .order = Order::Times10,
    .pay = {call("pay", {wholeAmount, orderId})},
});

}  // namespace
}  // namespace channel
