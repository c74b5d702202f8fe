/*
 * Runs a skill effect from its start to its removal, and gives subclasses the steps to pose, draw,
 * sound and strike. start() lists the action with its creatures and, after any delay, begin()
 * calls perform(), which schedules the checks and the end. end() calls finish() and removes
 * graphics and sound, while clearSelf() takes the action off the lists; the two may lie apart
 * while the cast pose lasts. The flags mEnded and mCleared let each of them take effect once,
 * whatever order the calls come in. A static map holds actions by id, so that one or all can be
 * broken off.
 */
#include "core/combat/SkillAction.h"

#include "config/system/GameCfg.h"
#include "config/system/SeparateValues.h"
#include "config/world/ResCfg.h"
#include "config/world/SkillCfg.h"
#include "core/AudioManager.h"
#include "core/object/DebugBox.h"
#include "core/object/LivingObject.h"
#include "core/object/ObjMgr.h"
#include "core/object/SceneManager.h"

using engine::Point;
using engine::Rect;

namespace {

constexpr int kMaxActionID = 100000000;
constexpr int kDepthBehindOwner = -2;

}  // namespace

GameObject* createSkillGraphic(int resId) {
  // An id without a resource gives null, which callers have to expect.
  return ResCfg::sAllRes.contains(resId) ? ObjMgr::create(ObjType::SkillEffect, resId) : nullptr;
}

void attachSkillGraphic(GameObject* graphic, LivingObject* owner, bool behind) {
  SceneManager::objJoinScene(graphic, owner, engine::kNoTag, behind ? kDepthBehindOwner : 0);
}

void playSkillGraphic(GameObject* graphic, bool loop) {
  if (graphic) graphic->runAnimation(graphic->getResCfg()->getAnimationName(), loop);
}

// The target is read here and must not be null. Its scene is recorded now, and victims are later
// sought in that scene even if the target has moved on.
SkillAction::SkillAction(SkillActionKind kind, LivingObject* caster, LivingObject* target, int skillId,
                         const SkillEffectVal* effect)
    : mEffect(effect),
      mSkillID(skillId),
      mSceneID(target->getSceneID()),
      mCaster(caster),
      mTarget(target),
      mActionID(generateSkillActionID()),
      mKind(kind) {}

SkillAction::~SkillAction() = default;

bool SkillAction::init() {
  addOneInAllSkillAction(this);
  return true;
}

int SkillAction::effectIndex(int skillId, const SkillEffectVal* effect) {
  const SkillCfgDef* row = SkillCfg::getCfg(skillId);
  if (!row || !effect) return -1;
  for (size_t index = 0; index < row->Effects.size(); ++index) {
    // Effects are matched by name and not by address, so a copy of a row is found too. Of equal
    // names the first counts.
    if (row->Effects[index].EffectName == effect->EffectName) return static_cast<int>(index);
  }
  return -1;
}

// Life

void SkillAction::start() {
  mSkillRow = SkillCfg::getCfg(mSkillID);
  if (!mSkillRow || !mEffect || !mTarget) return;
  mTarget->addSkillAction(this);
  // A caster who is also the target is already listed, and must not be listed twice.
  if (mCaster && mCaster != mTarget && isListedWithCaster()) mCaster->addSkillAction(this);

  if (mEffect->getDelayTime() > 0) {
    scheduleOnce(&SkillAction::begin, mEffect->getDelayTime());
  } else {
    begin();
  }
}

void SkillAction::begin() {
  // The target may have died or gone during the delay. mPerformed is then still false, so end()
  // skips finish() for an effect that never took place.
  if (!mTarget || mTarget->isDead()) return end();
  // This is set before perform(), which may itself bring about the end, and finish() must then
  // run.
  mPerformed = true;
  perform();
}

void SkillAction::end() {
  if (std::exchange(mEnded, true)) return;
  // castEnd() is left scheduled on purpose, since the pose may outlast the effect.
  unschedule(&SkillAction::begin);
  unschedule(&SkillAction::runCheck);
  unschedule(&SkillAction::end);
  if (mPerformed) finish();

  // The list is emptied before the loop, so nothing called from it can come upon a graphic half
  // removed.
  for (GameObject* graphic : std::exchange(mGeneratedObjs, {})) {
    if (!graphic) continue;
    if (graphic->getScene()) SceneManager::objLeaveScene(graphic);
    graphic->removeFromParent();
  }
  if (mSoundID != 0) AudioManager::stopSoundEffect(static_cast<unsigned>(mSoundID));
  // A missile that hits at once must not leave its caster frozen in the pose.
  if (!mCasting) clearSelf();
}

