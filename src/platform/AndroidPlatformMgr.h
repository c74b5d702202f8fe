#pragma once

#include <string>
#include "common/ThreadMessage.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

/// How the Java side has set up the maker's SDK library for this build. Filled once, before the login scene is built.
struct AndroidPlatformCfg {
  static inline std::string mClientChannel;
  /// The channel number of orders; 0 or less when the build has no SDK channel.
  static inline int mChannelId = 0;
  /// Whether players log in at the maker's account service, through the game's own screen.
  static inline bool mIsUseDovanuLogin = false;
  static inline std::string mLogoName;
  /// Whether the launch logo covers the screen instead of standing in its top right corner.
  static inline bool mIsLogoOnCenter = false;
  /// Whether the channel takes fixed amounts only.
  static inline bool mIsQuotaPayment = false;
  static inline std::string mPackageName;
  /// Captions of the channel's buttons in the settings; empty for no button.
  static inline std::string mCustomBtn1Name;
  static inline std::string mCustomBtn2Name;
};

/// The maker's SDK library and account service. Main thread only.
class AndroidPlatformMgr {
 public:
  AndroidPlatformMgr() = delete;

  /// The layout file of the login screen that suits the channel.
  static std::string getLoginUILayout();
  static void setPlatformLogo(engine::Sprite& logo, float x, float y);
  /// Captions the channel's buttons of the settings screen, removes the unused ones and centres a lone one.
  static void setPlatformBtnVisuable(engine::Node* settingsScreen);

  // The account service. Its reply goes to the screen, which may be null, as a thread message.

  static void loginDovAnu(ThreadDelegateProtocol* screen, const std::string& account, const std::string& password);
  static void reqRegisterDovAnu(ThreadDelegateProtocol* screen, const std::string& account,
                                const std::string& password);
  static void registerSuccessReqLoginDovAnu(ThreadDelegateProtocol* screen, const std::string& account,
                                            const std::string& password);
  /// Logs in at the game server with the service's reply.
  static void loginDovAnuSuccessCallback(const std::string& reply);

  /// Logs in at the game server with what the library or the service gave as proof.
  static void verifyLogin(const std::string& loginData, const std::string& clientChannel);

  // The library.

  static void login(const std::string& account, const std::string& password);
  static void logout();
  static void finishMainUI();
  static void platformUserCenter();
  static void openPlatformBBS();
  static void unZipData();
  static void notifyLevelUpCallback();
  static void selectRoleCallback();
  static void createRoleCallback();
  static void callStaticVoidNoParamJavaMethod(const std::string& name);

  static void reqOrderId(int amount);
  static void reqGameServerOrderCallback(int amount, int orderNumber);
};
