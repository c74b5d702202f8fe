/*
 * Turns one table file into typed rows and a set of shared static values. The load opens the table
 * once, copies its "common" section if there is one, lets the base class build a row from each
 * section through readRow, and then sorts the result. Sorting comes last because it works on the
 * rows that the step before has stored.
 */
#include "config/system/TestDataMgr.h"

namespace {

// The list columns share this separator, so that a stray one, as in "1;;2", adds no empty item.
FieldList items(const Section& section, std::string_view key) { return section.list(key, ";", EmptyItems::Skip); }

TestDataDef readRow(const Section& row) {
  const IntRange levels = row["lvl"].range();
  const FieldList interval = row.list("float_interval", "-");
  // Both bounds count only when the split gives exactly two parts: "0.5-1.5" gives 0.5 and 1.5,
  // while "0.5" alone leaves both at 0.
  const bool hasInterval = interval.size() == 2;
  return {
      .index = row.integer("index"),
      .gridid = row.integer("gridid"),
      .name = row.text("name"),
      .icon = row.text("icon"),
      .score = row.real("score"),
      .lvl_min = levels.low,
      .lvl_max = levels.high,
      .prop = row.integer("prop"),
      .awards = readDataItems(row["awards"]),
      .float_interval_min = hasInterval ? interval[0].atof() : 0,
      .float_interval_max = hasInterval ? interval[1].atof() : 0,
      .int_arr = items(row, "int_arr").atois(),
      .string_arr = items(row, "string_arr").texts(),
      .float_arr = items(row, "float_arr").atofs(),
  };
}

void readCommon(const Section& common) {
  TestDataMgr::_common_global = common.text("global");
  TestDataMgr::_common_maxgrid = common.integer("maxgrid");
  TestDataMgr::_common_freetime = common.integer("freetime");
  TestDataMgr::_common_indexcount = common.integer("indexcount");
  TestDataMgr::_common_cmfloat = common.real("cmfloat");
  TestDataMgr::_common_comm_string_arr = items(common, "comm_string_arr").texts();
  TestDataMgr::_common_comm_int_arr = items(common, "comm_int_arr").atois();
  TestDataMgr::_common_comm_float_arr = items(common, "comm_float_arr").atofs();
}

}  // namespace

bool TestDataDef_sort_asc(const TestDataDef& a, const TestDataDef& b) { return a.index < b.index; }

// Swapping the arguments keeps the order strict: rows with equal indexes compare false both ways,
// as sorting requires. Negating the ascending result would not.
bool TestDataDef_sort_desc(const TestDataDef& a, const TestDataDef& b) { return TestDataDef_sort_asc(b, a); }

void TestDataMgr::load(const std::string& path) {
  const Table table(path);
  if (table["common"].exists()) readCommon(table["common"]);
  readRows(table, readRow);
  sortRows(TestDataDef_sort_desc);
}
