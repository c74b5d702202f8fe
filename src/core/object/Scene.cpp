/*
 * Keeps a map's objects in a vector sorted by client id, updates them each frame, and answers who
 * is where and who may hit whom. Joining, leaving and finding rest on entryOf's binary search, so
 * each insertion must keep the id order. The update walks the same vector by mUpdateAt, which
 * objJoin and objLeave adjust because an object's own update may add or remove entries. Searches
 * for foes split on the control mode: locally controlled fighters are told apart by camp, others
 * by group id.
 */
#include "core/object/Scene.h"

#include <algorithm>
#include <utility>

#include "config/world/SceneCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/object/Monster.h"
#include "core/object/ObjMgr.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "core/sync/SyncFightingMgr.h"
#include "engine/scene/Director.h"
#include "graph/MapLayer.h"

namespace {

LivingObject* asCreature(GameObject& obj) { return obj.isLivingObject() ? dynamic_cast<LivingObject*>(&obj) : nullptr; }

// An object that is no creature counts as not dead, which lets getAreaObjsByType keep it.
bool isDeadCreature(GameObject& obj) {
  const LivingObject* creature = asCreature(obj);
  return creature && creature->isDead();
}

bool isInvisibleMonster(const GameObject& obj) {
  const auto* monster = dynamic_cast<const Monster*>(&obj);
  return monster && monster->isMonster() && monster->getInvisible();
}

// Asks where the object stands now, whereas isAsleep and the area counts compare the mAreaRect
// that a monster carries; the two can differ once a monster has moved.
bool isInCurrentArea(GameObject& obj) { return !World::mMapLayer->IsPointOutOfArea(&obj, obj.getPosition()); }

/// Whether it goes with the player from scene to scene.
bool belongsToPlayer(GameObject& obj) {
  switch (obj.getObjType()) {
    case ObjType::MainRole: return true;
    case ObjType::Pet: {
      auto* pet = dynamic_cast<PetMonster*>(&obj);
      return pet && pet->isOwnedByMainRole() && pet->getIsBattlePet();
    }
    case ObjType::Retinue:
    case ObjType::CutePet: return static_cast<LivingObject&>(obj).isOwnedByMainRole();
    default: return false;
  }
}

void hideWhenOffScreen(GameObject& obj) {
  const float x = obj.getWorldPosition().x;
  obj.setIsNeedShow(x >= 0 && x <= engine::winSize().width);
}

/// The living monsters of other areas wait for the player.
bool isAsleep(GameObject& obj) {
  return obj.isMonster() && obj.mAreaRect != World::mMapLayer->getCurArea() && !isDeadCreature(obj);
}

}  // namespace

Scene::Scene(int sceneID) : mSceneID(sceneID), mSceneType(SceneType::None) {
  if (const SceneCfgDef* row = SceneCfg::getCfg(sceneID)) mSceneType = row->getSceneType();
}

// Coming and going

void Scene::objJoin(GameObject* obj) {
  const int id = obj->getClientInstID();
  const auto place = entryOf(id);
  if (place != mObjs.end() && place->id == id) {
    if (place->object) return;
    mObjs[static_cast<std::size_t>(place - mObjs.begin())].object = obj;  // in place of one that was destroyed
  } else {
    // An entry put in at or before the update's place, ahead of the entry that it visits next, moves that place
    // along: as in a pass by ids, the newcomer waits for the next pass.
    if (static_cast<std::size_t>(place - mObjs.begin()) <= mUpdateAt) ++mUpdateAt;
    // With ids 10, 20, 30 and 20 being updated, mUpdateAt is 2. Id 15 goes in at 1, id 25 at 2,
    // and either moves mUpdateAt to 3, where 30 now lies; id 40 goes in at 3 and is still visited
    // in this pass.
    mObjs.insert(place, {id, obj});
  }
  // It may have been marked before it joined, and update calls deleteMarkedObjs only when this
  // flag is up.
  if (obj->mIsMarkedDelete) noteMarkedObj();
  obj->setSceneID(mSceneID);
  // An object that its owner kept after it left an earlier scene, such as a pet that is not the battle pet, still
  // carries that scene's leaving mark, which would keep it from being updated here.
  obj->mIsLeavingScene = false;
}

