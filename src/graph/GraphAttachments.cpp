// Graph: the enchant glow, the wings and the mount, which follow the bones.

#include <optional>

#include "armature/GxArmature.h"
#include "armature/GxConnectionData.h"
#include "config/role/ItemCfg.h"
#include "config/role/MountsCfg.h"
#include "config/role/WingsRefinementCfg.h"
#include "config/world/ResCfg.h"
#include "engine/sprites/Sprite.h"
#include "graph/Graph.h"

using engine::Point;

namespace {

constexpr int kEnchantDepth = 3;
constexpr int kMountDepth = -10;
constexpr const char* kTownFashionPrefix = "bsk_";

// A null armature gives an empty list, so callers can loop without checking whether one is built.
std::vector<GxBone*> bonesOf(const GxArmature* armature, BodyPart part) {
  return armature ? armature->getBonesOfPart(ChangeClothUtils::bodyPartToName(part)) : std::vector<GxBone*>();
}

// Creates an effect that is already playing; the caller must attach it. Both callers first check
// that the resource has a config row.
Graph* playingEffect(int resId, const std::string& animation) {
  Graph* effect = Graph::create(resId, ObjType::UIEffect);
  effect->runAnimation(animation);
  return effect;
}

void removeEffects(std::map<std::string, engine::Handle<Graph>>& effects) {
  for (const auto& [bone, effect] : effects) effect->removeFromParent();
  effects.clear();
}

struct Mount {
  int resId;
  float speed;
};

// The mounts table is asked first and the item table second, so an id present in both takes its
// resource and speed from the mounts table. Empty when neither knows it.
std::optional<Mount> findMount(int mountId) {
  if (const MountsDef* row = MountsCfg::getMountsInfo(mountId)) {
    return Mount{row->resid, static_cast<float>(row->mount_speed)};
  }
  if (const ItemCfgDef* item = ItemCfg::getCfg(mountId)) {
    return Mount{item->ReadInt("res_id"), static_cast<float>(item->ReadInt("mount_speed"))};
  }
  return std::nullopt;
}

}  // namespace

void Graph::followBones() {
  // A glow or wings hang on the bones only while their resource is set, so a figure without them reads no further.
  if (mEnchantID != 0) synthesizeWeaponEnchantEffect();
  if (mWingID != 0) synthesizeShowWingsEffect();
  // Needs no id check, since it returns at once while there is no mount effect.
  synthesizeRoleMountEffect();
}

// The enchant glow

void Graph::startWeaponEnchant(int resId) {
  stopWeaponEnchant();
  mEnchantID = resId;
  // Without an armature this creates nothing yet; newArmature calls it again once the bones exist.
  createWeaponEnchantEffect();
}

void Graph::stopWeaponEnchant() {
  mEnchantID = 0;
  removeEffects(mEnchantEffects);
}

void Graph::createWeaponEnchantEffect() {
  if (mEnchantID == 0) return;
  // Also reached from newArmature while glows for the previous armature are still attached, so
  // they are removed before new ones are made.
  removeEffects(mEnchantEffects);
  for (const GxBone* bone : bonesOf(mArmature, BodyPart::Weapon)) {
    Graph* glow = create(mEnchantID, ObjType::UIEffect);
    glow->runAnimation(glow->mResCfg->getAnimationName());
    // The glow is a child of the graph, not of the bone, so it doesn't move with the weapon by
    // itself; synthesizeWeaponEnchantEffect copies the transform over.
    addChild(glow, engine::kNoTag, kEnchantDepth);
    // Keyed by bone name, not pointer, so the bone is looked up afresh on each update.
    mEnchantEffects[bone->getName()] = glow;
  }
}

void Graph::synthesizeWeaponEnchantEffect() {
  for (const auto& [name, glow] : mEnchantEffects) {
    const GxBone* bone = mArmature ? mArmature->getBone(name) : nullptr;
    if (!bone) continue;
    const engine::Sprite& weapon = *bone->getDisplay();
    // The weapon sprite lives in another parent's space, so its position goes through world
    // coordinates.
    glow->setPosition(convertToLocal(weapon.getWorldPosition()));
    glow->setScale(weapon.getScaleX(), weapon.getScaleY());
    glow->setSkew(weapon.getSkewX(), weapon.getSkewY());
    glow->setOpacity(static_cast<int>(bone->getTweenNode().alpha));
    glow->setVisible(bone->getTweenNode().visible);
  }
}

// The wings

void Graph::startShowWingsEffect(int resId, ObjJob job, ObjSex sex) {
  stopShowWingsEffect();
  mWingID = resId;
  mWingJob = job;
  mWingSex = sex;
  createShowWingsEffect();
}

