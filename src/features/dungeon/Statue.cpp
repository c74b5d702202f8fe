/*
 * Turns the statue's wounds into poses and a HUD figure, its one-second timer into refreshes of
 * the manager's label, and its death into a lost copy, skipping the manager's part while there is
 * none.
 */
#include "features/dungeon/Statue.h"

#include "config/world/SeparateResIDs.h"
#include "features/dungeon/DefendStatueMgr.h"
#include "uilogic/hud/battle/FightingUI.h"

namespace {

constexpr float kTimerSeconds = 1.0f;
constexpr double kOneThird = 0.333333;
constexpr double kTwoThirds = 0.666666666;

DefendStatueMgr* manager() { return DefendStatueMgr::mCurrent; }

}  // namespace

Statue::Statue(ObjType type, int resId) : LivingObject(type, resId) { switchPose(kWhole); }

void Statue::startDefendStatueTimer() {
  schedule("defend", kTimerSeconds, [this] { defendStatueTimer(); });
}

void Statue::stopDefendStatueTimer() { unschedule("defend"); }

void Statue::defendStatueTimer() {
  if (DefendStatueMgr* statues = manager()) statues->refreshLabel();
}

void Statue::damage(int amount, LivingObject* attacker, bool raiseEvents) {
  LivingObject::damage(amount, attacker, raiseEvents);
  if (FightingUI* hud = FightingUI::current()) hud->setFriendHP(getHp(), getMaxHp());
  // A fallen statue keeps its fall: a pose now would stand it up again.
  if (isDead() || getMaxHp() <= 0) return;
  // Divided as doubles, since whole numbers would give 0 for any partial loss. With 1000 hit
  // points, 300 left gives 0.3 and the crumbling pose, 500 gives the cracked one, and 700 leaves
  // the pose as it was.
  const double share = static_cast<double>(getHp()) / static_cast<double>(getMaxHp());
  if (share < kOneThird) {
    switchPose(kCrumbling);
  } else if (share < kTwoThirds) {
    switchPose(kCracked);
  }
}

void Statue::death(LivingObject* killer) {
  LivingObject::death(killer);
  deadAction(killer);
  if (DefendStatueMgr* statues = manager()) statues->defendFail();
}

void Statue::hittedLight(LivingObject* attacker) { showHitLight(attacker, SeparateResIDs::sGodHit); }

void Statue::switchPose(const char* pose) {
  // A hit that stays within the same third ends here, so the pose is not started afresh.
  if (mStandPose == pose) return;
  mStandPose = pose;
  standStrongly(mStandPose);
}
