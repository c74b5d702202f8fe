#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "armature/GxProcessBase.h"
#include "armature/SkeletonRecords.h"

struct GxBoneKeys;
struct GxBonePose;

/// The numbers of a pose that move between two key frames.
struct GxPoseValues {
  float rotation = 0;
  float x = 0;
  float y = 0;
  float scaleX = 1;
  float scaleY = 1;
  float alpha = 255;
  float skewX = 0;
  float skewY = 0;
};

/// A step between two key frames: the pose at its start, and what it gains by its end.
struct GxTweenStep {
  /// From the key frame `from` to the next, `to`. The pose turns by the extra turns of `to`, and stays where it is
  /// towards a hidden one.
  static GxTweenStep between(const GxFrameNode& from, const GxFrameNode& to);

  /// 0 is at the start, 1 at the end. An axis that would turn further than half a circle jumps to its end, and so
  /// does the shift across it.
  GxPoseValues at(float progress) const;

  GxPoseValues start;
  GxPoseValues change;
};

/// A bone's key frames in one movement as the movement's clock enters them: for each, the step to the next and what
/// entering it shows. Made once for the frames and shared as they are, so that a bone enters a key frame without
/// reading its own tween, node or the names of its images. Main thread only.
struct GxKeyFrames {
  struct Key {
    const std::string* image;  ///< with its suffix, kept for the whole run; null where the bone keeps its image
    float z;                   ///< taken only where `setsDepth`
    int end;                   ///< in frames from the start of the pass
    int frames;
    bool setsDepth;
    bool visible;
    bool fashionHidden;
  };

  explicit GxKeyFrames(const GxFrameNodeList& list);

  /// The key frame that holds `frame`, which lies inside the pass, searched on from the `from`th. The last leads back
  /// to the first.
  std::size_t find(float frame, std::size_t from) const {
    while (keys[from].end <= frame && keys[from].end < totalFrames) ++from;
    return from;
  }
  /// One name for each text of an image, so that a bone compares images by their address.
  static const std::string* intern(const std::string& image);

  /// A line each, which every bone on a step reads each frame.
  struct alignas(64) Step {
    GxTweenStep step;
  };

  std::vector<Step> steps;  ///< by key frame
  std::vector<Key> keys;
  int totalFrames;
  bool replaced = false;  ///< the frames were changed: a bone that still plays from these looks its list up again
};

/// A pose on its way from one key frame to the next.
struct GxTweenNode : GxFrameNode {
  void betweenValue(const GxFrameNode& from, const GxFrameNode& to);
  /// 0 is at `from`, 1 at `to`.
  void tweenTo(float progress);
  void reset() { *this = {}; }
  /// Names the image that the bone shows from its next update on.
  void setImage(std::string image) {
    imageName = std::move(image);
    imageChanged = true;
  }
  const GxTweenStep& getStep() const { return mStep; }
  /// Whether the last betweenValue() named another image than before.
  bool renamed() const { return mRenamed; }

  /// Set whenever the image is named, until the bone shows it: a bone compares names only then.
  bool imageChanged = false;

 private:
  friend class GxBone;

  GxTweenStep mStep;
  bool mRenamed = false;
};

/// Moves one bone's pose through its key frames.
///
/// While its bone follows the clock of the armature's movement, which it shares with the other bones of the movement,
/// a tween only keeps where it is in the key frames; it runs its own clock when its bone's key frames keep a time of
/// their own, when it is played directly, and once a caller has asked for it.
class GxTween final : public GxProcessBase {
 public:
  explicit GxTween(GxTweenNode& node) : mNode(node) {}

  /// `list` must have a frame, and outlive the playing.
  void playTo(const GxFrameNodeList& list, int durationTo, int durationTween, bool loop, int ease);

  /// A bone whose tween is inactive is hidden.
  void setActive(bool active) { mNode.active = active; }
  bool getActive() const { return mNode.active; }

 private:
  friend class GxArmature;
  friend class GxArmatureAnimation;
  friend class GxBone;

  void updateHandler() override;
  void finishPhase();
  void startLooping();
  /// Turns the progress of the pass into that between two key frames.
  void updateCurrentPrecent();
  void enterSegmentAt(float frame);
  GxFrameNode delayedStartPose() const;
  /// Blends from the pose as it stands towards `first`.
  void startPose(const GxFrameNode& first);

  /// Makes the bone follow the movement's clock through `list`, from the pose as it stands.
  void follow(const GxFrameNodeList& list, GxBonePose& pose, GxBoneKeys& keys);

  /// For a bone that follows the movement's clock: the step that holds `frame`, written into its pose.
  void enterSegmentOf(GxBonePose& pose, GxBoneKeys& keys, float frame);
  /// The same from the key frames' table alone, for a pose whose copy of what its node shows is up to date; the node
  /// catches up when it is next read. False, and nothing done, when the frames were changed since.
  static bool enterKeyOf(GxBonePose& pose, GxBoneKeys& keys, float frame);

  GxTweenNode& mNode;
  const GxFrameNodeList* mList = nullptr;
  std::shared_ptr<GxKeyFrames> mKeys;  ///< those that the pose plays from, while the bone follows the movement's clock
  int mListFrames = 0;  ///< its total, which each step needs: the list itself is read only at a new key frame
  int mSegmentFrames = 0;
  int mSegmentEnd = 0;
  std::size_t mSegmentIndex = 0;
  bool mHandedOut = false;  ///< a caller has it, so it keeps its own clock
};
