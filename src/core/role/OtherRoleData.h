#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/records/Item.h"

/// Another player's character, as a copy needs it to build a partner or an opponent.
struct OtherRoleData {
  int roleId = 0;
  int serverId = 0;
  std::string name;
  int level = 0;
  int templateId = 0;
  int rank = 0;
  int battleForce = 0;

  std::int64_t hp = 0;
  int originMaxHp = 0;
  int atk = 0;
  int def = 0;
  int hit = 0;
  int dodge = 0;
  int cri = 0;
  int beatCri = 0;
  int criHurt = 0;
  int tenacity = 0;
  int holyDef = 0;
  int holyHurt = 0;

  int weaponId = 0;
  int bodyItemId = 0;       ///< 0 for the template's own body
  int weaponFashionId = 0;  ///< above 0 it is seen in place of the weapon
  int enchantId = 0;
  int enchantLvl = 0;
  int awakeLvl = 0;
  int wingsId = 0;
  int wingsDyeId = 0;
  int wingsRefineLvl = 0;

  std::vector<int> skillIds;
  std::vector<obj_soulstar_skill> soulStarSkills;
};
