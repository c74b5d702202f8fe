// What a role does when nobody steers it.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <optional>

#include "common/Random.h"
#include "config/system/SeparateValues.h"
#include "config/world/SceneCfg.h"
#include "config/world/SkillCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/combat/SkillButtons.h"
#include "core/combat/SkillEffects.h"
#include "core/object/ObjMgr.h"
#include "core/object/Scene.h"
#include "core/role/MainRole.h"
#include "core/role/OtherRoleMgr.h"
#include "core/role/Role.h"
#include "graph/MapLayer.h"

using engine::Point;

namespace {

constexpr float kBeatSeconds = 0.6f;
constexpr int kBeatsPerStroll = 16;
constexpr int kStrollPercent = 80;
constexpr int kTrackPercent = 80;

bool happens(int percent) { return Random::below(100) < percent; }

template <typename Number>
float sign(Number value) {
  return static_cast<float>((value > 0) - (value < 0));
}

/// Where someone at `self`, whose blows cover `reach`, should stand to hit `target`. `dx` and `dy` lead from the target
/// to it, and are not both 0. The slopes are whole numbers.
Point approachPoint(Point self, Point target, int dx, int dy, engine::Size reach) {
  const auto [width, height] = reach;
  const float reachSlope = height / width;
  const auto across = static_cast<float>(std::abs(dx));
  const auto along = static_cast<float>(std::abs(dy));

  if (dx == 0) return {self.x, target.y + sign(dy) * height};
  if (across < width / 2 && along > height / 2) return {self.x, target.y + sign(dy) * dx * reachSlope};
  if (across <= width / 2) return {};
  if (along < height / 2) return {target.x + sign(dx) * width / 2, self.y};

  const auto slope = static_cast<float>(std::abs(dy / dx));
  if (slope < reachSlope) return {target.x + sign(dx) * width, target.y + static_cast<float>(dy / dx) * width};
  if (slope > reachSlope) return {target.x + sign(dx) * height / (2 * slope), target.y + sign(dy) * height / 2};
  return {};
}

}  // namespace

void Role::RolesAIStart() {
  mRoleRand = Random::below(1000);
  schedule(&Role::RolesHeartBeat, kBeatSeconds);
}

void Role::RolesAIStop() { unschedule(&Role::RolesHeartBeat); }

void Role::RolesHeartBeat(float) {
  if (World::getState() != GameState::Playing) {
    const bool mayGoOn = World::getState() == GameState::Won && isMainRole() && canAICrossPortal();
    if (mayGoOn && getState() != ObjState::Walk) RoleAIWalkToPortal();
    return;
  }

  ++mBeat;
  const Scene* scene = getScene();
  if (!scene) {
    ObjMgr::remove(this);
  } else if (!isMainRole() && scene->getSceneType() == SceneType::Town) {
    wander();
  } else {
    fight(*scene);
  }
}

void Role::wander() {
  if (getState() == ObjState::Walk || (mBeat + mRoleRand) % kBeatsPerStroll != 0 || !happens(kStrollPercent)) return;
  walkTo(OtherRoleMgr::getRandomPosInArea(World::mMapLayer->getCurArea()), 0, animateNames[kAnimRun]);
}

void Role::fight(const Scene& scene) {
  LivingObject* target = getNearestObj(scene.getAreaCanAttackObjs(this, getGroupInfor(), false));
  if (!target) return;

  if (RoleAutoCastSkill(target)) {
    RoleTrack(target);
    return;
  }
  if (RoleCanAtk(target)) {
    if (backToOwnSpot(*target)) return;
    FixAtkOrient(target);
    if (AutoAtkInput()) return;
  }
  if (happens(kTrackPercent)) {
    RoleTrack(target);
  } else {
    RoleEscape(target);
  }
}

// Striking

bool Role::RoleAutoCastSkill(LivingObject* target) {
  if (getState() == ObjState::Skill || !canChangeToState(ObjState::Skill)) return false;
  if (noOverlapActionIsExist(SkillAffect::Silence) || noOverlapActionIsExist(SkillAffect::Control)) return false;
  if (getIsInvincibleState() || target->getIsInvincibleState()) return false;

  for (const RoleEquipSkill& equipped : mEquipSkills) {
    if (isMainRole() && static_cast<const MainRole&>(*this).isWornByZodiacCopy(equipped.getSkillid())) continue;
    if (equipped.getSkillid() != 0 && castEquipSkill(equipped, target)) return true;
  }
  return false;
}

