#include "armature/GxBone.h"

#include <algorithm>
#include <cmath>

#include "armature/GxArmatureDisplay.h"
#include "armature/GxConnectionData.h"
#include "engine/sprites/FrameCache.h"
#include "engine/sprites/Sprite.h"

using engine::toDegrees;
using engine::toRadians;

namespace {

/// A node has no shape for an axis that is turned by exactly a right angle, so such an axis stops just short of it.
float safeCosine(float radians) {
  constexpr float kSmallest = 0.001f;
  const float cosine = std::cos(radians);
  return std::abs(cosine) < kSmallest ? std::copysign(kSmallest, cosine) : cosine;
}

float shear(float sideways, float scale) { return scale == 0 ? 0 : toDegrees(std::atan(sideways / scale)); }

}  // namespace

GxBone::GxBone(std::string name, std::string parentName, const GxConnectionData* skeleton)
    : mName(std::move(name)), mParentName(std::move(parentName)), mSkeleton(skeleton) {}

engine::Sprite* GxBone::getDisplay() const {
  if (mLook && mDisplay) placeDisplay();
  return mDisplay;
}

void GxBone::setDisplay(engine::Sprite* display) {
  mDisplay = display;
  mShownImage = display ? display->getImageName() : std::string();
  mTweenNode.imageChanged = true;  // the new display may show another picture than the pose names
}

void GxBone::setLook(GxBoneLook* look) {
  mLook = mDisplay ? look : nullptr;
  if (!mLook) return;
  mShape = {mDisplay->getPosition(),
            {mDisplay->getScaleX(), mDisplay->getScaleY()},
            {mDisplay->getSkewX(), mDisplay->getSkewY()}};
  mPivot = mDisplay->getAnchorPointInPoints();
}

void GxBone::update() {
  const bool moves = mTweenNode.active && mTweenNode.visible;
  const bool shown = moves && !mTweenNode.fashionHidden;
  if (mLook) {
    // The sprite learns of a change, for whoever looks at it; the look is what is drawn.
    if (mLook->shown != shown) mDisplay->setVisible(shown);
    mLook->shown = shown;
  } else if (mDisplay) {
    mDisplay->setVisible(shown);
  }
  if (!moves && !mTweenNode.fashionHidden) return;
  compose();
  if (mDisplay) updateDisplay();
}

void GxBone::compose() {
  const float rotation = mOffset.rotation + mTweenNode.rotation;
  Placement pose{.x = mOffset.x + mBind.x + mTweenNode.x,
                 .y = mOffset.y + mBind.y + mTweenNode.y,
                 .rotation = rotation,
                 .skewX = mOffset.skewX + mBind.skewX + mTweenNode.skewX + rotation,
                 .skewY = mOffset.skewY + mBind.skewY + mTweenNode.skewY - rotation};
  if (mParent) {
    const Placement& parent = mParent->mGlobal;
    const float clockwise = toRadians(parent.skewX + parent.rotation);
    const float cosine = std::cos(clockwise);
    const float sine = std::sin(clockwise);
    pose = {.x = parent.x + pose.x * cosine + pose.y * sine,
            .y = parent.y - pose.x * sine + pose.y * cosine,
            .rotation = rotation,
            .skewX = pose.skewX + parent.skewX + parent.rotation,
            .skewY = pose.skewY + parent.skewY - parent.rotation};
  }
  mGlobal = pose;
}

void GxBone::updateDisplay() {
  if (mTweenNode.imageChanged) {
    const std::string& image = mTweenNode.imageName;
    if (!image.empty() && image != mShownImage && !showImage(image)) return;  // tried again next frame
    mTweenNode.imageChanged = false;
  }

  const int depth = static_cast<int>(mTweenNode.z);
  mShape = shapeOfPose();
  if (!mLook) {
    if (mDisplay->getDepth() != depth) mDisplay->setDepth(depth);
    placeDisplay();
    return;
  }
  if (mLook->depth != depth) {
    mDisplay->setDepth(depth);
    mLook->depth = depth;
    mLook->arrival = mDisplay->getArrival();
  }
  // As a node's transform, which is neither turned nor rotated.
  engine::Transform transform{.a = mShape.scale.x, .d = mShape.scale.y};
  if (mShape.skew != engine::Point()) {
    transform =
        transform * engine::Transform{.b = std::tan(toRadians(mShape.skew.y)), .c = std::tan(toRadians(mShape.skew.x))};
  }
  const engine::Point origin = mShape.position - transform.apply(mPivot);
  transform.tx = origin.x;
  transform.ty = origin.y;
  mLook->transform = transform;
  mLook->opacity = static_cast<std::uint8_t>(std::clamp(static_cast<int>(mTweenNode.alpha), 0, engine::kOpaque));
}

GxBone::Shape GxBone::shapeOfPose() const {
  // The file's skews turn the two axes; a node shears and then scales.
  const float turnOfY = toRadians(mGlobal.skewX);
  const float turnOfX = toRadians(mGlobal.skewY);
  const float scaleX = safeCosine(turnOfX) * mTweenNode.scaleX;
  const float scaleY = safeCosine(turnOfY) * mTweenNode.scaleY;
  return {.position = {mGlobal.x, mGlobal.y},
          .scale = {scaleX, scaleY},
          .skew = {shear(std::sin(turnOfY) * mTweenNode.scaleY, scaleX),
                   shear(std::sin(turnOfX) * mTweenNode.scaleX, scaleY)}};
}

void GxBone::placeDisplay() const {
  mDisplay->setPosition(mShape.position);
  mDisplay->setScale(mShape.scale.x, mShape.scale.y);
  mDisplay->setSkew(mShape.skew.x, mShape.skew.y);
  mDisplay->setOpacity(mLook ? mLook->opacity : static_cast<int>(mTweenNode.alpha));
}

bool GxBone::showImage(const std::string& image) {
  engine::SpriteFrame* frame = engine::FrameCache::get().find(image);
  if (!frame) return false;
  mDisplay->setFrame(frame);
  mShownImage = image;
  if (mSkeleton) {
    const GxTextureData* texture = mSkeleton->getTextureData(image.substr(0, image.rfind('.')));
    mDisplay->setAnchorPoint(texture ? texture->anchor() : engine::anchor::kCenter);
  }
  mPivot = mDisplay->getAnchorPointInPoints();
  if (mLook) mLook->frame = frame;
  return true;
}
