#pragma once

#include <string>
#include <vector>

#include "config/Property.h"

class WardrobeCfgDef {
 public:
  ZORQ_PROPERTY(int, Needexp)
  ZORQ_PROPERTY(int, Hp)
  ZORQ_PROPERTY(int, Def)
  ZORQ_PROPERTY(int, Atk)
  ZORQ_PROPERTY(float, Hit)
  ZORQ_PROPERTY(float, Dodge)
  ZORQ_PROPERTY(float, Cri)
};

/// "wardrobe.ini": the experience that completes each wardrobe level, and the level's bonus.
class WardrobeCfg {
 public:
  static bool load(const std::string& path);

  /// Levels count from 1; null outside the table.
  static const WardrobeCfgDef* getWardrobeCfg(int level);
  static int getMaxLvl() { return maxLvl; }

 private:
  static inline std::vector<WardrobeCfgDef> cfg;
  static inline int maxLvl = 0;
};
