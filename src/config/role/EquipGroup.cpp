/*
 * Reads the priced equipment groups that are listed by number in a table, and offers the checks
 * and the price scaling that go with them.
 */
#include "config/role/EquipGroup.h"

#include <algorithm>

#include "common/Log.h"
#include "common/Saturating.h"
#include "config/Table.h"

std::vector<EquipGroupSection> readEquipGroups(const Table& table) {
  std::vector<EquipGroupSection> groups;
  const int count = table["common"].count("typenum");
  for (int number = 1; number <= count; ++number) {
    const std::string name = numbered("type", number);
    const float rate = table[name].real("rate");
    if (rate < 1) {
      Log::info("star cost error at section {}", name);
    } else {
      groups.push_back({table[name], rate});
    }
  }
  return groups;
}

bool hasLevels(const Section& row, std::initializer_list<const char*> keys, int levels) {
  // Longer lists pass too, since only the first `levels` items have to exist.
  return std::all_of(keys.begin(), keys.end(), [&](const char* key) { return std::ssize(row.list(key)) >= levels; });
}

// A float holds whole numbers exactly only up to 16777216, so computing in double could change
// large prices.
int scaledPrice(int price, float rate) { return saturatedInt(static_cast<float>(price) * rate); }
