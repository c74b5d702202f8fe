#pragma once

#include <string>

#include "common/ThreadMessage.h"
#include "platform/AndroidPlatFormManage.h"

/// What the game asks of a distribution channel, always through AndroidPlatFormManage. An adapter overrides what its
/// channel needs; most of the defaults do nothing. Main thread only.
class AndroidPlatFormInterface {
 public:
  virtual ~AndroidPlatFormInterface() = default;

  // Start-up.

  virtual void unZipData() {}
  /// The picture for the launch screen; empty for none.
  virtual std::string getPlatformLogoName() { return {}; }
  /// The logo comes standing in the top right corner.
  virtual void setPlatformLogo(engine::Sprite& /*logo*/, float /*width*/, float /*height*/) {}
  // The login screen calls these three, in this order, as it sets itself up.
  virtual void platformInitLogin() {}
  virtual void platformInitLogin(engine::Node* /*loginScreen*/) {}
  virtual void finishMainUI() {}

  // Logging in at the channel.

  /// Whether the channel supplies the game server.
  virtual bool isUsePlatformServer() { return false; }
  virtual void setServerId(const std::string& /*serverId*/) {}
  virtual void platformLogin(const std::string& /*account*/, const std::string& /*password*/) {}
  virtual void platformAccountLogin() {}
  virtual void platformRegister() {}
  virtual void googleLogin() {}
  virtual void facebookLogin() {}
  virtual void googleLoginError();
  virtual void facebookLoginError();
  virtual void platformLoginSuccessCallback(const ChannelResult& /*result*/) {}
  /// The game server's verdict. By default it reports an error, or closes the login screen and asks for the characters.
  virtual void loginSuccessRequestGetRole(int errorCode, const ChannelResult& result);

  // Logging in with an account of our own.

  virtual void platformLoginDovAnu(ThreadDelegateProtocol* /*screen*/, const std::string& /*account*/,
                                   const std::string& /*password*/) {}
  virtual void registerButtonOnClicked() {}
  virtual void reqRegisterDovAnu(ThreadDelegateProtocol* /*screen*/, const std::string& /*account*/,
                                 const std::string& /*password*/) {}
  virtual void registerSuccessReqLoginDovAnu(ThreadDelegateProtocol* /*screen*/, const std::string& /*account*/,
                                             const std::string& /*password*/) {}
  /// The account service has accepted the login with this reply.
  virtual void loginDovAnuSuccessCallback(const std::string& /*reply*/) {}

  // Logging out.

  /// The player asks to.
  virtual void platformLogout() {}
  /// The channel says that it has happened. By default the game returns to the login screen.
  virtual void platformLogoutCallback();
  virtual void platformLogoutSuccessCallback() {}

  // Paying.

  /// Asks the game server for an order.
  virtual void platformPay(float /*amount*/) {}
  /// Asks for one with `payIndex` in the place of the channel's number.
  virtual void platformPay(float amount, int payIndex);
  /// The server's answer, on which the channel opens its payment view.
  virtual void reqGameServerOrderCallback(int /*errorCode*/, const std::string& /*orderId*/, float /*amount*/) {}
  virtual void platformPaySuccessCallback(const ChannelResult& /*result*/) {}
  /// Whether the channel takes only the amounts of the charge table.
  virtual bool platformIsFixed() { return false; }
  virtual bool isOverseaUseFixedPay() { return true; }
  virtual std::string getPayName() { return "其他"; }
  virtual void otherPayMode(int /*mode*/) {}

  virtual bool isGoogleApk() { return false; }
  virtual bool isMySelfGoogleChargeUI() { return false; }
  /// Has the Java side hand in its stored purchase again.
  virtual void googleVerifyPurchaseData() {}
  virtual void googleRemovePurchaseData(const std::string& /*purchaseId*/) {}
  /// The attempts at verifying a purchase.
  virtual void setGameServerTimes(int /*attempts*/) {}
  virtual int getGameServerTimes() { return 0; }

  // The settings screen.

  /// By default the official forum opens in the browser.
  virtual void platformBBS();
  virtual void platformUserCenter() {}
  virtual void changeOtherRoleObj() {}
  virtual void setPlatformBtnVisuable(engine::Node* /*settingsScreen*/) {}

  // What the game reports.

  virtual void gameAckCreateRoleCallback() {}
  virtual void gameAckSelectRoleCallback() {}
  virtual void gameAckNotifyLevelUpCallback(int /*level*/) {}
  virtual void gameAckNotifyVipLevelUpCallback(int /*vipLevel*/) {}
  virtual void gameServerAckVerifyServerInfoCallback() {}
  virtual void gameServerDisConnectionCallback() {}
};
