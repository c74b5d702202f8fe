#pragma once

#include <climits>
#include <string>
#include <vector>

/// "activatebaggrids.ini": the price of each page of the bag.
class ActivateBagGridsCfg {
 public:
  static void load(const std::string& path);

  /// Pages count from 1; one that cannot be bought costs INT_MAX.
  static int getCfg(int page);
  static int getMaxPage();

 private:
  static inline std::vector<int> activateCost;
};
