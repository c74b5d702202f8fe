#pragma once

#include <memory>

#include "core/item/EquipInfo.h"
#include "core/item/ItemContainer.h"

class BaseProp;
class BattleProp;

/// Worn pieces. The slot of a piece is its part - 1.
class Equipment : public ItemContainer {
 public:
  /// Works out the two values below. Both are 0 unless the set is complete.
  void calculateEquipResonance();
  int getResonanceQuality() const { return mResonanceQuality; }  ///< the lowest of the set
  int getResonanceLevel() const { return mResonanceLevel; }      ///< its lowest star, or intensify level

  /// Sets the level of every piece of that item.
  void setEquipStar(int itemId, int level);

  /// The client objects to no change, and makes none: the server's notice does.
  bool PutOnEquip(int /*roleId*/, int /*bagIndex*/, int& /*slot*/) const { return true; }
  bool TakeOffEquip(int /*roleId*/, int /*slot*/, int& /*bagIndex*/) const { return true; }

 protected:
  /// A set is the parts 1 to `setSize`; `levelKey` names a piece's level in its instance data.
  Equipment(int capacity, int setSize, const char* levelKey);

  /// False when the set is not complete.
  bool summarise();

 private:
  int mSetSize;
  const char* mLevelKey;
  int mResonanceQuality = 0;
  int mResonanceLevel = 0;
};

class PlayerEquip : public Equipment {
 public:
  static constexpr int kSlotCount = 10;
  static constexpr int kWeaponSlot = 4;

  explicit PlayerEquip(int capacity);
  static std::unique_ptr<PlayerEquip> Create(int capacity) { return std::make_unique<PlayerEquip>(capacity); }

  std::string GetName() const override { return "PlayerEquip"; }

  /// An empty slot gives the default record.
  EquipInfo GetEquipInfo(int slot) const;
  EquipInfo GetPetEquipInfo(int slot) const;

  /// The look of a weapon: its quality or its model, as the equipment rules have it. 0 for an unknown item.
  static int weaponModelOf(int itemId);
  int getWeaponModel() const { return weaponModelOf(getItem(kWeaponSlot).itemId); }

  /// Adds the pieces by their stars and fusion levels, their stones, and the resonance of the set.
  void CalcProperty(BattleProp& battle, BaseProp& base);
  void EquipResonance(BattleProp& battle, BaseProp& base);
  /// The inlaid stones of at least that level.
  int GetStoneNumByLvl(int level) const;

  /// Never below 0. The experience towards the next star and the fusion level are lost.
  static void AddEquipStarLvl(ItemGroup& item, int delta);
};

class PetEquip : public Equipment {
 public:
  static constexpr int kSlotCount = 6;

  explicit PetEquip(int capacity);
  static std::unique_ptr<PetEquip> Create(int capacity) { return std::make_unique<PetEquip>(capacity); }

  std::string GetName() const override { return "PetEquip"; }

  /// An empty slot gives the default record.
  EquipInfo GetEquipInfo(int slot) const;

  /// Never below 0.
  static void AddEquipStarLvl(ItemGroup& item, int delta);
};

/// Adds the plain values of a stone. An unknown item adds nothing.
void AddItemProp(int itemId, BattleProp& battle, BaseProp& base);
