/*
 * Translates body parts, jobs and sexes into names by their position in three tables, and finds an
 * item's body part and skeleton through its row in ItemCfg. The enumerators' numbers serve as
 * indexes, so a table and its enum have to keep the same order.
 */
#include "armature/ChangeClothUtils.h"

#include <vector>

#include "config/RowStore.h"
#include "config/role/ColorTables.h"
#include "config/role/ItemCfg.h"

namespace {

// Hair, 1, finds "hair" and WholeBody, 8, finds the last entry. TownBody, 9, lies past the end and
// has no name.
const std::vector<std::string> kPartNames{"",       "hair",  "clothes", "pants",     "shoes",
                                          "weapon", "wings", "mount",   "whole_body"};
const std::vector<std::string> kJobNames{"js", "fs", "ck", "lqs"};
const std::vector<std::string> kSexNames{"nan_", "nv_"};

// An unknown id gives an empty text, which getItemBodyPart() then turns into None.
std::string itemText(int itemId, const std::string& key) {
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  return item ? item->ReadStr(key) : std::string();
}

}  // namespace

std::string ChangeClothUtils::bodyPartToName(BodyPart part) { return itemAt(kPartNames, static_cast<int>(part)); }

BodyPart ChangeClothUtils::nameToBodyPart(const std::string& name) {
  using enum BodyPart;
  for (const BodyPart part : {Hair, Clothes, Pants, Shoes, Weapon, Wings, WholeBody}) {
    if (bodyPartToName(part) == name) return part;
  }
  return None;
}

BodyPart ChangeClothUtils::getItemBodyPart(int itemId) { return nameToBodyPart(itemText(itemId, "body_part")); }

std::string ChangeClothUtils::getItemSkeletonName(int itemId) { return itemText(itemId, "skeleton_file"); }

bool ChangeClothUtils::getItemClothNameIsExits(int itemId) {
  return EquipmodeCorrespondedColor::equipmodeCorrespondedIsFind(itemId) || ItemCfg::getCfg(itemId);
}

bool ChangeClothUtils::isSelfQualityEquip(int equipMode) {
  return !EquipmodeCorrespondedColor::getColorStrByEquipmode(equipMode).empty();
}

std::string ChangeClothUtils::getProfessionNameByJob(ObjJob job) { return itemAt(kJobNames, static_cast<int>(job)); }

std::string ChangeClothUtils::getSexNameBySex(ObjSex sex) { return itemAt(kSexNames, static_cast<int>(sex)); }
