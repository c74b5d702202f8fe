/*
 * Loads the role models for arena matches and makes the weighted draws among them, their skills
 * and their fashions. Loading checks each model against the skill and item tables, but mostly
 * reports a mismatch and keeps the data, so the draws cope with short lists and empty pools
 * themselves. A match first draws a model by the VIP level's weights, and that model then supplies
 * skills from the pool of a VIP level and fashions from lists that all levels share.
 */
#include "config/pvp/SyncPvpModelCfg.h"

#include <algorithm>
#include <climits>

#include "common/Random.h"
#include "common/Saturating.h"
#include "config/role/ItemCfg.h"
#include "config/world/Columns.h"
#include "config/world/SkillCfg.h"
#include "engine/base/Diagnostics.h"

namespace {

using Model = SyncPVPMatchingModelCfgDef;

void complain(std::string_view what) { engine::reportFault("SyncPVPMatchingModel.ini {}", what); }

/// Items "id-weight". One without a weight is reported and dropped.
std::vector<std::pair<int, double>> readWeighted(Field list, std::string_view malformed) {
  std::vector<std::pair<int, double>> entries;
  for (const Field item : list.split()) {
    const FieldList parts = item.split("-");
    if (parts.size() != 2) complain(malformed);
    // An item with too many parts is reported but kept by its first two: "7-2-9" becomes item 7
    // with weight 2.
    if (parts.size() >= 2) entries.emplace_back(parts[0].strict(), parts[1].strtod());
  }
  return entries;
}

Model::SkillPool readSkillPool(Field list, const Model& model) {
  if (list.empty()) complain("roletypes configure error.");
  Model::SkillPool pool;
  for (const auto& [shortId, weight] : readWeighted(list, "skills configure error.")) {
    const int id = SkillCfg::getFactorSkillID(shortId);
    if (!SkillCfg::getCfg(id)) complain("skills not found in skill.ini");
    // An id that is already in the pool keeps its first weight. An id missing from the skill table
    // is reported above, yet still enters the pool.
    pool.try_emplace(id, weight);
  }
  // Checked after the pool is filled, because repeated ids make it smaller than the list.
  if (model.randSkillsNum < 0 || model.randSkillsNum > std::ssize(pool)) {
    complain(fmt::format("{}随机技能个数比技能库的技能个数多", model.roleType));
  }
  return pool;
}

std::vector<Model::Fashion> readFashions(Field list, std::string_view label) {
  auto fashions = readWeighted(list, fmt::format("{}s configure error.", label));
  for (const auto& [id, weight] : fashions) {
    // An unknown item is only reported and can still be drawn.
    if (!ItemCfg::getCfg(id)) complain(fmt::format("{} not found in  fashion.ini {}", label, id));
  }
  return fashions;
}

Model readModel(const Section& row) {
  Model model{
      .lvl = row.integer("lvl"),
      .roleType = row.integer("roleType"),
      .randSkillsNum = row.integer("randSkillsNum"),
      .battleProp = readBattleProp(row, "maxHp"),
      .bodyFashions = readFashions(row["bodyFashionIDs"], "bodyFashionId"),
      .weaponFashions = readFashions(row["weaponFashionIDs"], "weaponFashionId"),
      .roleTypePro = row.list("roleTypePro").atois(),
  };
  // maxVipLvl is the highest level and levels start at 0, so 3 means four pools, numbered 0 to 3.
  // A negative value means no levels at all.
  const int vipLevels = row.integer("maxVipLvl") < 0 ? 0 : row.count("maxVipLvl") + 1;
  if (std::ssize(model.roleTypePro) != vipLevels) complain("roletypes configure error.");
  for (int vipLvl = 0; vipLvl < vipLevels; ++vipLvl) {
    // readSkillPool uses the model's roleType and randSkillsNum, so both must be set before this
    // call.
    model.skillWeights.push_back(readSkillPool(row[numbered("skills", vipLvl)], model));
  }
  return model;
}

// A weight of 2.7 counts as 2 and a negative one as 0, so the running subtraction in takeSkill
// never makes a roll grow.
int wholeWeight(double weight) { return std::max(saturatedInt(weight), 0); }

/// Removes one skill from a pool that is not empty. A roll on the border between two skills goes to the lower id.
int takeSkill(Model::SkillPool& pool) {
  int total = 0;
  for (const auto& [id, weight] : pool) total = saturatedSum(total, wholeWeight(weight));

  int roll = Random::below(total);
  auto skill = pool.begin();
  // With weights 3 and 2, a roll of 3 stays on the first skill; a roll of 4 becomes 1 and takes
  // the second. A roll no greater than the total stops before the end of the pool.
  for (; roll > wholeWeight(skill->second); ++skill) roll -= wholeWeight(skill->second);
  // Extracting the entry keeps a skill from being drawn twice, and the next call adds up a smaller
  // total.
  return pool.extract(skill).key();
}

Model::Fashion drawFashion(const std::vector<Model::Fashion>& fashions) {
  double total = 0;
  for (const auto& [id, weight] : fashions) total += weight;
  if (total <= 0) return {};

  const double roll = total * (Random::next() / double{INT_MAX});
  double sum = 0;
  for (const Model::Fashion& fashion : fashions) {
    sum += fashion.second;
    // The strict comparison passes over a fashion of weight 0, even for a roll of 0. With weights
    // 1 and 3, a roll of 2 is past the first sum, 1, and takes the second fashion at 4.
    if (sum > roll) return fashion;
  }
  return {};
}

}  // namespace

std::vector<int> Model::getRandomSkills(int vipLvl) const {
  // A copy, since each draw removes a skill and the model's own pool must stay whole.
  SkillPool pool = itemAt(skillWeights, vipLvl);
  std::vector<int> skills;
  while (std::ssize(skills) < randSkillsNum && !pool.empty()) skills.push_back(takeSkill(pool));
  return skills;
}

Model::Fashion Model::getBodyFashionPairByWeight() const { return drawFashion(bodyFashions); }

Model::Fashion Model::getWeaponFashionPairByWeight() const { return drawFashion(weaponFashions); }

void SyncPVPMatchingModelCfg::load(const std::string& path) {
  modelCfgDefs.clear();
  roleTypes.clear();
  for (const Section& row : Table(path)) {
    const Model model = readModel(row);
    modelCfgDefs.keepFirst(model.roleType, model);
    // Pushed for each section, even when keepFirst kept an earlier model, so a role type with two
    // sections becomes a candidate twice.
    roleTypes.push_back(model.roleType);
  }
  if (roleTypes.empty()) complain("error");
  std::sort(roleTypes.begin(), roleTypes.end());
}

const Model* SyncPVPMatchingModelCfg::getRandomRoleModel(int vipLvl) {
  std::vector<const Model*> candidates;
  std::vector<int> weights;
  for (const int roleType : roleTypes) {
    // Not null, because load stores a model for each role type it lists.
    const Model* model = getCfgDef(roleType);
    // Models without a weight for this level stay out. Both lists grow together, so an index drawn
    // from the weights also fits the candidates.
    if (const int* weight = findItem(model->roleTypePro, vipLvl)) {
      candidates.push_back(model);
      weights.push_back(*weight);
    }
  }
  return itemAt(candidates, getRand(weights), modelCfgDefs.first());
}
