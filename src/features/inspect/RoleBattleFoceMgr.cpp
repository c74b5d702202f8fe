/*
 * Keeps two battle-force records, the main character's and the last viewed character's, each split
 * into the kinds of the description table. A notice from the server reaches the current manager,
 * which zeroes the record's values and adds the items up again by kind. The totals are summed from
 * the parts on every call, so no stored total can go stale.
 */
#include "features/inspect/RoleBattleFoceMgr.h"

#include <algorithm>
#include <numeric>

#include "config/role/RoleBattleForceCfg.h"
#include "core/GamePacketHandlers.h"

namespace {

// Clears the values but keeps the parts, since addBattleForceData only fills parts that exist and
// never creates one.
void zero(RoleBattleForceData& record) {
  for (BattleForceInfo& part : record.parts) part.value = 0;
}

int sumOf(const RoleBattleForceData& record) {
  return std::accumulate(record.parts.begin(), record.parts.end(), 0,
                         [](int sum, const BattleForceInfo& part) { return sum + part.value; });
}

void hander_notify_mySelf_battleForce_compose(const notify_mySelf_battleForce_compose& notice) {
  RoleBattleFoceMgr::current().changeMySelfData(notice.parts);
}

void hander_notify_otherRole_battleForce_compose(const notify_otherRole_battleForce_compose& notice) {
  RoleBattleFoceMgr::current().changeOtherData(notice.firstKey, notice.secondKey, notice.parts);
}

const GamePacketHandlers<hander_notify_mySelf_battleForce_compose, hander_notify_otherRole_battleForce_compose>
    handlers;

}  // namespace

RoleBattleFoceMgr::RoleBattleFoceMgr() {
  const std::vector<const RoleBattleForceCfgDef*> rows = RoleBattleForceCfg::getAllRoleBattleForceCfgDef();
  // Walks the rows backwards; both records get the same order, which readers of parts see.
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    mMySelf.parts.push_back({(*row)->index, 0});
    mOther.parts.push_back({(*row)->index, 0});
  }
}

RoleBattleFoceMgr& RoleBattleFoceMgr::current() { return *mCurrent; }

RoleBattleFoceMgr* RoleBattleFoceMgr::find() { return mCurrent; }

void RoleBattleFoceMgr::changeMySelfData(const std::vector<obj_battleforce_infor>& items) {
  zero(mMySelf);
  addBattleForceData(mMySelf, items);
}

void RoleBattleFoceMgr::changeOtherData(int firstId, int secondId, const std::vector<obj_battleforce_infor>& items) {
  mOther.firstId = firstId;
  mOther.secondId = secondId;
  // Without this the new items would add to the previous character's values, as addBattleForceData
  // accumulates.
  zero(mOther);
  addBattleForceData(mOther, items);
}

int RoleBattleFoceMgr::getMySelfAllBattleForce() const { return sumOf(mMySelf); }

int RoleBattleFoceMgr::getOtherAllBattleForce(int x, int y) const {
  // The arguments are crossed: after changeOtherData(7, 2, items), the call (2, 7) gives the sum,
  // while (7, 2) gives 0.
  return x == mOther.secondId && y == mOther.firstId ? sumOf(mOther) : 0;
}

int getBattleForceIndex(int id) {
  for (const RoleBattleForceCfgDef* row : RoleBattleForceCfg::getAllRoleBattleForceCfgDef()) {
    // Rows are tried in table order, so an id listed in two rows counts for the earlier one.
    if (std::ranges::find(row->composeIndex, id) != row->composeIndex.end()) return row->index;
  }
  return -1;
}

void addBattleForceData(RoleBattleForceData& record, const std::vector<obj_battleforce_infor>& items) {
  for (const obj_battleforce_infor& item : items) {
    const int kind = getBattleForceIndex(item.source);
    if (kind == -1) continue;
    const auto part = std::ranges::find(record.parts, kind, &BattleForceInfo::index);
    // Several sources may share a kind: if one row's components hold both 4 and 9, items worth 30
    // and 20 from them leave that part at 50.
    if (part != record.parts.end()) part->value += item.value;
  }
}