int Scene::objLeave(GameObject* obj, bool force) {
  int othersInArea = 0;
  // An object that the scene does not list, such as one joined through a parent, skips this block
  // and only meets the choice between staying alive and being removed.
  if (findObj(obj->getClientInstID()) == obj) {
    if (obj->mIsLeavingScene) return -1;
    // Set before the children leave, so that a second call for this object from within that work
    // gives -1 instead of removing it twice.
    obj->mIsLeavingScene = true;
    leaveChildObj(obj);
    if (obj->isMonster()) othersInArea = areaMonsterNum(obj->mAreaRect) - 1;
    // Searched anew, as the children's leaving may have shifted the entries.
    mObjs.erase(entryOf(obj->getClientInstID()));
    // The erasure may have moved unvisited entries below the index, so the pass goes back to the
    // start, and entries visited before are updated again.
    mUpdateAt = 0;
  }
  if (!force && belongsToPlayer(*obj)) {
    obj->mIsLeavingScene = false;
  } else {
    ObjMgr::remove(obj);
  }
  return othersInArea;
}

void Scene::leaveChildObj(engine::Node* node) {
  const std::vector<engine::Node*> children = node->getChildren();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    auto* obj = dynamic_cast<GameObject*>(*child);
    if (obj && obj->getObjType() != ObjType::SkillEffect) objLeave(obj);
  }
}

void Scene::clear() { leaveAll(false); }

void Scene::clearAll() { leaveAll(true); }

void Scene::leaveAll(bool force) {
  // The id is looked up before the pointer is used, since the copied map may still hold the
  // address of a destroyed object.
  for (const auto& [id, obj] : getAllObjInScene()) {
    if (findObj(id)) objLeave(obj, force);  // unless it has gone with an earlier one
  }
}

void Scene::deleteMarkedObjs() {
  for (GameObject* obj : objects([](GameObject& candidate) { return candidate.mIsMarkedDelete; })) objLeave(obj);
}

// The frame

void Scene::update(float seconds) {
  // The flag falls before the deletion, so a mark noted while objects leave stays up for the next
  // frame.
  if (std::exchange(mHasMarkedObjs, false)) deleteMarkedObjs();
  const bool inTown = coreSide().mainRoleIsInTown();
  for (mUpdateAt = 0; mUpdateAt < mObjs.size();) {
    GameObject* obj = mObjs[mUpdateAt].object;
    // One that was destroyed without leaving is found by no search; its entry goes on the way.
    if (!obj) {
      mObjs.erase(mObjs.begin() + static_cast<std::ptrdiff_t>(mUpdateAt));
      continue;
    }
    // Moved on before the object's update, which may make objects leave: objLeave sets the index
    // to 0, and a step taken afterwards would skip the first entry.
    ++mUpdateAt;
    if (obj->mIsLeavingScene) continue;
    if (inTown && obj->getObjType() != ObjType::Portal) hideWhenOffScreen(*obj);
    if (!isAsleep(*obj)) obj->update(seconds);
  }
}

void Scene::unScheduleUpdateForAllObj() {
  for (const auto& [id, obj] : getAllObjInScene()) {
    obj->stopAllActions();
    obj->unscheduleUpdate();
  }
}

// Searching

std::vector<GameObject*> Scene::objects(const std::function<bool(GameObject&)>& wanted) const {
  // `wanted` runs inside forEachObj's walk, so it must not make objects join or leave; that has to
  // wait until the list is returned.
  std::vector<GameObject*> found;
  forEachObj([&](GameObject& obj) {
    if (wanted(obj)) found.push_back(&obj);
  });
  return found;
}

std::vector<LivingObject*> Scene::creatures(const std::function<bool(LivingObject&)>& wanted) const {
  std::vector<LivingObject*> found;
  forEachObj([&](GameObject& obj) {
    LivingObject* creature = asCreature(obj);
    if (creature && wanted(*creature)) found.push_back(creature);
  });
  return found;
}

