#pragma once

#include <string>
#include <vector>
#include "config/RowStore.h"

#include "config/Property.h"

/// One star of a page. An "Acc" value is the total of this star and those before it.
class ConstellStepDef {
 public:
  ZORQ_PROPERTY(int, Cons)
  ZORQ_PROPERTY(int, Hp)
  ZORQ_PROPERTY(int, AccHp)
  ZORQ_PROPERTY(int, Def)
  ZORQ_PROPERTY(int, AccDef)
  ZORQ_PROPERTY(int, Atk)
  ZORQ_PROPERTY(int, AccAtk)
  ZORQ_PROPERTY(float, Hit)
  ZORQ_PROPERTY(float, AccHit)
  ZORQ_PROPERTY(float, Dodge)
  ZORQ_PROPERTY(float, AccDodge)
  ZORQ_PROPERTY(float, Cri)
  ZORQ_PROPERTY(float, AccCri)

  // The chance of lighting it, as a fraction, and what each failure adds.
  ZORQ_PROPERTY(float, ConPro)
  ZORQ_PROPERTY(float, ConProAdd)
  ZORQ_PROPERTY(float, ConProMaxFail)
};

/// One page: a constellation in one cycle.
class ConstellCfgDef {
 public:
  int id = 0;
  int index = 0;      ///< The constellation, from 1.
  int step = 0;       ///< The number of stars.
  int star_step = 0;  ///< The cycle, from 0.
  std::string name;
  std::vector<ConstellStepDef> steps;

  // The bonus for lighting every star.
  ZORQ_PROPERTY(int, PageHp)
  ZORQ_PROPERTY(int, PageDef)
  ZORQ_PROPERTY(int, PageAtk)
  ZORQ_PROPERTY(float, PageHit)
  ZORQ_PROPERTY(float, PageDodge)
  ZORQ_PROPERTY(float, PageCri)
};

/// "Constellation.ini". A lookup gives the fitting page of the lowest id, or null.
class ConstellationCfg {
 public:
  static void load(const std::string& path);

  static const ConstellCfgDef* getCfg(int id);
  static const ConstellCfgDef* getCfg(const std::string& name);
  static const ConstellCfgDef* getCfgByIndex(int index, int star_step);

  static inline int indexMax = 0;
  static inline int star_stepMax = 0;

 private:
  static inline RowStore<ConstellCfgDef> cfg;
};

/// 1 for "aries" to 12 for "pisces", else 0.
int StringToConstellationName(const std::string& name);
