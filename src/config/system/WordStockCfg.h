#pragma once

#include <set>
#include <string>
#include <vector>

/// "Wordstock.ini": the words that players may not type.
class WordStockCfg {
 public:
  /// Adds to the words of earlier loads.
  static void load(const std::string& path);

  static std::vector<std::string> getWordStockData();

  static inline std::vector<std::string> wordData;  ///< each entry holds words separated by '|'
};

/// The names that no player may take.
class ReservedNameMgr {
 public:
  static bool load(const std::string& path);

  static bool add(const std::string& name);
  /// Whole names only, compared as a player could disguise them: case, width and invisible characters do not count.
  static bool find(const std::string& name);

  static inline std::set<std::string> sNames;
  static inline std::string sDefaultRobotFriend;
};
