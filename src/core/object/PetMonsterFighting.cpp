#include "app/game/Game.h"
#include "core/object/PetMonster.h"
#include "core/object/SceneManager.h"
#include "core/role/Role.h"

namespace {

constexpr engine::Point kOffsetFromOwner{0, 30};

}  // namespace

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
  mAiTarget = nullptr;
}

void PetMonster::unActive() {
  mIsBattlePet = false;
  MonsterAIStop();
  SceneManager::objLeaveScene(this);
  activeBoneAnimation();
}

// The battle HUD

void PetMonster::refreshPetHP(int) {
  if (!isOwnedByMainRole()) return;
  const SceneType scene = Game::getMainRoleSceneType();
  // TODO(FightingUI, PetSkillMgr): in PetArena show the hit points of all the player's pets; in PetEliteCopy have the
  // HUD's skill manager of getServerInstID(), if any, refresh this pet's.
  if (scene != SceneType::PetArena && scene != SceneType::PetEliteCopy) refreshPetHpBar();
}

void PetMonster::refreshEnemyPetHP() {
  // TODO(FightingUI::setBlameHP4PVP, FightingUI::setBlameFixedAttribute4PVP): unless isOwnedByMainRole(), show its hit
  // points as the opponent's pet (ObjType::Pet) with its fixed attributes: in SyncArena always, in Arena and
  // CrossServerWar when the owner is the opponent whom that mode's manager holds.
}

// TODO(PetSkillMgr): each of these five forwards to the HUD's skill manager of getServerInstID(), if there is one.
void PetMonster::notifyCreateSilenceEffect(float) {}
void PetMonster::notifyRefreshSilenceTime(float) {}
void PetMonster::notifyEndSilenceTime() {}
void PetMonster::notifyCreateControlEffect(float) {}
void PetMonster::notifyEndControlTime() {}

bool PetMonster::MonsterCastSkill(LivingObject* target) {
  const Scene* scene = getScene();
  if (!scene || scene->getSceneType() != SceneType::PetEliteCopy) return Monster::MonsterCastSkill(target);
  // TODO(PetSkillMgr): with a skill manager on the HUD, pick as Monster::MonsterCastSkill does, but pass over a skill
  // that is cooling there, and a control skill outside auto battle; then FixAtkOrient, start its cooling and release it
  // through the HUD.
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
  // TODO(PetArenaMgr, PetEliteMgr): in PetEliteCopy mark it dead. When all the player's pets are down there or in
  // PetArena, and the state is neither Won nor Lost: close the common dialog, set Lost, and showFail("", 10) or tell
  // the arena manager of the defeat.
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
  if (getOwner() && !owner) return;
  if (owner && (owner->isMainRole() || owner->getHp() != 0)) {
    setVisible(false);
    onSoulStarSkillDelayEvent();
    return;
  }
  Game::mFriendPet = nullptr;
  if (owner) owner->setPet(nullptr);
  if (!mIsLeavingScene) readyToDelete();
}
