/*
 * Turns the two evolution tables into a graph whose nodes are kinds of pet. Loading takes two
 * passes, because the pairs a kind can take part in stand in the rows of its targets, which may
 * come later in the file: the rows first go into a temporary store, and makeNodes then links them.
 * Targets are translated to kinds through PetCfg, so the pet templates must be loaded before. The
 * finished nodes point into the material table, so both are rebuilt together. The circuit search
 * works on the temporary form, and the restitution table stands apart from the graph.
 */
#include "config/pet/PetEvolutionCfg.h"

#include <algorithm>
#include <set>

#include "common/Log.h"
#include "common/Saturating.h"
#include "config/Table.h"
#include "config/pet/PetCfg.h"
#include "config/world/Columns.h"
#include "engine/base/Diagnostics.h"

namespace {

using NodeTmp = PetEvolutionCfgMgr::NodeTmp;
using RawNodes = PetEvolutionCfgMgr::RawNodes;

// The quality takes the last decimal digit of a kind, so the split works only for qualities 0 to
// 9.
constexpr int kKindsPerMonster = 10;

// The quality has no column of its own; it is the last digit of the kind, so type_id 1234 gives
// quality 4.
PetEvolutionMaterial readMaterial(const Section& row) {
  const int kind = row.integer("type_id");
  return {
      .type_id = kind,
      .lvl = row.integer("lvl"),
      .starlvl = row.integer("starlvl"),
      .prop = row.integer("prop"),
      .stage = row.integer("stage"),
      .quality = kind % kKindsPerMonster,
      .restitution = row.integer("restitution"),
      .skill_lvl = readSkillIds(row.list("skill_lvl")),
  };
}

// An entry "12+34" becomes the pair (12, 34). An entry without a plus, or with nothing before it,
// is skipped without a log line.
NodeTmp readNode(const Section& row) {
  NodeTmp node{.type_id = row.integer("type_id"), .source_desc = row.text("source_desc")};
  for (const Field item : row.list("need_material")) {
    const std::string_view text = item.view();
    const std::size_t plus = text.find('+');
    if (plus == 0 || plus == std::string_view::npos) continue;
    node.materialIds.emplace_back(Field(text.substr(0, plus)).strict(), Field(text.substr(plus + 1)).strict());
  }
  for (const int petId : row.list("target").stricts()) {
    // Targets unknown to PetCfg are dropped here, since their kind could not be worked out.
    const PetCfgDef* pet = PetCfg::getCfg(petId);
    if (!pet) {
      Log::info("can not find petcfg in pet.ini : pet_mod:{}", petId);
      continue;
    }
    // A target of the node's own kind is logged but stays in the list, where the circuit search
    // sees it as a route of one step.
    if (petKindOf(*pet) == node.type_id) Log::info("不能自己进化成自己，tmpid：{}", petId);
    node.targets.push_back({.petId = petId, .kind = petKindOf(*pet)});
  }
  return node;
}

/// A kind that goes into a pet must list that pet among its own targets.
void checkListsTarget(const RawNodes& raw, int kind, int petId, std::string_view label) {
  // A kind without a row fails this check just like one whose targets lack the pet.
  const NodeTmp* node = raw.find(kind);
  if (node && findRow(node->targets, &NodeTmp::Target::petId, petId)) return;
  engine::reportFault("没有找到对应的target:{}{}{}", petId, label, kind);
}

/// Those material pairs of `target` in which `kind` takes part, with its own material first.
std::vector<PetMaterialPair> pairsFor(const RawNodes& raw, int kind, const NodeTmp::Target& target) {
  // The pairs are read from the row of the kind being made, not from the row of `kind`.
  const NodeTmp* made = raw.find(target.kind);
  if (!made) {
    Log::info("没有找到目标的信息，fileName: PetEvolutionNode.ini，tmpid：{}", target.kind);
    return {};
  }

  std::vector<PetMaterialPair> pairs;
  for (const auto& [firstId, secondId] : made->materialIds) {
    const PetEvolutionMaterial* first = PetEvolutionCfgMgr::getMaterial(firstId);
    const PetEvolutionMaterial* second = PetEvolutionCfgMgr::getMaterial(secondId);
    // Skipping incomplete pairs keeps null out of targetMaterials; getMaterials relies on this
    // when it reads the partner's type_id.
    if (!first || !second) {
      Log::info("没有找到材料的信息，fileName: PetEvolutionMaterial.ini. materialId: {},{}", firstId, secondId);
      continue;
    }
    checkListsTarget(raw, first->type_id, target.petId, ". Typeid1:");
    checkListsTarget(raw, second->type_id, target.petId, ". Typeid2:");
    // For kind 1234, a pair of kinds (5678, 1234) is stored swapped. If both sides are of this
    // kind, the pair is added once, in file order.
    if (first->type_id == kind) {
      pairs.emplace_back(first, second);
    } else if (second->type_id == kind) {
      pairs.emplace_back(second, first);
    }
  }
  return pairs;
}

/// A depth-first walk that enters each kind once, and so ends on every graph.
class CircuitSearch {
 public:
  explicit CircuitSearch(const RawNodes& raw) : mRaw(raw) {}

  // The route must be tested before mVisited: a kind on the route has been visited too, so the
  // other order would dismiss each loop as known ground.
  bool onCheckEvolutionCircuit(const NodeTmp& node) {
    if (std::find(mCircuit.begin(), mCircuit.end(), node.type_id) != mCircuit.end()) {
      Log::error("{}", routeTo(node));
      return true;
    }
    // A visited kind that is off the route was searched to its end without a loop, so it needs no
    // second look.
    if (!mVisited.insert(node.type_id).second) return false;
    if (node.targets.empty()) Log::info("{}", routeTo(node));

    mCircuit.push_back(node.type_id);
    for (const NodeTmp::Target& target : node.targets) {
      const NodeTmp* next = mRaw.find(target.kind);
      if (!next) Log::error("PetEvolutionNode.ini can not find type_id:{}", target.kind);
      // A hit leaves the route unpopped, so a search object is finished once it has returned true.
      if (next && onCheckEvolutionCircuit(*next)) return true;
    }
    mCircuit.pop_back();
    return false;
  }

