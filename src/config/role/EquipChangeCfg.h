#pragma once

#include <string>
#include <vector>
#include "config/RowStore.h"

struct EquipChangeMappingTable {
  int lvl = 0;
  std::vector<int> qua;
  std::vector<int> star;
};

/// What a piece of equipment of a level and quality becomes when it is changed. `index` counts from 0.
/// A piece without a row gives 0 and a warning.
class EquipChangeCfg {
 public:
  static void load(const std::string& path);

  static int getNewEquipQua(int lvl, int qua, int index);
  static int getNewEquipStar(int lvl, int qua, int index);
  static int getNewEquipLvl(int lvl, int qua, int index);

 private:
  static const EquipChangeMappingTable* find(int lvl, int qua, const char* warning);

  /// By the last level of a band, then by quality.
  static inline RowStore<RowStore<EquipChangeMappingTable>> mData;
};
