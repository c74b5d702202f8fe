#pragma once

#include <map>
#include <optional>
#include <string>

#include "armature/ArmatureListeners.h"
#include "armature/GxTween.h"

class GxBone;

/// Plays the movements of one armature: moves every bone through its key frames, and tells a listener how the whole
/// is getting on.
///
/// The bones of a movement share its clock: each frame the armature steps it once, and a bone keeps only where it is
/// in its own key frames. A bone whose key frames keep a time of their own (a delay, a speed or a length that is not
/// the movement's, a single frame), and one whose tween a caller has asked for, runs its tween's own clock instead.
class GxArmatureAnimation final : public GxProcessBase {
 public:
  static constexpr int kOwnDuration = -1;
  static constexpr int kOwnEasing = -2;

  /// Where the movement's clock stands for the bones that follow it, after a step.
  struct Time {
    bool stepped = false;  ///< whether the step moved the clock: a bone that it did not move keeps its pose
    bool inPass = false;   ///< going through the key frames; else blending from the pose before
    float progress = 0;    ///< of the blend, or of the pass
    float frame = 0;       ///< in the pass, while inPass
  };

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

  /// Plays the bone's own tween, which must stay until removeTween() or remove(). A tween that a caller has keeps its
  /// own clock, which starts where the movement's stands.
  GxTween& addTween(GxBone& bone);
  void removeTween(const GxBone& bone);
  GxTween* getTween(const std::string& bone);
  void updateTween(const std::string& bone, float seconds);

  /// The speed of the player's own clock, which times the movement's events; 1 is the file's. The bones keep theirs,
  /// as the tweens set them.
  void setScale(float scale);

  void pause() override;
  void resume() override;
  void stop() override;
  /// Drops the tweens, the data and the listener.
  void remove();

 private:
  friend class GxArmature;
  friend class GxBone;

  /// Plays the bone from the next movement on, without handing its tween out.
  GxTween& attach(GxBone& bone);
  /// Steps the clock once; what it has to tell the listener waits for releaseEvents().
  const Time& advance(float seconds);
  /// May start another movement, and may remove the armature.
  void releaseEvents();
  /// Whether the bone's key frames in the movement keep its time.
  bool keepsTime(const GxFrameNodeList& list, const GxTween& tween, int durationTween) const;
  /// Gives a bone that follows the clock a clock of its own, which goes on from where the movement's stands.
  void detach(GxBone& bone);
  /// Changes the tweens that run their own clocks: the others share this one.
  void forOwnClocks(void (GxProcessBase::*change)());

  void updateHandler() override;
  void report(BoneAniEventType type);

  // What a step of the clock reads, beside the clock's own fields, comes first.
  GxBoneAniData* mMovement = nullptr;
  Time mTime;
  bool mHoldingEvents = false;
  std::optional<BoneAniEventType> mHeldEvent;
  GxArmatureAniData* mData = nullptr;
  GxBoneAnimationEventListener* mListener = nullptr;
  std::string mMovementName;
  std::map<std::string, GxBone*> mTweens;  // the bones, each with its tween
};
