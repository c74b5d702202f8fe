// Graph: loading a resource and playing its animations.

#include <algorithm>

#include "armature/GxArmature.h"
#include "armature/GxConnectionData.h"
#include "common/Log.h"
#include "config/world/ResCfg.h"
#include "engine/base/Diagnostics.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/Timelines.h"
#include "engine/scene/Director.h"
#include "engine/sprites/FrameCache.h"
#include "engine/sprites/Sprite.h"
#include "graph/Graph.h"
#include "platform/JavaHelpers.h"

namespace {

// Stands in for a bone resource when at least one of its three files is missing.
constexpr const char* kFallbackSkeleton = "jianshi-nan";
constexpr float kKeyFrameBlendSeconds = 0.1f;
// Temporary ids are negative, counting down from here and wrapping at the last one.
constexpr int kFirstTempInstanceID = -1;
constexpr int kLastTempInstanceID = -10'000;
constexpr int kPetContainerDepth = -1;

/// Tells the player of each file that is missing.
bool hasSkeletonFiles(const std::string& path) {
  // The loop goes on after the first miss, so one call reports each absent file and the result is
  // true only if all three exist.
  bool complete = true;
  for (const char* extension : {".xml", ".png", ".plist"}) {
    if (engine::FileUtils::exists(path + extension)) continue;
    const std::string message = path + extension + " not exist";
    engine::reportFaultText(message);
    showMessageBox(message, "tips");
    complete = false;
  }
  return complete;
}

}  // namespace

// The kAnim constants index this table, so its order is part of the contract: "run" sits at 4 and
// "stand" at 5. Moving an entry changes which movement those constants name.
const std::array<std::string, kAnimationCount> Graph::animateNames{
    "bruise",      "climb2",      "climb3",      "jump",        "run",        "stand",      "sf",
    "physical_1",  "physical_2",  "physical_3",  "physical_4",  "physical_5", "ycphysical", "physical_10",
    "physical_20", "physical_30", "physical_40", "physical_50", "fell",       "dead",       "effect"};

int Graph::sCurTempInstanceID = kFirstTempInstanceID;

// Linear search giving the index in animateNames, for example 3 for "jump", or -1 for a name not
// in the table.
int Graph::getAnimateFromName(const std::string& name) {
  const auto found = std::find(animateNames.begin(), animateNames.end(), name);
  return found == animateNames.end() ? -1 : static_cast<int>(found - animateNames.begin());
}

bool Graph::isStandOrRun(const std::string& name) {
  return name == animateNames[kAnimStand] || name == animateNames[kAnimRun];
}

// Loading

void Graph::loadAnimate() {
  if (mAnimationLoaded) return;
  // Set before loading, so a layout that can't be read isn't tried again by each runAnimation;
  // clearAnimate resets it.
  mAnimationLoaded = true;
  if (mResCfg->type == ResCfg::kKeyFrames) loadKeyFrameAnimation(mResCfg->path);
  if (mResCfg->type == ResCfg::kBones) loadBoneAnimation();
}

void Graph::loadKeyFrameAnimation(const std::string& path) {
  engine::LayoutReader reader;
  mContainer = reader.read(path);
  // On failure both the container and the manager stay unset, and runFrameAnimation then does
  // nothing.
  if (!mContainer) return;
  addChild(mContainer);
  mContainer->setPosition(mResCfg->anchorOffsetX, mResCfg->anchorOffsetY);
  mAnimationManager = reader.getTimelines();
  // The callback captures this, which is why clearKeyFrameAnimation detaches it before letting the
  // manager go.
  mAnimationManager->setOnCompleted([this](const std::string& name) { completedAnimationSequenceNamed(name); });
}