bool Role::castEquipSkill(const RoleEquipSkill& equipped, const LivingObject* target) {
  const SkillCfgDef* row = SkillCfg::getCfg(equipped.getSkillid());
  if (!row || !target) return false;
  if (!CalSkillCastRect(this, row, getAtkOrient(target)).intersects(target->calcBeAtkRect())) return false;

  if (isMainRole()) {
    SkillBar* bar = coreSide().getSkillBar();
    if (!bar || bar->skillIsCoolding(equipped.getIndex())) return false;
    FixAtkOrient(target);
    bar->AutoTouchSkill(equipped.getIndex());
    return true;
  }
  if (mSkillCells.skillIsCoolding(equipped.getSkillid())) return false;
  FixAtkOrient(target);
  if (!skill(equipped.getSkillid())) return false;
  mSkillCells.addSkillColdingCells(equipped.getSkillid());
  mSkillCells.objAutoPlaySkills(equipped.getSkillid());
  return true;
}

bool Role::RoleCanAtk(const LivingObject* target) const {
  if (!canChangeToState(ObjState::Attack) || noOverlapActionIsExist(SkillAffect::Control)) return false;
  if (getIsInvincibleState() || target->getIsInvincibleState()) return false;
  return calcAtkRect().intersects(target->calcBeAtkRect());
}

void Role::FixAtkOrient(const LivingObject* target) {
  setOrient(target->getPositionX() > getPositionX() ? ObjOrientation::Right : ObjOrientation::Left);
}

bool Role::AutoAtkInput() {
  const bool isBusy = getState() == ObjState::Skill || getState() == ObjState::Attack;
  if (isBusy || !canChangeToState(ObjState::Attack)) return false;
  mCombo.mInputCount = SeparateValues::sRoleMaxCombo;
  atkOutput();
  return true;
}

// Moving

bool Role::mayWalk() const {
  return (getState() != ObjState::Skill || getIsSkillMoveState()) && canChangeToState(ObjState::Walk);
}

bool Role::RoleTrack(const LivingObject* target) {
  if (!mayWalk() || calcAtkRect().intersects(target->calcBeAtkRect())) return false;
  if (mAtkRect.size.width == 0) return true;

  const Point offset = getPosition() - target->getPosition();
  const int dx = static_cast<int>(offset.x);
  const int dy = static_cast<int>(offset.y);
  if (dx == 0 && dy == 0) return false;

  Point destination = approachPoint(getPosition(), target->getPosition(), dx, dy, mAtkRect.size);
  World::mMapLayer->correctPoint(destination);
  walkTo(ownSpotAbout(*target).value_or(destination), 0, animateNames[kAnimRun]);
  return true;
}

namespace {

/// Where the second, third and fourth of one side who fight one foe stand: so far out from him on their side, and so
/// far behind him, within the reach of their blows. A blow's push leaves the first about 100 out, level with him.
struct Spot {
  float out;
  float behind;
};
constexpr Spot kSpots[] = {{0, 56}, {200, 56}, {50, 28}};
/// The lunges of its blows carry a fighter off its spot; it steps back to it when they took it so far.
constexpr float kOffSpotAcross = 25;
constexpr float kOffSpotRow = 10;
/// Those of a side who stand within so far of a foe fight about him.
constexpr float kAbout = 300;

}  // namespace

// The approach gives all of one side who close in on one foe the same spot, and the lunges of their blows carry them
// all to one distance from him: there they stood as one figure, their names over one another and his head under
// theirs. The first of them keeps the approach; each who came into the scene after him takes a spot of its own behind
// the foe, where the foe is drawn in front of it: the second right behind him, the third behind and beyond the first,
// the fourth between the first and the foe, a row nearer. Their names stand apart over their heads, a head's breadth
// across or a name's line up from each other. A fifth and later keep the approach.
int Role::rankAbout(const LivingObject& target) const {
  const Scene* scene = getScene();
  if (!scene) return 0;
  int rank = 0;
  scene->forEachObj([&](GameObject& object) {
    const auto* other = dynamic_cast<const Role*>(&object);
    // The hero is the player's own figure, also on auto: he takes no partner's place about the foe.
    if (!other || other == this || other == &target || other->isMainRole() || other->isDead() ||
        other->getClientInstID() > getClientInstID())
      return;
    if (other->getGroupInfor().groupType != getGroupInfor().groupType || !other->isScheduled(&Role::RolesHeartBeat))
      return;
    if (std::abs(other->getPositionX() - target.getPositionX()) < kAbout) ++rank;
  });
  return rank;
}

