// How a monster decides what to do. The order of the random draws is part of its behaviour.

#include <cmath>

#include "common/Random.h"
#include "common/Saturating.h"
#include "config/world/SceneCfg.h"
#include "config/world/SkillCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/combat/SkillButtons.h"
#include "core/combat/SkillEffects.h"
#include "core/object/Monster.h"
#include "core/object/Scene.h"
#include "core/role/MainRole.h"
#include "graph/MapLayer.h"

using engine::Point;
using engine::Rect;

namespace {

constexpr int kPetsFollowFirst = 1;
/// The action period of a row without one, whose monster decides every frame.
constexpr float kFrameSeconds = 0.025f;

/// A follower sets off when its leader is farther than the leash, and stops at the heel distance.
constexpr Point kLeash{280, 100};
// Being well inside the leash, it keeps a follower from setting off at every small step: after
// stopping 180 away, it lets the leader gain another 100 along x.
constexpr Point kHeel{180, 50};

constexpr int kChanceToPatrolLeft = 40;
constexpr int kChanceToIdleAbout = 50;
constexpr int kShortestStroll = 25;
// Used for an axis whose range is 0 while the other has one. Its strolls are 25 to 124 long, as
// the shortest stroll is added to the draw.
constexpr int kDefaultStrollRange = 100;
/// It backs off to this share of the area's size.
constexpr float kEscapeShare = 0.25f;

// Gives 0 to 99, so the test "roll < chance" never passes at 0 and always passes at 100.
int rollPercent() { return Random::below(100); }

// Drops the fraction towards zero: a gap of 280.9 counts as 280 and is still within the leash.
Point wholePart(Point point) { return {std::trunc(point.x), std::trunc(point.y)}; }

// The result is a set of flags, 0 when inside. Most callers need just zero or not; MonsterEscape
// reads the single directions.
int outOfArea(Monster& monster, Point point) { return World::mMapLayer->IsPointOutOfArea(&monster, point); }

}  // namespace

void Monster::MonsterAIStart() {
  // A running schedule is left alone, so a new action period takes effect after a stop and a
  // start.
  if (!isAiRunning()) schedule(&Monster::updateState, mActionPeriod);
}

void Monster::MonsterAIStop() {
  unschedule(&Monster::updateState);
  mTickCount = 0;
}

void Monster::updateState(float /*seconds*/) {
  if (World::mIsSwitchingScene || getCtrlMode() == ObjCtrlMode::Remote) return;
  // Counted before the checks below, so the attack rhythm runs on while the monster waits.
  ++mTickCount;
  const SceneCfgDef* row = SceneCfg::getCfg(getSceneID());
  if (isDead() || !row) return;

  const SceneType type = row->getSceneType();
  if (type == SceneType::Town && isPet()) {
    // In a town a pet has no foes, and the target field holds the one it follows. Both calls below
    // accept null.
    mAiTarget = getOwner() ? getOwner() : World::mMainRole;
    MonsterFallow(mAiTarget);
    FixAtkOrient(mAiTarget);
    return;
  }

  const Scene* scene = getScene();
  if (!scene) return;
  // Standing is ordered at each tick after a win; the next line then ends the decision.
  if (World::getState() == GameState::Won) standStrongly("stand");
  if (World::getState() != GameState::Playing) return;
  // Monsters of other areas stay idle until the map reaches theirs.
  if (isMonster() && mAreaRect != World::mMapLayer->getCurArea()) return;

  const bool escortsPlayer = isPet() && type != SceneType::PetArena && type != SceneType::PetEliteCopy;
  // The nearest foe is chosen afresh at each decision, so the target can change from one tick to
  // the next.
  mAiTarget = getNearestObj(scene->getAreaCanAttackObjs(this, getGroupInfor(), false));
  if (mAiTarget) {
    engage(*mAiTarget, escortsPlayer && isOwnedByMainRole() && World::getPetAiType() == kPetsFollowFirst);
  } else if (escortsPlayer) {
    MonsterFallow(World::mMainRole);
  } else {
    MonsterPatrol();
  }
}

