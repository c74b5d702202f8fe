/*
 * Registers scenes by id, updates them in that order and passes objects to and from the scene they
 * name. mIt is the shared place of the running updateAll pass; removeScene and clearAllData reset
 * it, so that scenes can go while one of them is being updated.
 */
#include "core/object/SceneManager.h"

#include "common/Log.h"
#include "core/World.h"
#include "core/object/GameObject.h"
#include "graph/ObjLayer.h"

Scene* SceneManager::create(int sceneID) {
  // The lookup inserts an empty pointer for a new id, which the next line fills.
  std::shared_ptr<Scene>& scene = mScenes[sceneID];
  if (!scene) scene = std::make_shared<Scene>(sceneID);
  return scene.get();
}

Scene* SceneManager::getScene(int sceneID) {
  const auto found = mScenes.find(sceneID);
  return found == mScenes.end() ? nullptr : found->second.get();
}

void SceneManager::removeScene(Scene* scene) {
  if (!scene) return;
  const int id = scene->getSceneID();
  if (!getScene(id)) {
    Log::info("can't remove scene {}, it's not in sceneManager!", id);
    return;
  }
  scene->clear();
  mScenes.erase(id);
  // The erased scene may be the one that mIt stood on, so a running pass starts again from the
  // first scene.
  mIt = mScenes.begin();
}

void SceneManager::clearAllData() {
  for (const auto& [id, scene] : mScenes) scene->clearAll();
  mScenes.clear();
  // Ends a running updateAll, whose loop compares mIt with the end.
  mIt = mScenes.end();
}

void SceneManager::updateAll(float seconds) {
  for (mIt = mScenes.begin(); mIt != mScenes.end();) {
    // mIt steps on before the update, so a value that removeScene or clearAllData gives it
    // meanwhile is not stepped past.
    const std::shared_ptr<Scene> scene = (mIt++)->second;
    scene->update(seconds);
  }
}

Scene* SceneManager::objJoinScene(GameObject* obj) {
  Scene* scene = obj->getScene();
  if (!scene) {
    Log::info("an object of scene {} joins no scene: that scene is not loaded", obj->getSceneID());
    return nullptr;
  }
  if (!obj->getParent()) World::mObjLayer->addChild(obj);
  scene->objJoin(obj);
  return scene;
}

Scene* SceneManager::objJoinScene(GameObject* obj, GameObject* parent, int tag, int z) {
  if (!parent) return objJoinScene(obj);
  Scene* scene = parent->getScene();
  if (!scene) {
    Log::info("an object joins no scene: its parent's scene {} is not loaded", parent->getSceneID());
    return nullptr;
  }
  obj->setSceneID(parent->getSceneID());
  parent->addChild(obj, tag, z);
  return scene;
}

void SceneManager::objLeaveScene(GameObject* obj) {
  if (!obj) return;
  Scene* scene = obj->getScene();
  if (!scene) {
    Log::info("an object of scene {} leaves no scene: that scene is not loaded", obj->getSceneID());
    return;
  }
  // objLeave tests this mark only for objects that the scene lists, so a repeated call for a hung
  // child is stopped here.
  if (!obj->mIsLeavingScene) scene->objLeave(obj);
}

bool SceneManager::isContainObj(int sceneID, const GameObject* obj) {
  const Scene* scene = getScene(sceneID);
  return scene && scene->isContainObj(obj);
}

GameObject* SceneManager::findObj(int sceneID, int clientInstID) {
  const Scene* scene = getScene(sceneID);
  return scene ? scene->findObj(clientInstID) : nullptr;
}
