/*
 * Places one bone each frame: the tween node's pose is added to the bind pose and the offset,
 * carried into the armature's space through the parent's placement, and written to the display's
 * look and place, or to the sprite itself where there is no look. update() goes through
 * visibility, picture, placement and drawing in that order, and reads the parent as it stands, so
 * a parent has to be updated before its children. The pose and key records may live in an
 * armature's arrays and run ahead of the tween node, which catches up when it is read.
 */
#include "armature/GxBone.h"

#include <algorithm>
#include <cmath>

#include "armature/GxArmatureAnimation.h"
#include "armature/GxArmatureDisplay.h"
#include "armature/GxConnectionData.h"
#include "engine/sprites/FrameCache.h"
#include "engine/sprites/Sprite.h"

using engine::toDegrees;
using engine::toRadians;

static_assert(sizeof(GxBonePose) == 48, "three of the records that a frame reads of the bones fill two cache lines");
static_assert(sizeof(GxBoneKeys) == 32, "what a key frame reads of a bone takes half a cache line");

namespace {

/// A node has no shape for an axis that is turned by exactly a right angle, so such an axis stops just short of it.
float safeCosine(float radians) {
  constexpr float kSmallest = 0.001f;
  const float cosine = std::cos(radians);
  // The sign is kept: a cosine of -0.0002 becomes -0.001. The result is never 0, so shapeOf() can
  // divide by it.
  return std::abs(cosine) < kSmallest ? std::copysign(kSmallest, cosine) : cosine;
}

// The scale is 0 when the pose's own scale is; the axis has no length then, and gets no shear
// instead of a division by zero.
float shear(float sideways, float scale) { return scale == 0 ? 0 : toDegrees(std::atan(sideways / scale)); }

}  // namespace

GxBone::GxBone(std::string name, std::string parentName, const GxConnectionData* skeleton)
    : mName(std::move(name)), mParentName(std::move(parentName)), mSkeleton(skeleton) {}

void GxBone::setParent(GxBone* parent) {
  mParent = parent;
  mPose->parent = GxBonePose::kUnresolved;
}

const GxBonePose::Placement* GxBone::parentPlacement() const { return mParent ? &mParent->mPose->world : nullptr; }

engine::Sprite* GxBone::getDisplay() const {
  if (mLook && mDisplay) placeDisplay();
  return mDisplay;
}

void GxBone::setDisplay(engine::Sprite* display) {
  // Done before the flag is set below, as a later catch-up would replace imageChanged with what
  // the key record says.
  catchUpKeys();
  mDisplay = display;
  mShownImage = display ? display->getImageName() : std::string();
  mTweenNode.imageChanged = true;  // the new display may show another picture than the pose names
  setLook(mLook, mPlace);
}

void GxBone::setLook(GxBoneLook* look, GxBonePlace* place) {
  // Look and place are set together or not at all, so the rest of the class tests mLook alone
  // before it uses either.
  mLook = mDisplay && place ? look : nullptr;
  mPlace = mLook ? place : nullptr;
  GxBonePose& pose = *mPose;
  pose.flags &= ~(GxBonePose::kLook | GxBonePose::kBoundShape);
  pose.flags |= GxBonePose::kDirty | (mLook ? GxBonePose::kLook : 0);
  if (!mLook) return;
  // The record's placement may not be the sprite's, so the sprite's own shape is kept.
  // placeDisplay() goes by it until drawLook() first writes the place.
  mBoundShape = {mDisplay->getPosition(),
                 {mDisplay->getScaleX(), mDisplay->getScaleY()},
                 {mDisplay->getSkewX(), mDisplay->getSkewY()}};
  pose.flags |= GxBonePose::kBoundShape;
  mLook->pivot = mDisplay->getAnchorPointInPoints();
  mPlace->restyled = true;
}

GxBaseNode& GxBone::getNode() {
  mPose->flags |= GxBonePose::kOffset;
  return mOffset;
}

GxTweenNode& GxBone::getTweenNode() {
  catchUp();
  mPose->flags |= GxBonePose::kDirty;  // whatever the caller changes is read at the next update
  return mTweenNode;
}

