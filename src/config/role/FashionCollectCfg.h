#pragma once

#include <map>
#include <string>
#include <vector>
#include "config/RowStore.h"

#include "common/ItemGroup.h"
#include "config/world/BattleProp.h"

enum FashionCollectType { kFashionCollectBase = 1, kFashionCollectWeapon = 2, kFashionCollectClothes = 3 };

/// One collection. Those of a chain have consecutive ids and rising stages.
struct FashionCollectCfgDef {
  int type = 0;
  int id = 0;
  int stage = 0;
  std::vector<ItemCell> award_fashion;
  std::vector<ItemCell> award_giftPackage;
  BattleProp collectProp;
  BattleProp materialProp;             ///< The sum of its materials' own properties.
  std::vector<ItemCell> materials_id;  ///< By slot.
  std::vector<ItemCell> shareMat_id;
};

/// One use of a material.
struct TargetOfFashionCollectMaterial {
  int collectId = 0;
  int count = 0;
  int slot = 0;
};

/// "fashionCollect.ini"; loaded after the items.
class FashionCollectCfg {
 public:
  static constexpr int kSlotCount = 6;

  static void load(const std::string& path);

  static const FashionCollectCfgDef* getCfg(int id);
  static std::vector<int> getFashionCollectItemByType(int type);
  static const std::vector<const FashionCollectCfgDef*>& getFirstStageIds() { return mFirstStageIds; }
  static std::vector<const TargetOfFashionCollectMaterial*> getMaterialTargets(int materialId);
  static const TargetOfFashionCollectMaterial* getMaterialInfowithTarget(int materialId, int collectId);
  /// The fashions that fit the role type, then the gift packages.
  static std::vector<ItemGroup> getFashionCollectProduct(int id, int roleType);

 private:
  static void addMaterialInfo(int materialId, const TargetOfFashionCollectMaterial& target);

  static inline RowStore<FashionCollectCfgDef> cfg;
  static inline std::map<int, std::vector<TargetOfFashionCollectMaterial>> mMaterialInfo;
  static inline std::vector<const FashionCollectCfgDef*> mFirstStageIds;
};

struct FashionMaterialRecycleCfgDef {
  int Lvl = 0;
  int exp = 0;
  float improve_Attri = 0;
};

/// "fashionCollect_reclaim.ini": the levels that recycling spare materials earns.
class FashionMaterialRecycleCfg {
 public:
  static void load(const std::string& path);
  static const FashionMaterialRecycleCfgDef* getCfg(int lvl);

 private:
  static inline RowStore<FashionMaterialRecycleCfgDef> mCfg;
};
