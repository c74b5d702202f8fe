#pragma once

// The frame around a creature's portrait, which tells its grade: pets' cards and the HUDs' monster heads.

#include <string>

/// The image of the portrait frame of a creature's grade (a monster row's `degree`); a grade without a frame of its
/// own has the player's.
std::string getPetMonsterDegreeStr(int grade);
