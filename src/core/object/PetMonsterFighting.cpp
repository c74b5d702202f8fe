/*
 * Runs a pet's part in a scene: placing it, showing its hit points, casting its skills and playing
 * out its death. Damage and death go through LivingObject first, and the HUD and the listeners are
 * told afterwards. Dying has two steps: death() raises the events, and the end of the dead
 * animation later hides the pet or deletes it. In the pet elite copy, casting and control effects
 * go through the pet's HUD panel, which is looked up by server id at each use.
 */
#include "common/Random.h"
#include "common/Saturating.h"
#include "config/world/SkillCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/combat/SkillButtons.h"
#include "core/combat/SkillEffects.h"
#include "core/object/PetMonster.h"
#include "core/object/SceneManager.h"
#include "core/role/MainRole.h"
#include "core/role/Role.h"
#include "hooks/Events.h"
#include "hooks/FighterEvents.h"
#include "hooks/ModeEvents.h"
#include "hooks/PetEliteEvents.h"

namespace {

constexpr engine::Point kOffsetFromOwner{0, 30};

}  // namespace

// The AI starts last, when the position, the scene and the cleared target are in place.
void PetMonster::resetPetState() {
  const LivingObject* owner = getOwner();
  if (!owner) return;
  setPosition(owner->getPosition() + kOffsetFromOwner);
  freshen(owner->getOrient());
  MonsterAIStart();
}

void PetMonster::setElitePetStand() {
  freshen(ObjOrientation::Right);
  MonsterAIStop();
}

void PetMonster::freshen(ObjOrientation orient) {
  setVisible(true);
  standStrongly("stand");
  setOrient(orient);
  if (getOwner()) setSceneID(getOwner()->getSceneID());
  setHp(getMaxHp());
  setChangedHp(0);
  // A target from before the reset must not be pursued in the new place.
  mAiTarget = nullptr;
}

void PetMonster::unActive() {
  // From now on guildBonus() grants nothing, but the properties are not worked out again here.
  mIsBattlePet = false;
  MonsterAIStop();
  SceneManager::objLeaveScene(this);
  activeBoneAnimation();
}

// The battle HUD

void PetMonster::refreshPetHP(int) {
  // The amount lost is ignored; the displays are refreshed from the pet's present state.
  if (!isOwnedByMainRole()) return;
  const SceneType scene = coreSide().getMainRoleSceneType();
  events::publish(OwnPetsHpChanged{scene});
  if (PetSkillPanel* panel = elitePanel()) panel->freshPetHP();
  if (scene != SceneType::PetArena && scene != SceneType::PetEliteCopy) refreshPetHpBar();
}

void PetMonster::refreshEnemyPetHP() {
  if (!isOwnedByMainRole())
    events::publish(EnemyHpChanged{coreSide().getMainRoleSceneType(), true, getHp(), getMaxHp()});
  // In the synchronous arena another player's pet also fills the opponent's display, on top of the
  // event above.
  if (isOwnedByMainRole() || coreSide().getMainRoleSceneType() != SceneType::SyncArena) return;
  events::publish(OpponentHpShown{getHp(), getMaxHp(), true, true});
  events::publish(OpponentShown{this});
}

PetSkillPanel* PetMonster::elitePanel() const { return coreSide().getPetSkillPanel(getServerInstID()); }

void PetMonster::notifyCreateSilenceEffect(float seconds) {
  if (PetSkillPanel* panel = elitePanel()) panel->createSilenceEffect(seconds);
}

void PetMonster::notifyRefreshSilenceTime(float seconds) {
  if (PetSkillPanel* panel = elitePanel()) panel->refreshSilenceTime(seconds);
}

void PetMonster::notifyEndSilenceTime() {
  if (PetSkillPanel* panel = elitePanel()) panel->endSilenceTime();
}

void PetMonster::notifyCreateControlEffect(float seconds) {
  if (PetSkillPanel* panel = elitePanel()) panel->createControlEffect(seconds);
}

void PetMonster::notifyEndControlTime() {
  if (PetSkillPanel* panel = elitePanel()) panel->endControlTime();
}

