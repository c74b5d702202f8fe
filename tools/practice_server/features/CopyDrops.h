#pragma once

#include <string>

namespace practice {

struct Character;

/// The chance drops of one won or swept run of `copyId`, as the rows of "flopcard.ini" give them ("drop1" with its
/// share "dropprop1", …), as one reward command; empty when none falls. Each drop of a copy falls at its share of the
/// character's runs, evenly spaced: a share of 0.25 falls on every fourth run, counted from the first. The counts are
/// kept in `character.saved["copyDrops"]`.
std::string chanceDropsOf(Character& character, int copyId);

/// Whether `itemId` is among the chance drops of `copyId`: a copy's list of loot names those too, and they fall only
/// by their share.
bool fallsByChance(int copyId, int itemId);

}  // namespace practice
