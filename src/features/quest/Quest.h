#pragma once

// What the rest of the game may name of the quests; the other headers of this folder are their own. The features
// report what a quest counts to the main character's quest book (`World::mMainRole->mRoleQuestMgr`), whose header
// brings the quest table (QuestMgr) that the daily quests' page reads. Where the quest path or the NPC's dialog leads
// the player to a feature above the quests, the quests publish one of the events below and that feature answers it.

#include "features/quest/RoleQuestMgr.h"

/// Brings the quest log, which the game keeps parked, into view; nothing while the game has not made it.
void showTaskUI();

/// Forgets the quest log and the NPC's dialog as the game lets go of the panels of its scene; the game makes them
/// anew before they are used again.
void forgetQuestPanels();

/// A quest of equipment work (strengthening, baptism) leads the player to the equipment screen.
/// - EquipTransformationUI: opens on its first tab.
struct EquipmentWorkLed {};

/// A quest of the fashion collection leads the player to its screen.
/// - FashionCollectUI: opens.
struct FashionCollectionLed {};

/// A quest leads the player to inspire in the cross-server war.
/// - CrossServiceWarUI: opens.
struct QuestInspireGuided {};

/// A quest of a pet's stage or stars leads the player to the pets.
/// - PetMonsterUI: opens on its first page.
struct PetGrowthLed {};

/// A daily quest is done: the path leads to the daily quests' page, where it is handed in.
/// - DailyTaskUI: opens.
struct DailyQuestsLed {};

/// A quest of the pet camp leads the player to the mystical copy.
/// - MysticalCopyMgr: asks for the copy's index, as asked by a quest.
struct PetCampLed {};

/// A quest of the pet adventure or of a fashion's material leads the player to the adventure.
/// - PetAdventureUI: opens.
struct PetAdventureLed {};

/// A quest of the hall of fame leads the player to the hall.
/// - FamousDungeMgr: asks for the hall's data, whose answer opens its screen.
struct FamousHallLed {};

/// A quest of a pet's evolution leads the player to the pets.
/// - PetMonsterUI: opens on the evolution.
struct PetEvolutionLed {};

/// The player asks the NPC who keeps the manors of the treasure fight to show them.
/// - TreasureManorsMgr: asks for the manors, whose answer opens their screen.
struct ManorKeeperAsked {};
