// GameMgr: the scenes, the loading overlay and the connection.

#include "app/GameMgr.h"

#include "app/LoadingLayer.h"
#include "app/ShellAlerts.h"
#include "app/StarGameUI.h"
#include "app/game/Game.h"
#include "app/login/ChooseCharacterUI.h"
#include "app/login/LoginLayer.h"
#include "app/login/LoginUI.h"
#include "common/Log.h"
#include "common/LogFile.h"
#include "config/system/GameCfg.h"
#include "config/world/NewbieCfg.h"
#include "core/combat/SkillEffects.h"
#include "core/object/SceneManager.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "features/autotest/AutoTest.h"
#include "hooks/Events.h"
#include "hooks/RoleEvents.h"
#include "platform/AndroidPlatFormManage.h"
#include "platform/Voice.h"
#include "protocol/records/Role.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/FixDialog.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/hud/battle/FightingUI.h"

using engine::make;

namespace {

enum Text { kTextConnectionLost = 10201, kTextCannotConnectTitle = 31151, kTextCannotConnect = 31152 };

bool isAlertOpen() { return FixDialog::sFixDialogCount > 0; }

/// A new character fights its first fight with the skills that the newbie table lends it. There is no character when
/// the game could not make one, as for a template without a row.
void equipNewbieSkills() {
  if (!Game::mMainRole) return;
  MainRole& role = *Game::mMainRole;
  const NewbieCfgDef* newbie = NewbieCfg::getCfg(static_cast<int>(role.getJob()));
  if (!newbie) return;
  role.mEquipSkills.clear();
  // The second value is the list's length before the insertion, so three skills get the places 0,
  // 1 and 2 in the order of the table.
  for (const int skillId : newbie->skills)
    role.mEquipSkills.emplace_back(skillId, static_cast<int>(role.mEquipSkills.size()));
  events::publish(SkillLevelChanged{});
  if (FightingUI* hud = FightingUI::current()) hud->loadEquipSkillsValue(role.mEquipSkills);
}

}  // namespace

// Defined here because the header merely declares obj_role, and an object needs the complete type.
obj_role GameMgr::mRoleData;

engine::Scene* GameMgr::createStarGame() {
  auto* scene = make<engine::Scene>();
  scene->addChild(make<StarGameUI>());
  return scene;
}

void GameMgr::relayout(engine::Size design) {
  engine::Director& director = engine::Director::get();
  // Noted before anything else, because createLogin() picks the size up from here. Where neither
  // branch below applies, it waits for the next createLogin(), createCreation() or createGame().
  mPendingLayout = design;
  // A window that returns to the shape in use also withdraws a request that was still waiting.
  if (design == director.getWinSize()) return mPendingLayout.reset();
  LoginLayer* login = isRunning(mLoginScene) ? mLoginLayer.get() : nullptr;
  // The dialog is checked beforehand because replaceScene() would drop the new login scene after
  // createLogin() had already used up the waiting size.
  if (LoginUI* screen = login ? login->getLoginUI() : nullptr; screen && !screen->isWaiting() && !isAlertOpen()) {
    const engine::Handle<LoginUI> typed(screen);  // kept through the change of scenes
    replaceScene(createLogin());
    // createLogin() has pointed mLoginLayer at the new layer by now, so this finds the new screen,
    // and `typed` still holds the old one.
    if (LoginUI* fresh = mLoginLayer ? mLoginLayer->getLoginUI() : nullptr) fresh->keepTyped(*typed);
  } else if (Game* game = isRunning(mGameScene) ? mGame.get() : nullptr;
             game && !mIsLoading && !Game::mIsSwitchingScene && Game::mainRoleIsInTown()) {
    game->relayout();
  }
}

// The waiting size is used up in either case; false also means that it was the size in use
// already.
bool GameMgr::takePendingLayout() {
  if (!mPendingLayout) return false;
  engine::Director& director = engine::Director::get();
  const engine::Size design = *std::exchange(mPendingLayout, std::nullopt);
  if (design == director.getWinSize()) return false;
  Log::debug("the picture is laid out anew at {}x{} points", design.width, design.height);
  director.setDesignResolution(design);
  return true;
}

engine::Scene* GameMgr::createLogin() {
  // The size has to change before the layer is made, so that its content is laid out for the new
  // picture.
  takePendingLayout();
  mLoginLayer = LoginLayer::create();
  mLoginScene = make<engine::Scene>();
  mLoginLayer->createContent(mLoginScene);
  if (ChooseCharacterUI* selection = ChooseCharacterUI::current(); selection && GameCfg::isOffline()) {
    selection->setPosition({});
  }
  return mLoginScene;
}

engine::Scene* GameMgr::createCreation() {
  takePendingLayout();
  mCreation = Creation::create();
  mCreationScene = make<engine::Scene>();
  mCreation->createContent(mCreationScene);
  return mCreationScene;
}