// With a cast time of 0.8 seconds and a hit at 0.3, end() removes the graphic at 0.3 but leaves
// the action listed. This call at 0.8 frees the pose and clears the action.
void SkillAction::castEnd() {
  release(mCaster);
  if (std::exchange(mCasting, false)) release(mTarget);
  if (mEnded) clearSelf();
}

void SkillAction::endStrongly() {
  if (mCleared) return;
  // castEnd() resets mCasting and clears an action that had already ended. For kinds that do not
  // interrupt, the pose is left alone, and clearSelf() below removes the action even if mCasting
  // is still set.
  if (interruptsCaster()) castEnd();
  end();
  clearSelf();
}

void SkillAction::clearSelf() {
  if (std::exchange(mCleared, true)) return;
  // Leaving the lists and the parent may drop the last references, so the action is kept alive
  // until the frame is over.
  keepForFrame();
  if (mTarget) mTarget->removeSkillAction(mActionID);
  if (mCaster && mCaster != mTarget) mCaster->removeSkillAction(mActionID);
  removeFromParent();
}

/// Whether the caster's death or leaving ends it too.
bool SkillAction::isListedWithCaster() const {
  using enum SkillActionKind;
  // This rests on the order of the enumerators, as does interruptsCaster(): a kind inserted before
  // Buff would be listed with the caster too.
  return mKind <= Buff || mKind == LockTarget;
}

/// What a victim suffers may be broken off without disturbing whoever dealt it.
bool SkillAction::interruptsCaster() const {
  using enum SkillActionKind;
  return mKind != KnockBack && (mKind < Hurt || mKind > MovableNewBodyAttack);
}

void SkillAction::release(LivingObject* creature) {
  // A creature that has since left the skill state, for instance by dying, keeps its new state.
  if (creature && creature->getState() == ObjState::Skill) creature->standStrongly("stand");
}

// Steps for perform()

bool SkillAction::isLocal() const { return mTarget->getCtrlMode() == ObjCtrlMode::Local; }

// The time counts from the call in perform(), not from start(): a delay of 0.5 and a length of 2
// end the action 2.5 seconds after its start.
void SkillAction::lastFor(float seconds) { scheduleOnce(&SkillAction::end, seconds); }

void SkillAction::scheduleCastEnd() {
  // Without a cast time mCasting stays false, and end() clears the action at once.
  if (mEffect->getCastTime() <= 0) return;
  mCasting = true;
  scheduleOnce(&SkillAction::castEnd, mEffect->getCastTime());
  mTarget->setIsKeepStateWhenAnimationEnd(true);
}

void SkillAction::scheduleChecks() {
  if (!isLocal() || mEffect->getAttackIntervalTime() <= 0) return;
  // The count only chooses between one check and a repeating one. Repeated checks go on until
  // end(), so the length of the effect sets their number: every 0.5 seconds for 2 seconds makes
  // about four.
  if (mEffect->getAttackCount() > 1) {
    scheduleRepeatedChecks();
  } else {
    scheduleOneCheck();
  }
}

void SkillAction::scheduleOneCheck() { scheduleOnce(&SkillAction::runCheck, mEffect->getAttackIntervalTime()); }

void SkillAction::scheduleRepeatedChecks() { scheduleChecksEvery(mEffect->getAttackIntervalTime()); }

void SkillAction::scheduleChecksEvery(float seconds) { schedule(&SkillAction::runCheck, seconds); }

void SkillAction::runCheck() {
  if (!mTarget) return end();
  checkAttack();
}

void SkillAction::strikePose() {
  if (!mEffect->CharacterAnimation.empty()) mTarget->skillStand(mEffect->CharacterAnimation);
}

void SkillAction::playSound() {
  if (mEffect->getAudioID() > 0) mSoundID = AudioManager::playAudio(mEffect->getAudioID());
}

// Graphics

void SkillAction::addGenarateObj(GameObject* graphic) { mGeneratedObjs.emplace_back(graphic); }

GameObject* SkillAction::makeGraphic() {
  GameObject* graphic = createSkillGraphic(mEffect->getEffectResId());
  // Being on this list is what gets the graphic removed in end().
  if (graphic) addGenarateObj(graphic);
  return graphic;
}

GameObject* SkillAction::attachGraphic() {
  GameObject* graphic = makeGraphic();
  if (graphic) attachSkillGraphic(graphic, mTarget, mEffect->IsBehindCharacter);
  return graphic;
}

GameObject* SkillAction::placeGraphic(const LivingObject& model, Point position, engine::Node* parent) {
  GameObject* graphic = makeGraphic();
  if (!graphic) return nullptr;
  graphic->setPosition(position);
  graphic->setOrient(model.getOrient());
  graphic->setSceneID(model.getSceneID());
  if (parent) parent->addChild(graphic, -1);
  SceneManager::objJoinScene(graphic);
  return graphic;
}

