#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "common/ItemGroup.h"
#include "config/RowStore.h"
#include "config/Table.h"

/// The entries of a list such as "item 101*5;item 102*1"; malformed ones are skipped.
std::vector<DataItemDef> readDataItems(Field list);

/// The items of a list, without the empty ones.
inline std::vector<int> readIntegers(Field list) { return list.split(";", EmptyItems::Skip).atois(); }
inline std::vector<float> readReals(Field list) { return list.split(";", EmptyItems::Skip).atofs(); }
inline std::vector<std::string> readTexts(Field list) { return list.split(";", EmptyItems::Skip).texts(); }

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
    return findRow(mData, column, value);
  }

  /// The first row whose range `column` holds `value`, or null.
  static const Row* findBy(IntRange Row::*column, int value) {
    for (const Row& row : mData) {
      if ((row.*column).contains(value)) return &row;
    }
    return nullptr;
  }

  static std::vector<const Row*> allRows() { return pointersTo(mData); }
};
