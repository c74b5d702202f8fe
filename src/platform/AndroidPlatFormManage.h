#pragma once

#include <map>
#include <memory>
#include <string>
#include "common/ThreadMessage.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class AndroidPlatFormInterface;

/// What a channel's SDK reports about a login or a payment.
using ChannelResult = std::map<std::string, std::string>;

/// Which adapter receives the next order answer.
enum class PayDirection { Channel = 0, Google = 1 };

/// The game's one way to the distribution channel that this build is made for. Most operations go to the adapter's of
/// the same meaning (see AndroidPlatFormInterface); without an adapter they do nothing and answer false or the empty
/// text. Main thread only.
class AndroidPlatFormManage {
 public:
  static AndroidPlatFormManage* sharedAndroidPlatFormManage();

  /// Makes the adapter of a channel number (see PlatformConfig); some numbers have none. Always true.
  bool init(int channelNumber);

  AndroidPlatFormInterface* getAndroidPlatFormInterface() const { return mAdapter.get(); }
  AndroidPlatFormInterface* getAndroidGooglePlatFormInterface() const { return mGoogleAdapter.get(); }
  void setAndroidPlatFormInterface(std::unique_ptr<AndroidPlatFormInterface> adapter);
  void setAndroidGooglePlatFormInterface(std::unique_ptr<AndroidPlatFormInterface> adapter);

  // Start-up.

  void unZipData();
  std::string getPlatformLogoName();
  void setPlatformLogo(engine::Sprite& logo, float x, float y);
  void initLogin();
  void initLogin(engine::Node* loginScreen);
  /// Also starts the gamepad support, if the settings ask for it.
  void finishMainUI();

  // Logging in and out.

  /// Whether the player types account and password into the game's own screen, which then calls loginDovAnu.
  bool isUsePlatformLogin() const { return mUsePlatformLogin; }
  void setUsePlatformLogin(bool use) { mUsePlatformLogin = use; }
  bool isUsePlatformServer();
  void setServerId(const std::string& serverId);

  void login(const std::string& account, const std::string& password);
  void platformAccountLogin();
  void platformRegister();
  void googleLogin();
  void googleLoginError();
  void facebookLogin();
  void facebookLoginError();
  void loginSuccessCallback(const ChannelResult& result);
  /// For the game server's answer to a channel's login request. Reports a usage event, with or without an adapter.
  void loginSuccessRequestGetRole(int errorCode, const ChannelResult& result = {});

  void loginDovAnu(ThreadDelegateProtocol* screen, const std::string& account, const std::string& password);
  void registerButtonOnClicked();
  void reqRegisterDovAnu(ThreadDelegateProtocol* screen, const std::string& account, const std::string& password);
  void registerSuccessReqLoginDovAnu(ThreadDelegateProtocol* screen, const std::string& account,
                                     const std::string& password);
  void loginDovAnuSuccessCallback(const std::string& reply);

  void logout();
  void platformLogoutCallback();

  // Paying.

  void pay(float amount);
  bool isFixedPay();
  bool isOverseaUseFixedPay();
  bool isGoogleApk();
  bool isMySelfGoogleChargeUI();
  std::string getPayName();
  /// `mode` is 1 for the top-up button and 0 for the mobile top-up button.
  void otherPayMode(int mode);
  void paySuccessCallback(const ChannelResult& result);

  /// Above 0, orders carry this number in place of the channel's.
  void setPayIndex(int index) { mPayIndex = index; }
  /// Holds for one order answer.
  void setPayDirection(PayDirection direction) { mPayDirection = direction; }
  PayDirection getPayDirection() const { return mPayDirection; }
  void setPayGoogleProductName(const std::string& name) { mGoogleProductName = name; }
  const std::string& getPayGoogleProductName() const { return mGoogleProductName; }

  /// Has a Google purchase verified. The Java side is told to forget a verified one, and to hand in again one that
  /// did not get through, up to four attempts in all.
  void sendGooglePayResultToServer(const std::string& url, const std::string& body);

  // The settings screen.

  void comingBBS();
  void comingUserCenter();
  void changeOtherRoleObj();
  void setPlatformBtnVisuable(engine::Node* settingsScreen);

  // What the game reports.

  void gameAckCreateRoleCallback();
  void gameAckSelectRoleCallback();
  void gameAckNotifyLevelUpCallback(int level);
  void gameAckNotifyVipLevelUpCallback(int vipLevel);
  void gameServerAckVerifyServerInfoCallback();
  void gameServerDisConnectionCallback();

  // Straight to the Java side.

  void setUmengTag();
  void checkRebootApp();
  /// "wifi" and the like; empty when the platform does not say. Any thread.
  std::string getNetworkType();

 private:
  AndroidPlatFormManage();
  ~AndroidPlatFormManage();

  bool mUsePlatformLogin = false;
  std::unique_ptr<AndroidPlatFormInterface> mAdapter;
  std::unique_ptr<AndroidPlatFormInterface> mGoogleAdapter;
  int mPayIndex = -1;
  PayDirection mPayDirection = PayDirection::Channel;
  std::string mGoogleProductName;
};

inline AndroidPlatFormManage& platformManager() { return *AndroidPlatFormManage::sharedAndroidPlatFormManage(); }
