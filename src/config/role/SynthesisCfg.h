#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/ItemGroup.h"

struct SynthesisCfgDef {
  /// Each prints a line for every pair of entries with the same item.
  void checkSameMaterial() const;
  void checkSameSynthetic() const;

  int id = 0;
  int synthesis_lvl = 0;
  int synthesis_gold = 0;
  std::vector<ItemCell> materials;
  std::vector<ItemCell> synthetics;
};

/// "synthesis.ini": recipes that turn materials into products. Lists keep the order of the section names.
class SynthesisCfg {
 public:
  using Recipes = std::vector<const SynthesisCfgDef*>;

  static void load(const std::string& path);

  static const SynthesisCfgDef* getSynthesisCfg(int id);
  static Recipes getCfgByMaterial(int materialId);
  /// Copies of the recipes that use the material, with that material first.
  static std::vector<SynthesisCfgDef> getSortCfgByMaterial(int materialId);
  static std::vector<int> getAllMaterialIDs();
  static std::vector<int> getAllSynthesisByMaterialID(int materialId);

  static bool isFindMaterialid(const SynthesisCfgDef& recipe, int materialId);
  /// Whether both take the same materials, in any order.
  static bool SynthesisCfgIsSample(const SynthesisCfgDef& a, const SynthesisCfgDef& b);
  /// The first entry of the material, then the other materials; empty when the recipe does not use it.
  static std::vector<ItemCell> sortSynthesis(const SynthesisCfgDef& recipe, int materialId);

 private:
  static void checkAndAddMaterialID(std::vector<int>& ids, int id);
  static void transformDatas(const std::vector<SynthesisCfgDef>& recipes);

  static inline std::vector<SynthesisCfgDef> synthesisCfg;
  static inline std::map<int, Recipes> cfg;  ///< By material.
};