engine::Scene* GameMgr::createGame() {
  takePendingLayout();
  mGame = static_cast<Game*>(Layer::create(LayerType::Game));
  mGameScene = make<engine::Scene>();
  mGame->createContent(mGameScene);
  SkillEffectMgr::InitEffectTable();
  // This follows createContent() because equipNewbieSkills() does nothing while there is no main
  // role, and hands the skills to the fighting screen if that exists by then.
  if (mIsNewbie) equipNewbieSkills();
  return mGameScene;
}

bool GameMgr::isRunning(const engine::Scene* scene) {
  return scene && scene == engine::Director::get().getRunningScene();
}

void GameMgr::replaceScene(engine::Scene* scene) {
  if (!isAlertOpen()) engine::Director::get().replaceScene(scene);
}

void GameMgr::showLoadingScene(LoadingType type) {
  // Checked before the layer is made, not just in replaceScene(): LoadingLayer::create() sets the
  // shared step counters back to 0, which a dropped scene should not do.
  if (isAlertOpen()) return;
  mLoadingScene = make<engine::Scene>();
  mLoadingScene->addChild(LoadingLayer::create(type), 0, LoadingLayer::kTag);
  replaceScene(mLoadingScene);
}

void GameMgr::endLoadingScene(LoadingType type) {
  mLoadingScene = nullptr;
  // The other types leave the next scene to their caller.
  if (type == LoadingType::StartUp) replaceScene(createLogin());
}

void GameMgr::backToLoginScene() {
  // The overlay hangs on the director and not on a scene, so it would stay on top of the login
  // screen if it were not taken down here.
  EndLoading();
  if (mGame) tearDownGame();
  replaceScene(createLogin());
}

// Closes the screens first, then empties the data they show, and lets go of the main role after
// that. The null role doubles as the mark that the work is done, so a second call while the old
// scene still exists returns early.
void GameMgr::tearDownGame() {
  mIsNewbie = false;             // whatever the game was, the next selection builds its own
  if (!Game::mMainRole) return;  // done already; the scene is on its way out
  uiMgr().close<MainUI>();
  uiMgr().removeAllLayer();
  uiMgr().clearAllData();
  SceneManager::clearAllData();
  clearGameData();
  Game::mMainRole = nullptr;
  Utils::clearLockTcpMsg();
  // The scheduler belongs to the director and outlives the game; a changed speed would otherwise
  // carry over into the login scene.
  engine::Director::get().getScheduler().setTimeScale(1);
}

void GameMgr::clearGameData() {
  if (mGame) mGame->clearGameData();
  mIsNewbie = false;
}

void GameMgr::BeginLoading(const std::string& text, LoadingType type, int total) {
  if (mIsLoading) return;
  mLoadingLayer = LoadingLayer::create(type);
  // mLoadingLayer is a weak pointer, so it is the director that keeps the layer alive. This must
  // also come before beginSteps(), which writes to a label that the layer makes in onEnter().
  engine::Director::get().setNotificationNode(mLoadingLayer);
  mLoadingLayer->beginSteps(text, total);
  mIsLoading = true;
}

void GameMgr::LoadingProgressUp(const std::string& text) {
  if (!mIsLoading || !mLoadingLayer) return;
  // During a scene switch the steps still free on the bar are spread over the number the game
  // expects to take; otherwise a call counts as one step.
  if (Game::mIsSwitchingScene && mGame) {
    mLoadingLayer->stepOfSwitch(text, mGame->getCreationSteps());
  } else {
    mLoadingLayer->step(text);
  }
}

void GameMgr::EndLoading() {
  // Makes a call without an overlay harmless, which backToLoginScene() and shutDown() rely on.
  if (!std::exchange(mIsLoading, false)) return;
  engine::Director::get().setNotificationNode(nullptr);
  mLoadingLayer = nullptr;
}

bool GameMgr::connectServer() {
  // A state other than 0 bars the way, with the server's own description as the reason, unless
  // this client is let in regardless.
  if (mCurServer.state != 0 && !mIsSuperIP) {
    showAlert(kTitleError, mCurServer.description);
    return false;
  }

  const std::string& host = GameCfg::isSkipLoginUI ? GameCfg::testServerHost : mCurServer.host;
  const int port = GameCfg::isSkipLoginUI ? GameCfg::testServerPort : mCurServer.port;
  mIsConnent = Tcp::create(host, port);
  if (!mIsConnent) {
    ZORQ_WARNING("connect server error+++++++++++++error, host:%s, port:%d", host, port);
    showAlert(kTextCannotConnectTitle, localText(kTextCannotConnect));
  }
  return mIsConnent;
}

void GameMgr::closeSocket() {
  Tcp::close();
  mIsConnent = false;
}

// Reached through ThreadMessageHander, so it runs on the main thread. It does not tear the game
// down: the scene stays behind the alert until the player presses the button.
void GameMgr::serverBreakConnect() {
  testToolConnectionLost();
  showAlert(kTitleNotice, localText(kTextConnectionLost), NewConfirmDialogPerform::goToLoginUI);
  Game::setAutoBatStateIsMark(false);
  platformManager().gameServerDisConnectionCallback();
  stopRecording();
  stopPlayRecording();
}

void GameMgr::showbrowser(const std::string& url) { openBrowser(url); }
