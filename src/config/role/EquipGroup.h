#pragma once

#include <vector>

#include "config/Table.h"

// What the strengthening and the fusion table share: both price equipment by group.

struct EquipGroupKey {
  auto operator<=>(const EquipGroupKey&) const = default;  // NOLINT(modernize-use-nullptr): a false finding

  int lvl = 0;
  int part = 0;
  int qua = 0;
};

struct EquipGroupSection {
  Section row;
  float rate;  ///< The factor on its prices.
};

inline constexpr const char* kGroupSizeError = "star cost error: cost size or sgold size or need exp error";

/// The sections "type1" to "type<typenum>". One with a rate below 1 is logged and left out.
std::vector<EquipGroupSection> readEquipGroups(const Table& table);

/// Whether each of the lists has at least `levels` items.
bool hasLevels(const Section& row, std::initializer_list<const char*> keys, int levels);

/// In single precision, so that a price matches the server's.
int scaledPrice(int price, float rate);
