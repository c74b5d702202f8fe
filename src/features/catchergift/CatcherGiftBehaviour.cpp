/*
 * Runs the catching game frame by frame. Objects spawned from the copy's effect rows fall by an
 * action to the hero's height, and update() tests them against the hero's box. The row index
 * travels in the node's tag, so a catch goes from intersectResult() through applyCatch() to the
 * callback for its kind, which changes the time, speed, invincibility or score, or ends the game.
 * Nodes belong to the object layer or the hero, and this class keeps weak handles; membership in
 * mFallingObjects is what marks an object as still catchable. The constructor prepares the state,
 * initCatcherGiftBehaviour() starts the delay, and startSchedule() then turns the frame updates
 * on.
 */
#include "features/catchergift/CatcherGiftBehaviour.h"

#include <algorithm>
#include <cmath>

#include "common/Random.h"
#include "config/pve/CatcherGiftCfg.h"
#include "config/world/ResCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "features/catchergift/CatcherGift.h"
#include "features/catchergift/CatcherGiftCopyMgr.h"
#include "features/catchergift/CatcherGiftEvents.h"
#include "features/catchergift/FunPlaySettlementUI.h"
#include "graph/ObjLayer.h"
#include "hooks/Events.h"
#include "uilogic/hud/battle/FightingUI.h"

using namespace engine;

namespace {

constexpr int kPlayTag = 46046;  // the game's node under the battle HUD
constexpr float kHundredths = 100;
constexpr int kStartHeightSpread = 300;  // objects start up to this much above the screen
constexpr int kBurstDepth = 100;

// Dereferences mCurrent without a check, so a manager has to exist for as long as the game does.
CatcherGiftCopyMgr& manager() { return *CatcherGiftCopyMgr::mCurrent; }
// Null when the table has no row for the id.
const CatcherGiftEffectCfgDef* rowOf(int id) { return CatcherGiftCfgMgr::getCatcherGiftEffectCfg(id); }

}  // namespace

// The objects

GiftEffect* GiftEffect::create(int resId) { return make<GiftEffect>(resId); }

GiftEffect::GiftEffect(int resId) : Graph(resId, ObjType::UIEffect, 0) {}

void GiftEffect::animationHandler(BoneAniEventType type, const std::string& movement, const std::string& frameEvent,
                                  bool loop) {
  Graph::animationHandler(type, movement, frameEvent, loop);
  // The node is queued for deletion because its own handler is still running at this point.
  if (type == BoneAniEventType::Complete) coreSide().addPreDeleteObj(this);
}

// The game

CatcherGiftBehaviour* CatcherGiftBehaviour::current() {
  FightingUI* hud = FightingUI::current();
  // The game is found by tag among the HUD's children; the cast gives null if another type of node
  // carries that tag.
  return hud ? dynamic_cast<CatcherGiftBehaviour*>(hud->getChildByTag(kPlayTag)) : nullptr;
}

// Without a copy row the time and speed stay 0 and no effects are listed, so the first update()
// already ends the game; the hero's own speed is then left alone.
CatcherGiftBehaviour::CatcherGiftBehaviour() {
  setTag(kPlayTag);
  mCopyRow = CatcherGiftCfgMgr::getCatcherCopyCfg(manager().CatcherSceneID);
  if (mCopyRow) {
    // An effect that the table lacks does not fall.
    for (const int id : mCopyRow->effects) {
      if (const CatcherGiftEffectCfgDef* row = rowOf(id)) mCopyEffects.push_back(row);
    }
  }
  mAllRunTime = 0;
  mRemainingTime = mCopyRow ? static_cast<float>(mCopyRow->copyinitialtime) : 0;
  mRoleSpeed = mCopyRow ? mCopyRow->roleOriginalSpeed : 0;
  if (World::mMainRole && mCopyRow) World::mMainRole->setSpeed(mRoleSpeed);
  mInvincibleTime = 0;
  // mEffectTimers and mEffectStarted run parallel to mCopyEffects: index i means the same row in
  // all three, so they must be sized after the list is filled.
  mEffectTimers.assign(mCopyEffects.size(), 0);
  mEffectStarted.assign(mCopyEffects.size(), 0);
  mKindCallbacks = {
      {CatcherObjType::Bomb, &CatcherGiftBehaviour::bombCallBack},
      {CatcherObjType::ReduceTime, &CatcherGiftBehaviour::reduceTimeCallBack},
      {CatcherObjType::ReduceSpeed, &CatcherGiftBehaviour::reduceSpeedCallBack},
      {CatcherObjType::Item, &CatcherGiftBehaviour::itemCatcherObjCallBack},
      {CatcherObjType::Invincible, &CatcherGiftBehaviour::invincibleStateCallBack},
      {CatcherObjType::AddTime, &CatcherGiftBehaviour::addTimeCallBack},
      {CatcherObjType::AddSpeed, &CatcherGiftBehaviour::addSpeedCallBack},
      {CatcherObjType::Point, &CatcherGiftBehaviour::pointCatcherObjCallback},
  };
  const float width = World::getWidth();
  for (int i = 0; i < kColumns; ++i) {
    // The centre of each column: with a width of 1000 the columns lie at 50, 150 and so on up to
    // 950.
    mColumnX[static_cast<std::size_t>(i)] = (static_cast<float>(i) + 0.5f) * width / kColumns;
  }
}

