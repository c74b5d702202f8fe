#pragma once

// What the pet screen's lists, slots and pages draw alike for a pet.

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

class PetMonster;
struct MonsterCfgDef;

namespace petcard {

/// The monster row that the pet looks like; null, after a log line, when the table lacks it.
const MonsterCfgDef* monsterOf(const PetMonster& pet);
/// The portrait frame of the pet's grade.
std::string frameOf(const PetMonster& pet);
/// The head image of the pet's monster row; empty without a row.
std::string headOf(const PetMonster& pet);
engine::Color colourOf(const PetMonster& pet);
/// "Lv12", or the government edition's form.
std::string levelText(int level);

/// Plays an effect of the resource table once on `parent`, in the main role's scene. Nothing without its row.
void playOnce(engine::Node& parent, int resourceId, engine::Point position);

/// The press shade of a cell, hidden.
constexpr int kPressShade = 20000;

}  // namespace petcard
