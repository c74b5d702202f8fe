#include "platform/GameSide.h"

#include "app/GameMgr.h"
#include "app/game/Game.h"
#include "app/login/LoginUI.h"
#include "config/role/RoleTpltCfg.h"
#include "core/role/MainRole.h"
#include "engine/scene/Scene.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"

namespace {

FriendsOfRole& friendsOfRole() {
  static FriendsOfRole friends;
  return friends;
}

RecognizedSpeech& recognizedSpeech() {
  static RecognizedSpeech take;
  return take;
}

class RealGame : public GameSide {
 public:
  Server& server() override { return GameMgr::mCurServer; }

  std::optional<RoleFacts> role() override {
    const MainRole* role = Game::mMainRole;
    if (!role) return std::nullopt;
    const RoleTpltCfg* type = RoleTpltCfg::getCfg(role->getTpltID());
    return RoleFacts{.id = role->getServerInstID(),
                     .name = role->getName(),
                     .level = role->getLvl(),
                     .sceneId = role->getSceneID(),
                     .createTime = GameMgr::mCreateRoleTime,
                     .job = type ? static_cast<int>(type->job) : 0,
                     .sex = type ? static_cast<int>(type->sex) : 0,
                     .battleForce = role->getBattleForce(),
                     .vipLevel = role->getVipLvl(),
                     .guildId = role->mGuildID,
                     .guildName = role->mGuildName,
                     .guildPosition = role->mGuildPos,
                     .friends = friendsOfRole() ? friendsOfRole()() : std::nullopt};
  }

  bool isConnected() override { return GameMgr::getIsConnent(); }
  void connect() override { GameMgr::connectServer(); }
  void disconnect() override { GameMgr::closeSocket(); }
  void send(INetPacket& request) override { Tcp::send(request); }

  bool isInLoginScene() override { return GameMgr::isRunning(GameMgr::mLoginScene); }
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

void setFriendsOfRole(FriendsOfRole friends) { friendsOfRole() = std::move(friends); }

void setRecognizedSpeech(RecognizedSpeech take) { recognizedSpeech() = std::move(take); }

void tellRecognizedSpeech(const std::string& voiceId, const std::string& text, int channel, int kind) {
  if (recognizedSpeech()) recognizedSpeech()(voiceId, text, channel, kind);
}