void Graph::loadBoneAnimation() {
  ResCfg& res = *mResCfg;
  // Written through the reference into the config object, so the later lookups by mResCfg->path
  // also find the fallback skeleton.
  if (!hasSkeletonFiles(res.path)) res.path = kFallbackSkeleton;
  if (res.scaleType == ResCfg::kScaleNodes || res.scaleType == ResCfg::kScaleSkeleton) {
    // kScaleSkeleton bakes scaleY into the data on both axes. kScaleNodes loads at 1 here and gets
    // its scaleX and scaleY in newArmature, so the two are never applied together.
    const float scale = res.scaleType == ResCfg::kScaleSkeleton ? res.scaleY : 1;
    GxConnectionData::addSkeletonData(res.path + ".xml", res.needAsynload, res.anchorOffsetX, res.anchorOffsetY, scale,
                                      scale);
    // Remembers that this graph added skeleton data, so that clearBoneAnimation gives back only
    // what was taken.
    mHeldSkeleton = res.path;
  }
  engine::FrameCache::get().addSheet(res.path + ".plist", res.path + ".png");
  mContainer = engine::make<engine::Node>();
  addChild(mContainer, engine::kNoTag, mObjType == ObjType::Pet ? kPetContainerDepth : 0);
}

void Graph::clearAnimate() {
  // The armature was created inside mContainer, so it goes before the container does. Clearing the
  // flag at the end lets loadAnimate run again, perhaps for another resource.
  clearKeyFrameAnimation();
  clearBoneAnimation();
  removeChild(mContainer);
  mContainer = nullptr;
  mAnimationLoaded = false;
}

void Graph::clearKeyFrameAnimation() {
  if (mAnimationManager) mAnimationManager->setOnCompleted(nullptr);
  mAnimationManager = nullptr;
}

void Graph::clearBoneAnimation() {
  removeArmature();
  // The set holds a name once however often it was painted from, matching the single
  // addSkeletonData in paintFromSkeleton.
  for (const std::string& skeleton : mFashionSkeletons) GxConnectionData::removeSkeletonData(skeleton);
  mFashionSkeletons.clear();
  if (mHeldSkeleton.empty()) return;
  // Both fields are emptied as they are handed over, so a second call stops at the check above
  // instead of releasing twice.
  GxConnectionData::removeSkeletonData(std::exchange(mHeldSkeleton, {}), std::exchange(mHeldCopyID, 0));
}

// Playing

void Graph::runAnimation(const std::string& name, bool loop, bool force) {
  loadAnimate();
  // Asking again for the current stand or run leaves the cycle going instead of restarting it,
  // while a repeated "physical_1" does start over. Callers pass force when the name is the same
  // but the armature or mount state has changed.
  if (!force && name == mAnimationName && isStandOrRun(name)) return;
  // Only the played name gets the riding prefix. mAnimationName keeps the plain one, which the
  // mount, the wings and later replays build on.
  const std::string played = mIsMounted ? ridingName(name) : name;
  mAnimationName = name;
  mLoop = loop;

  if (Graph* body = getCurNewBody()) body->runAnimation(played, loop);
  if (mResCfg->type == ResCfg::kKeyFrames) runFrameAnimation(played, loop);
  if (mResCfg->type == ResCfg::kBones) {
    // An earlier request may still be polling. It is dropped first, and polling starts again only
    // if the new movement can't be played yet.
    unschedule(&Graph::runBoneAnimationTimer);
    if (!runBoneAnimation(played)) schedule(&Graph::runBoneAnimationTimer);
  }
  runAttackLight(played);
}

void Graph::runFrameAnimation(const std::string& name, bool loop) {
  if (mAnimationManager && !name.empty()) mAnimationManager->play(name, loop, kKeyFrameBlendSeconds);
}

bool Graph::runBoneAnimation(const std::string& name) {
  // The current armature is kept when it knows the movement; otherwise the loaded data is searched
  // for one that does. False means none was found, and the timer tries again.
  if (!mArmature || !mArmature->getAnimation()->isContainAnimation(name)) {
    const std::string armature = GxConnectionData::findArmatureFromAnimation(mResCfg->path, name, mSkeletonInstanceID);
    if (armature.empty()) return false;
    // A mount is still waiting for its data. If it can be shown now, lookForMountArmature has
    // already started the riding movement through runAnimation, so nothing is left to play here.
    if (mMountID != 0 && !mMountLookedFor && lookForMountArmature()) return true;
    newArmature(armature);
  }
  mArmature->getAnimation()->playTo(name);
  return true;
}

void Graph::runBoneAnimationTimer() {
  const std::string name = mMountEffect ? ridingName(mAnimationName) : mAnimationName;
  if (runBoneAnimation(name)) unschedule(&Graph::runBoneAnimationTimer);
}