// Tries the behaviours in a fixed order, and the first to start something ends the decision.
// Moving a step changes which random draws are made.
void Monster::engage(LivingObject& target, bool followsOwner) {
  if (getIsInvincibleState()) {
    // While invincible it does not fight. Without an owner it does nothing, as MonsterFallow
    // refuses null.
    MonsterFallow(getOwner());
    return;
  }
  if (followsOwner && MonsterFallow(getOwner())) return;
  if (rollPercent() < mHangAround) {
    MonsterHangAround();
    return;
  }
  if (target.getIsInvincibleState()) return;
  if (GetdistanceOfTwoPoint(getPosition(), target.getPosition()) >= mVision) {
    MonsterPatrol();
    return;
  }
  // Comes before the cast and the attack, so that they start from a standing monster that faces
  // its target.
  const bool stopped = stopBeforePassing(target);
  if (MonsterCastSkill(&target) || tryAttack(target)) return;
  if (stopped) return;  // he is within reach, and it waits for its next chance facing him
  if (MonsterTrack(&target, !mSkills.empty()) || MonsterEscape(&target)) return;
  if (rollPercent() < kChanceToIdleAbout) MonsterHangAround();
}

// Fighting

bool Monster::MonsterCanAtk(const LivingObject* target) const {
  if (!canChangeToState(ObjState::Attack) || target->isDead()) return false;
  if (noOverlapActionIsExist(SkillAffect::Control) || getIsInvincibleState()) return false;
  return calcAtkRect().intersects(target->calcBeAtkRect());
}

bool Monster::tryAttack(LivingObject& target) {
  if (!MonsterCanAtk(&target)) return false;
  // Drawn even when this tick offers no chance, so the number of draws does not depend on the
  // rhythm.
  const int roll = rollPercent();
  const float tickSeconds = mActionPeriod > 0 ? mActionPeriod : kFrameSeconds;
  // A period of 2 with ticks of 0.5 gives 2 / 0.5 + 1 = 5 ticks per chance; with offset 3 the
  // chances fall on ticks 2, 7 and 12. The outer max keeps the divisor below from being zero or
  // negative.
  const int ticksPerChance = std::max(saturatedSum(saturatedInt(mAtkPeriod / tickSeconds), 1), 1);
  const bool hasChance = (mTickCount + mTickOffset) % ticksPerChance == 0;
  if (!hasChance || static_cast<float>(roll) >= mAtkProbality) return false;
  stand("stand");
  FixAtkOrient(&target);
  return atkOutput();
}

void Monster::FixAtkOrient(const LivingObject* target) {
  // Pets turn whatever their OrientFixed says. A null target is allowed and changes nothing.
  if (target && (isPet() || (isMonster() && mOrientFixed == 0))) setOrient(getAtkOrient(target));
}

bool Monster::MonsterCastSkill(LivingObject* target) {
  if (!mayCast() || getIsInvincibleState()) return false;
  if (rollPercent() >= mCastSkillRol) return false;

  // Weights 30 and 20 make a total of 51: picks 0 to 29 mean the first skill, 30 to 49 the second,
  // and 50 none.
  int total = 1;  // the extra weight casts nothing
  for (const MonsterSkills& entry : mSkills) total = saturatedSum(total, entry.getRol());
  const int pick = Random::below(total);

  // A picked skill that is out of range or cooling leaves the window where it is, which gives the next one its turn.
  int windowStart = 0;
  // With those weights and the first skill out of range, the second is tested against 0 to 19: a
  // pick of 10 now casts it, a pick of 25 casts nothing.
  for (const MonsterSkills& entry : mSkills) {
    const int windowEnd = saturatedSum(windowStart, entry.getRol());
    if (pick >= windowStart && pick < windowEnd) {
      const SkillCfgDef* row = SkillCfg::getCfg(entry.getSkillid());
      // The cast box is taken for the direction towards the target, because the monster turns only
      // once the cast is settled.
      if (!row || !CalSkillCastRect(this, row, getAtkOrient(target)).intersects(target->calcBeAtkRect())) continue;
      if (SkillBar* bar = coreSide().getSkillBar(); bar && this == coreSide().getCameraControlObj()) {
        // The slot is the skill's index in mSkills, so the bar has to list the skills in the same
        // order.
        if (const int slot = static_cast<int>(&entry - mSkills.data()); !bar->skillIsCoolding(slot)) {
          FixAtkOrient(target);
          bar->AutoTouchSkill(slot);
          return true;
        }
      } else {
        if (mSkillCells.skillIsCoolding(entry.getSkillid())) continue;
        FixAtkOrient(target);
        // The cooldown starts only if the skill did. After a refusal the window moves past the
        // pick, so no other skill is tried.
        if (skill(entry.getSkillid())) {
          mSkillCells.addSkillColdingCells(entry.getSkillid());
          mSkillCells.objAutoPlaySkills(entry.getSkillid());
          return true;
        }
      }
    }
    windowStart = windowEnd;
  }
  return false;
}

