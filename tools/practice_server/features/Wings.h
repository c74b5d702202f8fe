#pragma once

namespace practice {

struct Character;

/// Adds to the character's stones for refining wings, which a client asks for when its refining screen opens.
void giveWingMaterial(Character& character, int count);

}  // namespace practice
