#pragma once

#include <string>
#include <vector>

#include "config/GeneratedTable.h"

/// One of the categories into which the screens break a character's battle force down.
struct RoleBattleForceCfgDef {
  int index = 0;
  std::string battleName;
  std::vector<int> composeIndex;  ///< The components that it sums.
  std::string desc;
};

/// "roleBattleForceDesc.ini", from the highest index to the lowest.
class RoleBattleForceCfg : public GeneratedTable<RoleBattleForceCfgDef> {
 public:
  static void load(const std::string& path);

  static const RoleBattleForceCfgDef* getRoleBattleForceCfgDefBy_index(int index);
  static std::vector<const RoleBattleForceCfgDef*> getAllRoleBattleForceCfgDef() { return allRows(); }
};
