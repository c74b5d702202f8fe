#pragma once

namespace practice {

struct Character;

/// Gives the character a new pet of that template, which does not fight, and returns its id. It checks nothing.
int addPet(Character& character, int templateId, int growth = 10);
/// Takes all its pets away, and empties its cheering places.
void removeAllPets(Character& character);

}  // namespace practice
