// What the main role reports of a fight, and how each kind of scene takes its death.

#include <algorithm>

#include "config/role/RoleTpltCfg.h"
#include "core/AudioManager.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/object/PetMonster.h"
#include "core/object/SceneManager.h"
#include "core/role/MainRole.h"
#include "core/sync/SyncFightingMgr.h"
#include "hooks/DailyPvpEvents.h"
#include "hooks/Events.h"
#include "hooks/FighterEvents.h"
#include "hooks/ModeEvents.h"
#include "protocol/messages/Copy.h"
#include "protocol/messages/Skill.h"
#include "tcp/Tcp.h"

namespace {

constexpr float kDeathDialogDelay = 1;

// The event is published without a figure, so health must be changed before this is called.
void refreshHpBar() { events::publish(MainRoleHpChanged{}); }

// One event serves silence and control alike. The ending calls leave `seconds` at 0, as no time
// remains to show.
void hindered(MainRoleHindered::Kind kind, MainRoleHindered::Step step, float seconds = 0) {
  events::publish(MainRoleHindered{kind, step, seconds});
}

}  // namespace

void MainRole::emitSkill(int skillId) {
  // The cast is tried locally first; when it is refused, the server hears nothing of it.
  if (!LivingObject::skill(skillId)) return;
  req_emit_skill request;
  request.sceneId = getSceneID();
  request.skillId = skillId;
  Tcp::send(request);
}

void MainRole::damage(int amount, LivingObject* attacker, bool raiseEvents) {
  LivingObject::damage(amount, attacker, raiseEvents);
  // Comes after the base class has taken the damage, so the bar is refreshed with the new health.
  refreshHpBar();
}

void MainRole::notifyCreateSilenceEffect(float seconds) {
  hindered(MainRoleHindered::kSilence, MainRoleHindered::kBegun, seconds);
}

void MainRole::notifyRefreshSilenceTime(float seconds) {
  hindered(MainRoleHindered::kSilence, MainRoleHindered::kRenewed, seconds);
}

void MainRole::notifyEndSilenceTime() { hindered(MainRoleHindered::kSilence, MainRoleHindered::kEnded); }

void MainRole::notifyCreateControlEffect(float seconds) {
  hindered(MainRoleHindered::kControl, MainRoleHindered::kBegun, seconds);
}

void MainRole::notifyEndControlTime() { hindered(MainRoleHindered::kControl, MainRoleHindered::kEnded); }

// Anger

int MainRole::getMaxAnger() const { return mRoleTplt ? mRoleTplt->getMaxAnger() : 0; }

void MainRole::addAnger(int amount) {
  if (!mHasAngerSkill) return;
  // At full anger no request is sent. Below it, the request carries the whole amount and only the
  // local value is capped: at 95 of 100, a gain of 10 sends 10 and leaves 100.
  if (getCurAnger() < getMaxAnger()) {
    req_add_anger request;
    request.change = amount;
    Tcp::send(request);
  }
  // The sum is made in 64 bits, so a large amount cannot overflow before it is cut to the maximum.
  setCurAnger(static_cast<int>(std::min<int64_t>(int64_t{getCurAnger()} + amount, getMaxAnger())));
  events::publish(MainRoleAngerChanged{getCurAnger()});
}

void MainRole::emitAngerSkill(int skillId) {
  emitSkill(skillId);
  setCurAnger(0);
}

// Death

void MainRole::death(LivingObject* killer) {
  // The hero falls first, then its helpers stop acting. What follows depends on the scene: either
  // the defeat dialog is scheduled, or the player goes on watching a partner fight.
  fall(killer);
  PetMonster* pet = getPet();
  Monster* retinue = getRetinue();
  if (pet) pet->MonsterAIStop();
  if (retinue) retinue->MonsterAIStop();

  const SceneType type = getSceneType();
  // In these two scenes the pet dies with its owner. Its health is set to 0 before its bar is
  // refreshed.
  if (type == SceneType::SyncTeamCopy || type == SceneType::ZodiacCopy) {
    if (pet) pet->setHp(0);
    killFollowers(killer);
    if (pet) pet->refreshPetHP(0);
  }
  if (type == SceneType::KingsWarSiege || type == SceneType::KingsWarThird) coreSide().stopFreshKingsWarsMonster();

  // Without a living partner to watch, the dialog is scheduled and the method ends. A HireCopy
  // with no mFriendRole therefore goes this way; with one, the helpers are hidden instead and no
  // dialog is due yet.
  if (!isWatchingPartner()) return scheduleDeathDialog();
  if (retinue) {
    retinue->setVisible(false);
    retinue->setState(ObjState::Dead);
  }
  if (pet) pet->setVisible(false);
  events::publish(WatchingOthersFight{});
}

