#pragma once

#include <memory>
#include <vector>

#include "protocol/records/Item.h"

/// The soul-star skills that the role has activated, and its equip slots. It keeps the main role's list of equipped
/// skills in step, which the fights read, and redraws the soul-star screen when one is open. The answers reach it only
/// when they succeeded. Main thread only.
class SoulStarMgr {
 public:
  /// The soul stars of the game under way; null while there is none.
  static inline SoulStarMgr* mCurrent = nullptr;

  static constexpr int kEmpty = -1;

  SoulStarMgr();
  ~SoulStarMgr();

  void reqSoulstarSkillList();
  void reqActiveSoulstarSkill(int skillId);
  void reqUplvlSoulstarSkill(int skillId);
  void reqUpstageSoulstarSkill(int skillId);
  /// Slots count from 1.
  void reqEquipSoulstarSkill(int skillId, int slot);
  void reqUnequipSoulstarSkill(int slot);

  void ackSoulstarSkillList(const std::vector<obj_soulstar_skill>& skills);
  void ackActiveSoulstarSkill(const obj_soulstar_skill& skill);
  void ackUplvlSoulstarSkill(const obj_soulstar_skill& skill);
  void ackUpstageSoulstarSkill(const obj_soulstar_skill& skill);
  void ackEquipSoulstarSkill(const obj_soulstar_skill& skill);
  void ackUnequipSoulstarSkill(int slot);

  /// Null when there is none. A record holds until the next list.
  const obj_soulstar_skill* findActivatedSoulStarByID(int skillId) const;
  const obj_soulstar_skill* findEquipedSoulStarByIndex(int slot) const;
  /// Whether the bag holds what its next stage, or else its next level, takes.
  bool isCanUplvlOrUpstage(int skillId) const;
  bool isShowSoulStarRedpointOnMainUI() const;

  /// A skill id or kEmpty for each slot, from slot 1.
  const std::vector<int>& slots() const { return mSlots; }
  int openSlotCount() const { return mOpenSlots; }

 private:
  bool isSlot(int slot) const { return slot >= 1 && slot <= static_cast<int>(mSlots.size()); }
  void leaveSlot(int slot);
  void changed(const obj_soulstar_skill& skill);

  std::vector<std::unique_ptr<obj_soulstar_skill>> mSkills;
  std::vector<int> mSlots;
  int mOpenSlots = 0;
};
