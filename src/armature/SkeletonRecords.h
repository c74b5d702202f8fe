#pragma once

// What a skeleton file holds (docs/skeletons.md). Angles are degrees, y goes up, and durations count animation frames.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

/// One image of the skeleton's sheet.
struct GxTextureData {
  /// The pivot as a sprite's anchor point.
  engine::Point anchor() const;

  std::string name;
  engine::Point pivot;  ///< from the top left corner, y down
  engine::Size size;
};

/// One bone of an armature, or one item of a cloth list.
struct _GxArmatureData {
  std::string name;
  std::string parentName;
  std::string imageName;
  float x = 0;
  float y = 0;
  float z = 0;
  float skewX = 0;
  float skewY = 0;
  engine::Point anchor;  ///< of the image that the file gave it
};

using GxBoneList = std::vector<_GxArmatureData>;

/// A pose.
struct GxBaseNode {
  float rotation = 0;
  float x = 0;
  float y = 0;
  float z = 0;
  float scaleX = 1;
  float scaleY = 1;
  float alpha = 255;
  float skewX = 0;
  float skewY = 0;
  bool visible = true;
  bool fashionHidden = false;  ///< the bone moves unseen, and a sprite of another skeleton follows it
  bool active = true;          ///< the movement being played has frames for the bone
};

/// A key frame.
struct GxFrameNode : GxBaseNode {
  float extraTurns = 0;
  int duration = 1;
  std::string imageName;  ///< empty: the bone keeps its image
};

struct GxKeyFrames;

/// The key frames of one bone in one movement. Copies of a skeleton share the frames, which are most of its weight,
/// until one of them changes its own: a character's copy changes only those of the bones that it dresses anew.
struct GxFrameNodeList {
  void addFrame(GxFrameNode frame);
  int getLength() const { return static_cast<int>(frames().size()); }

  const std::vector<GxFrameNode>& frames() const { return mFrames->nodes; }
  /// The frames of this list alone, copied first when another list shares them.
  std::vector<GxFrameNode>& editFrames();
  /// The frames as the movement's clock enters them, made on their first use and shared with them. Main thread only.
  const std::shared_ptr<GxKeyFrames>& keyFrames() const;

  float delay = 0;  ///< the share of a pass by which a looping bone lags
  float scale = 1;  ///< multiplies the time that a pass takes
  int totalFrames = 0;

 private:
  struct Frames {
    std::vector<GxFrameNode> nodes;
    std::shared_ptr<GxKeyFrames> keys;  ///< null until first asked for, and again after a change
  };

  std::shared_ptr<Frames> mFrames = std::make_shared<Frames>();
};

/// One movement.
struct GxBoneAniData {
  int getDuration() const { return duration; }
  int getDurationTo() const { return durationTo; }
  int getDurationTween() const { return durationTween; }

  std::map<std::string, GxFrameNodeList> bones;
  int duration = 0;       ///< of the key frames
  int durationTo = 0;     ///< of the blend from the pose before into the first key frame
  int durationTween = 0;  ///< of one pass when it is played
  bool loop = false;
  float tweenEasing = 0;
};

/// The movements of one armature.
struct GxArmatureAniData {
  /// Null when there is none of that name.
  GxBoneAniData* getAnimation(const std::string& name);
  /// In the order of the file.
  const std::vector<std::string>& getAnimationNames() const { return names; }

  std::map<std::string, GxBoneAniData> movements;
  std::vector<std::string> names;
};

/// A whole file.
struct GxSkeleton {
  std::map<std::string, GxTextureData> textures;
  std::map<std::string, GxBoneList> armatures;
  std::map<std::string, GxArmatureAniData> animations;  ///< by armature
  std::map<std::string, GxBoneList> cloths;             ///< by body part
};

/// How a resource row adjusts a file while it is decoded.
struct GxSkeletonPlacement {
  bool operator==(const GxSkeletonPlacement&) const = default;

  engine::Point origin;       ///< subtracted from every bone's place
  engine::Point scale{1, 1};  ///< multiplies every key frame's scale
};