Point SkillAction::layerStep() const { return {0, mEffect->IsBehindCharacter ? 1.0f : -1.0f}; }

Point SkillAction::groundSpot(const LivingObject& object) const {
  return object.getForwardPos(mEffect->getAppearOffset()) + layerStep();
}

// Attacking

Rect SkillAction::calAttackArea(const GameObject* object) {
  return calAttackArea(object->getPosition(), object->isFaceLeft());
}

Rect SkillAction::calAttackArea(Point position, bool facingLeft) {
  const float width = mSkillRow->getAttackRectWidth();
  const float height = mSkillRow->getAttackRectHeight();
  const float offset = mSkillRow->getAttackRectX();
  // At x 500 with offset 20 and width 200, facing right covers 520 to 720 and facing left mirrors
  // it to 280 to 480. An area for both sides ignores the offset and covers 400 to 600.
  float left = facingLeft ? position.x - offset - width : position.x + offset;
  if (mSkillRow->IsBothSide) left = position.x - width / 2;

  const Rect area(left, position.y - height / 2 + mSkillRow->getAttackRectY(), width, height);
  if (GameCfg::isOpenAtkBox) addChild(engine::make<DebugBox>(area, engine::Color{255, 0, 0}));
  return area;
}

std::vector<LivingObject*> SkillAction::victimsIn(const GameObject* source, const Rect& area, bool anySide) const {
  const Scene* scene = SceneManager::getScene(mSceneID);
  if (!scene) return {};
  // Sides are told by the group of mTarget, who is the one striking here.
  return scene->getAttackObjsByArea(source, mTarget->getGroupInfor(), area, anySide);
}

bool SkillAction::strike(const std::vector<LivingObject*>& victims, const SkillEffectVal* effect) {
  bool took = false;
  // The |= does not cut short, so later victims are still struck after one has taken the effect.
  for (LivingObject* victim : victims) took |= victim->beSkill(mTarget, mSkillID, effect) > 0;
  return took;
}

bool SkillAction::strikeEnemies(const std::vector<LivingObject*>& enemies) {
  const auto effects = SkillCfg::GetEffectFuncByTargetType(mSkillID, kForEnemies);
  bool took = false;
  for (LivingObject* enemy : enemies) {
    for (const SkillEffectVal* effect : effects) took |= strike({enemy}, effect);
  }
  return took;
}

bool SkillAction::attackAround(const GameObject& source) {
  const Rect area = calAttackArea(&source);
  const std::vector<LivingObject*> enemies = victimsIn(&source, area, false);
  bool took = strikeEnemies(enemies);
  for (const SkillEffectVal* effect : SkillCfg::GetEffectFuncByTargetType(mSkillID, kForPassiveEveryObj)) {
    // Victims are sought anew for each effect, as earlier strikes may have changed who is there.
    took |= strike(victimsIn(&source, area, true), effect);
  }
  // However many victims took it, one check adds one hit.
  if (took) mTarget->addHitStat();
  // The answer is whether enemies were in the area, even if none of them took the effect.
  return !enemies.empty();
}

void SkillAction::checkAttack() {
  if (mCaster && !mCaster->isDead() && !mTarget->isDead()) attackAround(*mTarget);
}

// All actions

int SkillAction::generateSkillActionID() {
  // After 100000000 comes 1, so 0 is not given out as an id.
  if (++sCurSkillActionID > kMaxActionID) sCurSkillActionID = 1;
  return sCurSkillActionID;
}

void SkillAction::addOneInAllSkillAction(SkillAction* action) {
  if (!sAllSkillActions.try_emplace(action->mActionID, action).second) return;
  if (std::ssize(sAllSkillActions) <= SeparateValues::mStoreSkillActionCount) return;
  // Only cleared actions are dropped, so the map may stay above the limit while many are still
  // running.
  std::erase_if(sAllSkillActions, [](const auto& entry) { return entry.second->isCleared(); });
}

void SkillAction::deleteOneInAllSkillActions(int actionId) {
  // The entry is taken out before the action ends, so calls made while it ends no longer find it.
  // An unknown id does nothing.
  if (const auto entry = sAllSkillActions.extract(actionId)) entry.mapped()->endStrongly();
}

void SkillAction::clearAllSkillAction() {
  while (!sAllSkillActions.empty()) deleteOneInAllSkillActions(sAllSkillActions.begin()->first);
  // Numbering starts again at 1 once the map is empty.
  sCurSkillActionID = 0;
}
