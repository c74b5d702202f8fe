#pragma once

#include <string>
#include <vector>

#include "config/Property.h"
#include "config/RowStore.h"
#include "config/world/SceneType.h"

/// A monster that a scene row lists.
struct SceneMonster {
  int monsterId = 0;
};

/// One town, copy, arena or activity map.
struct SceneCfgDef {
  ZORQ_PROPERTY(int, SceneID)
  ZORQ_PROPERTY(SceneType, SceneType)
  ZORQ_PROPERTY(int, MinLevel)
  ZORQ_PROPERTY(int, MaxLevel)

  std::string name;
  int preCopy = 0;     ///< the copy to finish before this one; 0 for none
  int sceneIndex = 0;  ///< the order of towns; neighbours differ by 100
  int bornX = 0;
  int bornY = 0;
  bool hasPortal = false;  ///< the floor continues through a portal
  std::string townInfo;    ///< the return point: town id, x and y, separated by ';' or '*'
  int townSceneID = 0;     ///< the first number of `townInfo`
  int isBoss = 0;
  int copyGold = 0;
  int copyExp = 0;
  int copyBattlePoint = 0;
  int copyProtoss = 0;
  int petExp = 0;
  int copyPrintPoint = 0;
  int copyPetEquipIron = 0;
  int energyConsumption = 0;
  int hangTime = 0;
  int isAttack = 0;
  int minVip = 0;
  int fightPoint = 0;  ///< the recommended battle force
  int wipeoutLvl = 0;  ///< the level from which the copy can be swept without the VIP privilege
  int fightTime = 0;   ///< the time limit, in seconds
  std::string copyIcon;
  std::vector<int> copyPassTime;  ///< thresholds of the star rating, best grade first; likewise the next two
  std::vector<int> copyMaxHits;
  std::vector<int> copyHitBy;
  std::string fallItem;  ///< ids of the possible drops, separated by ';'
  int incrFriendly = 0;
  int incrPrestige = 0;
  std::string friendAward;
  std::vector<int> musicIDs;
  std::vector<int> resetCosts;
  PetAdventureKind petAdventureType = kNoPetAdventure;
  std::string copyDesc;
  std::vector<SceneMonster> sceneMonsters;  ///< no column fills it: monsters stand in the scene's map

  /// One of the scene's pieces of music, at random; 0 when it has none.
  int getMusicID() const;
  /// The price of reset number `index`, from 0. The last price outside the list; the largest int without prices.
  int getResetCost(int index) const;
};

/// "scene.ini". Loaded after the flop cards, from which a scene without "fall_item" takes its drops.
class SceneCfg {
 public:
  static void load(const std::string& path);

  static const SceneCfgDef* getCfg(int id);
  /// The lowest id of a scene with that `sceneIndex`, or 0.
  static int findSceneForIndex(int index);
  /// Appends the ids of the scenes of `type`, ascending.
  static void findSceneForType(SceneType type, std::vector<int>& out);
  /// The copy that is open on the way to `copyId` for a player whose last finished copy is `reached`.
  static int checkCopyOpen(int copyId, int reached);
  /// Id, kind and name of a scene, for logs.
  static std::string SceneToString(int id);

  /// Gives the item ids on a flop card, none for an unknown card. The game, which owns the cards, supplies it.
  static inline std::vector<std::string> (*sFlopCardItems)(int cardId) = nullptr;

  static inline RowStore<SceneCfgDef> cfg;
};
