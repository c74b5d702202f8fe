#pragma once

#include <json/value.h>

#include "config/world/BattleProp.h"
#include "protocol/records/Pet.h"

namespace practice {

class Session;
struct Character;

/// Gives the character a new pet of that template, which does not fight, and returns its id. It checks nothing.
int addPet(Character& character, int templateId, int growth = 10);
/// What the pet, one of the character's saved pets, fights with, with what it wears.
obj_petBattleProp petBattleProps(const Character& character, const Json::Value& pet);
/// Tells the client of the pet's figures, after what the pet wears changed, and of the character's own when the pet
/// cheers it on. Nothing without such a pet.
void tellPetProperties(Session& session, int petId);
/// What the pets in the character's cheering places lend it: of each pet, the figures that its place's row names, by
/// the share of its quality and stage, as the client reckons the gain that it shows before a pet cheers.
BattleProp cheerBonusOf(const Character& character);
/// Takes all its pets away, and empties its cheering places.
void removeAllPets(Character& character);
/// Takes the pet away, and out of its cheering place. False when the character has no such pet.
bool removePet(Character& character, int petId);
/// Tells the client of the pet as of one that it has just got.
void tellNewPet(Session& session, int petId);
/// Gives the pet that fights beside the character that much experience, with the levels that it pays for, and returns
/// what it gave: nothing without such a pet.
int givePetExp(Session& session, int amount);

}  // namespace practice
