#pragma once

#include <string>
#include <vector>

#include "common/ItemGroup.h"

namespace practice {

/// An item's "type" in the gems' table.
constexpr int kGemType = 5;

class Session;
struct Character;

/// Adds them to the bag and tells the client. All or nothing: false when they do not fit. Unknown items are skipped.
bool giveItems(Session& session, const std::vector<ItemGroup>& items);

/// Takes them from the bag and tells the client. All or nothing: false when the bag holds too few.
bool takeItems(Session& session, const std::vector<ItemGroup>& items);

/// How many of the item the bag holds, in all its stacks.
int heldOf(const Character& character, int itemId);

/// Fills the bag with one of each kind of item that the bag screen treats apart, and gives two fashions.
void stockSampleBag(Character& character);

/// Replaces the bag of a character that nobody plays with these stacks, in order, a stack to a grid.
void fillBag(Character& character, const std::vector<ItemGroup>& stacks);

/// The instance data of the piece worn in `slot` (0 to 9): what strengthening, gems, fusion and baptism did to it.
std::string wornData(const Character& character, int slot);

/// Tells the client what is worn in `slot` now, and the properties that follow from it.
void tellWorn(Session& session, int slot);

/// The item ids of what the character wears.
std::vector<int> wornItems(const Character& character);

}  // namespace practice
