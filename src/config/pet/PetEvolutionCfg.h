#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "config/RowStore.h"

struct PetCfgDef;

/// Evolution knows pets by kind: the monster template times ten, plus the quality.
int petKindOf(const PetCfgDef& pet);

/// What a pet must be to be given up in an evolution. The levels are minimums.
struct PetEvolutionMaterial {
  int type_id = 0;  ///< the kind
  int lvl = 0;
  int starlvl = 0;
  int prop = 0;
  int stage = 0;  ///< the merge stage
  int quality = 0;
  int restitution = 0;
  std::vector<int> skill_lvl;  ///< for each skill slot; 0 asks for nothing
};

using PetMaterialPair = std::pair<const PetEvolutionMaterial*, const PetEvolutionMaterial*>;

/// One kind of pet in the evolution graph.
struct PetEvolutionNode {
  /// Every way to evolve, by ascending target.
  std::vector<std::pair<int, PetMaterialPair>> getAllEvolutionRelation() const;
  std::vector<PetMaterialPair> getMaterialByTarget(int target) const;

  int type_id = 0;
  /// By the pet template that this kind can become: the material that the pet itself must be, and its partner's.
  std::map<int, std::vector<PetMaterialPair>> targetMaterials;
  /// The pairs from which this kind is made. A side is null when the material table lacks it.
  std::vector<PetMaterialPair> needMaterials;
  std::string source_desc;  ///< where to get a kind that is made from nothing
};

/// Which pets evolve into which, and with what partner. Loaded after the pet templates.
class PetEvolutionCfgMgr {
 public:
  /// A node as its file gives it.
  struct NodeTmp {
    struct Target {
      int petId = 0;
      int kind = 0;
    };

    int type_id = 0;
    std::vector<std::pair<int, int>> materialIds;
    std::vector<Target> targets;
    std::string source_desc;
  };
  using RawNodes = RowStore<NodeTmp>;

  static void load(const std::string& nodePath, const std::string& materialPath);

  static const PetEvolutionNode* getNode(int kind) { return mNodes.find(kind); }
  static const PetEvolutionNode* getPetEvolutionNodeByPetTmpid(int petId);
  static const PetEvolutionMaterial* getMaterial(int id) { return mMaterial.find(id); }
  /// The first way in which `kind` becomes the pet `target` with a partner of `partnerKind`; two nulls when none.
  static PetMaterialPair getMaterials(int target, int kind, int partnerKind);

  /// Whether some kind can evolve back into itself; logs the first such route. Loading does not ask.
  static bool checkEvolutionCircuit(const RawNodes& raw);

 private:
  static void makeNodes(const RawNodes& raw);

  static inline RowStore<PetEvolutionMaterial> mMaterial;
  static inline RowStore<PetEvolutionNode> mNodes;
};

struct PetEvolutionRestitutionItem {
  int first = 0;
  int second = 0;
};

struct PetEvolutionRestitutionCfgDef {
  float mergeExpPercent = 0;
  float pagesPercent = 0;
  float goldPercent = 0;
  RowStore<PetEvolutionRestitutionItem> petEggs;
  RowStore<PetEvolutionRestitutionItem> skillBooks;  ///< 0 is the common book
  RowStore<PetEvolutionRestitutionItem> stagePetEggs;
};

/// What an evolution gives back. Not loaded at start-up.
class PetEvolutionRestitutionCfg {
 public:
  static void load(const std::string& path);

  static float getMergeExpPercent() { return mCfg.mergeExpPercent; }
  static float getPagesPercent() { return mCfg.pagesPercent; }
  static float getGoldPercent() { return mCfg.goldPercent; }
  static const PetEvolutionRestitutionItem* getPetEggCfg(int id) { return mCfg.petEggs.find(id); }
  static const PetEvolutionRestitutionItem* getSkillBookCfg(int id) { return mCfg.skillBooks.find(id); }
  static const PetEvolutionRestitutionItem* getStagePetEggCfg(int id) { return mCfg.stagePetEggs.find(id); }

 private:
  static inline PetEvolutionRestitutionCfgDef mCfg;
};
