#pragma once

// What the rest of the game may name of the bag and its items; the other headers of this folder are the bag's own.
// The screens that show equipment work out what they show as the bag does, from the tables alone (BagTools).

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"
#include "features/bag/BagTools.h"
#include "features/bag/EquipTips.h"

class PetMonster;
struct obj_honorCondInfo;

/// Opens the bag on the hero's sheet.
void showBagUI();

/// Whether the bag is open.
bool isBagOpen();

/// Whether the bag handed the player over to the screen open now (the equipment screen, a ticket's or a fun
/// activity's), which brings the bag back as it closes. Each game begins without; false while there is none.
bool isEquipFromBag();
/// The bag hands the player over (true), or a screen that opened later no longer brings the bag back (false).
void setEquipFromBag(bool handed);

/// Shows on the open sheet the guild's badge of the hero's guild and rank, or that the hero has none.
void refreshBagGuildBadge();

/// Shows on the open bag the card of the pets just hatched: the last of them, how many, the lowest and highest
/// growth, and whether they are of several kinds.
void showBagPetNode(PetMonster* pet, int count, int growthMin, int growthMax, bool mixed);

/// Shows on the open bag the card of a pet just collected into the album.
void showBagPetCollectNode(int illustration, int quality);

/// Opens the bag and, in it, the last grid that holds the pet egg `itemId`; the guidance's step of opening an egg.
void openPetEggByNewguidance(int itemId);

/// Points out on the open bag the last grid that holds the dropped equipment `itemId`.
void dropEquipTips(int itemId);

/// The bonuses of the wardrobe at `level`, as the sheet counts them.
std::vector<addValueDesc> wardrobeBonuses(int level);

// The title page of the hero's sheet holds the titles' list, which the titles make and tell what changed; these do
// nothing while the bag is not open.

/// The list on the title page: the titles make it (setTitleListMaker); the page asks it what a title allows and tells
/// it what the player chose.
class TitleList : public engine::Node {
 public:
  /// Selects `titleId` once the conditions of `type` are in; ignored for a type without a header.
  virtual void setDefaultShow(int type, int titleId) = 0;
  virtual void refreshHeader() = 0;
  virtual void delTitleNoGetById(int titleId) = 0;
  /// Asks to wear the selected title, or to take off the worn one.
  virtual void ackUseTitle() = 0;
  virtual void ackCancleUseTitle() = 0;
  /// False while the conditions of its type are not in.
  virtual bool canUsethisTitle(int titleId) const = 0;
  /// Null when the title is owned or its type's conditions are not in.
  virtual const obj_honorCondInfo* gethonorCondInfoById(int titleId) const = 0;
};

/// How the titles make the list of a new sheet; without it the title page shows no list.
void setTitleListMaker(TitleList* (*make)());

/// The list on the open sheet's title page; null while the bag is not open.
TitleList* bagTitleList();

/// Shows the detail of `titleId` on the title page.
void selectBagTitle(int titleId);

/// Shows the worn title's name on the title page.
void showBagWornTitle();

/// Offers on the title page to take off the title shown, when `worn`, or to wear it.
void showBagTitleWorn(bool worn);

/// Lets the title page's button wear the title shown, or not.
void enableBagTitleUse(bool enabled);

/// The mark on the title tab that counts the titles not yet looked at.
void showBagTitleBadge(bool shown, const std::string& count);

/// Opens the bag on its title page, with `titleId` shown.
void showBagOnTitle(int titleId);

/// The bag hands the player over to the equipment screen, on a tab (-1 its default), a worn position from 1 (-1 none)
/// and, for the composition tab, a material. The equipment screen sets `opened` when it opened.
/// - EquipTransformationUI: opens there.
struct EquipmentAskedFromBag {
  int tab = -1;
  int equipPos = -1;
  int materialId = 0;
  bool* opened = nullptr;
};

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
