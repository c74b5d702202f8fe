#pragma once

#include <cstdint>

namespace practice {

struct Character;

/// The most that one blow reported by the character's client can deal, his own or one of his pets': the attack raised
/// by every attack bonus of the skills, at the top of the damage's spread, with the strongest hurting effect of the
/// skills and the greatest critical factor, and the holy damage on top, as the game's damage formulas bound a blow
/// before the target's defence takes its share. At least 1.
std::int64_t blowReachOf(const Character& character);

/// The most that one blow of anyone on the character's side can deal: his own, a pet's, or his fighting retinue's.
std::int64_t sideBlowReachOf(const Character& character);

/// A reported blow as the boss halls count it: cut to what one blow of the character can deal; 0 when it is none.
std::int64_t reportedBlow(const Character& character, std::int64_t damage);

}  // namespace practice