 private:
  // For a route of 11 and 12 that meets 11 again, this gives "circuit: 11 -> 12 -> 11".
  std::string routeTo(const NodeTmp& node) const {
    std::string text = "circuit: ";
    for (const int kind : mCircuit) text += std::to_string(kind) + " -> ";
    return text + std::to_string(node.type_id);
  }

  const RawNodes& mRaw;
  std::vector<int> mCircuit;  ///< the route to the node at hand
  std::set<int> mVisited;
};

// An empty cell stores nothing, so the lookup for that id can answer null. A cell "101:5" becomes
// first 101 and second 5.
void addRestitution(RowStore<PetEvolutionRestitutionItem>& items, int id, Field value) {
  if (value.empty()) return;
  const FieldList numbers = value.split(":");
  items.keepFirst(id, {numbers[0].strict(), numbers[1].strict()});
}

}  // namespace

// Monster template 123 of quality 4 is kind 1234. The saturating steps keep a huge template id
// from wrapping round into another kind.
int petKindOf(const PetCfgDef& pet) {
  return saturatedSum(saturatedProduct(pet.getMonsterTpltID(), kKindsPerMonster), pet.getQua());
}

// A target with three pairs appears three times, and one without usable pairs does not appear.
std::vector<std::pair<int, PetMaterialPair>> PetEvolutionNode::getAllEvolutionRelation() const {
  std::vector<std::pair<int, PetMaterialPair>> relations;
  for (const auto& [target, pairs] : targetMaterials) {
    for (const PetMaterialPair& pair : pairs) relations.emplace_back(target, pair);
  }
  return relations;
}

// An unknown target and one without usable pairs both give an empty list. The list is a copy, but
// its pointers lead into the material table and last until the next load.
std::vector<PetMaterialPair> PetEvolutionNode::getMaterialByTarget(int target) const {
  const auto found = targetMaterials.find(target);
  return found == targetMaterials.end() ? std::vector<PetMaterialPair>() : found->second;
}

void PetEvolutionCfgMgr::load(const std::string& nodePath, const std::string& materialPath) {
  mNodes.clear();
  mMaterial.clear();
  for (const Section& row : Table(materialPath)) {
    // Materials are keyed by section name, nodes by their type_id column; in both tables, numbers
    // below 1 are skipped.
    if (const int id = row.name().strict(); id > 0) mMaterial.keepFirst(id, readMaterial(row));
  }

  RawNodes raw;
  for (const Section& row : Table(nodePath)) {
    if (const int kind = row.integer("type_id"); kind > 0) raw.keepFirst(kind, readNode(row));
  }
  makeNodes(raw);
}

void PetEvolutionCfgMgr::makeNodes(const RawNodes& raw) {
  for (const auto& [kind, entry] : raw) {
    PetEvolutionNode node{.type_id = kind, .source_desc = entry.source_desc};
    for (const auto& [first, second] : entry.materialIds) {
      // Unlike the pairs in targetMaterials, these keep their null sides, so readers must test
      // both.
      node.needMaterials.emplace_back(getMaterial(first), getMaterial(second));
    }
    for (const NodeTmp::Target& target : entry.targets) {
      // Pets that share a kind get separate entries with the same pairs, as the key is the pet and
      // not the kind.
      node.targetMaterials.try_emplace(target.petId, pairsFor(raw, kind, target));
    }
    mNodes.keepFirst(kind, node);
  }
}

const PetEvolutionNode* PetEvolutionCfgMgr::getPetEvolutionNodeByPetTmpid(int petId) {
  const PetCfgDef* pet = PetCfg::getCfg(petId);
  return pet ? getNode(petKindOf(*pet)) : nullptr;
}

PetMaterialPair PetEvolutionCfgMgr::getMaterials(int target, int kind, int partnerKind) {
  const PetEvolutionNode* node = getNode(kind);
  if (!node) return {};
  // pairsFor has put the material of `kind` first, so comparing the second side is enough.
  for (const PetMaterialPair& pair : node->getMaterialByTarget(target)) {
    if (pair.second->type_id == partnerKind) return pair;
  }
  return {};
}

bool PetEvolutionCfgMgr::checkEvolutionCircuit(const RawNodes& raw) {
  // One search serves all starting points, so what it has visited carries over. Starting from each
  // kind also reaches parts of the graph that are not connected.
  CircuitSearch search(raw);
  for (const auto& [kind, node] : raw) {
    if (search.onCheckEvolutionCircuit(node)) return true;
  }
  return false;
}

void PetEvolutionRestitutionCfg::load(const std::string& path) {
  for (const Section& row : Table(path)) {
    if (row.name() == "common") {
      mCfg.mergeExpPercent = row.real("exp_restitution");
      mCfg.pagesPercent = row.real("pages_restitution");
      mCfg.goldPercent = row.real("gold_restitution");
      // The common book shares the store with the books read by id below, under key 0.
      addRestitution(mCfg.skillBooks, 0, row["common_skill_book"]);
    } else {
      const int id = row.name().strict();
      addRestitution(mCfg.petEggs, id, row["pet_egg"]);
      addRestitution(mCfg.skillBooks, id, row["skill_book"]);
      addRestitution(mCfg.stagePetEggs, id, row["star_goblin"]);
    }
  }
}