std::vector<Monster*> Scene::monsters(const std::function<bool(Monster&)>& wanted) const {
  std::vector<Monster*> found;
  for (GameObject* obj : getObjsByType(ObjType::Monster)) {
    auto* monster = dynamic_cast<Monster*>(obj);
    if (monster && wanted(*monster)) found.push_back(monster);
  }
  return found;
}

// Compares addresses over the entries instead of searching by id, so null or an object of another
// scene gives false without being read.
bool Scene::isContainObj(const GameObject* obj) const {
  return obj &&
         std::any_of(mObjs.begin(), mObjs.end(), [obj](const Entry& entry) { return entry.object.get() == obj; });
}

// Relies on the id order. With ids 3, 7 and 9, a search for 7 finds its own entry, 8 finds that of
// 9, and 10 gives the end, so callers must compare the id before they take the result for a match.
std::vector<Scene::Entry>::const_iterator Scene::entryOf(int clientInstID) const {
  return std::lower_bound(mObjs.begin(), mObjs.end(), clientInstID,
                          [](const Entry& entry, int id) { return entry.id < id; });
}

// Null also when the entry is there but its object has been destroyed.
GameObject* Scene::findObj(int clientInstID) const {
  const auto found = entryOf(clientInstID);
  return found != mObjs.end() && found->id == clientInstID ? found->object.get() : nullptr;
}

std::map<int, GameObject*> Scene::getAllObjInScene() const {
  std::map<int, GameObject*> all;
  for (const Entry& entry : mObjs) {
    // The entries come sorted with one per id, so the end is the right hint and each insertion is
    // cheap.
    if (GameObject* obj = entry.object) all.emplace_hint(all.end(), entry.id, obj);
  }
  return all;
}

std::vector<GameObject*> Scene::getObjsByType(ObjType type) const {
  return objects([type](GameObject& obj) { return obj.getObjType() == type; });
}

int Scene::areaMonsterNum(const engine::Rect& area) const {
  const auto counts = [&](Monster& monster) { return monster.mAreaRect == area && !monster.mIsMarkedDelete; };
  return static_cast<int>(monsters(counts).size());
}

int Scene::areaLivingMonsterNum(const engine::Rect& area) const {
  const auto counts = [&](Monster& monster) {
    return monster.mAreaRect == area && !monster.mIsDeadAnimEnd && !monster.getInvisible();
  };
  return static_cast<int>(monsters(counts).size());
}

std::vector<GameObject*> Scene::getAreaObjsByType(ObjType type) const {
  return objects(
      [type](GameObject& obj) { return obj.getObjType() == type && isInCurrentArea(obj) && !isDeadCreature(obj); });
}

std::vector<LivingObject*> Scene::getAreaDeadObjs() const { return creatures(&LivingObject::isDead); }

std::vector<LivingObject*> Scene::getAreaAllLivingObj() const {
  return creatures([](LivingObject& creature) {
    return isInCurrentArea(creature) && !creature.isDead() && creature.getGroupInfor().groupType != eGroupType::None;
  });
}

std::vector<Monster*> Scene::getIsVisibleMonster() const {
  return monsters([](Monster& monster) { return !monster.getInvisible(); });
}

std::vector<Monster*> Scene::getAreaIsVisibleMonster() const {
  return monsters(
      [](Monster& monster) { return !monster.getInvisible() && !monster.isDead() && isInCurrentArea(monster); });
}

std::vector<Monster*> Scene::getAreaInVisibleMonster() const {
  return monsters(
      [](Monster& monster) { return monster.getInvisible() && !monster.isDead() && isInCurrentArea(monster); });
}

// Foes and friends

bool Scene::canAttack(GroupInfor attacker, const LivingObject* target, bool allowSameGroup) {
  // `allowSameGroup` lifts only the test of the camps. An invisible monster from releaseMonster is
  // a bystander with enemyBeAtk No, so it is refused to attackers of every camp.
  const GroupInfor group = target->getGroupInfor();
  if (target->isDead() || group.groupType == eGroupType::None) return false;
  if (group.groupType == attacker.groupType && !allowSameGroup) return false;
  return group.enemyBeAtk == eEnemyBeAtk::Yes;
}

