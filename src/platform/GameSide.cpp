#include "platform/GameSide.h"

#include "app/GameMgr.h"
#include "app/login/LoginUI.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"

namespace {

class RealGame : public GameSide {
 public:
  Server& server() override { return GameMgr::mCurServer; }

  std::optional<RoleFacts> role() override {
    // TODO(MainRole): describe Game::mMainRole.
    return std::nullopt;
  }

  bool isConnected() override { return GameMgr::getIsConnent(); }
  void connect() override { GameMgr::connectServer(); }
  void disconnect() override { GameMgr::closeSocket(); }
  void send(INetPacket& request) override { Tcp::send(request); }

  bool isInLoginScene() override {
    const engine::Scene* running = engine::Director::get().getRunningScene();
    return running && running == GameMgr::mLoginScene.get();
  }

  bool hasLoginScreen() override { return LoginUI::current() != nullptr; }

  void enableLoginButtons(bool enable) override {
    if (LoginUI* screen = LoginUI::current()) screen->setBtnEnable(enable);
  }

  void closeLoginScreen() override {
    if (LoginUI* screen = LoginUI::current()) screen->onDestroy();
  }

  void forgetRoleSwitch() override { uiMgr().mIsSwitchingRole = false; }
  void backToLoginScene() override { GameMgr::backToLoginScene(); }
};

GameSide* standIn = nullptr;

}  // namespace

void GameSide::replace(GameSide* replacement) { standIn = replacement; }

GameSide& gameSide() {
  static RealGame game;
  return standIn ? *standIn : game;
}
