#pragma once

// The layers of the two scenes before the game. Until the game's own layer takes over, they drive the network.

#include "engine/base/Ref.h"
#include "graph/Layer.h"

class ChooseCharacterUI;
class CreateRoleUI;
class LoginUI;
class RegisterUI;

/// Handles one received message a frame while the connection is open, also under the loading overlay.
class PacketPumpLayer : public Layer {
 public:
  bool init() override;
  void update(float seconds) override;
};

/// Fills the login scene with the login screen and the character selection.
class LoginLayer : public PacketPumpLayer {
 public:
  static LoginLayer* create();

  /// There is no login screen in offline mode, nor when the player only switches characters.
  void createContent(engine::Node* scene);

  // Null when the screen has left the scene.
  LoginUI* getLoginUI() const;
  ChooseCharacterUI* getChooseCharacterUI() const { return mChooseCharacterUI; }

 private:
  engine::Weak<LoginUI> mLoginUI;
  engine::Weak<ChooseCharacterUI> mChooseCharacterUI;
};

/// The layer of the creation scene. It starts empty, and holds the registration or the character creation.
class Creation : public PacketPumpLayer {
 public:
  static Creation* create();

  void createContent(engine::Node* scene) { scene->addChild(this); }

  void showRegisterUI();
  /// In place of the registration. Nothing is built when it is there already.
  void showCreateRoleUI();

  // Null when the screen is not there.
  RegisterUI* getRegisterUI() const;
  CreateRoleUI* getCreateRoleUI() const { return mCreateRoleUI; }

 private:
  engine::Weak<RegisterUI> mRegisterUI;
  engine::Weak<CreateRoleUI> mCreateRoleUI;
};
