// The channels that take their calls as named values and actions; see SdkUtil.h.

#include "platform/channels/Channel.h"
#include "protocol/messages/ChannelLogin.h"

namespace channel {
namespace {

// The info() steps each set one value in SdkGameInfo, so they have to stand before the action()
// that uses them: the order id before showPayView, the server before logout.
const Channel KuGouGameSdk({
    .tag = "kugou",
    .login = {action("login")},
    .loginResult = {connectFirst, enableButtons, send<req_login_kugou>("username", "time")},
    .answers = {on<ack_login_kugou>()},
    .pay = {info("orderId", orderId), action("showPayView")},
    .logout = {leave, info("serverId"), action("logout")},
    .serverVerified = {info("serverId")},
    .roleCreated = {info("roleId")},
});

// Without a main character roleName is just not sent and showPayView still runs, whereas a call()
// with a missing argument is dropped whole. The amount goes as text: 6.0 becomes "6" and 0.5 stays
// "0.5".
const Channel MumayiGameSdk({
    .tag = "mumayi",
    .login = {action("login")},
    .loginResult = {connectFirst, enableButtons, send<req_login_mumayi>("token", "uid")},
    .answers = {on<ack_login_mumayi>()},
    .fixedAmounts = true,
    .pay = {info("serverId"), info("roleName"), info("orderId", orderId), info("amount", amountText),
            action("showPayView")},
    .logout = {leave, action("logout")},
    .userCenter = {action("userCenter")},
});

// extraInfo names orderId itself, because an info() step sends a batch of one name, in which kAuto
// would find no order id. The flag gets through only because SdkUtil accepts it for the tags pipaw
// and xunlei.
const Channel PipawSdkUtil({
    .tag = "pipaw",
    .logo = "launch_logo_pipaw.png",
    .login = {action("login")},
    .loginResult = {connectFirst, enableButtons, send<req_login_pipaw>("username", "time", "session_id")},
    .answers = {on<ack_login_pipaw>()},
    .fixedAmounts = true,
    .pay = {info("orderId", orderId), info("amount", amountText), info("userId"), info("extraInfo", orderId),
            action("showPayView")},
    .logout = {leave, info("isCanCallCLoginRequest", "false")},
    .disconnected = {info("isCanCallCLoginRequest", "false")},
});

// Java gets no amount here, only the order id, the role and the server. If connectFirst fails, the
// buttons stay as they are and no login request is sent.
const Channel PptvSdkUtil({
    .tag = "pptv",
    .logo = "launch_logo_pptv.png",
    .login = {action("login")},
    .loginResult = {connectFirst, enableButtons, send<req_login_pptv>("session_id", "username")},
    .answers = {on<ack_login_pptv>()},
    .order = Order::Zero,
    .pay = {info("orderId", orderId), info("roleId"), info("serverId"), action("showPayView")},
});

// On logout and on disconnect the flag is set before the action starts, so Java already holds it
// by then. Only logout has the leave step.
const Channel XunleiSdkUtil({
    .tag = "xunlei",
    .logo = "launch_logo_xunlei.png",
    .loginScreenOpens = {action("login")},
    .login = {action("login")},
    .loginResult = {connectFirst, enableButtons, send<req_login_xunlei>("uid", "key")},
    .answers = {on<ack_login_xunlei>()},
    .fixedAmounts = true,
    .pay = {info("amount", amountText), info("orderId", orderId), info("roleId"), info("serverId"),
            action("showPayView")},
    .logout = {leave, info("isCanCallCLoginRequest", "false"), action("logout")},
    .disconnected = {info("isCanCallCLoginRequest", "false"), action("logout")},
    .roleCreated = {info("roleId"), info("roleName"), info("serverId"), action("submitCreateNewRole")},
    .roleSelected = {info("roleId"), info("roleName"), info("serverId"), action("submitEnterGame")},
});

}  // namespace
}  // namespace channel
