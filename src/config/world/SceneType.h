#pragma once

#include <string>
#include <string_view>

/// The "sceneType" column of the scene table. The data may hold further numbers, which get no special treatment.
enum class SceneType : int {
  Unknown = -1,  ///< no scene, or one without a row
  None = 0,
  Town = 1,
  NormalCopy = 2,
  EliteCopy = 3,
  Dungeon = 4,
  Newbie = 5,
  Arena = 6,
  HireCopy = 7,
  FriendDungeon = 8,
  BlueprintCopy = 9,
  WorldBoss = 10,
  PetCopy = 11,
  PetDungeon = 12,
  DefendStatue = 13,
  MysticalCopy = 14,
  PetArena = 15,
  FamousDungeon = 16,
  TimeLimitCopy = 17,
  Challenge = 18,
  PetEliteCopy = 19,
  SyncPvp = 30,
  SyncArena = 31,
  GuildTreasureFight = 32,
  SyncTeamCopy = 33,
  PetAdventure = 35,
  CrossServerWar = 36,
  TortureCopy = 37,
  ZodiacCopy = 38,
  DragonTrial = 39,
  KingsWarSiege = 41,
  KingsWarBreakingOut = 42,
  KingsWarThird = 43,
  KingsWarFourth = 44,
  WakeBoss = 45,
  CatcherGiftCopy = 46,
  DailyPvp = 47,
  VientianeTower = 48,
};
using eSceneType = SceneType;

/// Whether the server drives the fights of such a scene.
constexpr bool isSynchronised(SceneType type) {
  return (type >= SceneType::SyncPvp && type <= SceneType::SyncTeamCopy) || type == SceneType::ZodiacCopy ||
         type == SceneType::DailyPvp;
}

/// The name under which the dungeon table groups the rows of a scene type; empty for a type without dungeon rows.
std::string getSceneNameBySceneType(SceneType type);

enum PetAdventureKind : int {
  kNoPetAdventure = 0,
  kPermanentPetAdventure = 1,
  kTemporaryPetAdventure = 2,
  kNormalPetAdventure = 3,
};

/// The kind that a table's word names, matched exactly.
PetAdventureKind getPetAdventureType(std::string_view word);
