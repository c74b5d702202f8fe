/*
 * Fills a monster from its table row, lets it regain hit points on a timer, and takes it from the
 * last blow to its deletion. A death first goes through the base class, then decides whether the
 * fight is over, which sets the kind of fall, and then credits the kill. The end of the dead
 * animation returns through animationHandler, which starts the fade and asks whether the area is
 * clear. Scene modes take part through events that carry the address of a local bool, which is
 * read again after publishing. MonsterInit has to come before the timers and the AI, since they
 * use the values it sets.
 */
#include "core/object/Monster.h"

#include <algorithm>

#include "armature/GxArmature.h"
#include "common/Random.h"
#include "config/system/SeparateValues.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/object/ObjAudio.h"
#include "core/object/Scene.h"
#include "core/role/MainRole.h"
#include "core/sync/SyncFightingMgr.h"
#include "engine/actions/Actions.h"
#include "engine/base/Diagnostics.h"
#include "hooks/Events.h"
#include "hooks/FighterEvents.h"
#include "hooks/GameEvents.h"
#include "hooks/ModeEvents.h"
#include "hooks/WaveCopyEvents.h"

using engine::Point;
using engine::Rect;

namespace {

// tryAttack adds the offset to its tick count. With a chance every 4 ticks, offsets 1 and 2 put
// the first chances on ticks 3 and 2.
constexpr int kTickOffsets = 100;
/// An ordinary death throws the monster a third as far as a knock-out.
constexpr float kOrdinaryFallDivisor = 3;

// Without a centre the box lies around the origin, so it can be used relative to a position. Width
// 200, height 80 and centre (10, 0) give the corner (-90, -40).
Rect centredRect(float width, float height, Point centre = {}) {
  return {centre.x - width / 2, centre.y - height / 2, width, height};
}

}  // namespace

Monster::Monster(ObjType type, int resID) : LivingObject(type, resID), mTickOffset(Random::below(kTickOffsets)) {
  stand("stand");
  setFrequency(SeparateValues::sIncrHpFrequency);
}

Monster::~Monster() = default;

// From the table

void Monster::MonsterInit(int tpltId) {
  const MonsterCfgDef* row = MonsterCfg::getCfg(tpltId);
  if (!row) {
    engine::reportFault("the monster {} has no row", tpltId);
    return;
  }
  setObjTpltID(tpltId);
  mMonsterTpltID = tpltId;
  InitBasicAttributes(row);
  InitDeathAttributes(row);
  InitOtherAttributes(row);
}

void Monster::InitBasicAttributes(const MonsterCfgDef* row) {
  setLvl(row->getLvl());
  setHp(row->getHp());
  // The row has one figure for both, so the monster starts at full health.
  setMaxHp(row->getHp());
  setResID(row->resID);
  setHit(row->getHit());
  setDef(row->getDef());
  setAtk(row->getAtk());
  setDodge(static_cast<float>(row->getDodge()));
  setBeatCri(row->getBeatCri());
  setCriHurt(row->getCriHurt());
  setTenacity(row->getTenacity());
  setHolyHurt(row->getHolyHurt());
  setHolyDef(row->getHolyDef());
  setPerAnger(row->getPerAnger());
  setIsUnhurtState(row->isArmor);
  setOrientFixed(row->getOrientFixed());
}

void Monster::InitDeathAttributes(const MonsterCfgDef* row) {
  setDeath_duration(row->getDeath_duration());
  setInvisible(row->getInvisible() != 0);
}

void Monster::InitOtherAttributes(const MonsterCfgDef* row) {
  setSpeed(static_cast<float>(row->getWalkSpeed()));
  setVision(row->getVision());
  setFollowProbality(row->getFollowProbality());
  setChangingRoundX(row->getChangingRoundX());
  setChangingRoundY(row->getChangingRoundY());
  setPatrolLength(row->getPatrolLength());
  setActionPeriod(row->getActionperiod());
  setHangAround(row->getHangAround());
  setAtkSpeed(row->getAtkSpeed());
  setAtkProbality(row->getAtkProbality());
  setAtkPeriod(row->getAtkPeriod());
  mMonsterType = row->monsterType;

  const Rect reach(row->getAtkRectOrigX(), row->getAtkRectOrigY(), row->getAtkRangeX(), row->getAtkRangeY());
  // The attack box is replaced as a whole or not at all: a zero in one of the four numbers keeps
  // the box it had.
  if (reach.origin.x != 0 && reach.origin.y != 0 && reach.size.width != 0 && reach.size.height != 0) mAtkRect = reach;
  // Here the size alone decides. An offset of zero is valid and centres the body box on the
  // position.
  if (row->getBeAtkRangeX() != 0 && row->getBeAtkRangeY() != 0) {
    mBeAtkRect =
        centredRect(row->getBeAtkRangeX(), row->getBeAtkRangeY(), {row->getBeAtkOffSetX(), row->getBeAtkOffSetY()});
  }

  mSkills = row->skills;
  mCastSkillRol = row->castSkillRol;
  mSkillRect = centredRect(row->getSkillRangeX(), row->getSkillRangeY());

  mAudio = std::make_unique<ObjAudio>();
  mAudio->setObjAudios(row->attackAudios, row->hittedAudios, row->attackScreamAudios, row->hittedScreamAudios, 0,
                       row->deadAudio, row->koScreamAudio);
}

