#pragma once

#include <string>

#include "armature/GxTween.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {
class Sprite;
}
class GxConnectionData;
struct GxBoneLook;

/// One sprite of an armature, placed by its bind pose, its tween and its parent.
///
/// A bone holds its own tween, so that what a frame reads and writes for it lies together: the members that each frame
/// touches come first, from the start of a cache line, and the names, which only a change of clothes or of movement
/// reads, last.
class alignas(64) GxBone {
 public:
  /// `skeleton` supplies the pivots of the images that key frames name; it may be null.
  GxBone(std::string name, std::string parentName, const GxConnectionData* skeleton);
  GxBone(const GxBone&) = delete;
  GxBone& operator=(const GxBone&) = delete;

  const std::string& getName() const { return mName; }
  bool belongsTo(const std::string& part) const { return mName.starts_with(part); }

  const std::string& getParentName() const { return mParentName; }
  GxBone* getParent() const { return mParent; }
  void setParent(GxBone* parent) { mParent = parent; }
  void addBoneChild(GxBone& child) { child.setParent(this); }

  /// May be null. A bone that is drawn from its look places its sprite only when asked for it: the sprite is then
  /// where the bone was last drawn.
  engine::Sprite* getDisplay() const;
  void setDisplay(engine::Sprite* display);
  /// What the bone writes each frame instead of its sprite, which must be a child of the display that draws the look;
  /// null to place the sprite each frame. Its armature keeps it.
  void setLook(GxBoneLook* look);

  /// An offset on top of the animation; nothing unless it is set.
  GxBaseNode& getNode() { return mOffset; }
  GxTweenNode& getTweenNode() { return mTweenNode; }
  const GxTweenNode& getTweenNode() const { return mTweenNode; }
  /// What moves the pose through the key frames; the armature's animation plays it.
  GxTween& getTween() { return mTween; }

  /// Sets the bind pose.
  void setLockPosition(float x, float y, float skewX, float skewY) { mBind = {x, y, 0, skewX, skewY}; }

  /// Composes the pose with the parent's as that stands now, and shows it. A hidden bone stays where it is.
  void update();

  /// In the armature's space.
  float getGlobalX() const { return mGlobal.x; }
  float getGlobalY() const { return mGlobal.y; }
  float getGlobalR() const { return mGlobal.rotation; }
  float getGlobalSkewX() const { return mGlobal.skewX; }
  float getGlobalSkewY() const { return mGlobal.skewY; }

 private:
  struct Placement {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float skewX = 0;
    float skewY = 0;
  };

  /// Where the sprite stands, as a node's position, scale and skew.
  struct Shape {
    engine::Point position;
    engine::Point scale{1, 1};
    engine::Point skew;
  };

  void compose();
  void updateDisplay();
  Shape shapeOfPose() const;
  void placeDisplay() const;
  bool showImage(const std::string& image);

  GxTweenNode mTweenNode;
  GxTween mTween{mTweenNode};
  GxBaseNode mOffset;
  Placement mBind;
  Placement mGlobal;
  GxBone* mParent = nullptr;
  GxBoneLook* mLook = nullptr;
  Shape mShape;          ///< as last drawn
  engine::Point mPivot;  ///< the sprite's anchor, in points
  engine::Handle<engine::Sprite> mDisplay;

  std::string mName;
  std::string mParentName;
  const GxConnectionData* mSkeleton;
  std::string mShownImage;
};
