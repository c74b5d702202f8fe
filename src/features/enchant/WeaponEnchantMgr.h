#pragma once

#include <map>
#include <vector>

#include "protocol/records/Item.h"

/// The enchantments of the role's weapon, as the server last told them. It marks those that gained a level, for the
/// enchant screen to play its effect, and swaps the weapon's effect when the worn one changes. The saved role record
/// holds the dust, the gold and the worn enchantment. Main thread only.
class WeaponEnchantMgr {
 public:
  /// The enchantments of the game under way; null while there is none.
  static inline WeaponEnchantMgr* mCurrent = nullptr;

  static constexpr int kAbsent = 2147483647;

  void reqWeaponEnchantList();
  /// Random and appointed enchanting share one request lock: while either is unanswered, both send nothing.
  void reqRandomWeaponEnchant(int times);
  /// Sends nothing for an id of 0 or below.
  void reqAppointWeanponEnchant(int enchantId, int count);
  void reqSelectWeaponEnchant(int enchantId);

  void ackWeaponEnchantList(int result, const std::vector<obj_enchant_info>& enchants);
  /// The answer to both kinds of enchanting: the enchantments that changed.
  void ackEnchanted(int result, const std::vector<obj_enchant_info>& changed);
  void ackSelectWeaponEnchant(int result);
  void notifyHighestWeaponEnchant(int enchantId, int level);

  const std::vector<obj_enchant_info>& getEnchantList() const { return mEnchants; }
  /// Null when there is none.
  obj_enchant_info* getEnchantInfo(int enchantId);
  /// kAbsent when there is none.
  int getEnchantIndexById(int enchantId) const;
  obj_enchant_info* getEnchantInfoByIndex(int index);
  /// True for an enchantment that gained a level since the screen last showed it, which then clears it.
  std::map<int, bool>& getEnchantsState() { return mLevelledUp; }

  bool checkIsCanEnchant() const;
  /// Whether the worn enchantment would change to this one, which the screen is raising by itself.
  bool checkUseEnchantIdChange(int enchantId) const;
  /// Adds the bonus of every enchantment's level to the totals, which it does not clear first.
  void getAllEnchantPropertyAddNew(int& hp, int& atk, int& def, float& dodge) const;

 private:
  std::vector<obj_enchant_info> mEnchants;
  std::map<int, bool> mLevelledUp;
};
