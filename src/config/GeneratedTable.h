#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "common/ItemGroup.h"
#include "config/Table.h"

/// The entries of a list such as "item 101*5;item 102*1"; malformed ones are skipped.
std::vector<DataItemDef> readDataItems(Field list);

/// The shape of the tables that the designers' sheets export: a row for each section, in a list, and table-wide values
/// in the section "common". Lists skip their empty items. A table derives from this and adds its columns and lookups.
template <typename Row>
class GeneratedTable {
 public:
  static inline std::vector<Row> mData;

 protected:
  /// Replaces the rows by those that `read` makes of the sections other than "common".
  static void readRows(const Table& table, Row (*read)(const Section&)) {
    mData.clear();
    for (const Section& section : table) {
      if (section.name() != "common") mData.push_back(read(section));
    }
  }

  static void sortRows(bool (*before)(const Row&, const Row&)) { std::stable_sort(mData.begin(), mData.end(), before); }

  /// The first row whose `column` is `value`, or null.
  template <typename T>
  static const Row* findBy(T Row::*column, const T& value) {
    for (const Row& row : mData) {
      if (row.*column == value) return &row;
    }
    return nullptr;
  }

  /// The first row whose range `column` holds `value`, or null.
  static const Row* findBy(IntRange Row::*column, int value) {
    for (const Row& row : mData) {
      if ((row.*column).contains(value)) return &row;
    }
    return nullptr;
  }

  static std::vector<const Row*> allRows() {
    std::vector<const Row*> rows;
    for (const Row& row : mData) rows.push_back(&row);
    return rows;
  }
};