// The falling objects and the hero's effects are not children of this node, so they would outlive
// it. While the game is playing they are hidden at once, since the queued deletion comes later;
// otherwise they are left to their owners.
CatcherGiftBehaviour::~CatcherGiftBehaviour() {
  const bool inGame = coreSide().isPlaying();
  for (const auto& object : mFallingObjects) {
    if (GiftEffect* gift = object.get(); gift && inGame) {
      gift->setVisible(false);
      coreSide().addPreDeleteObj(gift);
    }
  }
  for (const auto& [kind, effect] : mRoleEffects) {
    if (GiftEffect* shown = effect.get(); shown && inGame) {
      shown->setVisible(false);
      coreSide().addPreDeleteObj(shown);
    }
  }
}

void CatcherGiftBehaviour::initCatcherGiftBehaviour() {
  // The score display appears at once, but the countdown and the frame updates wait for
  // kStartDelay, so no time runs and nothing falls before that.
  scheduleOnce("start", kStartDelay, [this] { startSchedule(); });
  if (FightingUI* hud = FightingUI::current()) hud->createCatchGiftPoint();
}

void CatcherGiftBehaviour::startSchedule() {
  scheduleUpdate();
  if (FightingUI* hud = FightingUI::current()) hud->createCatcherGiftCountdown(static_cast<int>(mRemainingTime));
}

