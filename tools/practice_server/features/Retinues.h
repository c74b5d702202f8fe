#pragma once

namespace practice {

struct Character;

/// A retinue of that model at that level, not fighting; its id.
int addRetinue(Character& character, int modelId, int level);
/// Into the retinue material bag, stacked with its kind. False when the bag is full.
bool addRetinueMaterial(Character& character, int itemId, int count);
/// The attack of the retinue that fights beside the character, as his client is told it; 0 when none fights.
int fightingRetinueAttack(const Character& character);
/// Retinues, materials and all.
void removeAllRetinues(Character& character);

}  // namespace practice
