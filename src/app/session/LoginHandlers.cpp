// The answers that lead from the server check into the game, and the notices about the session itself.

#include <algorithm>

#include "app/GameMgr.h"
#include "app/ShellAlerts.h"
#include "app/game/Game.h"
#include "app/login/ChooseCharacterUI.h"
#include "app/login/CreateRoleUI.h"
#include "app/login/LoginLayer.h"
#include "app/login/LoginUI.h"
#include "app/login/RegisterUI.h"
#include "app/session/StartUpBurst.h"
#include "common/Log.h"
#include "common/Settings.h"
#include "config/role/RoleTpltCfg.h"
#include "config/system/GameCfg.h"
#include "config/world/SceneCfg.h"
#include "core/role/MainRole.h"
#include "features/autotest/AutoTest.h"
#include "platform/AndroidPlatFormManage.h"
#include "protocol/messages/Account.h"
#include "protocol/messages/Property.h"
#include "protocol/messages/Session.h"
#include "tcp/Registry.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"

namespace {

enum Text {
  kTextAccountLocked = 10353,
  kTextOtherVersion = 40202,
  kTextUnknownAccount = 40203,
  kTextWrongPassword = 40204,
  kTextAccountRefused = 40205,
  kTextNoRandomName = 40206,
  kTextNoRoleList = 40207,
  kTextCannotSelect = 40208,
  kTextDisconnectTitle = 40213,
  kTextOtherServer = 66277,
  kTextCreationClosed = 66604,
};

struct LoginFailure {
  int code;
  Text text;
  const char* title;
};

constexpr LoginFailure kLoginFailures[] = {
    {1, kTextAccountRefused, "Account Error"},
    {2, kTextUnknownAccount, "Account Error!!"},
    {3, kTextWrongPassword, "Password Error!!"},
    {-1, kTextAccountLocked, "Account Error"},
};

constexpr int kCreationClosed = 150;
constexpr int kLanguageWithoutSelection = 2;

/// Both alerts leave the session running: it is the player who leaves, through their button.
void hander_ack_verify_server_info(const ack_verify_server_info& ack) {
  if (ack.serverId != GameMgr::mCurServer.id) {
    showAlert(kTitleWarning, localText(kTextOtherServer, GameMgr::mCurServer.name),
              NewConfirmDialogPerform::goToLoginUI);
  }
  if (!GameCfg::clientVersion.starts_with(ack.clientVersion)) {
    showAlert(kTitleWarning, localText(kTextOtherVersion), NewConfirmDialogPerform::goToLoginUI);
  }
  platformManager().gameServerAckVerifyServerInfoCallback();
}

/// The server follows it with the answer to a login, which tells the outcome.
void hander_ack_register(const ack_register&) {}

void refuseLogin(int code) {
  Settings::dropHeldAccountAndPassword();
  for (const LoginFailure& failure : kLoginFailures) {
    if (failure.code == code) showMessageBox(localText(failure.text), failure.title);
  }
  if (LoginUI* login = LoginUI::current()) login->setBtnEnable(true);
  if (RegisterUI* registration = RegisterUI::current()) registration->setBtnEnable(true);
}

void hander_ack_login(const ack_login& ack) {
  if (ack.errorCode != 0) return refuseLogin(ack.errorCode);
  Settings::keepHeldAccountAndPassword();
  if (GameMgr::isRunning(GameMgr::mCreationScene)) {
    GameMgr::mCreation->showCreateRoleUI();
  } else if (LoginUI* login = LoginUI::current()) {
    login->onDestroy();
  }
  Tcp::send(req_getroles());
}

void hander_ack_logout(const ack_logout& ack) {
  if (ack.errorCode == 0) GameMgr::backToLoginScene();
}

/// Pending deletions come last, the soonest first; among equals, the larger key first.
void sortForSelection(std::vector<obj_role>& roles) {
  const auto cmp1 = [](const obj_role& a, const obj_role& b) { return a.listKey > b.listKey; };
  const auto cmp2 = [](const obj_role& a, const obj_role& b) { return deleteTimeOf(a) < deleteTimeOf(b); };
  std::stable_sort(roles.begin(), roles.end(), cmp1);
  std::stable_sort(roles.begin(), roles.end(), cmp2);
}

void showSelection(std::vector<obj_role>& roles) {
  ChooseCharacterUI* selection = ChooseCharacterUI::current();
  if (!selection) return;
  selection->setPosition({});
  if (selection->getCharactersSize() != 0) return;

  sortForSelection(roles);
  selection->setRolePageData();
  for (const obj_role& role : roles) selection->addCharacterData(role);
  selection->setContainerPos();
}

void hander_ack_getroles(ack_getroles& ack) {
  if (ack.errorCode != 0) {
    Log::error("the server refused the list of characters (error {})", ack.errorCode);
    return showMessageBox(localText(kTextNoRoleList), "Error");
  }
  if (Game::mMainRole) return;  // too late: one of them is being played

  GameMgr::mRoleSize = static_cast<int>(ack.roles.size());
  if (ack.roles.empty()) {
    if (!GameMgr::isRunning(GameMgr::mCreationScene)) GameMgr::replaceScene(GameMgr::createCreation());
    GameMgr::mCreation->showCreateRoleUI();
  } else if (MultiLanguageAdapter::Instance().getLanguageType() == kLanguageWithoutSelection) {
    selectRole(ack.roles.front());
  } else {
    showSelection(ack.roles);
  }
}

void reloadSelection(int errorCode) {
  ChooseCharacterUI* selection = ChooseCharacterUI::current();
  if (tipIfError(errorCode) || !selection) return;
  selection->deleteCharacter();
  Tcp::send(req_getroles());
}

void hander_ack_delete_role(const ack_delete_role& ack) { reloadSelection(ack.errorCode); }

void hander_ack_restore_role(const ack_restore_role& ack) { reloadSelection(ack.errorCode); }

void hander_ack_randname(const ack_randname& ack) {
  CreateRoleUI* creation = CreateRoleUI::current();
  if (ack.errorCode != 0 || !creation) return;
  if (ack.name.empty()) return failTip(kTextNoRandomName);
  creation->getRandomName(ack.name);
}

/// Only the screen that asked for the character takes the answer: the game of a new character is built from what the
/// player chose there.
void hander_ack_createrole(const ack_createrole& ack) {
  CreateRoleUI* creation = CreateRoleUI::current();
  if (!creation || !creation->awaitsCreation() || Game::current()) return;
  if (ack.errorCode != 0) {
    creation->setBtnEnable(true);
    creation->showRoleNameHasExits(true);
    if (ack.errorCode == kCreationClosed) failTip(kTextCreationClosed);
    return;
  }
  GameMgr::mIsNewbie = true;
  mainRoleID = ack.roleId;
  GameMgr::replaceScene(GameMgr::createGame());
  platformManager().gameAckCreateRoleCallback();
}

void refuseSelection() {
  showMessageBox(localText(kTextCannotSelect), "Select Role Error!!");
  if (ChooseCharacterUI* selection = ChooseCharacterUI::current()) selection->setStartIamgeState(true);
  GameMgr::EndLoading();
}

/// A character that was just created has its game already, and comes from its opening fight.
void hander_ack_select_role(const ack_select_role& ack) {
  const obj_role& role = GameMgr::mRoleData;
  const SceneCfgDef* scene = SceneCfg::getCfg(role.sceneId);
  const bool created = GameMgr::mIsNewbie && Game::current() && Game::mMainRole;
  // A record whose figure this client does not know would leave the game without its hero.
  const bool known = created || RoleTpltCfg::getCfg(role.templateId);
  if (ack.errorCode != 0 || !scene || !known) return refuseSelection();
  if (Game::current() && !created) return;  // a second answer must not build a second game

  mainRoleID = ack.roleId;
  if (created) {
    Game::mMainRole->setLvl(role.level);
    Tcp::send(req_getrolesave());
  } else {
    GameMgr::mIsNewbie = false;  // a creation whose game is gone gives this one no opening fight
    GameMgr::replaceScene(GameMgr::createGame());
  }
  GameMgr::LoadingProgressUp("enter scene");
  Game::current()->enterScene(role.sceneId, engine::Point(scene->bornX, scene->bornY));
  testToolEnteredGame();
  GameMgr::mIsNewbie = false;

  sendStartUpBurst();
  platformManager().gameAckSelectRoleCallback();
  platformManager().setUmengTag();
}

void hander_notify_role_create_time(const notify_role_create_time& notice) {
  GameMgr::mCreateRoleTime = notice.createTime;
}

void hander_notify_disconnect_tip(const notify_disconnect_tip& notice) { showAlert(kTextDisconnectTitle, notice.text); }

void hander_notify_server_break_socket(const notify_server_break_socket&) { GameMgr::serverBreakConnect(); }

const PacketHandlers<hander_ack_verify_server_info, hander_ack_register, hander_ack_login, hander_ack_logout,
                     hander_ack_getroles, hander_ack_delete_role, hander_ack_restore_role, hander_ack_randname,
                     hander_ack_createrole, hander_ack_select_role, hander_notify_role_create_time,
                     hander_notify_disconnect_tip, hander_notify_server_break_socket>
    handlers;

}  // namespace