Rect Monster::CalMinSkillRect() const {
  if (mSkills.empty()) return calcAtkRect();
  std::optional<Point> shortest;
  for (const MonsterSkills& entry : mSkills) {
    const SkillCfgDef* row = SkillCfg::getCfg(entry.getSkillid());
    if (!row) continue;
    const Point range(row->getCastRangeX(), row->getCastRangeY());
    // Compared by diagonal: (200, 120), about 233 long, beats (300, 40), about 303 long, although
    // it is taller. If no skill has a row, the box is empty.
    if (!shortest || range.length() < shortest->length()) shortest = range;
  }
  const Point range = shortest.value_or(Point());
  return {getPosition() - range / 2, {range.x, range.y}};
}

// Moving

bool Monster::canRoam() const { return canChangeToState(ObjState::Walk) && getSpeed() != 0; }

/// Always true: a behaviour that has chosen a walk is done, even if the monster is on that way already.
bool Monster::run(Point destination) {
  walkTo(destination, 0, "run");
  return true;
}

bool Monster::MonsterFallow(LivingObject* leader) {
  if (!leader || !canChangeToState(ObjState::Walk)) return false;
  const Point gap = wholePart(leader->getPosition() - getPosition());
  const bool farAlong = std::abs(gap.x) > kLeash.x;
  const bool farAcross = std::abs(gap.y) > kLeash.y;
  // Within the leash nothing starts, and engage goes on to the fight.
  if (!farAlong && !farAcross) return false;

  Point destination = getPosition();
  // Stops 180 short, on the follower's own side. From x 100 with the leader at 400 the gap is 300,
  // and the walk ends at 100 + 300 - 180 = 220.
  if (farAlong) destination = {destination.x + gap.x - std::copysign(kHeel.x, gap.x), leader->getPositionY()};
  if (farAcross) destination.y += gap.y - std::copysign(kHeel.y, gap.y);
  return run(destination);
}

bool Monster::InitPatrol() {
  setOrient(rollPercent() < kChanceToPatrolLeft ? ObjOrientation::Left : ObjOrientation::Right);
  const Point half(mPatrolLength / 2, 0);
  const PatrolRoute route{getPosition() - half, getPosition() + half};
  // On failure mPatrol stays empty, so the next patrol draws a side and tries again from wherever
  // the monster then stands.
  if (outOfArea(*this, route.left) || outOfArea(*this, route.right)) return false;
  mPatrol = route;
  return true;
}

bool Monster::MonsterPatrol() {
  if (!canRoam() || getState() == ObjState::Walk) return false;
  if (!mPatrol && !InitPatrol()) return false;
  // Keeps its direction until that end is reached, then turns. On a route from 400 to 600 it goes
  // left when facing right at 600, and right when facing left at 400.
  const bool goesLeft = isFaceLeft() ? mPatrol->left.x < getPositionX() : mPatrol->right.x <= getPositionX();
  return run(goesLeft ? mPatrol->left : mPatrol->right);
}

bool Monster::MonsterHangAround() {
  const int rangeX = saturatedInt(mChangingRoundX);
  const int rangeY = saturatedInt(mChangingRoundY);
  if (!canRoam() || (rangeX == 0 && rangeY == 0)) return false;

  const auto stroll = [](int range) {
    return static_cast<float>(Random::below(range != 0 ? range : kDefaultStrollRange)) + kShortestStroll;
  };
  Point offset;
  // Separate statements fix the order of the draws: x, y, then the two signs.
  offset.x = stroll(rangeX);
  offset.y = stroll(rangeY);
  if (rollPercent() < 50) offset.x = -offset.x;
  if (rollPercent() < 50) offset.y = -offset.y;
  const Point destination = getPosition() + offset;
  return !outOfArea(*this, destination) && run(destination);
}

