#pragma once

#include <string>
#include <vector>

#include "config/RowStore.h"

/// A period in which a copy gives more than usual.
struct CopyExtraAward {
  int id = 0;
  int copy_id = 0;
  int begin_time = -1;  ///< seconds since the epoch; neither end belongs to the period
  int end_time = -1;
  int after_openserver_days = 0;
  int multiple = 0;
  std::string extra_items;
};

/// Not loaded at start-up.
class CopyExtraAwardCfg {
 public:
  static void load(const std::string& path);

  /// The first of the copy's periods that holds the present moment, by the device's clock.
  static const CopyExtraAward* getExtraAward(int copyId);

 private:
  static inline RowStore<std::vector<CopyExtraAward>> mCfg;
};
