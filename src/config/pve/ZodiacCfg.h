#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/Field.h"
#include "config/RowStore.h"
#include "config/role/ObjJob.h"

/// A zodiac: one team copy in several degrees of difficulty.
struct ZodiacCfgDef {
  int zodiacId = 0;
  int zodiacIdIndex = 0;  ///< its place in the lobby
  std::string zodiacName;
  std::string zodiacDesc;
  std::vector<int> zodiacCopyIds;
  std::string zodiacIcon;
  int beginTime = -1;  ///< seconds since the epoch; -1 when not given, as is `endTime`
  int endTime = -1;
};

struct ZodiacCopyDef {
  struct MonsterInfo {
    int monsterId = 0;
    int vantagesProgress = 0;  ///< the progress that one kill makes
  };

  /// The skills that a job may not use in this copy, at any of their levels.
  std::vector<int> getwearingSkillsByJob(ObjJob job) const;

  int zodiacCopyId = 0;  ///< also its scene id
  int difficultyDegree = 0;
  std::string difficultyDesc;
  int vantagesReward = 0;
  int resetCopyProcessRmb = 0;
  int totalVantagesProgress = 0;  ///< of the monsters that the scene's row lists
  std::vector<MonsterInfo> monsterInfos;
  std::map<ObjJob, std::vector<int>> wearingSkills;
};

/// The zodiacs and their copies. Loaded after the scenes.
class ZodiacCfg {
 public:
  static void load(const std::string& listPath, const std::string& copyPath);

  static const ZodiacCfgDef* getZodiacById(int zodiacId) { return zodiacCfgDefData.find(zodiacId); }
  static const ZodiacCopyDef* getZodiacCopyById(int copyId) { return zodiacCopyDefData.find(copyId); }
  static const RowStore<ZodiacCfgDef>& getZodiacCfgDefData() { return zodiacCfgDefData; }
  static const RowStore<ZodiacCopyDef>& getZodiacCopyDefData() { return zodiacCopyDefData; }

  /// The first zodiac that lists the copy.
  static const ZodiacCfgDef* getZodiacIdByZodiacCopyId(int copyId);
  /// The zodiac's copy of that degree; 0 when it has none.
  static int getZodiacCopyIdByZodiacId(int zodiacId, int difficultyDegree);

 private:
  static inline RowStore<ZodiacCfgDef> zodiacCfgDefData;
  static inline RowStore<ZodiacCopyDef> zodiacCopyDefData;
};

/// The settings of the zodiac rooms and of their store.
class ZodiacCommonCfg {
 public:
  static void load(const std::string& path);

  /// The bonus in percent for a room of `num` members; the largest int when the table has none.
  static int getPointsBonusPercentageByNum(int num);

  static inline int manuallyRefreshRmb = 0;
  static inline int manuallyRefreshTimes = 0;
  static inline int automaticRefreshTime = 0;
  static inline int randomnum = 0;
  static inline int maxmembers = 0;

 private:
  static inline std::vector<int> pointsBonusPercentage;
};

struct ZodiacStoreCfgDef {
  int goodsId = 0;  ///< an item id
  int goodsNum = 0;
  int points = 0;
  int isPersist = 0;  ///< 1: always on offer; 0: drawn by `weight` at each refresh; anything else: never
  int weight = 0;
  IntRange lvl;  ///< the players who are offered it
};

/// What zodiac points buy.
class ZodiacStoreCfg {
 public:
  static void load(const std::string& path);

  static const ZodiacStoreCfgDef* getCfgDefByGoodsId(int goodsId) { return zodiacStoreCfgDefs.find(goodsId); }
  static const RowStore<ZodiacStoreCfgDef>& getZodiacStoreCfgDefs() { return zodiacStoreCfgDefs; }
  static std::vector<int> getGoodsIds() { return zodiacStoreCfgDefs.keys(); }

  /// The goods that are always on offer at `level`, and the weights of those that are drawn.
  static std::vector<int> getPersistingGoodsIdsByLevel(int level);
  static std::map<int, int> getNeededRefreshGoodsIdsByLevel(int level);

 private:
  static inline RowStore<ZodiacStoreCfgDef> zodiacStoreCfgDefs;
};