bool Monster::MonsterTrack(LivingObject* target, bool useSkillRange) {
  const bool movable = getState() == ObjState::Skill ? getIsSkillMoveState() : canChangeToState(ObjState::Walk);
  if (!movable || getSpeed() == 0 || rollPercent() > mFollowProbality) return false;
  const bool tracks = useSkillRange ? trackForSkill(*target) : trackForAttack(*target);
  // Remembered so that stopBeforePassing can tell this walk from a stroll or a patrol, whose
  // destination differs.
  if (tracks) mTrackedTo = getWalkDestination();
  return tracks;
}

bool Monster::trackForSkill(const LivingObject& target) {
  const Rect reach = CalMinSkillRect();
  if (reach.intersects(target.calcBeAtkRect())) return false;
  const Point centre = target.getPosition();
  const Point gap = wholePart(getPosition() - centre);
  // Half the reach, towards the side on which the monster already stands: with a reach 200 wide
  // and the target at 500, a monster to its right aims for 600.
  const Point toOwnSide((getPositionX() > centre.x ? 1 : -1) * reach.size.width / 2, 0);

  if (std::abs(gap.x) >= mSkillRect.size.width / 2) return run(centre + toOwnSide);
  // Close enough along both axes for the skill box, so no walk is needed.
  if (std::abs(gap.y) <= mSkillRect.size.height / 2) return false;
  if (!outOfArea(*this, centre + toOwnSide)) return run(centre + toOwnSide);
  return run(centre - toOwnSide + Point(0, getPositionY() > centre.y ? reach.size.height / 2 : 0));
}

bool Monster::stopBeforePassing(const LivingObject& target) {
  // Only a walk after a foe: one that follows the owner or strolls about may well lead past him.
  if (getState() != ObjState::Walk || !mTrackedTo || *mTrackedTo != getWalkDestination()) return false;
  const float side = getPositionX() - target.getPositionX();
  const float endSide = getWalkDestination().x - target.getPositionX();
  // Opposite signs mean that the walk crosses the target. With the target at 500 and the monster
  // at 600, a destination of 400 crosses and one of 550 does not.
  if ((side > 0) == (endSide > 0) || side == 0) return false;
  const Rect reach = mSkills.empty() ? calcAtkRect() : CalMinSkillRect();
  if (!reach.intersects(target.calcBeAtkRect())) return false;
  stand("stand");
  FixAtkOrient(&target);
  return true;
}

bool Monster::trackForAttack(const LivingObject& target) {
  const Rect reach = calcAtkRect();
  const Rect body = target.calcBeAtkRect();
  if (reach.intersects(body)) return false;
  const float width = body.size.width + reach.size.width;
  const float height = body.size.height + reach.size.height;
  // Half the summed widths is where the two boxes just meet: a body of 60 and a reach of 100 give
  // 80. The height is random within half the summed heights, so attackers do not all line up.
  const Point offset((isFaceLeft() ? width : -width) / 2,
                     static_cast<float>(Random::below(saturatedInt(height))) - height / 2);
  const Point destination = target.getPosition() + offset;
  return !outOfArea(*this, destination) && run(destination);
}

bool Monster::MonsterEscape(LivingObject* target) {
  if (!canRoam() || getState() == ObjState::Walk) return false;
  if (getState() == ObjState::Skill && !getIsSkillMoveState()) return false;

  const engine::Size area = World::mMapLayer->getCurArea().size;
  const Point safe = Point(area.width, area.height) * kEscapeShare;
  const Point centre = target->getPosition();
  const Point gap = getPosition() - centre;
  // It backs off only when too close along both axes. In an area of 1600 by 600 that means less
  // than 400 and less than 150.
  if (std::abs(wholePart(gap).x) >= wholePart(safe).x || std::abs(wholePart(gap).y) >= wholePart(safe).y) return false;

  Point away(gap.x < 0 ? -safe.x : safe.x, gap.y < 0 ? -safe.y : safe.y);
  const int outside = outOfArea(*this, centre + away);
  // Each axis is mirrored on its own, so a monster at the edge escapes past the target to the
  // other side.
  if (outside & MapLayer::kOutSideways) away.x = -away.x;
  if (outside & MapLayer::kOutUpOrDown) away.y = -away.y;
  return run(centre + away);
}