void Graph::stopShowWingsEffect() {
  mWingID = 0;
  removeEffects(mWingEffects);
  // The refinement glows are children of the wings and left with them, so only the map needs
  // emptying. mRefinementID stays, and the next wings get their glow back.
  mRefinementEffects.clear();
}

std::string Graph::wingsMovementPrefix() const {
  // Town fashion shares one prefix for all jobs and sexes, as in "bsk_run"; otherwise the job and
  // sex names form it.
  if (mIsCityFashion) return kTownFashionPrefix;
  return ChangeClothUtils::getProfessionNameByJob(mWingJob) + ChangeClothUtils::getSexNameBySex(mWingSex);
}

void Graph::createShowWingsEffect() {
  // The id stays set even without a config row; only the effect is skipped.
  if (mWingID == 0 || !ResCfg::getCfg(mWingID)) return;
  std::string movement = mAnimationName;
  if (mIsMounted) {
    movement = ridingName(movement);
  } else if (!mIsCityFashion && !isStandOrRun(movement)) {
    // On foot in ordinary fashion the wings use just stand and run, so "physical_1" becomes "run".
    // Town fashion keeps the movement's own name, and a rider gets the riding name.
    movement = animateNames[kAnimRun];
  }

  removeEffects(mWingEffects);
  for (const GxBone* bone : bonesOf(mArmature, BodyPart::Wings)) {
    Graph* wings = playingEffect(mWingID, wingsMovementPrefix() + movement);
    // Hung on the sprite at the bone's own depth, so the wings sort among the other parts there.
    getSprite()->addChild(wings, static_cast<int>(bone->getTweenNode().z));
    mWingEffects[bone->getName()] = wings;
  }
  // The old glows hung on the wings just removed, so they are made anew.
  createWingsRefinementEffect();
}

void Graph::synthesizeShowWingsEffect() {
  for (const auto& [name, wings] : mWingEffects) {
    // mArmature needs no check here: entries are made only from its bones, and removeArmature
    // empties the map when it goes.
    const GxBone* bone = mArmature->getBone(name);
    if (!bone) continue;
    const int depth = static_cast<int>(bone->getTweenNode().z);
    if (wings->getDepth() != depth) wings->setDepth(depth);
    wings->setVisible(bone->getTweenNode().visible);
    wings->setPosition(bone->getDisplay()->getPosition());
  }
}

void Graph::synthesizeWingsEffectForMount(const std::string& /*bone*/, Point position) {
  // Every wing gets the same position, whichever bone is named.
  for (const auto& [name, wings] : mWingEffects) wings->setPosition(position);
}

void Graph::showWingsRefinementEffect(int resId) {
  mRefinementID = resId;
  createWingsRefinementEffect();
}

void Graph::createWingsRefinementEffect() {
  removeEffects(mRefinementEffects);
  // After the removal above, an id of 0 simply leaves the wings without a glow.
  if (mRefinementID == 0) return;
  // Only this job in ordinary fashion is flipped, and then only while mounted or standing.
  const bool mirrored =
      mWingJob == ObjJob::Eragon && !mIsCityFashion && (mIsMounted || mAnimationName == animateNames[kAnimStand]);
  Point scale{1, 1};
  // Without a row for this glow the scale stays 1. With one, the factor depends on the worn wings
  // as well as the kind of fashion.
  if (const WingsEffScaleDef* row = WingsEffScaleCfg::getWingsEffScaleDef(mRefinementID)) {
    scale = mIsCityFashion ? Point(row->getScalexAtCityFashion(mWingID), row->getScaleyAtCityFashion(mWingID))
                           : Point(row->getScalexAtGeneralFashion(mWingID), row->getScaleyAtGeneralFashion(mWingID));
  }

  for (const auto& [bone, wings] : mWingEffects) {
    Graph* glow = create(mRefinementID, ObjType::UIEffect);
    glow->setScale(scale.x, scale.y);
    if (mirrored) glow->flipxGraph();
    glow->runAnimation(wingsMovementPrefix() + glow->mResCfg->getAnimationName());
    // As a child of the wings, the glow inherits their position, depth and visibility.
    wings->addChild(glow);
    mRefinementEffects[bone] = glow;
  }
}

void Graph::synthesizeWingsRefinementEffect(const std::string& bone, Point position) {
  const auto glow = mRefinementEffects.find(bone);
  if (glow != mRefinementEffects.end()) glow->second->setPosition(position);
}

// The mount

std::string Graph::ridingName(const std::string& animation) {
  return ChangeClothUtils::bodyPartToName(BodyPart::Mount) + "_" + animation;
}

