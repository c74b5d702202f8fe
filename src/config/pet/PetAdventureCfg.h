#pragma once

#include <string>
#include <vector>

#include "config/Property.h"
#include "config/RowStore.h"
#include "config/world/BattleProp.h"
#include "config/world/SceneType.h"

/// A copy that is fought with one pet.
struct PetAdventureCfgDef {
  ZORQ_PROPERTY(int, Sceneid)
  int beginTime = -1;  ///< seconds since the epoch; -1 when not given, as is `endTime`
  int endTime = -1;
  std::vector<int> recommendedPets;
  PetAdventureKind adventureType = kNoPetAdventure;  ///< the lists of copies go by the scene's kind, not by this

  // The copy's bonus: a factor and a flat addition for each property.
  float hpTimes = 1;
  float attackTimes = 1;
  float defenceTimes = 1;
  float hitTimes = 1;
  float dodgeTimes = 1;
  float skillTimes = 1;
  ZORQ_PROPERTY(int, Hp)
  ZORQ_PROPERTY(int, Attack)
  ZORQ_PROPERTY(int, Defence)
  ZORQ_PROPERTY(int, Hit)
  ZORQ_PROPERTY(int, Dodge)
  ZORQ_PROPERTY(int, Skill)

  int extraGold = 0;
  int extraExp = 0;
  int extraBattlepoint = 0;
  int extraConsval = 0;
  int extraPetexp = 0;
  float rewardRate = 1;
  std::string extraFallItems;  ///< reward commands
};

class PetAdventureCfg {
 public:
  static void load(const std::string& path);

  static const PetAdventureCfgDef* getPetAdventureCfgDef(int sceneId) { return cfg.find(sceneId); }
  /// The pet templates that a copy recommends.
  static std::vector<int> getCurPetAdventureData(int sceneId);

  /// The copies by ascending scene id, without those that the scene table lacks: all, the activities, the others.
  static std::vector<const PetAdventureCfgDef*> getPetAdventureCopy();
  static std::vector<const PetAdventureCfgDef*> getActivityCopy();
  static std::vector<const PetAdventureCfgDef*> getNormalCopy();

  static inline RowStore<PetAdventureCfgDef> cfg;
};

/// What the pets for rent in one copy are like.
struct PetAdventureRobotPetsForRentCfgDef {
  int growth = 0;
  int sceneId = 0;
  BattleProp prop;  ///< the level, and the properties before growth
  std::vector<int> skills;
};

class PetAdventureRobotPetsForRentCfg {
 public:
  static void load(const std::string& path);

  static const PetAdventureRobotPetsForRentCfgDef* getPetAdventurePetRobotCfgDef(int sceneId) {
    return cfg.find(sceneId);
  }
  static std::vector<int> getPetAdventureRobotPetSceneIdList() { return cfg.keys(); }

 private:
  static inline RowStore<PetAdventureRobotPetsForRentCfgDef> cfg;
};
