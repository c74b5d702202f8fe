#pragma once

#include <string>

#include "common/ThreadMessage.h"
#include "engine/scene/Layer.h"

/// The first scene: shows the logo and asks the version service whether this client may run. An alert that says no
/// pauses the game, and so keeps the player here until its button quits.
class StarGameUI : public engine::Layer, public ThreadDelegateProtocol {
 public:
  void onEnter() override;
  void recieveThreadMessage(ThreadMessage& message) override;

 private:
  void checkClientVersion();
  /// The address of a newer application package, or the empty text.
  static std::string checkClientVersionreResult(const std::string& reply, int transferCode);
  void checkedNewVersionTips(const std::string& address);
  void starScheduleByCheckClientVersionResult();

  void launchGameLogo();
  void addPlatformLogo();
  void goToLoginScene();
};
