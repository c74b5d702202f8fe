#pragma once

// What a growth screen writes beside a material's icon: the bag's count and the count needed.

#include <string>

/// "Moon Dust 60/2": the material's name and the counts, in the order of a text of the language, so that the counts
/// read as what the bag has and what is needed. Only the counts for an item that the tables lack.
std::string materialCount(int itemId, int have, int need);
