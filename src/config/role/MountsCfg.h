#pragma once

#include <string>
#include "config/RowStore.h"

#include "config/world/BattleProp.h"

struct MountsDef {
  int mountsid = 0;
  int resid = 0;
  std::string name;
  int canRide = 0;  ///< 0 for one that only follows.
  int mount_speed = 0;
};

/// "mountsInfo.ini".
class MountsCfg {
 public:
  static void load(const std::string& path);

  static const MountsDef* getMountsInfo(int mountId);
  /// The mount that the stage grants, or null.
  static const MountsDef* getMountsInfoByStage(int stage);

 private:
  static inline RowStore<MountsDef> mountsDatas;
};

struct MountsLvlDef {
  int lvl = 0;
  int needExp = 0;  ///< To reach this level.
  BattleProp propAdd;
};

/// "mountslvl.ini".
class MountsLvlCfg {
 public:
  static void load(const std::string& path);

  static const MountsLvlDef* getMountsLvlInfo(int lvl);
  static int getExpByLvl(int lvl);
  static const BattleProp* getPropAddByLvl(int lvl);
  /// The sum of the levels 1 to `lvl`.
  static BattleProp getAccumulatedPropsAddByLvl(int lvl);

  static inline int maxLvl = 0;

 private:
  static inline RowStore<MountsLvlDef> mountsLvlDatas;
};

struct MountsStageDef {
  int mountsStageid = 0;
  int maxLvl = 0;
  int sysOpenLvl = 0;
  int onceEatBtnOpen = 0;      ///< 1 when all food can be fed with one tap.
  int stageUpMaterialsid = 0;  ///< With `needMaterials`, the price of reaching this stage.
  int needMaterials = 0;
  int achieveMount = 0;
  BattleProp propAdd;
};

/// "mountsStage.ini".
class MountsStageCfg {
 public:
  static void load(const std::string& path);

  static const MountsStageDef* getMountsStageInfo(int stage);
  static const BattleProp* getPropAddByStage(int stage);
  static int getMaxLvlByStage(int stage);
  /// The role level at which mounts open.
  static int getMountsSysOpenLvl();
  /// The sum of the stages 1 to `stage`.
  static BattleProp getAccumulatedPropsAddByStage(int stage);
  /// The first stage below the highest whose mount can be ridden, or 0.
  static int getBeginOfCanRideLvl();

  static inline int maxStage = 0;

 private:
  static inline RowStore<MountsStageDef> mountsStageDatas;
};

class MountsCfgMgr {
 public:
  /// The item table must be loaded.
  static void loadAllCfg(const std::string& lvlPath, const std::string& stagePath, const std::string& mountPath,
                         const std::string& fieldPath, const std::string& holePath, const std::string& crySoulPath);
};
