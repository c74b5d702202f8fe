#include "core/object/SpecialMonsters.h"

#include "config/world/ResCfg.h"
#include "config/world/SeparateResIDs.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/object/ObjMgr.h"
#include "core/object/SceneManager.h"
#include "hooks/Events.h"
#include "hooks/FighterEvents.h"
#include "hooks/ModeEvents.h"

void WorldBoss::damage(int amount, LivingObject* attacker, bool raiseEvents) {
  // The boss's life is the server's count. Only the blows that this game reports to it, the hero's and his pet's, take
  // it here ahead of the count; the hall's other figures fight for show, as the server counts their players' blows
  // from their own games, and would dip the bar under the count until its next figure set it back.
  if (!attacker || attacker->isMainRole() || attacker->isMainRolesPet()) {
    LivingObject::damage(amount, attacker, raiseEvents);
  }
  showHp();
}

void WorldBoss::death(LivingObject* /*killer*/) {
  setHp(1);
  showHp();
}

void WorldBoss::fall() {
  mFallen = true;
  showHp();
}

void WorldBoss::showHp() const { events::publish(TargetHpShown{mFallen ? 0 : getHp(), getMaxHp(), true}); }

void LimitTimerMonster::damage(int amount, LivingObject* attacker, bool raiseEvents) {
  LivingObject::damage(amount, attacker, raiseEvents);
  events::publish(TargetHpShown{getHp(), getMaxHp(), false});
  events::publish(TargetRowShown{getTpltID(), coreSide().getMainRoleSceneType()});
}

void LimitTimerMonster::death(LivingObject* killer) {
  if (isDead()) return;
  LivingObject::death(killer);
  deadAction(killer);
  rewardKill(killer);
  events::publish(LimitTimerMonsterKilled{this});
}

void LimitTimerMonster::animationHandler(BoneAniEventType type, const std::string& movement,
                                         const std::string& frameEvent, bool loop) {
  Graph::animationHandler(type, movement, frameEvent, loop);
  if (type != BoneAniEventType::Complete) return;
  if (movement == animateNames[kAnimDead]) {
    scheduleFadeOut();
  } else {
    standAfterAnimation();
  }
}

void TimeMonster::death(LivingObject* killer) {
  Monster::death(killer);
  events::publish(TimeMonsterKilled{coreSide().getMainRoleSceneType()});
}

void TimeMonster::escape() {
  LivingObject::death(nullptr);
  setVisible(false);
  if (const ResCfg* resource = ResCfg::getCfg(SeparateResIDs::sEscapeEffect)) {
    GameObject* puff = ObjMgr::create(ObjType::HitEffect, resource->resID);
    puff->setPosition(getPosition());
    puff->setSceneID(getSceneID());
    SceneManager::objJoinScene(puff);
    puff->runAnimation(resource->getAnimationName());
  }
  const Scene* scene = getScene();
  if (scene && isMonster() && scene->areaMonsterNum(mAreaRect) == 1) World::readyToNextArea();
  SceneManager::objLeaveScene(this);
}