/// The copy goes on while the partner lives, whose death then brings up the dialog.
bool MainRole::isWatchingPartner() const {
  const SceneType type = getSceneType();
  return (type == SceneType::HireCopy || type == SceneType::FriendDungeon) && World::mFriendRole != nullptr;
}

void MainRole::scheduleDeathDialog() { scheduleOnce(&MainRole::showDeathDialog, kDeathDialogDelay); }

// Cancels a dialog that is still waiting; with none waiting there is nothing to cancel.
void MainRole::shotDownShowDeathDialog() { unschedule(&MainRole::showDeathDialog); }

void MainRole::showDeathDialog(float) {
  // A direct call drops the scheduled one, so the same death is not reported a second time.
  shotDownShowDeathDialog();
  // A copy already won stays won, even if the hero fell within the delay.
  if (World::getState() == GameState::Won) return;

  const SceneType type = getSceneType();
  // The newbie scene and the world boss go on after a death, so their state is not set to Lost and
  // each later death is reported too. Elsewhere Lost doubles as the mark that the defeat has been
  // reported, and a second call stops there.
  if (type != SceneType::Newbie && type != SceneType::WorldBoss) {
    if (World::getState() == GameState::Lost) return;
    if (type != SceneType::ZodiacCopy) coreSide().closeCommonDialog();
    World::setState(GameState::Lost);
  }
  reportDefeat(type);
  if (type != SceneType::WorldBoss && type != SceneType::DragonTrial)
    AudioManager::playAudio(AudioManager::sLoseAudioID);
}

void MainRole::reportDefeat(SceneType type) {
  switch (type) {
    case SceneType::Newbie:
      // Past the goal area a death ends the newbie fight; before it, the hero simply gets up again
      // and the bar is refreshed.
      if (coreSide().getIsAreaReached()) return coreSide().newBieFightingEnd();
      reborn();
      return refreshHpBar();
    // Listeners hear of the fall before the synchronised fight is given up.
    case SceneType::DailyPvp: events::publish(DailyPvpHeroFell{}); return World::mSyncFightingMgr->syncFightingGiveUp();
    default: return events::publish(MainRoleDefeated{type});
  }
}

void MainRole::reviveInPlaceAfter(int seconds) {
  scheduleOnce(&MainRole::reBornInFighting, static_cast<float>(seconds));
}

void MainRole::rallyAfterRevival() {
  // The hero acts by itself again only if auto battle is on, while the display is told of either
  // setting.
  if (World::getAutoBatIsOPen()) RolesAIStart();
  coreSide().showFightState(World::getAutoBatIsOPen());
  // Either helper may be absent, so null is skipped, and a dead one is not started again.
  for (Monster* follower : {static_cast<Monster*>(getPet()), getRetinue()}) {
    if (follower && !follower->isDead()) follower->MonsterAIStart();
  }
}

void MainRole::reBornInFighting(float) {
  // The player may have left the fight during the wait. With the battle HUD closed, nothing is
  // revived.
  if (!coreSide().isOpen("FightingUI")) return;
  unschedule(&MainRole::reBornInFighting);
  reborn();
  if (World::getAutoBatIsOPen()) RolesAIStart();
  refreshHpBar();
  if (PetMonster* pet = getPet()) {
    // The pet returns with its owner: its state is reset before it joins the scene, and its bar is
    // refreshed last.
    pet->resetPetState();
    SceneManager::objJoinScene(pet);
    pet->refreshPetHP();
  }
  // showDeathDialog() has set Lost in this scene. Without going back to Playing, the next death
  // would stop at its test for Lost.
  if (getSceneType() == SceneType::WakeBoss) World::setState(GameState::Playing);
}
