// What a role does when nobody steers it.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "common/Random.h"
#include "config/system/SeparateValues.h"
#include "config/world/SceneCfg.h"
#include "config/world/SkillCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/combat/SkillButtons.h"
#include "core/combat/SkillEffects.h"
#include "core/object/ObjActions.h"
#include "core/object/ObjMgr.h"
#include "core/object/Scene.h"
#include "core/role/MainRole.h"
#include "core/role/OtherRoleMgr.h"
#include "core/role/Role.h"
#include "engine/scene/Director.h"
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
  mOnOwnSpot = target && sideAbout(*target).count > 1 && calcAtkRect().intersects(target->calcBeAtkRect());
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
  walkTo(ownSpotAbout(*target, destination).value_or(destination), 0, animateNames[kAnimRun]);
  return true;
}

namespace {

/// A step of the foe's, or a dash, carries a fighter off its spot; it steps back to it when they took it so far.
constexpr float kOffSpotAcross = 15;
constexpr float kOffSpotRow = 10;
/// Those of a side who stand within so far of a foe fight about him.
constexpr float kAbout = 300;
/// How far inside the edge of its reach a fighter takes its spot, so that a step of the foe's does not take him out of
/// it.
constexpr float kInsideTheReach = 5;
constexpr float kInsideTheRows = 4;
/// Far enough behind the foe, and the first of the side, who stand level with each other, to be drawn behind them.
constexpr float kAStepBehind = 6;

/// How far the figure of `one`, as drawn while it stands, reaches to the side `side` (1 right, -1 left) of where it
/// stands; its reach of blows where nothing of it is drawn.
float figureReach(const LivingObject& one, float side) {
  engine::Rect still;
  one.getFigureArea(nullptr, &still);
  if (still.size.width <= 0) return one.mBeAtkRect.size.width / 2;
  const float middle = one.convertToWorld({}).x;
  return side > 0 ? still.maxX() - middle : middle - still.minX();
}

/// Room kept between a figure standing at the window's side and the side, for the name over it.
constexpr float kRoomAtTheWindowsSide = 8;

/// `x`, on the floor of `one`, moved as little as keeps its figure as drawn while it stands, with room for its name,
/// inside the window; as it is where the window is narrower than that.
float insideTheWindow(const LivingObject& one, float x) {
  const engine::Node* floor = one.getParent();
  if (!floor) return x;
  const float left = floor->convertToLocal({}).x + figureReach(one, -1) + kRoomAtTheWindowsSide;
  const float right =
      floor->convertToLocal({engine::winSize().width, 0}).x - figureReach(one, 1) - kRoomAtTheWindowsSide;
  return left <= right ? std::clamp(x, left, right) : x;
}

}  // namespace

// The approach gives all of one side who close in on one foe the same spot, and the lunges of their blows carry them
// all to one distance from him: there they stood as one figure, their names over one another and his head under
// theirs. So where several of a side fight about one foe, they share out the reach of their blows on their side of
// him: as many columns as they are, from the foe's own out to the edge of the reach, evenly apart (about a wide foe no
// farther apart than a figure's breadth), so that their heads and the names over them stand side by side. The first of
// them keeps the approach, and strikes from where his figure and the foe's part, a run of lunges further out, as far
// as his reach allows: the column nearest that is his. Each who came after takes a column of the others, the nearest
// the foe first. Those in columns nearer the foe than the first stand as far behind him as the reach holds, where he is
// drawn in front of them and their heads show over his; beyond the first, every second column stands so far behind too
// and the others a step behind, so that a name over a head a step behind does not rise over the head in front, and the
// heads far behind stand over the names in front. A foe whom the floor's end holds does not set them back from there,
// as one who gives ground does not; the lunges of their blows carry them as anyone's do, and they step back to their
// spot when those took them off it. About a foe whom the floor's end holds on their side, the lunges carry in every
// column farther out than a blow's push reaches, so the others share out only the push's reach: every second column
// there, from the foe's own, stands as far behind as two rows, where their heads stand over the first's name and the
// foe's, and those between a step behind. Of four, the third's name waits there for the foe's, but the foe's head and
// the three other names read. Every spot keeps the fighter's figure, and the name over it, inside the window
// where that is within its reach: a foe at the window's side, or one whose figure is drawn far to one side of where he
// stands, as a boss's, would leave a column at his own place out of sight. A fighter alone keeps the approach.
Role::AboutTheFoe Role::sideAbout(const LivingObject& target) const {
  AboutTheFoe about{.first = this};
  const Scene* scene = getScene();
  // The hero on auto strikes as the player would, from where the approach brings him.
  if (!scene || isMainRole()) return about;
  scene->forEachObj([&](GameObject& object) {
    const auto* other = dynamic_cast<const Role*>(&object);
    // The hero is the player's own figure, also on auto: he takes no partner's place about the foe.
    if (!other || other == this || other == &target || other->isMainRole() || other->isDead()) return;
    if (other->getGroupInfor().groupType != getGroupInfor().groupType || !other->isScheduled(&Role::RolesHeartBeat))
      return;
    if (std::abs(other->getPositionX() - target.getPositionX()) >= kAbout) return;
    ++about.count;
    if (other->getClientInstID() < getClientInstID()) ++about.rank;
    if (other->getClientInstID() < about.first->getClientInstID()) about.first = other;
  });
  return about;
}

