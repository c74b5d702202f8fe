#pragma once

#include "armature/GxProcessBase.h"
#include "armature/SkeletonRecords.h"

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

  /// Set whenever the image is named, until the bone shows it: a bone compares names only then.
  bool imageChanged = false;

 private:
  GxBaseNode mStart;
  GxBaseNode mChange;
};

/// Moves one bone's pose through its key frames.
class GxTween final : public GxProcessBase {
 public:
  explicit GxTween(GxTweenNode& node) : mNode(node) {}

  /// `list` must have a frame, and outlive the playing.
  void playTo(const GxFrameNodeList& list, int durationTo, int durationTween, bool loop, int ease);

  /// A bone whose tween is inactive is hidden.
  void setActive(bool active) { mNode.active = active; }
  bool getActive() const { return mNode.active; }

 private:
  void updateHandler() override;
  void finishPhase();
  void startLooping();
  /// Turns the progress of the pass into that between two key frames.
  void updateCurrentPrecent();
  void enterSegmentAt(float frame);
  GxFrameNode delayedStartPose() const;

  GxTweenNode& mNode;
  const GxFrameNodeList* mList = nullptr;
  int mListFrames = 0;  ///< its total, which each step needs: the list itself is read only at a new key frame
  int mSegmentFrames = 0;
  int mSegmentEnd = 0;
};
