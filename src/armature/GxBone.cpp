#include "armature/GxBone.h"

#include <cmath>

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

void GxBone::setDisplay(engine::Sprite* display) {
  mDisplay = display;
  mShownImage = display ? display->getImageName() : std::string();
  mTweenNode.imageChanged = true;  // the new display may show another picture than the pose names
}

void GxBone::update() {
  const bool moves = mTweenNode.active && mTweenNode.visible;
  if (mDisplay) mDisplay->setVisible(moves && !mTweenNode.fashionHidden);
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
  if (mDisplay->getDepth() != depth) mDisplay->setDepth(depth);

  // The file's skews turn the two axes; a node shears and then scales.
  const float turnOfY = toRadians(mGlobal.skewX);
  const float turnOfX = toRadians(mGlobal.skewY);
  const float scaleX = safeCosine(turnOfX) * mTweenNode.scaleX;
  const float scaleY = safeCosine(turnOfY) * mTweenNode.scaleY;
  mDisplay->setPosition(mGlobal.x, mGlobal.y);
  mDisplay->setScale(scaleX, scaleY);
  mDisplay->setSkew(shear(std::sin(turnOfY) * mTweenNode.scaleY, scaleX),
                    shear(std::sin(turnOfX) * mTweenNode.scaleX, scaleY));
  mDisplay->setOpacity(static_cast<int>(mTweenNode.alpha));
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
  return true;
}