std::optional<Point> Role::ownSpotAbout(const LivingObject& target, Point from) const {
  const AboutTheFoe about = sideAbout(target);
  if (about.count < 2) return std::nullopt;
  const Point foe = target.getPosition();
  float side = from.x >= foe.x ? 1.0f : -1.0f;
  // As far out as its blows reach the foe, or one of its own size where he is wider: the side stands together still.
  const float body = std::min(target.mBeAtkRect.size.width, mBeAtkRect.size.width) / 2;
  const float far = mAtkRect.maxX() + body - kInsideTheReach;
  // As wide as its figure is drawn, or its body where nothing is drawn.
  const float breadth = figureReach(*this, -1) + figureReach(*this, 1);
  // A row of the tables whose blows reach no farther than where the figures meet, or whose figure has no breadth,
  // leaves no room to share out: it strikes from where the approach brings it.
  if (far <= 0 || breadth <= 0) return std::nullopt;
  const bool offTheFloor =
      World::mMapLayer->IsPointOutOfArea(this, Point(foe.x + side * far, foe.y)) & MapLayer::kOutSideways;
  if (about.rank > 0 && offTheFloor) side = -side;
  // About a foe whose body is wide, no farther apart than side by side.
  const float apart = std::min(far / static_cast<float>(about.count - 1), breadth);
  const float parted = std::min(figureReach(*about.first, -side) + figureReach(target, side), far);
  // The lunges of a whole run of blows carry the first no nearer than where the figures part.
  const float lunges = static_cast<float>(SeparateValues::sRoleMaxCombo * about.first->getAttackMoveDistance());
  const float firstOut = std::min(parted + lunges, far);
  const auto firstsColumn = static_cast<int>(std::lround(firstOut / apart));
  Point place;
  if (about.rank == 0) {
    // Where the approach brings him, or further out where his figure would touch the foe's there.
    place = Point(foe.x + side * std::max(firstOut, std::abs(from.x - foe.x)), from.y);
  } else if (const engine::Rect floor = World::mMapLayer->getCurArea();
             std::abs((side > 0 ? floor.minX() : floor.maxX()) - foe.x) < BeAttack::sMinDistanceWithAttacker) {
    const float deep = mAtkRect.size.height / 2 + target.mBeAtkRect.size.height / 2 - kInsideTheRows;
    const int column = about.rank - 1;
    const float within = std::min(BeAttack::sMinDistanceWithAttacker, far);
    const float step = about.count > 2 ? within / static_cast<float>(about.count - 2) : 0;
    place =
        Point(foe.x + side * step * static_cast<float>(column), foe.y + (column % 2 == 1 ? kAStepBehind : 2 * deep));
    if (World::mMapLayer->IsPointOutOfArea(this, place) & MapLayer::kOutUpOrDown)
      place.y = std::min(place.y, floor.maxY() - 1);
  } else {
    const int column = about.rank - 1 < firstsColumn ? about.rank - 1 : about.rank;
    const float deep = mAtkRect.size.height / 2 + target.mBeAtkRect.size.height / 2 - kInsideTheRows;
    const bool nearer = apart * static_cast<float>(column) < firstOut;
    const float behind = nearer || (column - firstsColumn) % 2 == 1 ? deep : kAStepBehind;
    place = Point(foe.x + side * apart * static_cast<float>(column), foe.y + behind);
    if (World::mMapLayer->IsPointOutOfArea(this, place) & MapLayer::kOutUpOrDown) place.y = foe.y - behind;
  }
  place.x = std::clamp(insideTheWindow(*this, place.x), foe.x - far, foe.x + far);
  World::mMapLayer->correctPoint(place);
  return place;
}

bool Role::backToOwnSpot(const LivingObject& target) {
  if (!mayWalk() || getState() == ObjState::Walk) return false;
  const std::optional<Point> spot = ownSpotAbout(target, getPosition());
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
