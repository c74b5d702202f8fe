#pragma once

#include <map>
#include <memory>

#include "core/object/Scene.h"

/// The logical scenes by their id. A call that names a scene which is not registered is logged, and changes nothing.
/// Main thread only.
class SceneManager {
 public:
  SceneManager() = delete;

  /// Gives the scene of that id, a new one unless it is registered already.
  static Scene* create(int sceneID);
  /// Null for an id that is not registered.
  static Scene* getScene(int sceneID);
  /// Clears and destroys the scene; the player's own creatures stay alive. Safe during its update.
  static void removeScene(Scene* scene);
  /// Destroys every scene with all that is in it.
  static void clearAllData();
  static void updateAll(float seconds);

  /// Enters the object into the scene of its scene id, and into the object layer when it has no parent.
  static Scene* objJoinScene(GameObject* obj);
  /// Hangs the object on `parent`, with which it leaves; the scene does not list or update it.
  static Scene* objJoinScene(GameObject* obj, GameObject* parent, int tag, int z);
  static void objLeaveScene(GameObject* obj);

  static bool isContainObj(int sceneID, const GameObject* obj);
  static GameObject* findObj(int sceneID, int clientInstID);

  /// Shared so that a scene outlives its own update.
  static inline std::map<int, std::shared_ptr<Scene>> mScenes;

 private:
  static inline std::map<int, std::shared_ptr<Scene>>::iterator mIt;
};
