#pragma once

#include <string>
#include <vector>

#include "config/GeneratedTable.h"

struct TestDataDef {
  int index = 0;
  int gridid = 0;
  std::string name;
  std::string icon;
  float score = 0;
  int lvl_min = 0;
  int lvl_max = 0;
  int prop = 0;
  std::vector<DataItemDef> awards;
  float float_interval_min = 0;
  float float_interval_max = 0;
  std::vector<int> int_arr;
  std::vector<std::string> string_arr;
  std::vector<float> float_arr;
};

bool TestDataDef_sort_asc(const TestDataDef& a, const TestDataDef& b);
bool TestDataDef_sort_desc(const TestDataDef& a, const TestDataDef& b);

/// "test_data.ini": the model of the generated tables, with a column of every kind. Rows stand by descending index.
class TestDataMgr : public GeneratedTable<TestDataDef> {
 public:
  /// A file without the section "common" leaves those values as they were.
  static void load(const std::string& path);

  static const TestDataDef* getTestDataDefBy_index(int index) { return findBy(&TestDataDef::index, index); }
  static const TestDataDef* getTestDataDefBy_name(const std::string& name) { return findBy(&TestDataDef::name, name); }
  static std::vector<const TestDataDef*> getAllTestDataDef() { return allRows(); }

  static inline std::string _common_global;
  static inline int _common_maxgrid = 0;
  static inline int _common_freetime = 0;
  static inline int _common_indexcount = 0;
  static inline float _common_cmfloat = 0;
  static inline std::vector<std::string> _common_comm_string_arr;
  static inline std::vector<int> _common_comm_int_arr;
  static inline std::vector<float> _common_comm_float_arr;
};