bool PetMonster::MonsterCastSkill(LivingObject* target) {
  const Scene* scene = getScene();
  if (!scene || scene->getSceneType() != SceneType::PetEliteCopy) return Monster::MonsterCastSkill(target);
  // There the pet casts through its panel, as a touch would, so that the player sees its cool-downs.
  PetSkillPanel* panel = elitePanel();
  if (!panel || !mayCast() || getIsInvincibleState()) return false;
  // A chance in percent: with 30, the draws 0 to 29 go on and 30 to 99 give up.
  if (Random::below(100) >= mCastSkillRol) return false;

  const std::vector<MonsterSkills> skills = mSkills;  // a cast may change the list
  // Weights 30 and 20 make a total of 51, so a pick of 50 lies in no window. Starting at 1 also
  // keeps the range from being empty when there are no skills.
  int total = 1;                                      // the extra weight casts nothing
  for (const MonsterSkills& entry : skills) total = saturatedSum(total, entry.getRol());
  const int pick = Random::below(total);

  // A picked skill that cannot reach leaves the window where it is, which gives the next one its turn; one that the
  // player keeps for himself, or that is cooling, moves it on.
  int windowStart = 0;
  // Take weights 30 and 20 and a pick of 10. If the first skill cannot reach, the second is tried
  // with the window 0 to 19 and may be cast; with a pick of 25 it would miss that window and
  // nothing is cast.
  for (const MonsterSkills& entry : skills) {
    const int windowEnd = saturatedSum(windowStart, entry.getRol());
    if (pick < windowStart || pick >= windowEnd) {
      windowStart = windowEnd;
      continue;
    }
    const int skillId = entry.getSkillid();
    const SkillCfgDef* row = SkillCfg::getCfg(skillId);
    if (!row || !CalSkillCastRect(this, row, getAtkOrient(target)).intersects(target->calcBeAtkRect())) continue;
    if (!canChangeToState(ObjState::Skill)) continue;
    if ((!World::getAutoBatIsOPen() && row->getIsControl()) || panel->skillIsCoolding(skillId)) {
      // The window now starts above the pick, so no later skill can match and the call ends in
      // false.
      windowStart = windowEnd;
      continue;
    }
    FixAtkOrient(target);
    panel->playSkillCoolingEffect(skillId);
    panel->releaseTouchSkill(skillId);
    return true;
  }
  return false;
}

// Being hurt

void PetMonster::damage(int amount, LivingObject* attacker, bool raiseEvents) {
  LivingObject::damage(amount, attacker, raiseEvents);
  refreshPetHP(amount);
  refreshEnemyPetHP();
}

void PetMonster::death(LivingObject* killer) {
  LivingObject::death(killer);
  deadAction(killer);
  const Scene* scene = getScene();
  // Compares the object itself, not only its id: the pet must be the very one that the main role
  // holds under that id.
  const bool mine = World::mMainRole && World::mMainRole->getPetByID(getServerInstID()) == this;
  if (mine && scene && scene->getSceneType() == SceneType::PetEliteCopy)
    events::publish(PetEliteFell{getServerInstID()});
  if (mine) events::publish(OwnPetFell{scene ? scene->getSceneType() : SceneType::Unknown, getServerInstID()});
}

void PetMonster::animationHandler(BoneAniEventType type, const std::string& movement, const std::string& frameEvent,
                                  bool loop) {
  Graph::animationHandler(type, movement, frameEvent, loop);
  if (type != BoneAniEventType::Complete) return;
  if (movement == animateNames[kAnimDead]) {
    finishDying();
  } else {
    standAfterAnimation();
  }
}

void PetMonster::finishDying() {
  auto* owner = dynamic_cast<Role*>(getOwner());
  // An owner that is not a Role leaves the pet as it is.
  if (getOwner() && !owner) return;
  // The pet of the main role, or of an owner who still lives, is only hidden, so the object stays
  // usable.
  if (owner && (owner->isMainRole() || owner->getHp() != 0)) {
    setVisible(false);
    onSoulStarSkillDelayEvent();
    return;
  }
  // Reached without an owner or with a dead other player. The pointers to the pet are cleared
  // before it may be deleted.
  World::mFriendPet = nullptr;
  if (owner) owner->setPet(nullptr);
  if (!mIsLeavingScene) readyToDelete();
}
