/*
 * Builds a character's bones from skeleton data, poses them each frame and passes the result to a
 * display node that draws them. mLimbs, mPoses, mBoneKeys and the display's looks run in parallel,
 * one index standing for one bone, so they have to grow and shrink together. Bones hold pointers
 * into these lists, which rebindPoses() and linkLooks() renew after a change. On each frame the
 * animation advances first, then the bones are posed, and after that come the events, the fashion
 * sprites and the owner.
 */
#include "armature/GxArmature.h"

#include <algorithm>
#include <cstring>

#include "armature/GxConnectionData.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/sprites/Sprite.h"

using engine::Sprite;

namespace {

constexpr int kDepthInOwner = -1;
constexpr int kTagInOwner = 1;
constexpr int kKeepDepth = -1;

using Binds = std::vector<GxBonePose::Bind>;

/// One list of bind poses for all the armatures that have the same, as the copies of a skeleton do, so that the walks
/// of their bones read one.
std::shared_ptr<const Binds> sharedBinds(Binds binds) {
  static auto& lists = *new std::vector<std::weak_ptr<const Binds>>;  // never destroyed, as armatures may outlive it
  // Lists that no armature holds any more go first, so that lock() in the loop below finds each
  // one alive.
  std::erase_if(lists, [](const std::weak_ptr<const Binds>& list) { return list.expired(); });
  for (const std::weak_ptr<const Binds>& list : lists) {
    std::shared_ptr<const Binds> kept = list.lock();
    // The sizes are compared first, so that memcmp() reads no further than both lists reach.
    if (kept->size() == binds.size() &&
        std::memcmp(kept->data(), binds.data(), binds.size() * sizeof(GxBonePose::Bind)) == 0) {
      return kept;
    }
  }
  auto made = std::make_shared<const Binds>(std::move(binds));
  lists.push_back(made);
  return made;
}

}  // namespace

// The armature and its picture hang in different places: mDisplay goes below batchNode at depth z,
// and the armature itself below owner. Without skeleton data it gets no bones, and update() then
// returns at once.
GxArmature* GxArmature::create(int roleId, const std::string& skeleton, const std::string& armature,
                               const std::string& animation, engine::Node* owner, engine::Node* batchNode, int z,
                               const std::string& imageSuffix) {
  auto* made = engine::make<GxArmature>(roleId, skeleton, armature, imageSuffix);
  if (batchNode) batchNode->addChild(made->mDisplay, z);
  if (GxConnectionData* data = made->mData.get()) {
    made->mAnimation.setData(data->getAnimationData(animation));
    if (const GxBoneList* bones = data->getArmatureData(armature)) made->createBones(*bones);
    made->createFashionSprites();
  }
  if (owner) owner->addChild(made, kDepthInOwner, kTagInOwner);
  // Null if there is no owner or the node is no GxArmatureOwner; the armature then moves without
  // asking whether it is to be shown.
  made->mOwner = dynamic_cast<GxArmatureOwner*>(owner);
  made->scheduleUpdate();
  return made;
}

GxArmature::GxArmature(int roleId, std::string skeleton, std::string armature, std::string imageSuffix)
    : mRoleId(roleId),
      mDisplay(engine::make<GxArmatureDisplay>()),
      mSkeletonName(std::move(skeleton)),
      mName(std::move(armature)),
      mImageSuffix(std::move(imageSuffix)) {
  drawChildrenOnly();
  if (GxConnectionData* data = GxConnectionData::getConnectData(mSkeletonName, roleId)) {
    // Shares ownership, as the bones are given a plain pointer to this data.
    mData = data->shared_from_this();
  }
}

GxArmature::~GxArmature() { unscheduleUpdate(); }

engine::Node* GxArmature::getDisPlayBatchNode() const { return mDisplay->getParent(); }

void GxArmature::scheduleUpdate() {
  engine::Director::get().getScheduler().addUpdate(*this, mSkeletonName + '/' + mName);
}

// Reached from remove(), cleanup() and the destructor, so it has to bear an armature that is no
// longer scheduled.
void GxArmature::unscheduleUpdate() { engine::Director::get().getScheduler().removeUpdate(*this); }

void GxArmature::cleanup() {
  unscheduleUpdate();
  Node::cleanup();
}

void GxArmature::update(float seconds) {
  // The animation's time stands still as well while the owner is hidden, so the movement later
  // goes on from where it stopped.
  if (mPoses.empty() || (mOwner && !mOwner->getIsNeedShow())) return;
  poseBones(mAnimation.advance(seconds), seconds);
  mAnimation.releaseEvents();  // its listener may remove this armature
  synthesizeFashionSprites();
  // Tested again and not remembered from above, as a listener may have called remove(), which
  // clears mOwner.
  if (mOwner) mOwner->followBones();
}

