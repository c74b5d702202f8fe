// The platform alerts' actions that need the shell: the update, the browser and the way back to the login.

#include "app/GameMgr.h"
#include "app/LoadingLayer.h"
#include "app/game/Game.h"
#include "core/object/PetMonster.h"
#include "core/object/Scene.h"
#include "core/role/MainRole.h"
#include "engine/scene/Scene.h"
#include "uilogic/Huds.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/NewConfirmDialogPerform.h"

namespace {

/// Stops all that would go on updating while the game is torn down.
void halt(Game& game) {
  game.unscheduleUpdate();
  const MainRole* role = Game::mMainRole;
  if (TownHud::current()) {
    if (PetMonster* pet = role ? role->getPet() : nullptr) pet->unscheduleUpdate();
  } else if (BattleHud* hud = BattleHud::current()) {
    hud->unscheduleUpdate();
    if (Scene* scene = role ? role->getScene() : nullptr) {
      scene->unScheduleUpdateForAllObj();
      game.leaveScene(scene);
    }
  }
}

}  // namespace

void NewConfirmDialogPerform::autoUpdateDownloadBegin() {
  if (LoadingLayer* loading = LoadingLayer::ofLoadingScene()) loading->autoUpdateDownLoadBegin();
}

void NewConfirmDialogPerform::showBrowserAndQuitGame() {
  GameMgr::showbrowser(mBrowserUrl);
  quitGame();
}

void NewConfirmDialogPerform::goToLoginUI() {
  GameMgr::closeSocket();
  uiMgr().mIsSwitchingRole = false;
  GameMgr::EndLoading();

  if (Game* game = Game::current(); game && GameMgr::isRunning(GameMgr::mGameScene)) halt(*game);
  GameMgr::backToLoginScene();  // which also tears down a game whose scene has not had its first frame
}
