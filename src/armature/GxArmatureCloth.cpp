// GxArmature: changing clothes.

#include <utility>

#include "armature/ChangeClothUtils.h"
#include "armature/GxArmature.h"
#include "armature/GxConnectionData.h"
#include "common/Log.h"
#include "engine/sprites/Sprite.h"

namespace {

// Cuts at the last separator, so a name that ends in one gives an empty item.
std::string itemOf(const _GxArmatureData& cloth) {
  // With no separator the position wraps to 0, which gives the whole name.
  return cloth.imageName.substr(cloth.imageName.rfind(ChangeClothUtils::sChangeClothSeparator) + 1);
}

// A fashion item only hides the frames' own images and keeps their names. An own item shows them
// again under its name, but a frame without an image stays empty.
void changeClothInFrames(GxFrameNodeList& list, const _GxArmatureData& cloth, bool fashion) {
  for (GxFrameNode& frame : list.editFrames()) {
    frame.fashionHidden = fashion;
    if (!fashion && !frame.imageName.empty()) frame.imageName = cloth.imageName;
  }
}

void changeClothTextureInAnimationData(GxArmatureAniData& animation, const std::string& part,
                                       const _GxArmatureData& cloth, bool fashion) {
  for (auto& [name, movement] : animation.movements) {
    for (auto& [bone, list] : movement.bones) {
      // Parts match by prefix, as in getBonesOfPart(): "hair" also takes in a bone called
      // "hair_back".
      if (bone.starts_with(part)) changeClothInFrames(list, cloth, fashion);
    }
  }
}

// Goes through all armatures of the skeleton, this one's record included. The anchor changes with
// the image, since it belongs to that image.
void changeClothInOtherArmatures(GxSkeleton& skeleton, const std::string& part, const _GxArmatureData& cloth) {
  for (auto& [name, bones] : skeleton.armatures) {
    for (_GxArmatureData& bone : bones) {
      if (!bone.name.starts_with(part)) continue;
      bone.imageName = cloth.imageName;
      bone.anchor = cloth.anchor;
    }
  }
}

}  // namespace

// The result points into the connection data of `skeleton`, so it is good only while that data
// stays loaded and its cloth list unchanged.
const _GxArmatureData* GxArmature::findClothDataInSkeletonFile(const std::string& part, const std::string& item,
                                                               const std::string& skeleton, int roleId) const {
  const GxConnectionData* data = GxConnectionData::getConnectData(skeleton, roleId);
  if (!data) {
    Log::warn("findClothDataInSkeletonFile, the {} not in GxConnectionData!!!!.", skeleton);
    return nullptr;
  }
  const _GxArmatureData* found = nullptr;
  if (const GxBoneList* cloths = data->getChangeClothTextures(part)) {
    for (const _GxArmatureData& cloth : *cloths) {
      // The search runs on after a hit, so of several clothes with the same item the last one
      // counts.
      if (itemOf(cloth) == item) found = &cloth;
    }
  }
  if (!found) Log::warn("{} change {} cant't find item:{}", mSkeletonName, part, item);
  return found;
}

void GxArmature::changeClothWithSelfSkeleton(const std::string& part, const std::string& item) {
  const _GxArmatureData* cloth = findClothDataInSkeletonFile(part, item, mSkeletonName, mRoleId);
  if (!cloth || !mData) return;
  removeFashionSprites(part);
  // Without this the next createFashionSprites() would bring the old fashion item back over the
  // new cloth.
  mData->getFashionTextures().erase(part);
  changeClothWithArmatureData(part, *cloth, false);
}