void Monster::deleteSkillColdingCellList() { mSkillCells.deleteAllSkillColdingCell(); }

// Hit points

void Monster::starIncrHP() {
  // With no increment there is nothing to schedule. The interval is read here, so Frequency has to
  // be set first.
  if (getHpIncr() != 0) schedule(&Monster::refreshMonsterHP, static_cast<float>(mFrequency));
}

void Monster::refreshMonsterHP(float) {
  // The timer ends itself at the first tick after death, so a corpse regains nothing.
  if (isDead()) {
    deleterefreshHpSchedule();
    return;
  }
  // Capped at what is missing: with 970 of 1000 left and an increment of 50 it gains 30. At full
  // health the gain is 0, and neither a number nor an event appears.
  const auto gained = static_cast<int>(std::min<int64_t>(getHpIncr(), getMaxHp() - getHp()));
  if (gained == 0) return;
  setHp(getHp() + gained);
  addHpNumberEffect(gained);
  afterRefreshMonsterHPCallBack(gained);
}

void Monster::deleterefreshHpSchedule() { unschedule(&Monster::refreshMonsterHP); }

void Monster::afterRefreshMonsterHPCallBack(int /*gained*/) {
  events::publish(EnemyHpChanged{coreSide().getMainRoleSceneType(), false, getHp(), getMaxHp()});
}

void Monster::damage(int amount, LivingObject* attacker, bool raiseEvents) {
  // The base class takes the blow first, so the events below carry the hit points that remain.
  LivingObject::damage(amount, attacker, raiseEvents);
  const SceneType type = coreSide().getMainRoleSceneType();
  events::publish(EnemyHpChanged{type, false, getHp(), getMaxHp()});
  if (type != SceneType::PetArena) {
    // The trials of one foe show its panel for the whole run, as their battle HUD sets it up; elsewhere it goes a few
    // seconds after the last blow.
    const bool keep = type == SceneType::TortureCopy || type == SceneType::DragonTrial;
    events::publish(TargetHpShown{getHp(), getMaxHp(), keep});
    events::publish(TargetRowShown{getTpltID(), type});
  }
}

// Dying

void Monster::death(LivingObject* killer) {
  // A second call must not reward the kill again. The boss's sweep over its area relies on this
  // too.
  if (isDead()) return;
  // Has to precede killsLastMonster, which counts the dead among the scene's visible monsters.
  LivingObject::death(killer);
  if (endsFight(killsLastMonster(killer))) {
    knockOut(killer);
  } else if (fallsOnTheSpot()) {
    deadAction(killer, 0, 0);
  } else {
    // Time and distance shrink by the same factor, so the body flies as fast as in a knock-out,
    // but not as far.
    deadAction(killer, SeparateValues::sDeadMoveTime / kOrdinaryFallDivisor,
               SeparateValues::sDeadMoveDistance / kOrdinaryFallDivisor);
  }
  rewardKill(killer);
}

/// Whether no monster is left to fight. A boss sees to that.
bool Monster::killsLastMonster(LivingObject* killer) {
  const Scene* scene = getScene();
  if (!scene) return false;
  if (isBoss()) {
    // Each goes through its own full death, with its own fall and reward; those already dead
    // return at once.
    for (Monster* minion : scene->getAreaIsVisibleMonster()) minion->death(killer);
    return true;
  }
  const std::vector<Monster*> monsters = scene->getIsVisibleMonster();
  // all_of is true for an empty list, so emptiness is ruled out first: a death in a scene without
  // visible monsters ends nothing.
  return !monsters.empty() && std::all_of(monsters.begin(), monsters.end(), std::mem_fn(&Monster::isDead));
}

