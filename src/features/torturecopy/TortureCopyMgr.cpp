/*
 * Sends the torture copy's requests and turns the server's answers into stored state, events and
 * scene changes. A packet handler unpacks each answer for the current manager, which stores any
 * values before it publishes, because listeners read them back through the getters. A successful
 * draw or give-up asks for the information again, and that answer replaces the selected copy, the
 * awards and the days. An accepted entry stores the scaling and the opponent before the scene
 * changes. A finished fight goes out as a result request, and its answer sets the world to won or
 * lost.
 */
#include "features/torturecopy/TortureCopyMgr.h"

#include "config/world/SceneCfg.h"
#include "core/CoreSide.h"
#include "core/GamePacketHandlers.h"
#include "core/World.h"
#include "core/object/LivingObject.h"
#include "core/object/Scene.h"
#include "core/role/MainRole.h"
#include "engine/base/Diagnostics.h"
#include "features/arena/Arena.h"
#include "features/torturecopy/TortureCopyEvents.h"
#include "hooks/Events.h"
#include "protocol/messages/Copy.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"

namespace {

// Error codes of the answers. The first has two meanings: with a copy selected it only refuses a
// second draw, with none selected it also means that the day is done.
enum Refusal { kAlreadyDrawn = 390, kNotDrawn = 392, kTooFewDiamonds = 393 };
enum Text {
  kTextTooFewDiamonds = 10906,
  kTextDrawnAlready = 68286,
  kTextCannotGiveUp = 68287,
  kTextDrawFailed = 68292,
  kTextCannotEnter = 68293
};

TortureCopyMgr& torture() { return *TortureCopyMgr::mCurrent; }

void hander_ack_torturecopy_info(const ack_torturecopy_info& answer) {
  torture().ackTortureCopyInfo(answer.days, answer.valueFactor, answer.awardText, answer.sceneId, answer.shownNumber,
                               answer.marked, answer.errorCode);
}

void hander_ack_random_torturecopy(const ack_random_torturecopy& answer) {
  torture().ackRandomTorturecopy(answer.errorCode, answer.sceneId);
}

void hander_ack_cancel_torturecopy(const ack_cancel_torturecopy& answer) {
  torture().ackCancelTorturecopy(answer.errorCode, answer.sceneId);
}

void hander_ack_enter_torturecopy(const ack_enter_torturecopy& answer) { torture().ackIntoTortureCopy(answer); }

void hander_ack_finish_torturecopy(const ack_finish_torturecopy& answer) {
  torture().ackTortureCopyResult(answer.errorCode, answer.won != 0, answer.awardText);
}

void hander_ack_maxBattleForceInHistory(const ack_maxBattleForceInHistory& answer) {
  torture().ackMaxBattleForceInHistory(answer.battleForce);
}

const GamePacketHandlers<hander_ack_torturecopy_info, hander_ack_random_torturecopy, hander_ack_cancel_torturecopy,
                         hander_ack_enter_torturecopy, hander_ack_finish_torturecopy,
                         hander_ack_maxBattleForceInHistory>
    handlers;

}  // namespace

void TortureCopyMgr::startNewDay() {
  // Set before the event, since the screen reads isDoneToday() while handling it. The selected
  // copy stays until an information answer replaces it.
  mDoneToday = false;
  events::publish(TortureCopyDayChanged{});
}

// Requests

void TortureCopyMgr::reqTortureCopyInfo() { Tcp::send(req_torturecopy_info{}); }

void TortureCopyMgr::reqRandomTorturecopy() { Tcp::send(req_random_torturecopy{}); }

void TortureCopyMgr::reqCancelTorturecopy(int copyId) {
  req_cancel_torturecopy request;
  request.sceneId = copyId;
  Tcp::send(request);
}

void TortureCopyMgr::reqIntoTortureCopy(int copyId) {
  // The lock is taken before sending and released by ackIntoTortureCopy, so a second tap in
  // between sends nothing.
  if (!Utils::lockTcpMsg(RequestLock::EnterTortureCopy)) return;
  req_enter_torturecopy request;
  request.sceneId = copyId;
  Tcp::send(request);
}

void TortureCopyMgr::reqTortureCopyResult(bool win) {
  if (FightingUI* hud = FightingUI::current()) hud->closeShowCSTimer();
  uiMgr().closeCommonDialog();
  req_finish_torturecopy request;
  request.won = win ? 1 : 0;
  // Names the scene the role stands in, not the selected copy, so it must be read before the role
  // leaves.
  request.sceneId = World::mMainRole->getSceneID();
  Tcp::send(request);
  // The rest is for a loss only: monsters still alive lose their skill actions without waiting for
  // the answer.
  if (win) return;
  const Scene* area = World::mMainRole->getScene();
  if (!area) return;
  for (GameObject* object : area->getAreaObjsByType(ObjType::Monster)) {
    auto* monster = static_cast<LivingObject*>(object);
    if (!monster->isDead()) monster->removeAllSkillAction();
  }
}

