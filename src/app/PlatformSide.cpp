// What the Java bridge and the channels see of the game: the game's GameSide, installed as the game's library loads.

#include "app/AlertDialog.h"
#include "app/GameMgr.h"
#include "app/LoadingLayer.h"
#include "app/game/Game.h"
#include "app/login/LoginUI.h"
#include "app/login/RegisterUI.h"
#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/ThreadMessage.h"
#include "config/role/RoleTpltCfg.h"
#include "core/AudioManager.h"
#include "core/role/MainRole.h"
#include "platform/GameSide.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"

namespace {

constexpr int kTextDownloadSpeed = 13450;
// At this percentage the package counts as fetched. A report of 99 leaves the layer's downloading
// mark as it is, while 100 or more clears it.
constexpr int kComplete = 100;

// Holds no state of its own: each call looks up the present role, screen or layer, because those
// come and go with the scenes. A pointer kept here could outlive the object it names.
class RealGame : public GameSide {
 public:
  Server& server() override { return GameMgr::mCurServer; }

  // Gives a snapshot of the main character, or no value while there is none, which is the case
  // once Game::releaseShared has run.
  std::optional<RoleFacts> role() override {
    const MainRole* role = Game::mMainRole;
    if (!role) return std::nullopt;
    // The template row supplies nothing but job and sex. If it is missing both are reported as 0,
    // and the other facts still go out.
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
                     .friends = friendsForTheGame()};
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

  // The caller hands over a general thread delegate, so the cast finds out whether it is the
  // register screen. For another kind of delegate the call does nothing.
  void enableRegisterButtons(ThreadDelegateProtocol& screen, bool enable) override {
    if (auto* registering = dynamic_cast<RegisterUI*>(&screen)) registering->setBtnEnable(enable);
  }

  void pauseMusic() override {
    if (AudioManager::mIsPlayBackgroundMusic) AudioManager::pauseBackgroundMusic();
  }
  void resumeMusic() override {
    if (AudioManager::mIsPlayBackgroundMusic) AudioManager::resumeBackgroundMusic();
  }

  void answerGameDialog(bool confirmed) override {
    GamePlatformDialog& dialog = GamePlatformDialog::getInstance();
    confirmed ? dialog.confirmButtonDelegate() : dialog.cancelButtonDelegate();
  }

  // The tests run from cheap existence to state: a loading layer exists, it is on screen, a
  // package is waiting, and no download is marked as under way. The last one keeps a repeated
  // resume from starting a second download beside the first.
  void resumePackageDownload() override {
    LoadingLayer* layer = LoadingLayer::ofLoadingScene();
    if (layer && layer->isRunning() && layer->hasNewApkForDownload() && !layer->isDownloadingApk())
      layer->downloadApk();
  }

  void showPackageDownload(int percent, std::int64_t bytesPerSecond) override {
    LoadingLayer* layer = LoadingLayer::ofLoadingScene();
    if (!layer) return;
    // The mark is an atomic of the layer and can be set right here, whereas the text and the
    // percentage travel to the layer as a message.
    if (percent >= kComplete) layer->setDownloadingApk(false);
    const std::string text = localText(kTextDownloadSpeed) + Utils::makeStr("%ldKB/s", bytesPerSecond);
    ThreadMessageHander::instance().sendThreadMessage(
        layer, {.type = ThreadMessageType::LoadingProgress, .value = percent, .text = text});
  }
};

// Initialising this constant is what installs the game, so no function has to be called for it.
// The static inside the lambda is built before install receives it and stays alive after the
// lambda returns; an ordinary local would leave a dangling reference.
[[maybe_unused]] const bool kInstalled = [] {
  static RealGame game;
  GameSide::install(game);
  return true;
}();

}  // namespace
