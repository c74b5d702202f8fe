#pragma once

#include "graph/ObjType.h"

class GameObject;

/// Makes and removes scene objects.
class ObjMgr {
 public:
  ObjMgr() = delete;

  /// An object of the type's class, which lives to the end of the frame unless it gets a parent. Null for statues and
  /// mortar armies, which the game controller builds itself. Only effects take `arg`.
  static GameObject* create(ObjType type, int resId, int arg = 0);

  /// `ObjMgr::createAs<Monster>(ObjType::Monster, resId)`; T must be the type's class or a base of it.
  template <typename T>
  static T* createAs(ObjType type, int resId, int arg = 0) {
    return static_cast<T*>(create(type, resId, arg));
  }

  /// Ends its skill actions and takes it off its parent, which destroys it at the end of the frame.
  static void remove(GameObject* obj);
};