// Bones without kFollows run on a tween of their own. The others share the animation's time and,
// if they have a look, are worked out here from the tables. A parent that stands earlier in the
// list has been handled in the same pass.
void GxArmature::poseBones(const GxArmatureAnimation::Time& time, float seconds) {
  static const GxBaseNode kNoOffset;
  // rebindPoses() clears the pointer, so the bind poses are collected once after a change, however
  // many bones it touched.
  if (!mBindsAt) keepBinds();
  for (std::size_t index = 0; index < mPoses.size(); ++index) {
    GxBonePose& pose = mPoses[index];
    if (!(pose.flags & GxBonePose::kFollows)) {
      mLimbs[index].tween->update(seconds);
      mLimbs[index].bone->update();
      continue;
    }
    if (time.stepped) {
      float progress = time.progress;
      if (time.inPass) {
        const float frame = time.frame;
        // The segment excludes its first frame and includes its last: an end of 10 and a length of
        // 4 cover frames above 6 up to 10. A length of 0 covers nothing, so such a pose has to
        // enter a segment first.
        const bool inSegment = static_cast<float>(pose.segmentEnd - pose.segmentFrames) < frame &&
                               frame <= static_cast<float>(pose.segmentEnd);
        // A key frame is entered from the table alone, unless the bone itself changed since it was last read.
        if (!inSegment && ((pose.flags & GxBonePose::kDirty) || !GxTween::enterKeyOf(pose, mBoneKeys[index], frame))) {
          // The slow way, for a changed bone or a key that the table could not enter. It too has
          // to leave a segment whose length is not 0, as the progress is divided by it.
          mLimbs[index].bone->catchUpKeys();
          mLimbs[index].tween->enterSegmentOf(pose, mBoneKeys[index], frame);
        }
        // With an end of 10 and a length of 4, frame 7 gives 1 - 3/4 = 0.25, and frame 10 gives 1.
        progress = 1 - (static_cast<float>(pose.segmentEnd) - frame) / static_cast<float>(pose.segmentFrames);
      }
      // Kept in the pose, so that a frame in which time did not step still composes the bone at
      // its last progress.
      pose.progress = progress;
    }
    // The bone itself is read only when something about it changed, or when it has no look.
    if (!(pose.flags & GxBonePose::kLook)) {
      mLimbs[index].bone->update();
      continue;
    }
    if (pose.flags & GxBonePose::kDirty) {
      mLimbs[index].bone->syncShown();
      if (!(pose.flags & GxBonePose::kComposes)) {
        // Cleared here just for a bone that does not compose. One that does keeps the flag, which
        // makes the step below call syncPicture().
        pose.flags &= ~GxBonePose::kDirty;
        mLimbs[index].bone->keepShows();
      }
    }
    if (!(pose.flags & GxBonePose::kComposes)) continue;
    // An unchanged bone counts as drawn without a call. One whose picture is refused is still
    // composed, because its children take their place from it.
    const bool drawn = !(pose.flags & GxBonePose::kDirty) || mLimbs[index].bone->syncPicture();
    const GxPoseValues values = pose.step->at(pose.progress);
    const GxBaseNode& offset = pose.flags & GxBonePose::kOffset ? mLimbs[index].bone->mOffset : kNoOffset;
    const bool moved = GxBone::compose(pose, mBindsAt[index], offset, values, parentOf(index));
    if (drawn) GxBone::drawLook(pose, mPlaces[index], values, moved);
  }
}

// Resolves the parent once and keeps the answer in pose.parent, as an index into mPoses or a
// negative mark. A parent outside this armature has no index, so its placement is asked of the
// bone each time.
const GxBonePose::Placement* GxArmature::parentOf(std::size_t bone) {
  GxBonePose& pose = mPoses[bone];
  if (pose.parent >= 0) return &mPoses[static_cast<std::size_t>(pose.parent)].world;
  if (pose.parent == GxBonePose::kNoParent) return nullptr;
  if (pose.parent == GxBonePose::kUnresolved) {
    const GxBone* parent = mLimbs[bone].bone->getParent();
    const auto found =
        std::find_if(mLimbs.begin(), mLimbs.end(), [parent](const Limb& limb) { return limb.bone.get() == parent; });
    pose.parent = !parent                 ? GxBonePose::kNoParent
                  : found != mLimbs.end() ? static_cast<std::int16_t>(found - mLimbs.begin())
                                          : GxBonePose::kElsewhere;
    // Goes one level deep at most, as the mark is no longer kUnresolved.
    return parentOf(bone);
  }
  return mLimbs[bone].bone->parentPlacement();
}