void GxArmature::changeClothWithOtherSkeleton(const std::string& part, const std::string& item,
                                              const std::string& otherSkeleton) {
  const _GxArmatureData* cloth = findClothDataInSkeletonFile(part, item, otherSkeleton, 0);
  if (!cloth || !mData) return;
  // The decoder has made sure that a cloth's image exists.
  mData->getFashionTextures()[part] =
      *GxConnectionData::getConnectData(otherSkeleton)->getTextureData(cloth->imageName);
  // Builds from the map, so the new texture has to be in it already. An earlier item of the same
  // part was overwritten there and loses its sprites here.
  createFashionSprites();
  changeClothWithArmatureData(part, *cloth, true);
}

void GxArmature::changeClothWithArmatureData(const std::string& part, const _GxArmatureData& cloth, bool fashion) {
  GxSkeleton& skeleton = mData->getSkeleton();
  // A fashion item leaves the armature records alone, because its image lies in another skeleton's
  // sheet and is drawn by separate sprites.
  if (!fashion) changeClothInOtherArmatures(skeleton, part, cloth);
  for (auto& [armature, animation] : skeleton.animations) {
    changeClothTextureInAnimationData(animation, part, cloth, fashion);
  }
  // The poses would learn of it only at their next key frame, and until then show both looks or neither.
  for (GxBone* bone : getBonesOfPart(part)) {
    GxTweenNode& pose = bone->getTweenNode();
    pose.fashionHidden = fashion;
    // The data holds bare image names, while a pose takes the name with the armature's suffix.
    if (!fashion) pose.setImage(cloth.imageName + mImageSuffix);
  }
}

// Rebuilds the sprites of all parts, so repeated calls leave no duplicates. Each entry keeps a
// plain pointer to its bone and must go before the bone does.
void GxArmature::createFashionSprites() {
  removeAllFashionSprites();
  for (const auto& [part, texture] : mData->getFashionTextures()) {
    for (GxBone* bone : getBonesOfPart(part)) {
      // synthesizeFashionSprites() dereferences the display unchecked, so a bone without one gets
      // no sprite.
      if (!bone->getDisplay()) continue;
      auto* sprite = engine::make<engine::Sprite>(texture.name + ".png");
      sprite->setAnchorPoint(texture.anchor());
      sprite->setVisible(false);  // until it has been placed
      mDisplay->addChild(sprite);
      mFashionSprites.push_back({part, bone, sprite});
    }
  }
}

// Copies the placement of each bone's display, so it has to run after the bones are posed for the
// frame.
void GxArmature::synthesizeFashionSprites() {
  for (const auto& [part, bone, sprite] : mFashionSprites) {
    const engine::Sprite& display = *bone->getDisplay();
    const GxTweenNode& pose = std::as_const(*bone).getTweenNode();
    // The fraction is dropped, so a z of 2.7 gives depth 2.
    const int depth = static_cast<int>(pose.z);
    if (sprite->getDepth() != depth) sprite->setDepth(depth);
    sprite->setPosition(display.getPosition());
    // The fashion scale must not be 0. With a display at 1.5 and a fashion scale of 0.5 the sprite
    // is drawn at 3.
    sprite->setScale(display.getScaleX() / mFashionScale.x, display.getScaleY() / mFashionScale.y);
    sprite->setSkew(display.getSkewX(), display.getSkewY());
    sprite->setOpacity(static_cast<int>(pose.alpha));
    // fashionHidden plays no part here: it concerns the bone's own image, which this sprite stands
    // in for.
    sprite->setVisible(pose.visible && pose.active);
  }
}

void GxArmature::removeFashionSprites(const std::string& part) {
  for (const FashionSprite& fashion : mFashionSprites) {
    // The sprites leave the scene first, because erasing an entry drops only the handle and the
    // display would still have its child.
    if (fashion.part == part) fashion.sprite->removeFromParent();
  }
  std::erase_if(mFashionSprites, [&](const FashionSprite& fashion) { return fashion.part == part; });
}

void GxArmature::removeAllFashionSprites() {
  for (const FashionSprite& fashion : mFashionSprites) fashion.sprite->removeFromParent();
  mFashionSprites.clear();
}
