#pragma once

#include <vector>

#include "protocol/messages/Session.h"

/// One kind of the battle force's descriptions, and what it adds up to.
struct BattleForceInfo {
  int index = 0;  ///< of its row of the battle force's descriptions
  int value = 0;
};

/// The battle force of one character, by the kinds of the battle force's descriptions.
struct RoleBattleForceData {
  int firstId = 0;
  int secondId = 0;
  std::vector<BattleForceInfo> parts;  ///< one per description row, in reverse table order
};

/// The parts of the battle force of the main character and of the character last looked at, which the server pushes
/// whole. Main thread only.
class RoleBattleFoceMgr {
 public:
  /// The battle forces of the game under way; null while there is none.
  static inline RoleBattleFoceMgr* mCurrent = nullptr;

  /// One part per row of the descriptions, each at 0.
  RoleBattleFoceMgr();

  static RoleBattleFoceMgr& current();
  /// Null while no game lasts.
  static RoleBattleFoceMgr* find();

  void changeMySelfData(const std::vector<obj_battleforce_infor>& items);
  void changeOtherData(int firstId, int secondId, const std::vector<obj_battleforce_infor>& items);
  int getMySelfAllBattleForce() const;
  /// The other character's sum when x is its second id and y its first; else 0.
  int getOtherAllBattleForce(int x, int y) const;

  const RoleBattleForceData& mySelf() const { return mMySelf; }
  const RoleBattleForceData& other() const { return mOther; }

 private:
  RoleBattleForceData mMySelf;
  RoleBattleForceData mOther;
};

/// The index of the first description row whose components hold `id`; -1 when none does.
int getBattleForceIndex(int id);
/// Adds each item's value to the record's part of its kind; an item without a kind, or whose kind has no part, is
/// skipped.
void addBattleForceData(RoleBattleForceData& record, const std::vector<obj_battleforce_infor>& items);
