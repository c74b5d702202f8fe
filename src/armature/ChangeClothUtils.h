#pragma once

#include <string>

#include "config/role/ObjJob.h"

/// What of a character's look an item replaces.
enum class BodyPart : int {
  None = 0,
  Hair = 1,
  Clothes = 2,
  Pants = 3,
  Shoes = 4,
  Weapon = 5,
  Wings = 6,
  Mount = 7,
  WholeBody = 8,
  TownBody = 9,  ///< a whole body that is worn in towns only
};

/// The names that skeleton files give to body parts, jobs and sexes. Whatever has no name gives an empty text.
class ChangeClothUtils {
 public:
  ChangeClothUtils() = delete;

  /// Starts the name of a cloth list, and stands before the item's name in the name of its image.
  static constexpr char sChangeClothSeparator = '-';

  static std::string bodyPartToName(BodyPart part);
  /// None for "mount", which no item dresses.
  static BodyPart nameToBodyPart(const std::string& name);

  static BodyPart getItemBodyPart(int itemId);
  static std::string getItemSkeletonName(int itemId);
  /// Whether the id is a weapon model or an item.
  static bool getItemClothNameIsExits(int itemId);
  /// Whether the weapon model is a recolouring inside the wearer's own skeleton.
  static bool isSelfQualityEquip(int equipMode);

  static std::string getProfessionNameByJob(ObjJob job);
  static std::string getSexNameBySex(ObjSex sex);
};
