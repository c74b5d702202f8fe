/*
 * Builds a retinue creature, keeps it near its owner, casts its skills in turn and ends its life
 * according to the kind of owner. The number of entries in mReleased is the index of the next
 * skill in mSkillList, so each cast moves the turn on by one. After a physical animation the
 * creature hides for a while and reappears beside its owner. Following, resetting and dying all
 * depend on the owner, and do nothing without one.
 */
#include "core/object/RetinueObjInScene.h"

#include <algorithm>
#include <cmath>

#include "common/Log.h"
#include "config/role/RetinueCfg.h"
#include "config/world/ResCfg.h"
#include "config/world/SkillCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/combat/SkillButtons.h"
#include "core/combat/SkillEffects.h"
#include "core/object/ObjMgr.h"
#include "core/role/Role.h"
#include "core/sync/SyncFightingMgr.h"
#include "protocol/records/Pet.h"
#include "protocol/records/Role.h"

using engine::Point;

namespace {

constexpr Point kBesideOwner{100, 0};
/// Skills cast by a retinue reach it and its side: the target kinds of the effects that it applies.
constexpr int kRetinueEffectTargets = 22;

/// The creature of a model's look at that level; null without one.
RetinueObjInScene* build(int retinueId, const RetinueModDef* model, int level) {
  // A missing model and a missing look end in the same logged failure; the id 0 in the log stands
  // for no model.
  const RetinueOutline* look = model ? model->getOutlineData(level) : nullptr;
  if (!look) {
    Log::error("Retinue {} has no look for level {}", model ? model->id : 0, level);
    return nullptr;
  }
  auto* creature = ObjMgr::createAs<RetinueObjInScene>(ObjType::Retinue, look->resId);
  if (creature) creature->setServerInstID(retinueId);
  return creature;
}

}  // namespace

RetinueObjInScene* RetinueObjInScene::create(int retinueId, const RetinueModDef* model, int level) {
  RetinueObjInScene* creature = build(retinueId, model, level);
  if (creature) {
    // Only this way of creating remembers the model; for the others model() stays null.
    creature->mModel = model;
    creature->setLvl(level);
  }
  return creature;
}

RetinueObjInScene* RetinueObjInScene::create(const obj_Retinue_base_info& info) {
  // The level here only picks the look; it is not set on the creature.
  return build(info.retinueId, RetinueCfg::getRetinueModCfg(info.retinueTpltId), info.outlineLvl);
}

RetinueObjInScene* RetinueObjInScene::create(const obj_retinueBattleProp& info) {
  RetinueObjInScene* creature = build(info.retinueId, RetinueCfg::getRetinueModCfg(info.modelId), info.level);
  if (!creature) return nullptr;
  creature->setLvl(info.level);
  creature->setAtk(info.attack);
  creature->setDef(info.defence);
  creature->setDodge(info.dodge);
  creature->setHit(info.hit);
  creature->setCri(info.crit);
  // Taken as it comes: unlike the equipped skills, this list is neither sorted nor cleared of
  // zeros.
  creature->mSkillList = info.skillIds;
  return creature;
}

RetinueObjInScene::RetinueObjInScene(ObjType type, int resId) : Monster(type, resId) {}

void RetinueObjInScene::setRetinueObjPro(const BattleProp& battle, const BaseProp& base) {
  // Both values come from the record's current hit points, so the creature starts at full health.
  setMaxHp(battle.getHp());
  setHp(battle.getHp());
  setAtk(battle.getAtk());
  setDef(battle.getDef());
  setHit(battle.getHit());
  setDodge(battle.getDodge());
  setCri(battle.getCri());
  setStre(base.getStre());
  setInte(base.getInte());
  setPhys(base.getPhys());
  setCapa(base.getCapa());
}