void CatcherGiftBehaviour::update(float dt) {
  MainRole* role = World::mMainRole;
  mAllRunTime += dt;

  // Catching. A game that ends here still runs the rest of the frame.
  if (role) {
    // The hero's box is read once, so all objects of this frame are tested against the same
    // position.
    const Rect catcher = role->getUpBoundingBox();
    for (std::size_t i = 0; i < mFallingObjects.size();) {
      GiftEffect* object = mFallingObjects[i].get();
      if (object && object->getDownBoundingBox().intersects(catcher)) {
        // The handle leaves the list before the catch is handled, so the object cannot be caught
        // twice. The list does not own the object, so the pointer stays usable for
        // intersectResult(). The index stays put, as the next entry has moved into its place.
        mFallingObjects.erase(mFallingObjects.begin() + static_cast<std::ptrdiff_t>(i));
        intersectResult(*object);
      } else if (!object) {
        mFallingObjects.erase(mFallingObjects.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        ++i;
      }
    }
  }

  mRemainingTime -= dt;
  // The added 1 rounds a part of a second up: 2.4 seconds left shows 3, and the display reaches 0
  // only when the time has run out.
  if (FightingUI* hud = FightingUI::current()) hud->refreshCatcherGiftCountdown(static_cast<int>(mRemainingTime + 1));

  if (mInvincibleTime > 0) {
    mInvincibleTime -= dt;
  } else {
    // Runs on each frame without invincibility and does nothing once the effect is gone.
    deleteRoleEffect(static_cast<int>(CatcherObjType::Invincible));
  }
  if (mRemainingTime <= 0) gameOver();

  // The speed records: only the active ones wear off.
  for (std::size_t i = 0; i < mSpeedEffects.size();) {
    SpeedRecord& record = mSpeedEffects[i];
    if (record.active) record.timeLeft -= dt;
    if (record.timeLeft > 0) {
      ++i;
      continue;
    }
    // Copied because the erase ends the reference, and the values are still needed below.
    const SpeedRecord ended = record;
    mSpeedEffects.erase(mSpeedEffects.begin() + static_cast<std::ptrdiff_t>(i));
    // A record that was never active has not changed the speed, so there is nothing to give back.
    if (ended.active) resumeRoleSpeed(ended.effectId, ended.kind);
    // The freed room may let a waiting record start. This only changes flags and the speed, not
    // the size of the list, so the loop's index stays valid.
    checkRoleSpeedChange();
  }

  // Spawning, in whole hundredths of a second: each frame drops the fraction.
  for (std::size_t i = 0; i < mCopyEffects.size(); ++i) {
    const CatcherGiftEffectCfgDef& row = *mCopyEffects[i];
    mEffectTimers[i] = static_cast<int>(static_cast<float>(mEffectTimers[i]) + dt * kHundredths);
    // The first drop waits for firstTrigger, later ones for triggerInterval, each counted from
    // zero: with 2 and 5 the limits are 200 and then 500 hundredths.
    if (mEffectStarted[i] == 0 && static_cast<float>(mEffectTimers[i]) >= row.firstTrigger * kHundredths) {
      mEffectStarted[i] = 1;
      mEffectTimers[i] = 0;
      spawn(row);
    } else if (mEffectStarted[i] == 1 && static_cast<float>(mEffectTimers[i]) >= row.triggerInterval * kHundredths) {
      mEffectTimers[i] = 0;
      spawn(row);
    }
  }
}

void CatcherGiftBehaviour::spawn(const CatcherGiftEffectCfgDef& row) {
  // The number of objects grows with the running time: a base of 2 and a factor of 0.1 give 5
  // after 35 seconds, as 5.5 is cut down. A total of zero or less spawns nothing.
  const int total = static_cast<int>(static_cast<float>(row.baseCount) + mAllRunTime * row.factor);
  const float top = World::getHeight();
  const auto fall = [&](int draws) {
    // getRands() gets a fresh copy for each pass, so nothing it writes there reaches mColumnWeight
    // or the next pass.
    std::array<int, kColumns> weights = mColumnWeight;
    std::array<int, kColumns> columns{};
    const int drawn = getRands(weights.data(), kColumns, draws, columns.data(), false);
    for (int k = 0; k < drawn; ++k) {
      const float x = mColumnX[static_cast<std::size_t>(columns[static_cast<std::size_t>(k)])];
      createGrapByCfg(row, {x, top + static_cast<float>(Random::below(kStartHeightSpread))});
    }
  };
  // A draw covers at most one row of columns, so larger totals are split: 23 objects make two
  // passes of 10 and one of 3.
  for (int pass = 0; pass < total / kColumns; ++pass) fall(kColumns);
  if (total % kColumns > 0) fall(total % kColumns);
}

void CatcherGiftBehaviour::createGrapByCfg(const CatcherGiftEffectCfgDef& row, Point start) {
  if (!World::mObjLayer || !World::mMainRole) return;
  GiftEffect* object = GiftEffect::create(row.dropResid);
  object->loadAnimate();
  object->runAnimation(row.dropAction, true, false);
  // intersectResult() reads this tag to find the row again, so it must not be changed while the
  // object falls.
  object->setTag(row.index);
  mFallingObjects.emplace_back(object);
  World::mObjLayer->addChild(object);
  object->setPosition(start);
  const float bottom = World::mMainRole->getPositionY();
  // Distance over speed keeps the pace equal whatever the start height: from 1000 down to 200 at
  // speed 400 takes 2 seconds. A speed of zero or less gives a move of no duration instead of a
  // division by zero. The hero's height is taken now and not followed later.
  const float seconds = row.dropObjSpeed > 0 ? std::max(start.y - bottom, 0.0f) / row.dropObjSpeed : 0;
  object->runAction(
      act::sequence({act::moveTo(seconds, {start.x, bottom}),
                     act::call([this, weak = Weak<GiftEffect>(object)] { objMoveToEndPointCallback(weak.get()); })}));
}

void CatcherGiftBehaviour::objMoveToEndPointCallback(GiftEffect* object) {
  if (!object) return;
  const auto found = std::find_if(mFallingObjects.begin(), mFallingObjects.end(),
                                  [object](const Weak<GiftEffect>& falling) { return falling.get() == object; });
  // An object no longer in the list has already been caught, and its removal is under way.
  if (found == mFallingObjects.end()) return;
  // A missed gift: it reached the hero's height without touching the catch box.
  mFallingObjects.erase(found);
  object->setVisible(false);
  coreSide().addPreDeleteObj(object);
}

// Expects the object to be out of mFallingObjects already. Stopping its actions cancels the rest
// of the fall along with the callback at its end. An object whose row is missing just disappears.
void CatcherGiftBehaviour::intersectResult(GiftEffect& object) {
  const int id = object.getTag();
  object.stopAllActions();
  coreSide().addPreDeleteObj(&object);
  const CatcherGiftEffectCfgDef* row = rowOf(id);
  if (!row) return;
  if (World::mObjLayer) {
    GiftEffect* burst = GiftEffect::create(row->touchResid);
    burst->loadAnimate();
    burst->runAnimation(row->touchAction, true, false);
    burst->setTag(id);
    burst->setPosition(object.getPosition());
    World::mObjLayer->addChild(burst, kBurstDepth);
  }
  applyCatch(id);
}

// The callbacks use rowOf() without a check of their own, and rely on the row having been found
// here. A kind without a callback has no effect.
void CatcherGiftBehaviour::applyCatch(int effectId) {
  const CatcherGiftEffectCfgDef* row = rowOf(effectId);
  if (!row) return;
  const auto callback = mKindCallbacks.find(static_cast<CatcherObjType>(row->effect));
  if (callback != mKindCallbacks.end()) (this->*callback->second)(effectId);
}

void CatcherGiftBehaviour::gameOver() {
  // A bomb and the end of the time can both arrive in one frame; only the first one counts.
  if (mOver) return;
  mOver = true;
  unscheduleUpdate();
  stopGrapAllAction();
  if (!FightingUI::current()) return;
  // Cleared before the settlement is opened or told, so that it already finds the game closed to a
  // return.
  manager().CanReturnToCopy = 0;
  if (isFunPlaySettlementUIOpen()) {
    events::publish(CatcherGameEnded{});  // opened by the HUD's leave
    return;
  }
  showFunPlaySettlementUI();
}

void CatcherGiftBehaviour::stopGrapAllAction() {
  for (const auto& object : mFallingObjects) {
    if (GiftEffect* gift = object.get()) gift->stopAllActions();
  }
}

// What a catch does

void CatcherGiftBehaviour::applySpeed() {
  if (!World::mMainRole) return;
  World::mMainRole->setSpeed(mRoleSpeed);
  World::mMainRole->setActionMoveSpeed(mRoleSpeed);
}

void CatcherGiftBehaviour::bombCallBack(int) {
  if (mInvincibleTime <= 0) gameOver();
}

void CatcherGiftBehaviour::reduceTimeCallBack(int id) {
  if (mInvincibleTime > 0) return;
  mRemainingTime -= rowOf(id)->effectValue;
  if (mRemainingTime <= 0) {
    // Held at 0 when the loss exceeds what is left: 8 seconds minus 10 gives 0, and the game ends
    // at once.
    mRemainingTime = 0;
    gameOver();
  }
}

void CatcherGiftBehaviour::reduceSpeedCallBack(int id) {
  if (mInvincibleTime > 0 || !mCopyRow) return;
  const CatcherGiftEffectCfgDef& row = *rowOf(id);
  SpeedRecord record{id, static_cast<int>(CatcherObjType::ReduceSpeed), row.effectTime, true};
  // The speed has to stay strictly above the minimum: 300 minus 100 with a minimum of 200 waits,
  // with a minimum of 150 it applies. A waiting record keeps its full duration, because update()
  // counts down active ones only.
  if (mRoleSpeed - row.effectValue <= mCopyRow->roleMinSpeed) {
    record.active = false;  // it waits until a running record leaves room
  } else {
    mRoleSpeed -= row.effectValue;
    applySpeed();
  }
  mSpeedEffects.push_back(record);
  // The effect shows from the catch on, even while the record waits; its use count rises with each
  // further record of this kind.
  addRoleEffect(record.kind, id, true);
}

void CatcherGiftBehaviour::itemCatcherObjCallBack(int id) { manager().addGiftItemStruct({id, 1}); }

void CatcherGiftBehaviour::invincibleStateCallBack(int id) {
  // Further catches lengthen the state: 2 seconds left plus 5 makes 7. The effect is not stacked,
  // so one deleteRoleEffect() call removes it.
  mInvincibleTime += rowOf(id)->effectTime;
  addRoleEffect(static_cast<int>(CatcherObjType::Invincible), id, false);
}

void CatcherGiftBehaviour::addTimeCallBack(int id) { mRemainingTime += rowOf(id)->effectValue; }

void CatcherGiftBehaviour::addSpeedCallBack(int id) {
  if (!mCopyRow) return;
  const CatcherGiftEffectCfgDef& row = *rowOf(id);
  SpeedRecord record{id, static_cast<int>(CatcherObjType::AddSpeed), row.effectTime, true};
  // The mirror of the slow-down: the speed has to stay strictly below the maximum, or the record
  // waits.
  if (mRoleSpeed + row.effectValue >= mCopyRow->roleMaxSpeed) {
    record.active = false;
  } else {
    mRoleSpeed += row.effectValue;
    applySpeed();
  }
  mSpeedEffects.push_back(record);
  addRoleEffect(record.kind, id, true);
}

void CatcherGiftBehaviour::pointCatcherObjCallback(int id) {
  if (const CatcherGiftEffectCfgDef* row = rowOf(id)) {
    // The running score is for the display; the catch is also counted in the manager, which works
    // out its points from its own list.
    mScore += row->dropPoint;
    if (FightingUI* hud = FightingUI::current()) hud->showCatchGiftPoint(mScore);
  }
  manager().addGiftItemStruct({id, 1});
}

// Called after a record has ended. Waiting records are tried in the order they were caught, and
// each one that starts moves mRoleSpeed before the next is tested, so an early record can use up
// the room of a later one. The limits are the same strict ones as at the catch.
void CatcherGiftBehaviour::checkRoleSpeedChange() {
  if (!mCopyRow) return;
  for (SpeedRecord& record : mSpeedEffects) {
    if (record.active) continue;
    const float value = rowOf(record.effectId)->effectValue;
    if (record.kind == static_cast<int>(CatcherObjType::ReduceSpeed) && mRoleSpeed - value > mCopyRow->roleMinSpeed) {
      record.active = true;
      mRoleSpeed -= value;
      applySpeed();
    } else if (record.kind == static_cast<int>(CatcherObjType::AddSpeed) &&
               mRoleSpeed + value < mCopyRow->roleMaxSpeed) {
      record.active = true;
      mRoleSpeed += value;
      applySpeed();
    }
  }
}

// Undoes exactly what an active record did, so it must not be called for one that waited. It also
// takes one use off the effect of that kind.
void CatcherGiftBehaviour::resumeRoleSpeed(int effectId, int kind) {
  const float value = rowOf(effectId)->effectValue;
  if (kind == static_cast<int>(CatcherObjType::ReduceSpeed)) {
    mRoleSpeed += value;
  } else {
    mRoleSpeed -= value;
  }
  deleteRoleEffect(kind);
  applySpeed();
}

void CatcherGiftBehaviour::addRoleEffect(int kind, int effectId, bool stack) {
  // The lookup creates an empty entry for a new kind. If no effect can be made below, that entry
  // stays empty until deleteRoleEffect() drops it.
  if (GiftEffect* shown = mRoleEffects[kind].get()) {
    shown->mUseCount = stack ? shown->mUseCount + 1 : 1;
    return;
  }
  const CatcherGiftEffectCfgDef* row = rowOf(effectId);
  MainRole* role = World::mMainRole;
  if (!row || !role || row->roleResid <= 0) return;
  GiftEffect* effect = GiftEffect::create(row->roleResid);
  effect->loadAnimate();
  effect->runAnimation(row->roleAction, true, false);
  const ResCfg* res = ResCfg::getCfg(row->roleResid);
  // Relative to the hero, raised by the height in the effect's own resource row, or by nothing if
  // that row is missing.
  effect->setPosition({0, res ? res->bbHeight : 0});
  role->addChild(effect);
  effect->mUseCount = 1;
  mRoleEffects[kind] = effect;
}

void CatcherGiftBehaviour::deleteRoleEffect(int kind) {
  const auto found = mRoleEffects.find(kind);
  if (found == mRoleEffects.end()) return;
  GiftEffect* shown = found->second.get();
  if (!shown) {
    mRoleEffects.erase(found);
    return;
  }
  // With two slow-downs running, the first to end only lowers the count from 2 to 1; the second
  // removes the node.
  if (--shown->mUseCount > 0) return;
  shown->removeFromParent();
  mRoleEffects.erase(found);
}
