/*
 * Builds the standing model that previews show for a role body, and picks the weapon id that goes
 * with it.
 */
#include "features/wardrobe/RolePreview.h"

#include "features/wardrobe/WardrobeMgr.h"
#include "graph/Graph.h"

Graph* makeRolePreview(int bodyResId) {
  Graph* model = Graph::create(bodyResId, ObjType::Role, 0);
  if (!model) return nullptr;
  model->loadAnimate();
  model->createRoleSkeletonDataCopy(0);
  model->runAnimation("stand", true, false);
  if (model->isFaceLeft()) model->setScaleX(-model->getScaleX());
  return model;
}

int previewWeaponOfMainRole() {
  const WardrobeMgr& wardrobe = *WardrobeMgr::mCurrent;
  const int worn = wardrobe.getCurrentWeaponFashion();
  // The manager is dereferenced unchecked, so this needs a game under way.
  return worn == wardrobe.getFashionDataByIndex(0, BodyPart::Weapon).id ? WardrobeMgr::getWeapModelByMainRole() : worn;
}
