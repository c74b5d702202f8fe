#pragma once

namespace practice {

struct Character;

/// A retinue of that model at that level, not fighting; its id.
int addRetinue(Character& character, int modelId, int level);
/// Into the retinue material bag, stacked with its kind. False when the bag is full.
bool addRetinueMaterial(Character& character, int itemId, int count);
/// Retinues, materials and all.
void removeAllRetinues(Character& character);

}  // namespace practice
