#pragma once

#include <array>
#include <string>

#include "common/ItemGroup.h"
#include "config/Property.h"
#include "config/role/ObjJob.h"

/// One piece of equipment as screens show and compare it: its row of the item table, and its own instance data.
class EquipInfo {
 public:
  static constexpr int kStoneHoles = 5;

  ZORQ_PROPERTY(int, Def)
  ZORQ_PROPERTY(int, Atk)
  ZORQ_PROPERTY(int, Maxhp)
  ZORQ_PROPERTY(int, Maxmp)
  ZORQ_PROPERTY(float, Hit)
  ZORQ_PROPERTY(float, Dodge)
  ZORQ_PROPERTY(float, Cri)
  ZORQ_PROPERTY(int, BeatCri)
  ZORQ_PROPERTY(int, CriHurt)
  ZORQ_PROPERTY(int, Tenacity)
  ZORQ_PROPERTY(int, HolyHurt)
  ZORQ_PROPERTY(int, HolyDef)

  int itemId = 0;
  std::string name;
  ObjJob job = ObjJob::Any;  ///< who may wear it
  int qua = 0;
  int part = 0;  ///< its slot + 1
  int model = 0;
  int price = 0;
  int flag = 0;  ///< that of its ItemGroup

  std::string text;  ///< the instance data, from which the rest is read
  int star = 0;
  int starExp = 0;
  int fusionLvl = 0;
  int intensifyLvl = 0;                   ///< pet equipment only
  std::array<int, kStoneHoles> stones{};  ///< item ids; 0 is an empty hole
};

/// Fills `info` for a piece of the player's equipment. What cannot be read, for want of a row or of instance data,
/// stays as it is.
void GetEquipInfo(const ItemGroup& item, EquipInfo& info);
/// The same for a piece of a pet's, which has a level in place of stars and stones, and no job, price or model.
void GetPetEquipInfo(const ItemGroup& item, EquipInfo& info);
