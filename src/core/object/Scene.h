#pragma once

#include <functional>
#include <map>
#include <vector>

#include "config/world/SceneType.h"
#include "core/object/GroupInfor.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "graph/ObjType.h"

namespace engine {
class Node;
}
class GameObject;
class LivingObject;
class Monster;

/// The objects of one map, which it updates and searches. It owns none of them: one that is destroyed simply drops out.
/// Every list comes in the order of client ids. Main thread only.
class Scene {
 public:
  explicit Scene(int sceneID);

  int getSceneID() const { return mSceneID; }
  SceneType getSceneType() const { return mSceneType; }

  /// Does nothing when the scene has an object of that client id already.
  void objJoin(GameObject* obj);
  /// Takes the object out and destroys it; unless `force` is set, the player's own creatures stay alive for the next
  /// scene. Gives -1 when it is leaving already, for a monster the number of others in its area, otherwise 0.
  int objLeave(GameObject* obj, bool force = false);
  /// The objects that hang on the node leave, but for skill effects, which their actions remove.
  void leaveChildObj(engine::Node* node);
  /// All leave; the player's own creatures stay alive.
  void clear();
  void clearAll();
  void deleteMarkedObjs();
  /// Told by an object of the scene that is marked for deletion, which then leaves before the next update.
  void noteMarkedObj() { mHasMarkedObjs = true; }

  /// The objects marked for deletion leave first. When an object leaves meanwhile, the pass starts again from the
  /// first.
  void update(float seconds);
  void unScheduleUpdateForAllObj();

  bool isContainObj(const GameObject* obj) const;
  GameObject* findObj(int clientInstID) const;
  /// A copy, by client id, so a loop over it may make objects leave.
  std::map<int, GameObject*> getAllObjInScene() const;
  std::vector<GameObject*> getObjsByType(ObjType type) const;
  /// Calls `visit` with each object, in one pass. It must not make objects join or leave.
  template <typename Visit>
  void forEachObj(Visit visit) const {
    for (const Entry& entry : mObjs) {
      if (GameObject* live = entry.object.get()) visit(*live);
    }
  }

  /// The monsters of the area that are not marked for deletion.
  int areaMonsterNum(const engine::Rect& area) const;
  /// The visible monsters of the area that have not finished dying.
  int areaLivingMonsterNum(const engine::Rect& area) const;

  // "Area" is the map's current one.

  /// Without the dead.
  std::vector<GameObject*> getAreaObjsByType(ObjType type) const;
  /// Of every area.
  std::vector<LivingObject*> getAreaDeadObjs() const;
  /// Those that are alive and belong to a camp.
  std::vector<LivingObject*> getAreaAllLivingObj() const;
  /// Of every area, alive or dead.
  std::vector<Monster*> getIsVisibleMonster() const;
  std::vector<Monster*> getAreaIsVisibleMonster() const;
  std::vector<Monster*> getAreaInVisibleMonster() const;

  static bool canAttack(GroupInfor attacker, const LivingObject* target, bool allowSameGroup);
  /// The enemies in the attacker's attack box; in a synchronised scene those of the other sides, as the server tells
  /// the sides apart (getAreaCanAttackObjs).
  std::vector<LivingObject*> atkObjs(const LivingObject* attacker) const;
  /// The targets in the area whose bodies touch `rect`.
  std::vector<LivingObject*> getAttackObjsByArea(const GameObject* caster, GroupInfor group, const engine::Rect& rect,
                                                 bool allowSameGroup) const;
  std::vector<LivingObject*> getAttackObjsByArea(const LivingObject* caster, const engine::Rect& rect,
                                                 bool allowSameGroup) const;
  std::vector<LivingObject*> getAreaCanAttackObjs(const LivingObject* obj, GroupInfor group, bool allowSameGroup) const;
  /// Those of getAreaCanAttackObjs, with their own group, whose bodies touch `rect`.
  std::vector<LivingObject*> getAreaCanAttackObjsIn(const LivingObject* obj, const engine::Rect& rect) const;
  /// The allies of `obj`, without itself.
  std::vector<LivingObject*> getAreaSelfGroup(const LivingObject* obj, bool anyGroup) const;

 private:
  /// An object under its client id. The entries lie side by side in the order of the ids, so that a walk over the
  /// objects reads two of them a cache line.
  struct Entry {
    int id;
    engine::Weak<GameObject> object;
  };

  /// The first entry of `clientInstID` or a higher id.
  std::vector<Entry>::const_iterator entryOf(int clientInstID) const;
  std::vector<GameObject*> objects(const std::function<bool(GameObject&)>& wanted) const;
  std::vector<LivingObject*> creatures(const std::function<bool(LivingObject&)>& wanted) const;
  std::vector<Monster*> monsters(const std::function<bool(Monster&)>& wanted) const;
  std::vector<LivingObject*> synchronisedGroup(const LivingObject& obj, bool anyGroup) const;
  void leaveAll(bool force);

  int mSceneID;
  SceneType mSceneType;
  std::vector<Entry> mObjs;
  std::size_t mUpdateAt = 0;    // the entry that the update visits next
  bool mHasMarkedObjs = false;  // so that a frame without any walks the objects only once
};
