#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/ItemGroup.h"
#include "common/Rewards.h"
#include "config/world/BattleProp.h"

namespace practice {

class Session;
struct Character;

// Each of these changes the character and tells its client. A negative amount takes away, but not below zero.

/// Raises the level as often as the experience allows.
void giveExp(Session& session, std::int64_t amount);
void giveGold(Session& session, std::int64_t amount);
void giveRmb(Session& session, int amount);
void giveEnergy(Session& session, int amount);
/// The days, today's among them, of which the energy used is kept.
inline constexpr int kDaysOfEnergyUsedKept = 31;
/// The energy that the character has used from the day `firstDay` to today, both counted, of the last
/// kDaysOfEnergyUsedKept days: what copies and fights took, not what it bought.
int energyUsedSince(const Character& character, int firstDay);
void giveBattlePoints(Session& session, int amount);

/// The character's battle points, which copies, quests and rewards give and skills cost.
int battlePointsOf(const Character& character);
/// Changes them as giveBattlePoints() does, for a character whose client is not there to be told.
void addBattlePoints(Character& character, int amount);

/// A reward text, such as "item 101*3;gold 500*1". False, with nothing given, when its items do not fit the bag.
/// Of the currencies only the five above, star points and the wings' material are kept.
bool giveReward(Session& session, const std::string& reward);
/// The reward text of a table's list of rewards, each count `times` over.
std::string rewardTextOf(const std::vector<DataItemDef>& rows, int times = 1);

/// What the level, the equipment and the cheering pets give the character, as sendProperties() tells them.
BattleProp propertiesOf(const Character& character);
/// Those of the level and the equipment: the client's only source of hit points and attack.
void sendProperties(Session& session);
/// The battle force that the properties of sendProperties() come to.
int battleForceOf(const Character& character);
/// The hit points that sendProperties() gives the character.
std::int64_t maxHpOf(const Character& character);

}  // namespace practice
