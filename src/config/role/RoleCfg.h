#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "config/Property.h"
#include "config/role/ObjJob.h"

/// What a character of one job has at one level.
class RoleCfgDef {
 public:
  ZORQ_PROPERTY(int, WalkSpeed)
  ZORQ_PROPERTY(int, AtkSpeed)
  ZORQ_PROPERTY(std::int64_t, Exp)
  ZORQ_PROPERTY(int, Stre)
  ZORQ_PROPERTY(int, Inte)
  ZORQ_PROPERTY(int, Phys)
  ZORQ_PROPERTY(int, Capa)
  ZORQ_PROPERTY(int, Hp)
  ZORQ_PROPERTY(int, Mp)
  ZORQ_PROPERTY(int, Atk)
  ZORQ_PROPERTY(int, Def)
  ZORQ_PROPERTY(float, Hit)
  ZORQ_PROPERTY(float, Dodge)
  ZORQ_PROPERTY(float, Cri)
  ZORQ_PROPERTY(float, Crip)
  ZORQ_PROPERTY(int, BeatCri)
  ZORQ_PROPERTY(int, CriHurt)
  ZORQ_PROPERTY(int, Tenacity)
  ZORQ_PROPERTY(int, HolyHurt)
  ZORQ_PROPERTY(int, HolyDef)
  ZORQ_PROPERTY(int, Maxfriendly)
  ZORQ_PROPERTY(int, Energe)
  ZORQ_PROPERTY(float, Hpper)
  ZORQ_PROPERTY(int, Hpnum)
  ZORQ_PROPERTY(int, Mpnum)

  // Free attempts a day.
  ZORQ_PROPERTY(int, DungfreeTimes)
  ZORQ_PROPERTY(int, ElitefreeTimes)
  ZORQ_PROPERTY(int, Towertimes)
  ZORQ_PROPERTY(int, FriendDungeTimes)
  ZORQ_PROPERTY(int, PetElitefreeTimes)
  ZORQ_PROPERTY(int, PetAdventurefreeTimes)
  ZORQ_PROPERTY(int, PetAdventureRobotPetfreeRentedTimes)
  ZORQ_PROPERTY(int, CrossServiceWarWorShipFreeTimes)
  ZORQ_PROPERTY(int, CrossServiceWarFreeTimes)
  ZORQ_PROPERTY(int, DragonTrialFreeTimes)
};

/// "role.ini": the level cap, and a row for every job and level.
class RoleCfg {
 public:
  static constexpr int kLevelCount = 151;
  static constexpr int kDefaultMaxRoleLvl = 150;

  static void load(const std::string& path);

  /// Never null. Job and level come from the server: a level outside the table gives the nearest row, and an unknown
  /// job a row of zeros.
  static const RoleCfgDef* getCfg(int job, int lvl);
  static const RoleCfgDef* getCfg(ObjJob job, int lvl) { return getCfg(static_cast<int>(job), lvl); }

  static int getMaxRoleLvl() { return maxRoleLvl; }
  static int getCrossServiceWarIsWorShipTimes() { return crossServiceWarIsWorShipTimes; }

 private:
  static std::array<std::array<RoleCfgDef, kLevelCount>, kJobCount> cfg;
  static inline int maxRoleLvl = kDefaultMaxRoleLvl;
  static inline int crossServiceWarIsWorShipTimes = 0;
};