// Has to follow each change to mPoses or mBoneKeys, as a vector that grows or erases moves its
// elements and leaves the bones' pointers stale. The bones get the address of mBindsAt itself, so
// clearing it reaches them all.
void GxArmature::rebindPoses() {
  for (std::size_t index = 0; index < mLimbs.size(); ++index) {
    mLimbs[index].bone->usePose(&mPoses[index], &mBoneKeys[index], &mBindsAt);
  }
  mBindsAt = nullptr;
}

void GxArmature::keepBinds() {
  Binds binds;
  binds.reserve(mLimbs.size());
  for (const Limb& limb : mLimbs) binds.push_back(limb.bone->bind());
  // mBinds keeps the shared list alive, and mBindsAt is the plain pointer into it; the two have to
  // change together.
  mBinds = sharedBinds(std::move(binds));
  mBindsAt = mBinds->data();
}

void GxArmature::remove() {
  mOwner = nullptr;
  removeAllFashionSprites();
  mAnimation.remove();
  mLimbs.clear();
  mBranchKnown = false;
  mPoses.clear();
  mBoneKeys.clear();
  mBindsAt = nullptr;
  mBinds.reset();
  mDisplay->clearBoneLooks();
  mPlaces = nullptr;
  // The display hangs below the batch node, so removing the armature from its own parent would
  // leave it there.
  mDisplay->removeFromParent();
  unscheduleUpdate();
  // Comes last, as the parent may be what keeps this armature alive.
  removeFromParent();
}

GxBone* GxArmature::addBone(const std::string& name, const std::string& parentName, Sprite* display, int z) {
  GxBone* bone = getBone(name);
  if (bone && !display) return bone;
  // The bones let go of their looks before the lists change and get them back from linkLooks() at
  // the end, as the looks may move in memory.
  unlinkLooks();
  if (!bone) {
    auto made = std::make_unique<GxBone>(name, parentName, mData.get());
    bone = made.get();
    mLimbs.push_back({std::move(made), &mAnimation.attach(*bone)});
    mBranchKnown = false;
    // Copies of the bone's pose and keys; rebindPoses() then points the bone at them.
    mPoses.push_back(bone->pose());
    mBoneKeys.push_back(bone->keys());
    rebindPoses();
    mDisplay->addBoneLook();
  }
  if (display) {
    // A replacement takes the old sprite's depth, and z is ignored. For a first sprite, -1 keeps
    // its own depth, and anything lower leaves it out of the display, so that linkLooks() gives
    // the bone no look.
    if (Sprite* old = bone->getDisplay()) {
      old->removeFromParent();
      mDisplay->addChild(display, old->getDepth());
    } else if (z >= kKeepDepth) {
      mDisplay->addChild(display, z == kKeepDepth ? display->getDepth() : z);
    }
    bone->setDisplay(display);
  }
  linkLooks();
  return bone;
}

void GxArmature::createBones(const GxBoneList& records) {
  // Each character has a set of these, so they take no more room than they need.
  mLimbs.reserve(mLimbs.size() + records.size());
  mPoses.reserve(mLimbs.capacity());
  mBoneKeys.reserve(mLimbs.capacity());
  mDisplay->reserveBoneLooks(mLimbs.capacity());
  for (const _GxArmatureData& record : records) createBone(record);
  // Waits until all the bones exist, as a record may name a parent that comes after it.
  resetBonesParent();
}

void GxArmature::createBone(const std::string& armature, const std::string& bone) {
  const GxBoneList* records = mData ? mData->getArmatureData(armature) : nullptr;
  if (!records) return;
  for (const _GxArmatureData& record : *records) {
    if (record.name == bone) createBone(record);
  }
  resetBonesParent();
}

void GxArmature::createBone(const _GxArmatureData& record) {
  Sprite* display = mBoneDisplayFactory->createBoneDisplay(record.imageName);
  display->setVisible(false);
  display->setAnchorPoint(record.anchor);
  GxBone* bone = addBone(record.name, record.parentName, display, static_cast<int>(record.z));
  bone->setLockPosition(record.x, record.y, record.skewX, record.skewY);
}

