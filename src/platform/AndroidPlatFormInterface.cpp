/*
 * Holds the defaults that act on the game when an adapter does not override them: they report
 * login failures, move from the login screen to the characters, leave the game, ask for an order
 * and open the forum.
 */
#include "platform/AndroidPlatFormInterface.h"

#include "common/Log.h"
#include "config/system/SeparateValues.h"
#include "platform/ChannelFlow.h"
#include "platform/GameSide.h"
#include "platform/JavaHelpers.h"

using namespace channel;

void AndroidPlatFormInterface::googleLoginError() { reportLoginFailure(LoginFailure::Localised); }

void AndroidPlatFormInterface::facebookLoginError() { reportLoginFailure(LoginFailure::Localised); }

void AndroidPlatFormInterface::loginSuccessRequestGetRole(int errorCode, const ChannelResult& /*result*/) {
  // An error leaves the login screen open, so the player can try again.
  if (errorCode != 0) return reportLoginFailure(LoginFailure::Chinese);
  gameSide().closeLoginScreen();
  requestRoles();
}

void AndroidPlatFormInterface::platformLogoutCallback() {
  Log::debug("退出登录..........返回登入界面.....");
  leaveGame();
}

// requestOrder takes the index first, the reverse of this method's order.
void AndroidPlatFormInterface::platformPay(float amount, int payIndex) { requestOrder(payIndex, amount); }

void AndroidPlatFormInterface::platformBBS() { openBrowser(SeparateValues::sOfficalBBSUrl); }
