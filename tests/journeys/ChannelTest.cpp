// The real client on distribution channels.

#include "app/GameMgr.h"
#include "app/login/CreateRoleUI.h"
#include "app/login/LoginUI.h"
#include "common/Settings.h"
#include "platform/AndroidPlatFormManage.h"
#include "platform/AndroidPlatformMgr.h"
#include "platform/GameSide.h"
#include "practice_server/WebServices.h"
#include "protocol/messages/Account.h"
#include "protocol/messages/ChannelLogin.h"
#include "protocol/messages/Payment.h"
#include "support/game/Journey.h"

using practice::Session;
using test::Journey;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

/// What the Java side sets up for a channel that uses the account service.
void useAccountService(Journey& journey, const std::string& tag) {
  journey.setChannel(tag);
  // The tourist test below finds this name again in its request, as the channel key
  // "channel_shop".
  AndroidPlatformCfg::mClientChannel = "shop";
  AndroidPlatformCfg::mChannelId = 55;
  AndroidPlatformCfg::mIsUseDovanuLogin = true;
  platformManager().setUsePlatformLogin(true);
}

TEST_F(Journey, ChannelLogsInThroughTheAccountService) {
  useAccountService(*this, "bus");
  // The token in the request stands in for a password: the web services turn it into an account,
  // and an empty account, for a token they do not know, is refused with 1.
  server().intercept<req_login_bus>([](Session& session, const req_login_bus& request) {
    session.account = session.server().web().accountOfToken(request.loginReply);
    session.answer<ack_login_bus>(session.account.empty() ? 1 : 0);
  });
  launchToLogin();
  // Registering already logs in once through the service, so the counts below start at one
  // request, not at zero.
  registerAccount("member", "secret1");

  launchToLogin();
  // A wrong password ends in an alert before the game server is asked, which keeps the count at
  // one; the right one then makes it two.
  submitLogin("member", "wrong12");
  answerAlert();
  EXPECT_THAT(server().received<req_login_bus>(), SizeIs(1)) << "only the registration's";
  logIn("member", "secret1");
  EXPECT_THAT(server().received<req_login_bus>(), SizeIs(2));
  EXPECT_THAT(server().received<req_login>(), IsEmpty()) << "the game server never sees the password";
}

TEST_F(Journey, ChannelKeepsATouristsAccountForTheNextStart) {
  useAccountService(*this, "common");
  const auto playAsGuest = [this] {
    launchToLogin();
    tapHandler("onMenuItemTouristsLoginClicked");
    answerAlert();
    // Neither start creates a character, so both end at this screen. Waiting for it means that the
    // login has gone through before the stored account is read.
    waitUntil([] { return CreateRoleUI::current() != nullptr; }, "the creation screen");
    return Settings::getTouristsAccount();
  };
  const std::string guest = playAsGuest();
  EXPECT_THAT(guest, Not(IsEmpty()));
  EXPECT_EQ(playAsGuest(), guest);
  // The kept account does not skip the login: each of the two starts sends its own request, and
  // the last one is the second start's.
  const auto requests = server().received<req_login_sdk_channel>();
  ASSERT_THAT(requests, SizeIs(2));
  EXPECT_EQ(requests.back().channelKey, "channel_shop");
}

/// A channel with a login view of its own. The server knows the channel's user "known", who has a character.
void launchWithChannelLogin(Journey& journey) {
  journey.setChannel("anfan");
  AndroidPlatformCfg::mChannelId = 99;
  journey.addCharacter({.name = "Robin", .level = 3});
  // Only "known" gets an account with a character; any other uid clears the session's account and
  // is answered with 1.
  journey.server().intercept<req_login_anfan>([](Session& session, const req_login_anfan& request) {
    session.account = request.uid == "known" ? Journey::kAccount : "";
    session.answer<ack_login_anfan>(session.account.empty() ? 1 : 0);
  });
  journey.launchToLogin();
}

TEST_F(Journey, ChannelLoginResultsLeadToAnErrorOrToTheCharacters) {
  launchWithChannelLogin(*this);
  tapHandler("onMenuItemConfirmClicked");
  EXPECT_THAT(answerAlert(), HasSubstr("login is not available"));
  // The platform's success is not enough by itself: the server refuses this uid, and the next
  // callback tries again from the same launch.
  platformManager().loginSuccessCallback({{"uid", "stranger"}});
  EXPECT_EQ(answerAlert(), "登录出错，请重试！");
  platformManager().loginSuccessCallback({{"uid", "known"}});
  waitForText("Robin");
  EXPECT_EQ(LoginUI::current(), nullptr);

  // Here the platform reports the logout; the next test has the game ask for it with logout().
  platformManager().platformLogoutCallback();
  waitUntil([] { return LoginUI::current() != nullptr; }, "the login screen");
}

TEST_F(Journey, ChannelSeesTheCharacterInPlayAndTakesAnOrder) {
  // Orders are accepted with 0, so the alert after pay() does not come from a refusal by the
  // server.
  server().intercept<req_register_order>(
      [](Session& session, const req_register_order&) { session.answer<ack_register_order>(0); });
  launchWithChannelLogin(*this);
  platformManager().loginSuccessCallback({{"uid", "known"}});
  waitForText("Robin");
  startGame();
  // value() throws when no role is set, so the test fails here if entering the game did not
  // publish one.
  const RoleFacts role = gameSide().role().value();
  EXPECT_EQ(role.id, mainRoleID);
  EXPECT_EQ(role.name, "Robin");
  EXPECT_EQ(role.level, 3);
  platformManager().pay(6);
  EXPECT_THAT(answerAlert(), HasSubstr("Payment is not available"));

  platformManager().logout();
  waitUntil([] { return LoginUI::current() != nullptr; }, "the login screen");
  EXPECT_FALSE(gameSide().role());
}

}  // namespace
