#pragma once

#include <string>

#include "platform/AndroidPlatFormInterface.h"

/// The UC channel, whose SDK logs in by itself and is told of every change of the character.
class Android_uc : public AndroidPlatFormInterface {
 public:
  /// The player's id at UC, as the game server last reported it.
  static inline std::string ucid;

  std::string getPlatformLogoName() override { return "launch_logo_uc.png"; }

  void platformLogin(const std::string& account, const std::string& password) override;
  /// A login that the player has not asked for opens the user centre instead.
  void platformLoginSuccessCallback(const ChannelResult& result) override;
  void platformLogout() override;
  void platformLogoutCallback() override;

  void platformPay(float amount) override;
  void reqGameServerOrderCallback(int errorCode, const std::string& orderId, float amount) override;

  void gameAckSelectRoleCallback() override;
  void gameAckCreateRoleCallback() override { gameAckSelectRoleCallback(); }
  void gameAckNotifyLevelUpCallback(int /*level*/) override { gameAckSelectRoleCallback(); }

 private:
  bool mIsLoginClicked = false;
};
