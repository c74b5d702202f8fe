/*
 * Parses lists of item and count pairs, and tests lists of numbers for a value.
 */
#include "config/role/RowHelpers.h"

#include <algorithm>
#include <climits>

std::vector<ItemCell> readPairedCells(Field list) {
  std::vector<ItemCell> cells;
  for (const Field item : list.split(";")) {
    const FieldList parts = item.split("*");
    const std::string_view id = parts[0].view();
    // A blank id makes the search return npos, on which substr would throw; min turns that into an
    // empty field.
    const int itemId = Field(id.substr(std::min(id.find_first_not_of(" \t"), id.size()))).strict(INT_MIN);
    const int count = parts[1].integer(INT_MIN);
    if (itemId != INT_MIN && count != INT_MIN) cells.emplace_back(itemId, count);
  }
  return cells;
}

bool holds(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }
