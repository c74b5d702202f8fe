#pragma once

// What the games of chance share: tables keyed by level ranges such as "1-30", and a schedule of days.

#include <map>
#include <string>
#include <vector>

#include "config/Field.h"

class Table;

/// A bound that the text does not give is 0.
IntRange readLevelRange(const std::string& text);

/// Whether an end of a range lies within a later one. A later range that lies wholly inside an earlier one passes.
bool isLevelRangeOverlap(const std::vector<std::string>& ranges);

/// The value of the first range, in byte order, that holds `level`; else null.
template <typename T>
const T* findByLevel(const std::map<std::string, T>& byRange, int level) {
  for (const auto& [range, value] : byRange) {
    if (readLevelRange(range).contains(level)) return &value;
  }
  return nullptr;
}

/// Today's entry of [SpecialDate], else that of the weekday (0 is Sunday) in [Week], else empty.
std::string readTodaySchedule(const Table& file);