void GxArmature::removeBone(const std::string& name) {
  const GxBone* bone = getBone(name);
  if (!bone) return;
  unlinkLooks();
  if (Sprite* display = bone->getDisplay()) display->removeFromParent(engine::Cleanup::No);
  for (const FashionSprite& fashion : mFashionSprites) {
    if (fashion.bone == bone) fashion.sprite->removeFromParent();
  }
  std::erase_if(mFashionSprites, [bone](const FashionSprite& fashion) { return fashion.bone == bone; });
  mAnimation.removeTween(*bone);
  // The index is taken while the bone is still listed, and the same index leaves each parallel
  // list. mLimbs comes last, because erasing there destroys the bone and ends the iterator.
  const auto limb =
      std::find_if(mLimbs.begin(), mLimbs.end(), [bone](const Limb& entry) { return entry.bone.get() == bone; });
  mDisplay->removeBoneLook(static_cast<std::size_t>(limb - mLimbs.begin()));
  mPoses.erase(mPoses.begin() + (limb - mLimbs.begin()));
  mBoneKeys.erase(mBoneKeys.begin() + (limb - mLimbs.begin()));
  mLimbs.erase(limb);
  mBranchKnown = false;
  rebindPoses();
  linkLooks();
  // Children of the removed bone no longer find their parent by name and are left without one.
  resetBonesParent();
}

// The sprite has to be placed before setLook() takes away the look that its place comes from.
void GxArmature::unlinkLooks() {
  for (const Limb& limb : mLimbs) {
    limb.bone->getDisplay();  // places the sprite where the bone was drawn
    limb.bone->setLook(nullptr, nullptr);
  }
}

// The places are fetched anew, as the display's list may have moved. A look goes just to a bone
// whose sprite is a direct child of mDisplay; the others get null.
void GxArmature::linkLooks() {
  mPlaces = mDisplay->getBonePlaces();
  for (std::size_t index = 0; index < mLimbs.size(); ++index) {
    GxBone& bone = *mLimbs[index].bone;
    Sprite* sprite = bone.getDisplay();
    const bool drawn = sprite && sprite->getParent() == mDisplay.get();
    mDisplay->bindBoneSprite(index, drawn ? sprite : nullptr);
    bone.setLook(drawn ? &mDisplay->getBoneLook(index) : nullptr, drawn ? &mDisplay->getBonePlace(index) : nullptr);
  }
}

void GxArmature::resetBonesParent() {
  mBranchKnown = false;
  for (const Limb& limb : mLimbs) {
    const std::string& parent = limb.bone->getParentName();
    limb.bone->setParent(parent.empty() ? nullptr : getBone(parent));
  }
}

GxBone* GxArmature::getBone(const std::string& name) const {
  for (const Limb& limb : mLimbs) {
    if (limb.bone->getName() == name) return limb.bone.get();
  }
  return nullptr;
}

std::vector<GxBone*> GxArmature::getBonesOfPart(const std::string& part) const {
  std::vector<GxBone*> bones;
  for (const Limb& limb : mLimbs) {
    if (limb.bone->belongsTo(part)) bones.push_back(limb.bone.get());
  }
  return bones;
}

// Collects the bone and all below it by walking up from each bone: with head, hair and ribbon in a
// chain, ribbon reaches head in two steps. The list holds indexes and is kept until another name
// is asked for or mBranchKnown is cleared, so a change of bones or parents has to clear it. An
// unknown name gives an empty area.
engine::Rect GxArmature::getBranchArea(std::string_view bone) const {
  if (!mBranchKnown || mBranchRoot != bone) {
    mBranchRoot = bone;
    mBranchKnown = true;
    mBranch.clear();
    const auto root = std::find_if(mLimbs.begin(), mLimbs.end(),
                                   [&](const Limb& limb) { return limb.bone->getName() == mBranchRoot; });
    if (root != mLimbs.end()) mBranch.push_back(static_cast<std::uint16_t>(root - mLimbs.begin()));
    for (std::size_t index = 0; root != mLimbs.end() && index < mLimbs.size(); ++index) {
      // No further up than there are bones: a file whose parents go round in a circle ends the walk too.
      const GxBone* up = mLimbs[index].bone->getParent();
      for (std::size_t steps = 0; up && up != root->bone.get() && steps < mLimbs.size(); ++steps) up = up->getParent();
      // The root is already in the list, and parents that go round in a circle could lead it back
      // to itself.
      if (up == root->bone.get() && mLimbs[index].bone.get() != up)
        mBranch.push_back(static_cast<std::uint16_t>(index));
    }
  }
  // The root first: what lies behind it, as long hair behind the back, is left out.
  return mBranch.empty() ? engine::Rect() : mDisplay->getBonesArea(mBranch, mDisplay->getBoneDepth(mBranch.front()));
}

Sprite* GxArmature::createBoneDisplay(const std::string& image) const {
  return engine::make<Sprite>(image + mImageSuffix);
}

void GxArmature::changeToColor(engine::Color color) { mDisplay->setColor(color); }
