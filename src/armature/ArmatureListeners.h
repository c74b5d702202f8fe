#pragma once

#include <string>

enum class BoneAniEventType : int {
  Start = 1,         ///< the blend into the movement is over
  Complete = 2,      ///< a movement that does not loop has ended
  LoopComplete = 3,  ///< a looping movement has finished a pass
  Frame = 4,         ///< never sent: skeleton files carry no frame events
};

class GxBoneAnimationEventListener {
 public:
  /// May start another movement, and may remove the armature. `loop` is the movement's own setting.
  virtual void animationHandler(BoneAniEventType type, const std::string& movement, const std::string& frameEvent,
                                bool loop) = 0;

 protected:
  ~GxBoneAnimationEventListener() = default;
};

/// What an armature asks of the node that it is added to, if that node cares.
class GxArmatureOwner {
 public:
  /// While false the armature stands still and costs nothing.
  virtual bool getIsNeedShow() const = 0;
  /// Each frame, after the bones have moved.
  virtual void followBones() = 0;

 protected:
  ~GxArmatureOwner() = default;
};
