#pragma once

#include <string>
#include <vector>

#include "config/GeneratedTable.h"

/// One kind of object that falls in a gift-catching copy. Times are in seconds.
struct CatcherGiftEffectCfgDef {
  int index = 0;
  int effect = 0;  ///< what catching it does
  float firstTrigger = 0;
  float triggerInterval = 0;
  int baseCount = 0;  ///< a drop has this many, plus `factor` for each second played
  float factor = 0;
  int dropResid = 0;
  std::string dropAction;
  int touchResid = 0;  ///< shown where it is caught
  std::string touchAction;
  float effectValue = 0;
  float effectTime = 0;
  int dropPoint = 0;
  int dropItem = 0;
  float dropObjSpeed = 0;
  int roleResid = 0;  ///< shown on the role while the effect lasts
  std::string roleAction;
  std::string icon;
  std::string name;
  std::string desc;
};

/// By ascending index.
class CatcherGiftEffectCfg : public GeneratedTable<CatcherGiftEffectCfgDef> {
 public:
  using Def = CatcherGiftEffectCfgDef;

  static void load(const std::string& path);

  static const Def* getCatcherGiftEffectCfgDefBy_index(int index) { return findBy(&Def::index, index); }
  static std::vector<const Def*> getAllCatcherGiftEffectCfgDef() { return allRows(); }
};

struct CatcherCopyCfgDef {
  int sceneid = 0;
  std::string icon;
  std::string sceneTitle;
  int openLvl = 0;
  std::vector<DataItemDef> enterCostItems;
  std::vector<DataItemDef> dropItemDesc;  ///< the rewards that the entry screen shows
  float roleOriginalSpeed = 0;
  float roleMaxSpeed = 0;
  float roleMinSpeed = 0;
  int copyinitialtime = 0;         ///< seconds
  std::vector<int> effects;        ///< the kinds that fall
  std::vector<int> flopNeedPoint;  ///< the score for each card flop
  std::vector<DataItemDef> flopItmes;
  std::vector<int> props;
  std::vector<int> extraflopCost;
  std::vector<int> roleFashions;  ///< the role wears one of these
};

/// By ascending scene id.
class CatcherCopyCfg : public GeneratedTable<CatcherCopyCfgDef> {
 public:
  using Def = CatcherCopyCfgDef;

  static void load(const std::string& path);

  static const Def* getCatcherCopyCfgDefBy_sceneid(int sceneid) { return findBy(&Def::sceneid, sceneid); }
  static std::vector<const Def*> getAllCatcherCopyCfgDef() { return allRows(); }
};

class CatcherGiftCfgMgr {
 public:
  /// Reports where the two tables disagree, and keeps the rows all the same.
  static void load(const std::string& effectPath, const std::string& copyPath);

  static const CatcherGiftEffectCfgDef* getCatcherGiftEffectCfg(int index);
  static const CatcherCopyCfgDef* getCatcherCopyCfg(int sceneId);

  /// The card flops that `points` earn: the number of the last threshold that they reach.
  static int getCanTopKickCountByPoint(int sceneId, int points);
  /// The price of bought flop number `n`, from 1. The last price outside the list; the largest int without prices.
  static int getTopKickCost(int sceneId, int n);

 private:
  static void checkConfigTableError();
};