std::optional<Point> Role::ownSpotAbout(const LivingObject& target) const {
  const int rank = rankAbout(target);
  if (rank == 0 || rank > static_cast<int>(std::size(kSpots))) return std::nullopt;
  const Spot spot = kSpots[rank - 1];
  const Point foe = target.getPosition();
  const float side = getPositionX() >= foe.x ? 1.0f : -1.0f;
  Point place(foe.x + side * spot.out, foe.y + spot.behind);
  const int outside = World::mMapLayer->IsPointOutOfArea(this, place);
  if (outside & MapLayer::kOutSideways) place.x = foe.x - side * spot.out;
  if (outside & MapLayer::kOutUpOrDown) place.y = foe.y - spot.behind;
  World::mMapLayer->correctPoint(place);
  return place;
}

bool Role::backToOwnSpot(const LivingObject& target) {
  if (!mayWalk() || getState() == ObjState::Walk) return false;
  const std::optional<Point> spot = ownSpotAbout(target);
  if (!spot) return false;
  const Point off = getPosition() - *spot;
  if (std::abs(off.x) <= kOffSpotAcross && std::abs(off.y) <= kOffSpotRow) return false;
  FixAtkOrient(&target);
  return stepBackTo(*spot, animateNames[kAnimRun]);
}

bool Role::RoleEscape(const LivingObject* target) {
  if (!mayWalk()) return false;
  const engine::Size area = World::mMapLayer->getCurArea().size;
  const Point safeDistance(area.width / 4, area.height / 4);
  const Point offset = getPosition() - target->getPosition();
  if (std::trunc(std::abs(offset.x)) >= std::trunc(safeDistance.x)) return false;
  if (std::trunc(std::abs(offset.y)) >= std::trunc(safeDistance.y)) return false;

  // Away from the target; past it where the area ends.
  Point away(sign(offset.x) * safeDistance.x, sign(offset.y) * safeDistance.y);
  const int outside = World::mMapLayer->IsPointOutOfArea(this, target->getPosition() + away);
  if (outside & MapLayer::kOutSideways) away.x = -away.x;
  if (outside & MapLayer::kOutUpOrDown) away.y = -away.y;
  walkTo(target->getPosition() + away, 0, animateNames[kAnimRun]);
  return true;
}

// A dash goes its whole length, and so it may end on the spot of the foe it was aimed at, or so near him that the
// approach above finds nowhere to go. From there the role steps back to the side it came from, as far as the approach
// keeps it from him: half the width of its reach.
void Role::dashEnded() {
  if (!isScheduled(&Role::RolesHeartBeat) || World::getState() != GameState::Playing || !mayWalk()) return;
  const Scene* scene = getScene();
  const LivingObject* target =
      scene ? getNearestObj(scene->getAreaCanAttackObjs(this, getGroupInfor(), false)) : nullptr;
  if (!target) return;
  const Point offset = getPosition() - target->getPosition();
  const float keep = mAtkRect.size.width / 2;
  if (std::abs(offset.x) >= keep || std::abs(offset.y) >= mAtkRect.size.height / 2) return;

  const float cameFrom = offset.x != 0 ? sign(offset.x) : (isFaceLeft() ? 1.0f : -1.0f);
  Point destination(target->getPositionX() + cameFrom * keep, getPositionY());
  if (World::mMapLayer->IsPointOutOfArea(this, destination) & MapLayer::kOutSideways)
    destination.x = target->getPositionX() - cameFrom * keep;
  World::mMapLayer->correctPoint(destination);
  FixAtkOrient(target);
  stepBackTo(destination, animateNames[kAnimRun]);
}

bool Role::canAICrossPortal() const {
  switch (getSceneType()) {
    case SceneType::Dungeon:
    case SceneType::FriendDungeon:
    case SceneType::PetDungeon:
    case SceneType::VientianeTower: return SceneCfg::getCfg(getSceneID())->hasPortal;
    default: return false;
  }
}

void Role::RoleAIWalkToPortal() {
  const Scene* scene = getScene();
  if (!scene) return;
  const std::vector<GameObject*> portals = scene->getObjsByType(ObjType::Portal);
  if (portals.empty() || !portals.front()->isVisible()) return;
  walkTo(portals.front()->getPosition(), 0, animateNames[kAnimRun]);
}