void TortureCopyMgr::reqMaxBattleForceInHistory() { Tcp::send(req_maxBattleForceInHistory{}); }

// Answers

void TortureCopyMgr::ackTortureCopyInfo(int days, int valueFactor, const std::string& awards, int selected, int number6,
                                        int number7, int result) {
  // Everything is stored before the events below, whose listeners fill the screen from these
  // fields.
  AccumulatedDays = days;
  MainRoleValueFactor = valueFactor;
  AwardsText = awards;
  SelectedCopyId = selected;
  InfoReceived = true;
  DescNumber = number6;
  DescMark = number7;
  // The server tells a day whose trial is done as it refuses a draw: so the screen opens on it after a new login too.
  if (result == kAlreadyDrawn && selected == 0 && !mDoneToday) {
    // For example, result 390 with selected 0 sets the mark and publishes once; the same answer
    // again finds the mark set and skips this.
    mDoneToday = true;
    events::publish(TortureCopyDayChanged{});
  }
  // Published for 0 as well; a listener must check the id before it shows a copy.
  events::publish(TortureCopyInfoCame{selected});
}

void TortureCopyMgr::ackRandomTorturecopy(int result, int copyId) {
  if (result == kAlreadyDrawn && SelectedCopyId == 0) {
    // Refusal 390 with nothing selected marks the day done, and the tip below still follows.
    mDoneToday = true;
    events::publish(TortureCopyDayChanged{});
  }
  if (result != 0) return failTip(result == kAlreadyDrawn ? kTextDrawnAlready : kTextDrawFailed);
  if (copyId == 0) return;
  // Stored before the event, so that a listener asking the manager finds the new copy.
  SelectedCopyId = copyId;
  mDoneToday = false;
  events::publish(TortureCopyDrawn{copyId});
  reqTortureCopyInfo();  // for the drawn copy's awards
}

void TortureCopyMgr::ackCancelTorturecopy(int result, int copyId) {
  if (tipIfError(result, {{kNotDrawn, kTextCannotGiveUp}, {kTooFewDiamonds, kTextTooFewDiamonds}})) return;
  // The selected id is not cleared here: an open screen clears it in cancelSelect, and the
  // information answer overwrites it.
  events::publish(TortureCopyGivenUp{copyId});
  reqTortureCopyInfo();
}

void TortureCopyMgr::ackIntoTortureCopy(const ack_enter_torturecopy& answer) {
  // Released before the error check, or a refused entry would block every later one.
  Utils::unLockTcpMsg(RequestLock::EnterTortureCopy);
  // The server's refusals of an entry carry no text of their own, so the player is told the one thing they mean.
  if (answer.errorCode != 0) return failTip(kTextCannotEnter);
  // These must be in place before enterScene, because the copy's opponent and monsters are built
  // from them.
  RoleHpFactor = answer.hpFactor;
  RoleOtherFactor = answer.propFactor;
  MonsterFactor = answer.monsterFactor;
  MonsterLvl = answer.monsterLevel;
  OpponentProp = answer.opponent;
  OpponentName = answer.opponentName;
  OpponentLevel = answer.opponentLevel;
  const SceneCfgDef* scene = SceneCfg::getCfg(answer.sceneId);
  if (!scene) return engine::reportFault("scene.ini has no row {}", answer.sceneId);
  // Layers go only once the scene's row is found; a missing row leaves the screen as it was.
  uiMgr().removeAllLayer();
  uiMgr().hideAllLayer();
  CoreSide& game = coreSide();
  // Read while the role still stands in the town, before enterScene moves it to the copy.
  game.setLastTownId(World::mMainRole->getSceneID());
  game.enterScene(answer.sceneId, {static_cast<float>(scene->bornX), static_cast<float>(scene->bornY)});
}

void TortureCopyMgr::ackTortureCopyResult(int, bool win, const std::string& text) {
  if (win) {
    mDoneToday = true;
    // The check keeps a state already reached from being entered twice. Only a win marks the day
    // done; a loss leaves the mark alone.
    if (World::getState() != GameState::Won) World::chgState(GameState::Won);
    reqTortureCopyInfo();
  } else if (World::getState() != GameState::Lost) {
    World::chgState(GameState::Lost);
  }
  showArenaTipUI(win, text, false);
}

void TortureCopyMgr::ackMaxBattleForceInHistory(int value) {
  MaxBattleForce = value;
  events::publish(TortureBestForceCame{MaxBattleForce});
}