std::vector<LivingObject*> Scene::atkObjs(const LivingObject* attacker) const {
  const engine::Rect reach = attacker->calcAtkRect();
  // The server's fighters carry no camp of their own, only its group id.
  if (attacker->getCtrlMode() != ObjCtrlMode::Local) return getAreaCanAttackObjsIn(attacker, reach);
  return creatures([&](LivingObject& target) {
    return canAttack(attacker->getGroupInfor(), &target, false) && target.calcBeAtkRect().intersects(reach);
  });
}

std::vector<LivingObject*> Scene::getAttackObjsByArea(const GameObject* /*caster*/, GroupInfor group,
                                                      const engine::Rect& rect, bool allowSameGroup) const {
  // Nothing compares the target with the caster, so with `allowSameGroup` the caster itself may be
  // in the list.
  return creatures([&](LivingObject& target) {
    return canAttack(group, &target, allowSameGroup) && target.calcBeAtkRect().intersects(rect) &&
           isInCurrentArea(target);
  });
}

std::vector<LivingObject*> Scene::getAttackObjsByArea(const LivingObject* caster, const engine::Rect& rect,
                                                      bool allowSameGroup) const {
  return getAttackObjsByArea(caster, caster->getGroupInfor(), rect, allowSameGroup);
}

std::vector<LivingObject*> Scene::getAreaCanAttackObjs(const LivingObject* obj, GroupInfor group,
                                                       bool allowSameGroup) const {
  if (obj->getCtrlMode() == ObjCtrlMode::Local) {
    return creatures(
        [&](LivingObject& target) { return canAttack(group, &target, allowSameGroup) && isInCurrentArea(target); });
  }
  // Here `group` and the position play no part. If the group id of `obj` is 2, a target of group 2
  // is left out and one of group 3 is taken; with `allowSameGroup` both are.
  return creatures([&](LivingObject& target) {
    if (target.isDead() || target.isRetinue() || isInvisibleMonster(target)) return false;
    return allowSameGroup || target.getGroupID() != obj->getGroupID();
  });
}

std::vector<LivingObject*> Scene::getAreaCanAttackObjsIn(const LivingObject* obj, const engine::Rect& rect) const {
  std::vector<LivingObject*> foes = getAreaCanAttackObjs(obj, obj->getGroupInfor(), false);
  std::erase_if(foes, [&](const LivingObject* foe) { return !foe->calcBeAtkRect().intersects(rect); });
  return foes;
}

std::vector<LivingObject*> Scene::getAreaSelfGroup(const LivingObject* obj, bool anyGroup) const {
  if (obj->getCtrlMode() != ObjCtrlMode::Local) return synchronisedGroup(*obj, anyGroup);
  std::vector<LivingObject*> allies = getAreaAllLivingObj();
  // An ally must have teamMateAffect Yes, so bystanders stay out even with `anyGroup`, which lifts
  // only the test of the camp.
  std::erase_if(allies, [&](const LivingObject* other) {
    const GroupInfor group = other->getGroupInfor();
    if (other == obj || group.teamMateAffect != eTeamMateAffect::Yes) return true;
    return !anyGroup && group.groupType != obj->getGroupInfor().groupType;
  });
  return allies;
}

std::vector<LivingObject*> Scene::synchronisedGroup(const LivingObject& obj, bool anyGroup) const {
  std::vector<LivingObject*> allies;
  const auto addWithPet = [&](Role* role) {
    // isContainObj comes first because it also turns away null, so the role is read only when this
    // scene lists it.
    if (!isContainObj(role) || (!anyGroup && role->getGroupID() != obj.getGroupID())) return;
    allies.push_back(role);
    LivingObject* pet = role->getPet();
    if (pet && !pet->isDead() && pet->isVisible()) allies.push_back(pet);
  };
  if (const SyncFightingMgr* sync = World::mSyncFightingMgr) {
    for (const auto& [syncId, role] : sync->getRoles()) {
      if (role) addWithPet(role);
    }
  }
  addWithPet(World::mMainRole);
  // `obj` may have come in as a role or as a pet, so it is taken out once the list is complete.
  if (const auto self = std::find(allies.begin(), allies.end(), &obj); self != allies.end()) allies.erase(self);
  return allies;
}
