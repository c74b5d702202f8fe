#pragma once

// The scene objects that only play an animation.

#include "core/object/GameObject.h"

/// The trail of a weapon.
class AttackEffect : public GameObject {
 public:
  using GameObject::GameObject;
};

/// A missile.
class FlyEffect : public GameObject {
 public:
  using GameObject::GameObject;
};

class SkillEffect : public GameObject {
 public:
  using GameObject::GameObject;
};

/// A spark, which has itself deleted when it has played.
class HitEffect : public GameObject {
 public:
  using GameObject::GameObject;

  void animationHandler(BoneAniEventType type, const std::string& movement, const std::string& frameEvent,
                        bool loop) override;
};

/// An effect on a screen.
class UIEffect : public GameObject {
 public:
  static UIEffect* createEffect(ObjType type, int resId, int arg, bool removeOnCompletion);
  UIEffect(ObjType type, int resId, int arg, bool removeOnCompletion = true);

  void setRemoveOnCompletion(bool remove) { mRemoveOnCompletion = remove; }
  bool removesOnCompletion() const { return mRemoveOnCompletion; }
  void animationHandler(BoneAniEventType type, const std::string& movement, const std::string& frameEvent,
                        bool loop) override;

 private:
  bool mRemoveOnCompletion;
};