void Graph::showRoleMountEffect(int mountId) {
  stopRoleMountEffect();
  if (mountId == 0) return;
  // Set after stopRoleMountEffect, which zeroes it. If the riding data isn't there yet, the stored
  // id makes runBoneAnimation look again.
  mMountID = mountId;
  lookForMountArmature();
  // Showing the mount may already have recorded a landmark; clearing it makes the next
  // synthesizeRoleMountEffect measure the saddle again.
  mMountLandmark = {};
}

void Graph::stopRoleMountEffect() {
  // The id and flag are cleared before the replay below, so runAnimation picks the plain name and
  // doesn't look for a mount. The replay is forced because the name itself hasn't changed.
  mMountID = 0;
  mIsMounted = false;
  mMountLandmark = {};
  deleteRoleMountEffect();
  justDisplayNodePos({});
  runAnimation(mAnimationName, true, true);
  restoreJustOhtersPos({});
  resumeSpeedByMount();
}

/// True when the mount is shown now.
bool Graph::lookForMountArmature() {
  if (mountArmatureIsExist(mAnimationName, &mMountLookedFor)) {
    reallyShowRoleMountEffect();
    return true;
  }
  // The search is settled and there is no riding movement, so the figure stays on foot at its own
  // speed.
  if (mMountLookedFor) {
    mIsMounted = false;
    resumeSpeedByMount();
  }
  return false;
}

bool Graph::mountArmatureIsExist(const std::string& name, bool* loaded) {
  const std::string movement = isStandOrRun(name) ? name : animateNames[kAnimStand];
  // Riding is looked up only for stand and run. Another movement is replaced in mAnimationName
  // too, so after "physical_1" the figure mounts up in "stand".
  if (!isStandOrRun(name)) mAnimationName = movement;
  return !GxConnectionData::findArmatureFromAnimation(mResCfg->path, ridingName(movement), mSkeletonInstanceID, loaded)
              .empty();
}

void Graph::reallyShowRoleMountEffect() {
  // Must precede runAnimation, which adds the riding prefix only while this is set. The mount
  // effect comes after it, since it needs the mount bones of the armature that call builds.
  mIsMounted = true;
  runAnimation(mAnimationName, true, true);
  createRoleMountEffect();
  if (const auto mount = findMount(mMountID)) setSpeedByMount(mount->speed);
}

void Graph::createRoleMountEffect() {
  // An armature without a mount bone has nowhere to seat the rider, so no mount is drawn.
  if (bonesOf(mArmature, BodyPart::Mount).empty()) return;
  deleteRoleMountEffect();
  const auto mount = findMount(mMountID);
  if (!mount || !ResCfg::getCfg(mount->resId)) return;
  mMountEffect = playingEffect(mount->resId, mAnimationName);
  addChild(mMountEffect, engine::kNoTag, kMountDepth);
  // Seats the rider at once instead of leaving the container at its old place until the next
  // followBones.
  synthesizeRoleMountEffect();
}

void Graph::deleteRoleMountEffect() {
  removeChild(mMountEffect);
  mMountEffect = nullptr;
}

void Graph::roleMountRunAnimation(const std::string& name) {
  if (!mMountEffect) return;
  mMountEffect->runAnimation(name);
  synthesizeRoleMountEffect();
}

Point Graph::getRoleMountLandmarkPos(const Graph& mount) const {
  const std::vector<GxBone*> saddles = bonesOf(mount.mArmature, BodyPart::Mount);
  if (saddles.empty()) return mMountLandmark;
  const ResCfg& res = *mount.mResCfg;
  // With kScaleNodes the bone positions are unscaled while the display is scaled, so the saddle is
  // multiplied to match: height 80 at scaleY 1.5 gives 120. The other scale types need no factor.
  return saddles.front()->getDisplay()->getPosition() * (res.scaleType == ResCfg::kScaleNodes ? res.scaleY : 1);
}

void Graph::synthesizeRoleMountEffect() {
  if (!mMountEffect) return;
  // A mount whose bones have not moved yet has its saddle on the ground.
  const Point saddle = getRoleMountLandmarkPos(*mMountEffect);
  // A height of 0 means no landmark has been recorded, so this repeats until the saddle has a real
  // height.
  if (mMountLandmark.y == 0) {
    mMountLandmark = saddle;
    startJustOhtersPos({});
  }
  // With a landmark at height 80, a saddle reading 0 keeps the rider at 80, and a reading of 84
  // moves the rider to 84.
  justDisplayNodePos(saddle.y == 0 ? mMountLandmark : saddle);
}

void Graph::justDisplayNodePos(Point position) {
  // A key-frame container keeps the anchor offset set when it was loaded.
  if (mContainer && mResCfg->type == ResCfg::kBones) mContainer->setPosition(position);
}
