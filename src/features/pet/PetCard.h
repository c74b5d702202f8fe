#pragma once

// What the pet screen's lists, slots and pages draw alike for a pet.

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/widgets/Handler.h"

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

/// The window of a pick list, over the screen's centre: its back, its confirm button (menu 60000, item 60001, caption
/// 60002) and its close button (menu 70000, item 70001), whose menus lie over the list's mask. The title is the
/// caller's.
void addPickListFrame(engine::Node& parent, engine::MenuHandler confirm, engine::MenuHandler close);

/// The press shade of a cell, hidden.
constexpr int kPressShade = 20000;

}  // namespace petcard
