/*
 * Keeps the recipes in one list and, beside it, an index from each material to the recipes that
 * use it. load fills the list first and then builds the index, and the lookups answer from one or
 * the other. The index holds pointers into the list, so the list must not change without the index
 * being rebuilt. A reload ends the life of every recipe pointer handed out before.
 */
#include "config/role/SynthesisCfg.h"

#include <fmt/format.h>
#include <algorithm>

#include "config/RowStore.h"
#include "config/Table.h"
#include "config/role/RowHelpers.h"

namespace {

// Compares each pair once, so an item listed three times is reported three times: for cells 0 and
// 1, 0 and 2, 1 and 2. The cells stay in the recipe.
void printRepeatedItems(const std::vector<ItemCell>& cells, int recipeId) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    for (std::size_t k = i + 1; k < cells.size(); ++k) {
      if (cells[i].itemId == cells[k].itemId) fmt::print("在第{}列 材料里面有相同的id", recipeId);
    }
  }
}

}  // namespace

void SynthesisCfgDef::checkSameMaterial() const { printRepeatedItems(materials, id); }
void SynthesisCfgDef::checkSameSynthetic() const { printRepeatedItems(synthetics, id); }

void SynthesisCfg::load(const std::string& path) {
  cfg.clear();
  synthesisCfg.clear();
  for (const Section& row : Table(path)) {
    const SynthesisCfgDef recipe{
        .id = row.name().atoi(),
        .synthesis_lvl = row.integer("synthesis_lvl"),
        .synthesis_gold = row.integer("synthesis_gold"),
        .materials = readPairedCells(row["materials"]),
        .synthetics = readPairedCells(row["synthetics"]),
    };
    recipe.checkSameMaterial();
    recipe.checkSameSynthetic();
    synthesisCfg.push_back(recipe);
  }
  // This must wait until the loop is done: push_back may move the recipes, and pointers taken
  // earlier would then dangle.
  transformDatas(synthesisCfg);
}

void SynthesisCfg::transformDatas(const std::vector<SynthesisCfgDef>& recipes) {
  for (const SynthesisCfgDef& recipe : recipes) {
    for (const ItemCell& material : recipe.materials) {
      Recipes& users = cfg[material.itemId];
      // A recipe's materials are handled in one go, so if it is already among the users it is the
      // last one. Materials 5, 7, 5 thus enter the recipe once under 5 and once under 7.
      if (users.empty() || users.back() != &recipe) users.push_back(&recipe);
    }
  }
}

// Keeps the ids in the order in which they first appear, which a set would not.
void SynthesisCfg::checkAndAddMaterialID(std::vector<int>& ids, int id) {
  if (!holds(ids, id)) ids.push_back(id);
}

const SynthesisCfgDef* SynthesisCfg::getSynthesisCfg(int id) { return findRow(synthesisCfg, &SynthesisCfgDef::id, id); }

SynthesisCfg::Recipes SynthesisCfg::getCfgByMaterial(int materialId) { return valueAt(cfg, materialId); }

std::vector<SynthesisCfgDef> SynthesisCfg::getSortCfgByMaterial(int materialId) {
  std::vector<SynthesisCfgDef> copies;
  for (const SynthesisCfgDef* recipe : getCfgByMaterial(materialId)) {
    copies.push_back(*recipe);
    // Only the copy is reordered; the stored recipe keeps its own order. The index lists just
    // recipes that use the material, so the result is not empty here.
    copies.back().materials = sortSynthesis(*recipe, materialId);
  }
  return copies;
}

std::vector<int> SynthesisCfg::getAllMaterialIDs() {
  std::vector<int> ids;
  for (const SynthesisCfgDef& recipe : synthesisCfg) {
    for (const ItemCell& material : recipe.materials) checkAndAddMaterialID(ids, material.itemId);
  }
  return ids;
}

std::vector<int> SynthesisCfg::getAllSynthesisByMaterialID(int materialId) {
  std::vector<int> ids;
  for (const SynthesisCfgDef* recipe : getCfgByMaterial(materialId)) {
    for (const ItemCell& product : recipe->synthetics) checkAndAddMaterialID(ids, product.itemId);
  }
  return ids;
}

bool SynthesisCfg::isFindMaterialid(const SynthesisCfgDef& recipe, int materialId) {
  return findRow(recipe.materials, &ItemCell::itemId, materialId) != nullptr;
}

bool SynthesisCfg::SynthesisCfgIsSample(const SynthesisCfgDef& a, const SynthesisCfgDef& b) {
  const auto isInB = [&](const ItemCell& material) {
    return std::find(b.materials.begin(), b.materials.end(), material) != b.materials.end();
  };
  return a.materials.size() == b.materials.size() && std::all_of(a.materials.begin(), a.materials.end(), isInB);
}

std::vector<ItemCell> SynthesisCfg::sortSynthesis(const SynthesisCfgDef& recipe, int materialId) {
  const ItemCell* chosen = findRow(recipe.materials, &ItemCell::itemId, materialId);
  if (!chosen) return {};
  std::vector<ItemCell> sorted{*chosen};
  for (const ItemCell& material : recipe.materials) {
    // Further cells of the chosen item are dropped: for item 5, the items 7, 5, 8, 5 become 5, 7,
    // 8.
    if (material.itemId != materialId) sorted.push_back(material);
  }
  return sorted;
}
