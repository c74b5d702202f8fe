#pragma once

#include <cstdint>

#include "config/Property.h"
#include "config/role/ObjJob.h"

/// A character's saved record: who it is, what it owns, and what it may still do today. The server owns the values; a
/// screen changes one only to show the effect of a request ahead of its answer.
class ObjSave {
 public:
  ZORQ_PROPERTY(ObjJob, Job)
  ZORQ_PROPERTY(ObjSex, Sex)
  ZORQ_PROPERTY(int64_t, Exp)  // within the current level
  ZORQ_PROPERTY(int, Mp)
  ZORQ_PROPERTY(int, BattleForce)
  ZORQ_PROPERTY(int, RoleAwakeLvl)
  ZORQ_PROPERTY(int, LastFinishCopy)
  ZORQ_PROPERTY(int, EnchantId)  // the weapon enchantment in use
  ZORQ_PROPERTY(int, EnchantLvl)

  // Balances
  ZORQ_PROPERTY(int, Fat)  // the energy that copies consume
  ZORQ_PROPERTY(int64_t, Gold)
  ZORQ_PROPERTY(int, Rmb)          // the paid currency
  ZORQ_PROPERTY(int, BattlePoint)  // buys skills
  ZORQ_PROPERTY(int, ConstellVal)
  ZORQ_PROPERTY(int, WingsRefinementMaterials)
  ZORQ_PROPERTY(int, DoublePotionNum)  // potions that double experience
  ZORQ_PROPERTY(int, EnchantDust)
  ZORQ_PROPERTY(int, EnchantGold)

  // The standing of a paying player
  ZORQ_PROPERTY(int, VipLvl)
  ZORQ_PROPERTY(int, VipExp)
  ZORQ_PROPERTY(int, VipAward)
  ZORQ_PROPERTY(int, VipLvlAward)  // bit n: the award of VIP level n can be claimed
  ZORQ_PROPERTY(int, RoleAccumulateRechargeRecord)
  ZORQ_PROPERTY(int, RoleAccumulateRmbConsumedRecord)

  // Today's entries: "Times" are left, "BuyTimes" have been bought.
  ZORQ_PROPERTY(int, EliteTimes)
  ZORQ_PROPERTY(int, EliteBuyTimes)
  ZORQ_PROPERTY(int, FatBuyTimes)
  ZORQ_PROPERTY(int, PvpTimes)
  ZORQ_PROPERTY(int, PvpBuyTimes)
  ZORQ_PROPERTY(int, TeamCopyResetTimes)  // used
  ZORQ_PROPERTY(int, PetEliteTimes)
  ZORQ_PROPERTY(int, PetEliteBuyTimes)
  ZORQ_PROPERTY(int, PetAdventureTimes)
  ZORQ_PROPERTY(int, PetAdventureBuyTimes)
  ZORQ_PROPERTY(int, PetAdventureRobotPetTimes)
  ZORQ_PROPERTY(int, PetAdventureRobotPetBuyTimes)
  ZORQ_PROPERTY(int, CrossServiceWarWorshipTimes)
  ZORQ_PROPERTY(int, CrossServiceWarWorshipBuyTimes)
  ZORQ_PROPERTY(int, CrossServiceWarTimes)
  ZORQ_PROPERTY(int, CrossServiceWarBuyTimes)

  // The rest of the server's record, which is never sent to the client.
  ZORQ_PROPERTY(int, RoleType)
  ZORQ_PROPERTY(int, HpForDelete)
  ZORQ_PROPERTY(int, ChargeVal)
  ZORQ_PROPERTY(int, FatFreshTime)
  ZORQ_PROPERTY(int, PvpAward)
  ZORQ_PROPERTY(int, LoginAward)
  ZORQ_PROPERTY(int, MoneyTreeTimes)
  ZORQ_PROPERTY(int, CrossWeek)
  ZORQ_PROPERTY(int, CrossDay)
  ZORQ_PROPERTY(int, BanChat)
  ZORQ_PROPERTY(int, IsInPvp)
};