void Graph::animationHandler(BoneAniEventType type, const std::string&, const std::string&, bool) {
  if (type == BoneAniEventType::Complete && mHideOnCompletion) setVisible(false);
}

// Length of a movement as frames times the director's interval: 30 frames at 1/60 give 0.5. The
// result is 0 when the data isn't loaded or no armature has the movement; if several have it, the
// last one visited counts.
float Graph::getBoneAniTime(const std::string& name) const {
  GxConnectionData* data = GxConnectionData::getConnectData(mResCfg->path, mSkeletonInstanceID);
  if (!data) {
    Log::info("尚未加载骨骼数据：{}", mResCfg->path);
    return 0;
  }
  int frames = 0;
  for (const auto& [armature, bones] : data->getSkeleton().armatures) {
    GxArmatureAniData* animation = data->getAnimationData(armature);
    const GxBoneAniData* movement = animation ? animation->getAnimation(name) : nullptr;
    if (movement) frames = movement->getDurationTween();
  }
  return static_cast<float>(frames * engine::Director::get().getAnimationInterval());
}

// The armature

void Graph::newArmature(const std::string& name) {
  // The old armature goes first, along with the effect maps that refer to its bones.
  removeArmature();
  mArmature = GxArmature::create(mSkeletonInstanceID, mResCfg->path, name, name, this, mContainer);
  if (mResCfg->scaleType == ResCfg::kScaleNodes) {
    mArmature->setFashionScaleX(mResCfg->scaleX);
    mArmature->setFashionScaleY(mResCfg->scaleY);
    mArmature->getDisplay()->setScale(mResCfg->scaleX, mResCfg->scaleY);
  }
  mArmature->getAnimation()->setAniEventListener(this);
  // A new armature knows nothing of the figure's state, so the look, the glow, the wings and the
  // mount are all put on again from the stored fields.
  applyLook();

  createWeaponEnchantEffect();
  createShowWingsEffect();
  // The flag is cleared before the call because showRoleMountEffect runs animations and can come
  // back into newArmature; left set, it would show the mount again from there.
  if (std::exchange(mReshowMount, false)) showRoleMountEffect(mMountID);
  roleMountRunAnimation(mAnimationName);
}

void Graph::removeArmature() {
  if (mArmature) mArmature->remove();
  mArmature = nullptr;
  mWingEffects.clear();  // they hung on its display
  mRefinementEffects.clear();
}

void Graph::rebuildArmature() {
  removeArmature();
  // Forced, because the figure may already be standing and the call would otherwise return without
  // building an armature.
  runAnimation(animateNames[kAnimStand], true, true);
}

void Graph::activeBoneAnimation() {
  if (mArmature) mArmature->scheduleUpdate();
}

// The private copy of the skeleton

int Graph::generateTempInstanceID() {
  // Decrements before returning, so the first id is -2. After -10000 the next step would be
  // -10001, which wraps to -1, and ids are reused from there.
  if (--sCurTempInstanceID < kLastTempInstanceID) sCurTempInstanceID = kFirstTempInstanceID;
  return sCurTempInstanceID;
}

void Graph::createRoleSkeletonDataCopy(int instanceId) {
  // Zero asks for a temporary id; any other value is used as it is.
  mSkeletonInstanceID = instanceId != 0 ? instanceId : generateTempInstanceID();
  if (addRoleSkeletonCopy()) return;
  // The data isn't ready, so a timer retries. The resource id is noted so that the retries end if
  // the figure takes another resource meanwhile.
  mAddingResID = mResID;
  schedule(&Graph::addRoleSkeletonTimer);
}

bool Graph::addRoleSkeletonCopy() {
  if (!GxConnectionData::addRoleSkeletonData(mSkeletonInstanceID, mResCfg->path)) return false;
  // The new copy is obtained before the previous one is released, and mHeldCopyID then names the
  // one to release later.
  GxConnectionData::releaseRoleCopy(std::exchange(mHeldCopyID, mSkeletonInstanceID));
  unschedule(&Graph::addRoleSkeletonTimer);
  // The standing armature was built from the earlier data; rebuilding makes it use the copy.
  rebuildArmature();
  return true;
}

void Graph::addRoleSkeletonTimer() {
  if (mAddingResID == mResID) {
    addRoleSkeletonCopy();
  } else {
    unschedule(&Graph::addRoleSkeletonTimer);
  }
}