const GxTweenNode& GxBone::getTweenNode() const {
  catchUp();
  return mTweenNode;
}

GxTween& GxBone::getTween() {
  if (mPlayer) mPlayer->detach(*this);
  mTween.mHandedOut = true;
  return mTween;
}

void GxBone::setLockPosition(float x, float y, float skewX, float skewY) {
  mBind = {x, y, skewX, skewY};
  // The list that the armature walks may be shared by other armatures, so it is never changed: it is made again.
  if (mArmatureBinds) *mArmatureBinds = nullptr;
}

void GxBone::usePose(GxBonePose* pose, GxBoneKeys* keys, const GxBonePose::Bind** binds) {
  mPose = pose ? pose : &mOwnPose;
  mKeys = keys ? keys : &mOwnKeys;
  mArmatureBinds = pose ? binds : nullptr;
}

void GxBone::catchUp() const {
  if (!(mPose->flags & GxBonePose::kFollows)) return;
  catchUpKeys();
  mTweenNode.tweenTo(mPose->progress);
}

void GxBone::catchUpKeys() const {
  const GxBonePose& pose = *mPose;
  GxBoneKeys& keys = *mKeys;
  if (!(pose.flags & GxBonePose::kFollows) || !(keys.shows & GxBoneKeys::kNodeBehind)) return;
  keys.shows &= ~GxBoneKeys::kNodeBehind;
  mTweenNode.mStep = *pose.step;
  mTweenNode.visible = (keys.shows & GxBoneKeys::kVisible) != 0;
  mTweenNode.fashionHidden = (keys.shows & GxBoneKeys::kFashionHidden) != 0;
  mTweenNode.z = keys.z;
  if (keys.image && mTweenNode.imageName != *keys.image) mTweenNode.imageName = *keys.image;
  mTweenNode.imageChanged = !(keys.shows & GxBoneKeys::kShowsImage);
}

void GxBone::keepShows() {
  GxBoneKeys& keys = *mKeys;
  keys.z = mTweenNode.z;
  // The whole byte is written anew, which also clears kNodeBehind. In update(), syncShown() has
  // caught the node up before this, so no key frame is lost by it.
  keys.shows = (mTweenNode.visible ? GxBoneKeys::kVisible : 0) |
               (mTweenNode.fashionHidden ? GxBoneKeys::kFashionHidden : 0) |
               (mTweenNode.imageChanged ? 0 : GxBoneKeys::kShowsImage);
  // Only the key frame's own image is known by its address; any other is compared by name at the next key frame.
  const GxKeyFrames* frames = keys.keys;
  const std::string* named = frames && keys.key < frames->keys.size() ? frames->keys[keys.key].image : nullptr;
  keys.image = named && *named == mTweenNode.imageName ? named : nullptr;
}

GxPoseValues GxBone::values() const {
  catchUp();
  return {.rotation = mTweenNode.rotation,
          .x = mTweenNode.x,
          .y = mTweenNode.y,
          .scaleX = mTweenNode.scaleX,
          .scaleY = mTweenNode.scaleY,
          .alpha = mTweenNode.alpha,
          .skewX = mTweenNode.skewX,
          .skewY = mTweenNode.skewY};
}

void GxBone::update() {
  syncShown();
  if (!(mPose->flags & GxBonePose::kComposes)) return;
  // A missing picture stops the drawing but not the placing, so the bone's children still follow
  // it.
  const bool drawn = mDisplay && syncPicture();
  const GxPoseValues pose = values();
  const bool moved = compose(*mPose, mBind, mOffset, pose, parentPlacement());
  if (drawn) updateDisplay(pose, moved);
}

void GxBone::updateDisplay(const GxPoseValues& values, bool moved) {
  if (mLook) {
    drawLook(*mPose, *mPlace, values, moved);
  } else {
    placeSprite(values);
  }
}

