#pragma once

#include <string>
#include <vector>

struct RoleAwardItemDef {
  int id = 0;
  int vipLv = 0;
  std::string award;  ///< A reward command.
};

/// One page of awards, which opens on day `days`.
struct RoleAwardCfgDef {
  const std::vector<RoleAwardItemDef>& getRoleAwardItems() const { return roleAwardItems; }
  const RoleAwardItemDef* getRoleAwardItemDefByid(int itemId) const;

  int pageId = 0;
  int days = 0;
  std::vector<RoleAwardItemDef> roleAwardItems;
};

/// "roleaward.ini".
class RoleAwardCfgMgr {
 public:
  static void load(const std::string& path);

  /// The table's own list, which the caller may reorder.
  static std::vector<const RoleAwardCfgDef*>& getRoleAwardCfgDefs() { return awards; }
  static const RoleAwardCfgDef* getRoleAwardCfgDefByid(int pageId);
  static const RoleAwardItemDef* getRoleAwardItemDefByRoleAwardItemId(int itemId);

 private:
  static inline std::vector<RoleAwardCfgDef> mPages;
  static inline std::vector<const RoleAwardCfgDef*> awards;
};
