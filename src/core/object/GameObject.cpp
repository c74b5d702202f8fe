/*
 * Gives scene objects their client ids, answers simple questions about place and type, and marks
 * objects for deletion. The id is drawn from a range chosen by type when the object is
 * constructed; deletion goes through the scene, or through the core side when the scene does not
 * hold the object.
 */
#include "core/object/GameObject.h"

#include <cstdlib>

#include "common/Saturating.h"
#include "core/CoreSide.h"
#include "core/object/ObjAudio.h"
#include "core/object/SceneManager.h"

namespace {

/// Hands out min + 1 up to max, and then starts again at min.
struct IdRange {
  int min;
  int max;
  int current = min;

  int next() {
    // Steps before it returns, so a fresh range of 1000 to 9999 starts with 1001; 1000 first comes
    // after 9999.
    current = current < max ? current + 1 : min;
    return current;
  }
};

IdRange sNpcIds{1000, 9999};
IdRange sRoleIds{10000, 99999};
IdRange sPetMonsterIds{100000, 999999};
IdRange sEffectIds{1000000, 1100000};

/// The candidates on one side of an object.
struct Side {
  int count = 0;
  GameObject* nearest = nullptr;
  int distance = 0;

  void add(GameObject* candidate, int candidateDistance) {
    ++count;
    // On equal distances the earlier candidate stays.
    if (nearest && candidateDistance >= distance) return;
    nearest = candidate;
    distance = candidateDistance;
  }
};

}  // namespace

GameObject::GameObject(ObjType type, int resID, int arg)
    : Graph(resID, type, arg), mClientInstID(generateObjClientInstID(type)) {
  if (type != ObjType::Pet) loadAnimate();
}

GameObject::~GameObject() = default;

int GameObject::generateObjClientInstID(ObjType type) {
  // These comparisons rest on the declaration order of ObjType, so a new type must be placed
  // inside the group whose ids it should share.
  if (type < ObjType::Role || type > ObjType::UIEffect) return -1;
  if (type <= ObjType::MainRole) return sRoleIds.next();
  if (type <= ObjType::CutePet) return sPetMonsterIds.next();
  if (type <= ObjType::Portal) return sNpcIds.next();
  return sEffectIds.next();
}

Scene* GameObject::getScene() const { return SceneManager::getScene(mSceneID); }

bool GameObject::isLivingObject() const {
  const ObjType type = getObjType();
  return (type >= ObjType::Role && type <= ObjType::Retinue) || type == ObjType::Npc;
}

GameObject* GameObject::getNearestObj(const std::vector<GameObject*>& candidates) const {
  Side left;
  Side right;
  for (GameObject* candidate : candidates) {
    if (candidate->getClientInstID() == mClientInstID) continue;
    const float offset = candidate->getPositionX() - getPositionX();
    (offset > 0 ? right : left).add(candidate, saturatedInt(std::abs(offset)));
  }
  // With two on the left at 50 and 80 and one on the right at 10, the one at 50 wins. A candidate
  // straight above or below counts as left; no candidates give null.
  return left.count > right.count ? left.nearest : right.nearest;
}

engine::Point GameObject::getForwardPos(float distance) const {
  return getPosition() + engine::Point(isFaceLeft() ? -distance : distance, 0);
}

void GameObject::readyToDelete() {
  mIsMarkedDelete = true;
  if (SceneManager::isContainObj(mSceneID, this)) {
    SceneManager::getScene(mSceneID)->noteMarkedObj();
  } else {
    coreSide().addMarkDeleteObj(this);
  }
}