void GxBone::syncShown() {
  catchUpKeys();
  const bool moves = mTweenNode.active && mTweenNode.visible;
  // fashionHidden takes the bone out of sight but not out of the pose: shown turns false while
  // kComposes is set, so the placement keeps up for whatever follows it. A bone that is merely
  // inactive or invisible keeps its last placement.
  const bool shown = moves && !mTweenNode.fashionHidden;
  if (mLook) {
    // The sprite learns of a change, for whoever looks at it; the look is what is drawn.
    if (mPlace->shown != shown) mDisplay->setVisible(shown);
    mPlace->shown = shown;
  } else if (mDisplay) {
    mDisplay->setVisible(shown);
  }
  GxBonePose& pose = *mPose;
  if (moves || mTweenNode.fashionHidden) {
    pose.flags |= GxBonePose::kComposes;
  } else {
    pose.flags &= ~GxBonePose::kComposes;
  }
}

bool GxBone::syncPicture() {
  GxBonePose& pose = *mPose;
  if (mTweenNode.imageChanged) {
    const std::string& image = mTweenNode.imageName;
    if (!image.empty() && image != mShownImage && !showImage(image)) {
      // Tried again next frame; until then the sprite stays where the bone was last drawn.
      if (mLook && !(pose.flags & GxBonePose::kBoundShape)) {
        // compose() has not run yet in this update, so world and drawnScale are still those of the
        // last draw; by the next one world may have moved on. The flag also makes drawLook() write
        // the place once the picture arrives, even if the bone did not move meanwhile.
        mBoundShape = shapeOf(pose.world, pose.drawnScale);
        pose.flags |= GxBonePose::kBoundShape;
      }
      return false;
    }
    mTweenNode.imageChanged = false;
  }
  // Truncates towards zero: 2.9 gives 2, and -0.5 gives 0, which is in front of the display's own
  // picture.
  const int depth = static_cast<int>(mTweenNode.z);
  if (!mLook) {
    if (mDisplay->getDepth() != depth) mDisplay->setDepth(depth);
  } else if (mLook->depth != depth) {
    // The sprite's depth is set first, so that the arrival handed over below is the one it has at
    // the new depth.
    mDisplay->setDepth(depth);
    mLook->depth = depth;
    if (auto* display = dynamic_cast<GxArmatureDisplay*>(mDisplay->getParent())) {
      display->reorderBoneLook(*mLook, mDisplay->getArrival());
    }
  }
  // Not reached while the picture is missing, so a dirty bone stays dirty until the picture can be
  // shown.
  pose.flags &= ~GxBonePose::kDirty;
  keepShows();
  return true;
}

bool GxBone::compose(GxBonePose& pose, const GxBonePose::Bind& bind, const GxBaseNode& offset,
                     const GxPoseValues& values, const GxBonePose::Placement* parent) {
  const float rotation = offset.rotation + values.rotation;
  GxBonePose::Placement placed{.x = offset.x + bind.x + values.x,
                               .y = offset.y + bind.y + values.y,
                               .rotation = rotation,
                               .skewX = offset.skewX + bind.skewX + values.skewX + rotation,
                               .skewY = offset.skewY + bind.skewY + values.skewY - rotation};
  if (parent) {
    const float clockwise = toRadians(parent->skewX + parent->rotation);
    const float cosine = std::cos(clockwise);
    const float sine = std::sin(clockwise);
    // Turns the bone's offset clockwise, with y pointing up: at 90 degrees, (10, 0) becomes (0,
    // -10). The parent's scale plays no part, as a placement holds none.
    placed = {.x = parent->x + placed.x * cosine + placed.y * sine,
              .y = parent->y - placed.x * sine + placed.y * cosine,
              .rotation = rotation,
              .skewX = placed.skewX + parent->skewX + parent->rotation,
              .skewY = placed.skewY + parent->skewY - parent->rotation};
  }
  const bool moved = pose.world != placed;
  pose.world = placed;
  return moved;
}

