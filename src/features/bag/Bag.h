#pragma once

// What the rest of the game may name of the bag and its items; the other headers of this folder are the bag's own.
// The screens that show equipment work out what they show as the bag does, from the tables alone (BagTools).

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "features/bag/BagTools.h"

/// Opens the bag on the hero's sheet.
void showBagUI();

/// Whether the bag is open.
bool isBagOpen();

// What the bag tells the features above it when the player uses one of their items; the bag then steps aside, as for
// any screen that it hands over to.

/// A ticket of the gift catcher was used while its activity is open.
/// - CatcherGiftCopyMgr: enters from the bag (kFromBag), and the catcher's game opens.
struct CatcherTicketUsed {};

/// A ticket of the wake boss was used at the level that opens it.
/// - WakeBossMgr::reqWakeBossGetData, and the boss's screen opens.
struct WakeBossTicketUsed {};

/// An item of the alliances (types 38 to 40) was used.
/// - AllianceMgr::reqAllianceJoinActivity, and the alliances' screen opens.
struct AllianceItemUsed {};

/// An item of the mounts was used.
/// - MountUI: opens, as the town's button opens it.
struct MountItemUsed {};

/// A ticket of the mounts' footprints was used at the level that opens the mounts. The mounts set `opened` when their
/// screen opened on the footprints; without their data it stays false, and the bag stays.
/// - MountUI: opens on its footprints.
struct MountFootPrintTicketUsed {
  bool* opened = nullptr;
};

/// The hero's sheet asks for the parts of the hero's battle force, as the server last pushed them: the inspection,
/// which keeps them, adds each part's row of the descriptions and its value to `parts`. Without it there are none.
/// - RoleBattleFoceMgr::mySelf: its parts.
struct OwnBattleForceAsked {
  std::vector<std::pair<int, int>>* parts = nullptr;
};

/// The hero's sheet asks what the guild's hall knows of the hero's guild `guildId`: the guild sets `name` when the
/// hall's record is of that guild, and `level` to the hall's level whenever it has a hall. Without one neither is set.
/// - GuildRoomMgr: the name of its record and its guildLevel.
struct OwnGuildAsked {
  int guildId = 0;
  std::optional<std::string>* name = nullptr;
  std::optional<int>* level = nullptr;
};

/// The bag sends the player to the pets' screen: guided onto the pet of the egg `itemId` when `guide`, else on its
/// first page.
/// - PetMonsterUI: opens, with setGuide(guide, itemId).
struct PetsAskedFromBag {
  bool guide = false;
  int itemId = 0;
};

/// The bag sends the player to the pets' album, on the page `index` and the quality `quality` of the pet that it
/// showed.
/// - PetCollect: opens there (showPetCollectUI).
struct PetCollectAskedFromBag {
  int index = 0;
  int quality = 0;
};

/// The bag names a pet's quality (from 1) as the pets' screen does: the pets set `name`. Without them it stays empty.
/// - PetMonsterUI::getPetQualityStr.
struct PetQualityNameAsked {
  int quality = 0;
  std::string* name = nullptr;
};
