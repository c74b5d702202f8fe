#pragma once

#include <map>
#include <string>
#include <vector>

struct LoadingTipsDef {
  int id = 0;
  std::string tips;
};

/// "loadingTips.ini".
class LoadingTipsDefCfg {
 public:
  static void load(const std::string& path);

  /// A single blank when there are no tips.
  static std::string getRandomTips();

  static inline std::vector<LoadingTipsDef> cfg;
};

/// "systemannouncement.ini": the template of each kind of broadcast about a player's deeds.
class sysTipCfg {
 public:
  static bool load(const std::string& path);

  /// A single blank for an unknown kind.
  static std::string getSysDesc(int number);

  static inline std::map<int, std::string> cfg;
};