void GxBone::drawLook(GxBonePose& pose, GxBonePlace& place, const GxPoseValues& values, bool moved) {
  const engine::Point scale{values.scaleX, values.scaleY};
  // Clamped before it is narrowed: -5 gives 0, where eight bits would wrap it to 251.
  const auto opacity = static_cast<std::uint8_t>(std::clamp(static_cast<int>(values.alpha), 0, engine::kOpaque));
  // A bone that stands as it was last drawn leaves its place as it is, unless a sprite was bound to it since.
  if (!moved && !(pose.flags & GxBonePose::kBoundShape) && opacity == pose.drawnOpacity && scale == pose.drawnScale) {
    return;
  }
  pose.drawnScale = scale;
  pose.drawnOpacity = opacity;
  pose.flags &= ~GxBonePose::kBoundShape;
  const Shape shape = shapeOf(pose.world, pose.drawnScale);
  // As a node's transform, which is neither turned nor rotated; the display moves its origin by the pivot.
  engine::Transform transform{.a = shape.scale.x, .d = shape.scale.y};
  if (shape.skew != engine::Point()) {
    transform =
        transform * engine::Transform{.b = std::tan(toRadians(shape.skew.y)), .c = std::tan(toRadians(shape.skew.x))};
  }
  transform.tx = shape.position.x;
  transform.ty = shape.position.y;
  place.transform = transform;
  place.opacity = opacity;
  // The origin above is where the pivot falls, unlike in the sprite's whole transform that
  // bindBoneSprite() stores.
  place.fromPivot = true;
}

void GxBone::placeSprite(const GxPoseValues& values) {
  mPose->drawnScale = {values.scaleX, values.scaleY};
  const Shape shape = shapeOf(mPose->world, mPose->drawnScale);
  mDisplay->setPosition(shape.position);
  mDisplay->setScale(shape.scale.x, shape.scale.y);
  mDisplay->setSkew(shape.skew.x, shape.skew.y);
  mDisplay->setOpacity(static_cast<int>(values.alpha));
}

GxBone::Shape GxBone::shapeOf(const GxBonePose::Placement& world, engine::Point scale) {
  // The file's skews turn the two axes; a node shears and then scales.
  const float turnOfY = toRadians(world.skewX);
  const float turnOfX = toRadians(world.skewY);
  const float scaleX = safeCosine(turnOfX) * scale.x;
  const float scaleY = safeCosine(turnOfY) * scale.y;
  // Each skew is divided by the scale of the axis it pushes along, because the scaling comes after
  // it and multiplies it back. For a plain turn, with skewX 30 and skewY -30 at scale 1, both
  // scales are 0.866 and the skews are atan(0.5 / 0.866), which is 30, and -30.
  return {.position = {world.x, world.y},
          .scale = {scaleX, scaleY},
          .skew = {shear(std::sin(turnOfY) * scale.y, scaleX), shear(std::sin(turnOfX) * scale.x, scaleY)}};
}

void GxBone::placeDisplay() const {
  const GxBonePose& pose = *mPose;
  const Shape shape = (pose.flags & GxBonePose::kBoundShape) ? mBoundShape : shapeOf(pose.world, pose.drawnScale);
  mDisplay->setPosition(shape.position);
  mDisplay->setScale(shape.scale.x, shape.scale.y);
  mDisplay->setSkew(shape.skew.x, shape.skew.y);
  mDisplay->setOpacity(mPlace->opacity);
}

bool GxBone::showImage(const std::string& image) {
  engine::SpriteFrame* frame = engine::FrameCache::get().find(image);
  if (!frame) return false;
  mDisplay->setFrame(frame);
  mShownImage = image;
  if (mSkeleton) {
    // The extension is cut off: "arm.left.png" asks for "arm.left", and a name without a dot stays
    // whole, as rfind gives npos.
    const GxTextureData* texture = mSkeleton->getTextureData(image.substr(0, image.rfind('.')));
    mDisplay->setAnchorPoint(texture ? texture->anchor() : engine::anchor::kCenter);
  }
  if (mLook) {
    mLook->frame = frame;
    // Read after the frame and the anchor are set, since the pivot has to be that of the new
    // picture.
    mLook->pivot = mDisplay->getAnchorPointInPoints();
    mPlace->restyled = true;
  }
  return true;
}