void RetinueObjInScene::reLoadProAndEquipSkillIntoScence(const BattleProp& battle, const BaseProp& base,
                                                         std::vector<RetinueEquipSkill> equipped) {
  setRetinueObjPro(battle, base);
  // The turn is not reset with the list; clearSkillHasReleaseList() does that.
  mSkillList.clear();
  // Places with an equal index keep the order in which they were passed.
  std::ranges::stable_sort(equipped, {}, &RetinueEquipSkill::Index);
  for (const RetinueEquipSkill& slot : equipped) {
    if (slot.SkillId != 0) mSkillList.push_back(slot.SkillId);
  }
}

int RetinueObjInScene::getKeepDistance() const {
  const LivingObject* owner = getOwner();
  // 100 on foot, 150 while the owner is mounted.
  return mIAKeepDistance + (owner && owner->getMountEffect() ? kMountedExtraDistance : 0);
}

// With three skills and one released, this is mSkillList[1]; once all are released it is 0.
int RetinueObjInScene::getCanReleaseSkill() const { return anCanReleaseSkill() ? mSkillList[mReleased.size()] : 0; }

void RetinueObjInScene::clearCurrentSkill() {
  // Gives one cast back. All entries are alike and only their number counts: from two released to
  // one, mSkillList[1] is next again.
  if (!mReleased.empty()) mReleased.erase(mReleased.begin());
}

// Following

void RetinueObjInScene::updateState(float /*seconds*/) {
  if (World::mIsSwitchingScene || isDead()) return;
  LivingObject* owner = getOwner();
  if (coreSide().getMainRoleSceneType() == SceneType::Town) {
    if (owner) MonsterFallow(owner);
    return;
  }
  if (owner && owner->isMainRole()) {
    MonsterFallow(owner);
    return;
  }
  // Reached only outside a town and without the main role as owner: such a retinue stops following
  // once the battle is decided, while the main role's goes on.
  if (World::getState() == GameState::Won || World::getState() == GameState::Lost) return;
  if (owner) MonsterFallow(owner);
}

bool RetinueObjInScene::MonsterFallow(LivingObject* owner) {
  if (!owner || !canChangeToState(ObjState::Walk)) return false;
  const Point position = getPosition();
  const Point leader = owner->getPosition();
  const float dx = leader.x - position.x;
  // The fraction is dropped, so a gap of 20.9 still counts as 20 and lies within the tolerance.
  const float dy = std::trunc(leader.y - position.y);
  const auto keep = static_cast<float>(getKeepDistance());
  constexpr auto check = static_cast<float>(mIACheckDistance);
  float place = 0;
  bool sideways = false;
  // The place is behind the owner's back. For an owner at x 500 facing right with a distance of
  // 100 it is 400, and the creature moves only from below 380 or above 420. Facing left it is 600,
  // with the limits 580 and 620.
  if (facesLeft(owner->getOrient())) {
    place = leader.x + keep;
    sideways = dx < -(keep + check) || dx > check - keep;
  } else {
    place = leader.x - keep;
    sideways = dx > keep + check || dx < keep - check;
  }
  if (!sideways && std::abs(dy) <= check) return false;
  // When only the height is off, it keeps its own x and just changes its row.
  return walkTo({sideways ? place : position.x, leader.y}, 0, "run");
}

void RetinueObjInScene::setRetinueObjOrient(ObjOrientation orient) {
  if (const LivingObject* owner = getOwner()) {
    if (facesLeft(orient)) {
      setPosition(owner->getPosition() + kBesideOwner);
    } else if (orient >= ObjOrientation::Right) {
      // An orientation that is neither left nor from Right upwards turns the creature without
      // moving it.
      setPosition(owner->getPosition() - kBesideOwner);
    }
  }
  // Called on Graph directly because this class's own setOrient does nothing.
  Graph::setOrient(orient);
}

void RetinueObjInScene::resetRetinueObjState() {
  const LivingObject* owner = getOwner();
  if (!owner) return;
  setVisible(true);
  setRetinueObjOrient(owner->getOrient());
  standStrongly("stand");
  setSceneID(owner->getSceneID());
  standStrongly("stand");
  MonsterAIStart();
  mAiTarget = nullptr;
}

// Animations and life

