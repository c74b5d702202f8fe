/*
 * Translates scene types into group names of the dungeon table, and words of the scene table into
 * pet adventure kinds.
 */
#include "config/world/SceneType.h"

std::string getSceneNameBySceneType(SceneType type) {
  switch (type) {
    // These texts are keys shared with the dungeon table, so their spelling and case can only
    // change together with the data.
    case SceneType::Dungeon: return "Normal_Dungeons";
    case SceneType::FriendDungeon: return "Firend_dungeons";
    case SceneType::DefendStatue: return "God_Dungeons";
    case SceneType::Challenge: return "Guild_Dungeons";
    default: return {};
  }
}

PetAdventureKind getPetAdventureType(std::string_view word) {
  if (word == "normal") return kNormalPetAdventure;
  if (word == "permanent_activity") return kPermanentPetAdventure;
  if (word == "temporary_activity") return kTemporaryPetAdventure;
  return kNoPetAdventure;
}
