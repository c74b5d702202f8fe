#pragma once

namespace practice {

struct Character;

/// The character's place on the arena's ladder; -1 before it first opened the arena.
int arenaPlaceOf(const Character& character);

}  // namespace practice
