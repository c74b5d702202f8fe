#pragma once

#include <map>
#include <string>

#include "armature/ArmatureListeners.h"
#include "armature/GxTween.h"

class GxBone;

/// Plays the movements of one armature: starts every bone's tween, and tells a listener how the whole is getting on.
class GxArmatureAnimation final : public GxProcessBase {
 public:
  static constexpr int kOwnDuration = -1;
  static constexpr int kOwnEasing = -2;

  /// Empties the player first. `data` may be null, and must outlive its use here.
  void setData(GxArmatureAniData* data);
  GxArmatureAniData* getData() const { return mData; }

  /// Does nothing for an unknown movement. Whether it loops is up to the movement alone, whatever `loop` says.
  void playTo(const std::string& movement, int durationTo = kOwnDuration, int durationTween = kOwnDuration,
              bool loop = true, int tweenEasing = kOwnEasing);
  const std::string& getMovementName() const { return mMovementName; }

  bool isContainAnimation(const std::string& movement) const;
  /// 0 for an unknown movement.
  int getAnimationDurationTween(const std::string& movement) const;
  /// The current movement's setting in the data, which counts from its next start.
  void setAnimationLoop(bool loop);
  bool getAnimationLoop() const { return mMovement && mMovement->loop; }

  GxBoneAnimationEventListener* getAniEventListener() const { return mListener; }
  void setAniEventListener(GxBoneAnimationEventListener* listener) { mListener = listener; }

  /// Plays the bone's own tween, which must stay until removeTween() or remove().
  GxTween& addTween(GxBone& bone);
  void removeTween(const GxBone& bone);
  GxTween* getTween(const std::string& bone);
  void updateTween(const std::string& bone, float seconds);

  void pause() override;
  void resume() override;
  void stop() override;
  /// Drops the tweens, the data and the listener.
  void remove();

 private:
  void updateHandler() override;
  void report(BoneAniEventType type);

  GxArmatureAniData* mData = nullptr;
  GxBoneAniData* mMovement = nullptr;
  std::string mMovementName;
  std::map<std::string, GxTween*> mTweens;  // each lives in its bone
  GxBoneAnimationEventListener* mListener = nullptr;
};
