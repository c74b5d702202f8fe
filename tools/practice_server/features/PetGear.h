#pragma once

#include "config/world/BattleProp.h"

namespace practice {

struct Character;

/// What the pieces that the pet wears add to its figures: each attribute of a piece's row, raised by its strengthening
/// level's percent as the pet screen shows it (hit, dodge and critical rate in the tenths that the screen shows); and,
/// for a whole set, the bonus of the highest step that its lowest quality has reached, and that of its lowest
/// strengthening. Nothing for a pet that wears nothing.
BattleProp wornGearOf(const Character& character, int petId);

}  // namespace practice
