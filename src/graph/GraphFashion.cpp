// Graph: weapon looks, whole-body fashion and transformations.

#include "armature/GxArmature.h"
#include "armature/GxConnectionData.h"
#include "common/Log.h"
#include "config/role/ColorTables.h"
#include "config/role/ItemCfg.h"
#include "engine/sprites/FrameCache.h"
#include "graph/Graph.h"

using engine::Node;

namespace {

// Used for a weapon id that neither the colour table nor the item table knows.
constexpr const char* kDefaultWeaponColour = "green";

std::string weaponPart() { return ChangeClothUtils::bodyPartToName(BodyPart::Weapon); }

}  // namespace

void Graph::changeCloth(BodyPart part, int id, ObjJob job) {
  if (part == BodyPart::WholeBody || part == BodyPart::TownBody) changeBodyFashion(id);
  if (part != BodyPart::Weapon) return;
  // Stored even if painting fails, so that the timer can repeat the request.
  mWeaponFashionID = id;
  mWeaponJob = job;
  if (changeWeaponFashion(id, job)) return;
  // Marks which request the timer is waiting for.
  mLastWeaponFashionID = id;
  schedule(&Graph::changeWeaponTimer);
}

void Graph::changeWeaponTimer() {
  // Say weapon 10 is waiting and weapon 12 then paints at once: the waiting id is still 10 and the
  // current one 12, so the timer stops. If 12 has to wait too, both hold 12 and polling goes on
  // for it.
  const bool overtaken = mLastWeaponFashionID != mWeaponFashionID;
  if (overtaken || changeWeaponFashion(mWeaponFashionID, mWeaponJob)) unschedule(&Graph::changeWeaponTimer);
}

// False means only that there is no armature to paint yet, so changeCloth retries. Ids that can't
// be resolved return true, because waiting wouldn't help them.
bool Graph::changeWeaponFashion(int id, ObjJob job) {
  using Models = EquipmodeCorrespondedColor;
  if (Models::equipmodeCorrespondedIsFind(id)) {
    const std::string skeleton = Models::getAnimationPathByEquipmode(id, job);
    const std::string item = Models::getAnimationNameByEquipmode(id, job);
    // The table knows the model but names no complete skeleton and item pair, so the figure's own
    // weapon is recoloured.
    if (skeleton.empty() || item.empty()) return paintOwnWeapon(Models::getColorStrByEquipmode(id));
    return paintFromSkeleton(weaponPart(), item, skeleton);
  }

  const ItemCfgDef* item = ItemCfg::getCfg(id);
  if (!item) {
    paintOwnWeapon(kDefaultWeaponColour);
    return true;
  }
  mWeaponFromOtherSkeleton = true;
  const std::string skeleton = ChangeClothUtils::getItemSkeletonName(id);
  if (skeleton.empty()) {
    Log::warn("the fashion item:{} no SkeletonName!!!!", id);
    return true;
  }
  const std::string part = ChangeClothUtils::bodyPartToName(ChangeClothUtils::getItemBodyPart(id));
  return paintFromSkeleton(part, item->ReadStr("resource_name"), skeleton);
}

bool Graph::paintOwnWeapon(const std::string& colour) {
  mWeaponFromOtherSkeleton = false;
  if (mArmature) mArmature->changeClothWithSelfSkeleton(weaponPart(), colour);
  // The flag above is set even without an armature; the result tells the caller whether anything
  // was painted.
  return mArmature != nullptr;
}

bool Graph::paintFromSkeleton(const std::string& part, const std::string& item, const std::string& skeleton) {
  mWeaponFromOtherSkeleton = true;
  // insert reports true only for a new name, so retries don't add the same skeleton again and
  // clearBoneAnimation removes it once.
  if (mFashionSkeletons.insert(skeleton).second) {
    GxConnectionData::addSkeletonData(skeleton + ".xml");
    engine::FrameCache::get().addSheet(skeleton + ".plist", skeleton + ".png");
  }
  if (mArmature) mArmature->changeClothWithOtherSkeleton(part, item, skeleton);
  return mArmature != nullptr;
}

void Graph::changeBodyFashion(int itemId) {
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  // An unknown item leaves the present body untouched, because nothing has been cleared yet.
  if (!item) return;
  // The old animation is released before the resource changes, and the loaded flag it resets is
  // what lets loadAnimate load the new one.
  clearAnimate();
  takeResource(item->ReadInt("res_id"));
  loadAnimate();

  // stopRoleMountEffect zeroes the id, so it is saved and put back. mReshowMount then has
  // newArmature seat the figure again once the new body is built.
  const int mountId = mMountID;
  stopRoleMountEffect();
  mMountID = mountId;
  mReshowMount = true;
  // Keeps the current copy id, or draws a temporary one if it is 0, and rebuilds the armature when
  // the copy is ready.
  createRoleSkeletonDataCopy(mSkeletonInstanceID);
}

// Transformation

Graph* Graph::getCurNewBody() const {
  // Searches from the newest body back and skips null entries; null means there is no body to show
  // in place of the figure.
  for (auto body = mNewBodies.rbegin(); body != mNewBodies.rend(); ++body) {
    if (*body) return *body;
  }
  return nullptr;
}

void Graph::startChangeBody(Graph* body) {
  if (!body) return;
  setVisible(false);
  for (Graph* earlier : mNewBodies) {
    if (earlier) earlier->setVisible(false);
  }
  body->setVisible(true);
  body->mIsNewBody = true;
  body->setPosition(getPosition());
  // Must run before the new body is stored, while getCurNewBody still returns the one that was in
  // front and holds the children.
  transferVisibleChildren(isTransformed() ? getCurNewBody() : this, body);
  mNewBodies.emplace_back(body);
}

void Graph::endChangeBody(Graph* body) {
  if (!isTransformed()) return setVisible(true);
  // Drops every entry for this body. A count of 0 means it was never one of this figure's bodies,
  // and nothing else is changed.
  if (!body || std::erase_if(mNewBodies, [body](const Graph* other) { return other == body; }) == 0) {
    return Log::warn("别乱调用 endChangeBody()！！！根本就没变身");
  }
  // Chosen after the erase, so this is the newest remaining body, or the figure itself when none
  // is left.
  Graph* front = isTransformed() ? getCurNewBody() : this;
  front->setVisible(true);
  transferVisibleChildren(body, front);
  if (front == this) return;
  // The figure may have moved or changed movement since this body was last in front, so both are
  // passed on.
  front->setPosition(getPosition());
  front->runAnimation(mAnimationName);
}

// A child moves along if it carries the visible-child tag or is a skill effect; the rest stay with
// their body.
bool Graph::followsBody(const Node& child, int tag) {
  const auto* graph = dynamic_cast<const Graph*>(&child);
  return tag == kVisibleChildTag || (graph && graph->mObjType == ObjType::SkillEffect);
}

void Graph::transferVisibleChildren(Graph* from, Graph* to) {
  for (Node* child : from->getChildren()) {
    const int tag = child->getTag();
    if (!followsBody(*child, tag)) continue;
    // Detached without cleanup because it is attached to the other body straight away.
    child->removeFromParent(engine::Cleanup::No);
    if (tag == kVisibleChildTag) child->setScaleX(1);
    // The tag is passed on so that the next transfer recognises the child again.
    to->addChild(child, tag, 0);
  }
}