void RetinueObjInScene::runAnimation(const std::string& name, bool loop, bool force) {
  // Following asks for "run", which is shown with the standing animation, so the creature glides.
  Monster::runAnimation(name == "run" ? "stand" : name, loop, force);
}

void RetinueObjInScene::animationHandler(BoneAniEventType type, const std::string& movement,
                                         const std::string& frameEvent, bool loop) {
  Monster::animationHandler(type, movement, frameEvent, loop);
  if (type != BoneAniEventType::Complete) return;
  // Returns early, so that a dead creature is not made to stand again.
  if (movement == "dead") return endOfLife();
  if (!getIsKeepStateWhenAnimationEnd()) {
    clearState();
    standStrongly("stand");
  }
  // Matches the word anywhere in the name, so numbered variants count too.
  if (movement.find("physical") != std::string::npos) startLightenOutWhenCastSkillEnd();
}

void RetinueObjInScene::death(LivingObject* killer) {
  LivingObject::death(killer);
  // The end of a dead animation may call this a second time. That does no harm: the owner is then
  // gone, or the creature is merely hidden again.
  endOfLife();
}

void RetinueObjInScene::endOfLife() {
  LivingObject* owner = getOwner();
  if (!owner) return;
  if (owner->getObjType() == ObjType::MainRole) {
    // Kept for later use; resetRetinueObjState() shows it again.
    setVisible(false);
  } else if (owner->getObjType() == ObjType::Role) {
    World::mFriendRetinueObj = nullptr;
    setOwner(nullptr);
    if (getParent()) readyToDelete();
  }
}

void RetinueObjInScene::startLightenOutWhenCastSkillEnd() {
  setVisible(false);
  // Drops a pending return, so a second skill 0.6 seconds after the first brings the creature back
  // at 1.6 seconds, not at 1.0.
  unschedule(&RetinueObjInScene::endLightenOutWhenCastSkillEnd);
  scheduleOnce(&RetinueObjInScene::endLightenOutWhenCastSkillEnd, mLightenOutTime);
}

void RetinueObjInScene::endLightenOutWhenCastSkillEnd(float) {
  // One that died while hidden stays hidden.
  if (isDead()) return;
  setVisible(true);
  if (const LivingObject* owner = getOwner()) setRetinueObjOrient(owner->getOrient());
}

// Skills

bool RetinueObjInScene::skill(int skillId) {
  // The id holds family and level together: were the factor 100, 1203 would find the row 1200 and
  // give level 3 below.
  const RetinueSkillDef* row = RetinueCfg::getRetinueSkillCfg(skillId / SKILLID_MOD_FACTOR * SKILLID_MOD_FACTOR);
  if (!row || !canChangeToState(ObjState::Skill)) return false;
  // Counted only after the checks, so a refused cast does not use up a turn.
  mReleased.push_back(true);
  const LivingObject* owner = getOwner();
  const bool mine = owner && owner->isMainRole();
  if (SkillBar* bar = coreSide().getSkillBar(); bar && mine) bar->playRetinueSkillEffect();
  const int level = skillId % SKILLID_MOD_FACTOR;
  for (const int effectId : row->skillids) {
    // The effects of one skill are numbered by level from the row's id.
    const int effect = effectId + level;
    for (const SkillEffectVal* value : SkillCfg::GetEffectFuncByTargetType(effect, kRetinueEffectTargets)) {
      const auto apply = SkillEffectMgr::GetEffectFunc(value->Affect);
      if (apply && !skillEffectIsHide(value)) apply(this, this, effect, value);
    }
  }
  // Only a creature controlled here and owned by the main role reports its cast.
  if (SyncFightingMgr* sync = World::mSyncFightingMgr; sync && getCtrlMode() == ObjCtrlMode::Own && mine) {
    sync->reqSyncSkill(this, skillId);
  }
  return true;
}

void RetinueObjInScene::changeRetinueModel(int resId) {
  clearAnimate();
  // The old animation is cleared before the resource changes, and the new one is loaded only after
  // it.
  takeResource(resId);
  if (const LivingObject* owner = getOwner()) Graph::setOrient(owner->getOrient());
  loadAnimate();
}
