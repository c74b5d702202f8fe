#pragma once

#include <string>
#include <vector>
#include "config/RowStore.h"

#include "config/world/BattleProp.h"

class Section;

struct WingsStageDef {
  int wingsStageid = 0;
  std::vector<int> sequence;  ///< Its parts.
  int needGold = 0;           ///< With `needMaterials`, the price of the next stage.
  int needMaterials = 0;
  BattleProp propAdd;
  int upStageEff = 0;
  int achieveWingsEff = 0;  ///< The glow that the next stage shows.
};

/// "wingsstage.ini": the stages of wing refinement.
class WingsStageCfg {
 public:
  static void load(const std::string& path);

  static const WingsStageDef* getWingsStageDef(int stage);
  /// The highest stage that lists the part, or -1.
  static int getWingsStageIdByPartId(int partId);
  /// The glow of wings at that stage, or 0.
  static int getWingsRefinementResID(int stage);

  static inline int maxStageLvl = 0;
  static inline std::vector<BattleProp> accumulatedBattleProps;  ///< Element i sums the stages 1 to i + 1.

 private:
  static inline RowStore<WingsStageDef> wingsStageDatas;
};

/// One part of a stage. Element c of a list belongs to the step from level c to level c + 1.
struct WingsPartDef {
  int wingsPartid = 0;
  int stageId = -1;
  int position = 0;
  int nextPartid = 0;  ///< The part that opens once this one has reached `nextPartLvl`.
  int nextPartLvl = 0;
  int maxLvl = 0;
  int amuletId = 0;
  int needLvl = 0;
  std::string partName;
  std::vector<int> startPartGold;
  std::vector<int> lvlUpMaterials;
  std::vector<bool> isDropLvl;
  std::vector<int> amulet;
  std::vector<int> successPro;
  std::vector<int> mostFailCount;
  std::vector<BattleProp> lvlPropAdds;
  std::vector<BattleProp> accumulatedPropAdds;
};

/// "wingspart.ini"; loaded after the stages.
class wingsPartCfg {
 public:
  static void load(const std::string& path);

  static const WingsPartDef* getWingsPartDef(int partId);
  static const WingsPartDef* getWingsPartDefByPositionAndStageLvl(int stage, int position);
  /// The part that opens this one, or null.
  static const WingsPartDef* getFrontWingsPartDefById(int partId);

  /// The part of the lowest id holds these two for the whole system.
  static int getAmuletId();
  static int getSysNeedLvl();

 private:
  static inline RowStore<WingsPartDef> wingsPartDatas;
};

/// How one glow is scaled on each wing model; 1 on a model that is not listed.
struct WingsEffScaleDef {
  /// -1 when the model is not listed.
  int getIndexByFashionWingsResID(int resId) const;
  float getScalexAtCityFashion(int resId) const;
  float getScaleyAtCityFashion(int resId) const;
  float getScalexAtGeneralFashion(int resId) const;
  float getScaleyAtGeneralFashion(int resId) const;

  std::vector<int> wingsID;
  std::vector<float> scalexAtCityFashion;
  std::vector<float> scaleyAtCityFashion;
  std::vector<float> scalexAtGeneralFashion;
  std::vector<float> scaleyAtGeneralFashion;
};

/// "wingseffscale.ini".
class WingsEffScaleCfg {
 public:
  static void load(const std::string& path);
  static const WingsEffScaleDef* getWingsEffScaleDef(int effId);

 private:
  static inline RowStore<WingsEffScaleDef> wingsEffScaleDatas;
};

class WingsRefinementCfgMgr {
 public:
  static void loadAllRefinementCfg(const std::string& stagePath, const std::string& partPath,
                                   const std::string& effScalePath);

  /// Sets record i from item i of the row's lists "addAtk" to "addHolyDef".
  static void fillBattlePropFromIniData(std::vector<BattleProp>& props, const Section& row);
  /// The first item of each of those lists.
  static BattleProp readPropAdd(const Section& row);
};
