#pragma once

#include <climits>
#include <map>
#include <string>
#include <utility>
#include <vector>
#include "config/RowStore.h"

#include "config/world/BattleProp.h"

/// An attribute's name and its value, both as text; both are empty when there is none.
using BaptizeProp = std::pair<std::string, std::string>;

struct EquipBaptizeSlot {
  int qua = 0;
  std::string quaName;
  int slotNum = 0;
  std::string slotDesc;  ///< A format for `slotNum`; only for the checked formatter.
};

struct EquipBaptizeStoneCost {
  int batizeStoneId = 0;
  int batizeCost = 0;  ///< Stones spent on one baptism.
  std::vector<int> lock_rmbcost;
  std::vector<int> lock_goldcost;
};

/// One range that an attribute's value may be drawn from.
struct EquipBaptizeAttri {
  /// Draws a value, cut to one decimal.
  std::string getValue() const;

  std::string attriValue;  ///< "10-20".
  int attriPro = 0;        ///< Its weight.
};

struct EquipBaptizeAttriDef {
  /// Draws a range by weight, and a value in it.
  BaptizeProp getProp(int stoneId) const;

  std::string attriCnName;                                    ///< For display.
  std::string attriName;                                      ///< "atk", "def" and so on.
  int pro = 0;                                                ///< Its weight.
  std::map<int, std::vector<EquipBaptizeAttri>> stoneAttris;  ///< By the stone's item id.
};

/// "equipBaptizeSlot.ini" and "equipBaptizeAttri.ini": the random extra attributes of equipment.
class EquipBaptizeCfg {
 public:
  static void load(const std::string& slotPath, const std::string& attriPath);

  static const EquipBaptizeSlot* getEquipBaptizeSlotByQua(int qua);
  static const EquipBaptizeAttriDef* getEquipBaptizeAttriDefbyattriName(const std::string& attriName);
  /// INT_MAX for an unknown stone.
  static int getBatizeCostByStoneId(int stoneId);

  /// Draws an attribute by weight, and a value for it.
  static BaptizeProp makeBaptizeProp(int stoneId);
  static void calcBaptizeProp(const std::string& attriName, const std::string& valueText, BattleProp& out);

  /// The attribute stored in an equipment's instance data, which may be any text that the server sent.
  static BaptizeProp getBaptizeProp(const std::string& instanceData, int qua, int index);
  static BaptizeProp getBackupBaptizeProp(const std::string& instanceData, int qua, int index);

  static inline RowStore<EquipBaptizeSlot> equipBaptizeSlots;
  static inline std::vector<EquipBaptizeAttriDef> equipBaptizeAttriDefData;
  static inline std::vector<EquipBaptizeStoneCost> equipBaptizeStoneCostData;
  static inline int mRecoveryCost = 0;
  static inline int mBatizeStoneNum = 0;
};