/// Tells the scene's mode of this death, and asks it whether more monsters are to come.
bool Monster::endsFight(bool allDead) {
  const Scene* scene = getScene();
  const SceneType type = scene ? scene->getSceneType() : SceneType::Unknown;
  if (allDead && (type == SceneType::DefendStatue || type == SceneType::Challenge)) {
    // A handler can clear allDead through the pointer, so this has to be asked before ends is
    // worked out from it.
    events::publish(WaveCopyWavesAsked{static_cast<int>(type), &allDead});
  }
  // A fight that the server drives ends only where a mode that knows its areas says so.
  const bool remote = getCtrlMode() == ObjCtrlMode::Remote;
  // For a remote monster this starts as false even when all are dead, and turns true only if a
  // handler of LastMonsterFell sets it.
  bool ends = allDead && !remote;
  events::publish(LastMonsterFell{type, remote, allDead, &ends});
  if (type == SceneType::KingsWarSiege) ends = false;
  // The scene is not null here: without one the type is Unknown.
  if (type == SceneType::KingsWarBreakingOut && scene->getAreaIsVisibleMonster().empty()) World::readyToNextArea();
  if (!remote) return ends;

  if (SyncFightingMgr* sync = World::mSyncFightingMgr) sync->removeMonserFromSyncScene(getSyncID());
  return ends;
}

void Monster::knockOut(LivingObject* killer) {
  coreSide().playKOEffect();
  deadAction(killer, SeparateValues::sDeadMoveTime, SeparateValues::sDeadMoveDistance);
  if (isBoss() && mAudio) mAudio->playKOScream();
  const Scene* scene = getScene();
  if (!scene) return;
  // Invisible monsters are not waited for, so some may still be active when the fight ends. They
  // are removed without a death, hence without a fall or a reward.
  for (Monster* trap : scene->getAreaInVisibleMonster()) {
    trap->removeAllSkillAction();
    trap->readyToDelete();
  }
  for (GameObject* obj : scene->getObjsByType(ObjType::MortarArmy)) {
    if (auto* mortar = dynamic_cast<Monster*>(obj)) mortar->MonsterAIStop();
  }
}

void Monster::rewardKill(LivingObject* killer) {
  MainRole* player = World::mMainRole;
  if (!player) return;
  // Anger needs the main role's own blow. A kill by a pet still raises the count and publishes the
  // event.
  if (killer == player) player->addAnger(mPerAnger);
  player->addMonsterDeadNum();
  events::publish(MonsterKilled{getTpltID(), player->getSceneID()});
}

void Monster::animationHandler(BoneAniEventType type, const std::string& movement, const std::string& frameEvent,
                               bool loop) {
  Graph::animationHandler(type, movement, frameEvent, loop);
  if (type != BoneAniEventType::Complete) return;
  if (movement != animateNames[kAnimDead]) {
    standAfterAnimation();
    return;
  }
  mIsDeadAnimEnd = true;
  scheduleFadeOut();
  checkAreaCleared();
}

void Monster::standAfterAnimation() {
  // An animation may end in the frame between the death and the start of the fall.
  if (!getIsKeepStateWhenAnimationEnd() && !isDead()) standStrongly("stand");
}

// Runs when the dead animation has ended, so the next area opens after the fall and not at the
// blow. A remote monster reports the clearing through the sync manager and leaves the move to
// others.
void Monster::checkAreaCleared() {
  const Scene* scene = getScene();
  if (!isMonster() || !scene || scene->areaLivingMonsterNum(mAreaRect) > 0) return;
  if (getCtrlMode() == ObjCtrlMode::Remote && World::mSyncFightingMgr) World::mSyncFightingMgr->syncAreaMonsterClear();
  if (getCtrlMode() != ObjCtrlMode::Local) return;
  const SceneType type = scene->getSceneType();
  if (type == SceneType::KingsWarSiege || type == SceneType::KingsWarBreakingOut) return;
  bool moveOn = true;
  // The answer is yes unless a handler clears it.
  events::publish(AreaClearedAsked{type, &moveOn});
  if (moveOn) World::readyToNextArea();
}

void Monster::scheduleFadeOut() {
  // Both timers start now, and the second includes the fade. With a duration of 2 and a fade of 1,
  // the fade begins after 2 seconds and the deletion follows after 3.
  scheduleOnce(&Monster::beginFadeOut, mDeath_duration);
  scheduleOnce(&Monster::readyToDelMonster, mDeath_duration + mFadeTime);
}

void Monster::beginFadeOut(float) {
  // Stops the skeleton's updates, so the corpse holds its last pose while it fades.
  if (GxArmature* armature = getArmature()) armature->unscheduleUpdate();
  runAction(engine::act::eased(engine::act::fadeOut(mFadeTime), engine::ease::in(2)));
}
