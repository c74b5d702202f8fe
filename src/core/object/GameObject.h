#pragma once

#include <memory>
#include <vector>

#include "graph/Graph.h"

class ObjAudio;
class Scene;

/// Anything that lives in a logical scene: a creature, a portal, an effect. Its parent node owns it; its scene only
/// knows of it. Main thread only.
class GameObject : public Graph {
 public:
  /// Loads the animation, except for a pet, which does so once it knows its look.
  GameObject(ObjType type, int resID, int arg = 0);
  ~GameObject() override;

  /// The next id of the type's range, which wraps round; -1 for no type.
  static int generateObjClientInstID(ObjType type);

  int getServerInstID() const { return mServerInstID; }
  void setServerInstID(int id) { mServerInstID = id; }
  int getClientInstID() const { return mClientInstID; }
  void setClientInstID(int id) { mClientInstID = id; }
  int getSceneID() const { return mSceneID; }
  void setSceneID(int id) { mSceneID = id; }
  int getTpltID() const { return mTpltID; }
  void setTpltID(int id) { mTpltID = id; }

  /// The scene of getSceneID(); null when none is registered.
  Scene* getScene() const;

  /// Whether scene queries count it as a creature. Cute pets, mortar armies and portals are LivingObjects that do not.
  bool isLivingObject() const;
  /// A player's character, ours or another's.
  bool isRole() const { return getObjType() == ObjType::Role || getObjType() == ObjType::MainRole; }
  bool isMainRole() const { return getObjType() == ObjType::MainRole; }
  bool isMonster() const { return getObjType() == ObjType::Monster; }
  bool isPet() const { return getObjType() == ObjType::Pet; }
  bool isRetinue() const { return getObjType() == ObjType::Retinue; }

  /// The candidate to turn to: the horizontally nearest on the side that holds more of them, the right one on a tie.
  GameObject* getNearestObj(const std::vector<GameObject*>& candidates) const;
  /// The point `distance` ahead; behind when negative.
  engine::Point getForwardPos(float distance) const;

  /// Has the object removed at the start of the next frame.
  void readyToDelete();

  virtual void reset() {}
  /// Called every frame by the scene.
  void update(float /*seconds*/) override {}
  /// The player has touched it. True when that meant something.
  virtual bool onPick() { return false; }

  /// Null is silent.
  std::unique_ptr<ObjAudio> mAudio;
  /// The map area that it belongs to.
  engine::Rect mAreaRect;
  /// Set by readyToDelete(), which also tells the scene; read it, never set it.
  bool mIsMarkedDelete = false;

 private:
  int mServerInstID = -1;
  int mClientInstID;
  int mSceneID = 0;
  int mTpltID = 0;
};
