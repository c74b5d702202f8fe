#pragma once

#include <string>
#include <vector>
#include "config/RowStore.h"

// A mount has six fields, a field has holes, and a hole takes crystal souls of certain types.

struct MountsHoleCfgDef {
  std::string name;
  std::string engName;  ///< The attribute that such a crystal soul raises.
  int mountsCrystalSoulType = 0;
};

/// "MountsHole.ini".
class MountsHoleCfg {
 public:
  static void load(const std::string& path);

  static const MountsHoleCfgDef* getMountsHoleCfgDefByType(int type);
  static std::string getAttrByType(int type);

 private:
  static inline RowStore<MountsHoleCfgDef> mountsHoleCfgDefs;
};

struct MountsFieldCfgDef {
  int fieldId = 0;
  int holeNum = 0;
  std::vector<std::vector<int>> holeIds;  ///< For each hole, the types that it takes.
};

/// "MountsField.ini"; checked against the holes.
class MountsFieldCfg {
 public:
  static void load(const std::string& path);
  static const MountsFieldCfgDef* getMountsFieldCfgDefByFieldId(int fieldId);

 private:
  static inline RowStore<MountsFieldCfgDef> mountsFieldCfgDefs;
};

struct MountsCrySoulSystemCfgDef {
  bool hasFieldId(int fieldId) const;

  int id = 0;  ///< Of a mount or of a mount item.
  std::string mountIcon;
  int maxCrystalSoulNum = 0;
  int crystalSoulLvl = 0;
  int footprintId = 0;
  std::vector<int> fieldIds;
  int consumeNum = 0;
  std::vector<std::vector<std::string>> consumes;  ///< For each hole, the reward commands that opening it costs.
  std::string CrystalSoulDesc;
  int resid = 0;
  std::string mountName;
};

/// "MountsCrySoulSystem.ini"; checked against the mounts and the items.
class MountsCrySoulSystemCfg {
 public:
  static void load(const std::string& path);

  static const MountsCrySoulSystemCfgDef* getMountsCrySoulSystemCfgDefById(int id);
  static const RowStore<MountsCrySoulSystemCfgDef>& getMountsCrySoulSystemCfgDefs() {
    return mountsCrySoulSystemCfgDefs;
  }

  static inline std::vector<int> mountsIds;  ///< One for each section, ascending.

 private:
  static inline RowStore<MountsCrySoulSystemCfgDef> mountsCrySoulSystemCfgDefs;
};
