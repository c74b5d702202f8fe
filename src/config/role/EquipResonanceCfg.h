#pragma once

#include <string>
#include <vector>
#include "config/RowStore.h"

#include "config/Property.h"

class EquipResonanceDef {
 public:
  /// Leaves `desc` as it is.
  EquipResonanceDef& operator+=(const EquipResonanceDef& other);

  ZORQ_PROPERTY(int, Atkup)
  ZORQ_PROPERTY(int, Defup)
  ZORQ_PROPERTY(int, Hpup)
  ZORQ_PROPERTY(float, Hitup)
  ZORQ_PROPERTY(float, Dodgeup)
  ZORQ_PROPERTY(float, Criup)

  std::string desc;  ///< "caption&bonus text".
};

/// "equip_resonance.ini": the bonuses that a full set of equipment earns by its lowest strengthening level and quality.
class EquipResonanceCfg {
 public:
  static void load(const std::string& path);

  /// Adds to `sum` every row that the two values have reached.
  static void getEquipResonanceCount(EquipResonanceDef& sum, int deepenValue, int qualityValue);

  /// Null below the first bound and from the last bound on.
  static const EquipResonanceDef* getDeepenDef(int deepenValue);
  static const EquipResonanceDef* getQualityDef(int quality);
  static int getDeepenMapSize() { return static_cast<int>(mDeepenMap.size()); }
  static int getQualityMapSize() { return static_cast<int>(mQualityMap.size()); }

  /// Band k runs from bound k - 1 to just below bound k.
  static inline std::vector<int> mDeepenRanges;

 private:
  static int bandOf(int deepenValue);

  static inline RowStore<EquipResonanceDef> mDeepenMap;
  static inline RowStore<EquipResonanceDef> mQualityMap;
};
