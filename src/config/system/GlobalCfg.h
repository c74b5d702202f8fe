#pragma once

#include <map>
#include <string>
#include <vector>

/// Game-wide constants. Not part of the loading sequence.
class GlobalCfg {
 public:
  static void load(const std::string& path);

  // A key of the section "common", or `fallback` when it is absent. A value that is no number reads as 0.
  static std::string ReadStr(const std::string& key, const std::string& fallback, bool* found = nullptr);
  static float ReadFloat(const std::string& key, float fallback, bool* found = nullptr);
  static int ReadInt(const std::string& key, int fallback, bool* found = nullptr);

  static inline std::map<std::string, std::string> props;
  static inline int sCityPetNum = 0;
  static inline int sCityRetinueNum = 0;
  static inline int sCityCutepetNum = 0;
  static inline int sBackbagRmbExtendSize = 0;  ///< cells per bought extension of the bag

  // Energy comes back in bulk at fixed hours of the day, and a little every period.
  static inline std::vector<int> mMassRefreshHours;  ///< ascending
  static inline int mMassRefreshPoint = 0;
  static inline int mRefreshPeriod = 0;  ///< seconds
  static inline int mRefreshPoint = 0;
};
