#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>
#include "config/RowStore.h"

/// One kind of wing baptism. The maps are keyed by attribute name: "atk", "criHurt" and so on.
struct WingBaptizeCfgDef {
  int type = 0;
  int needGold = 0;
  int needRmb = 0;
  int vip = 0;
  int discountTimes = 0;
  std::vector<double> discounts;           ///< The price factor of the first, second, ... baptism.
  std::map<std::string, double> attriPro;  ///< Weights.
  double totalPro = 0;
  std::map<std::string, std::vector<double>> attriRange;  ///< Low and high end.
};

/// "WingBaptize.ini": the random extra attributes of wings.
class WingBaptizeCfg {
 public:
  static void load(const std::string& path);

  static const std::set<int>& getTypes() { return types; }
  static const WingBaptizeCfgDef* getWingBaptizeCfgDef(int type);
  /// The lowest and the highest value of the attribute over all kinds; two zeros when it has none.
  static const std::vector<double>& getRangeValueByAttri(const std::string& attribute);

  /// Draws the attributes of one baptism by weight; one may come more than once.
  static std::vector<std::string> randAttributeItems(int type);

  /// Logs what is wrong with a range.
  static void errorPrompt(const std::vector<double>& range);

 private:
  static inline RowStore<WingBaptizeCfgDef> wingBaptizeCfgDefs;
  static inline std::set<int> types;
  static inline std::map<std::string, std::vector<double>> allAttriRange;
};

/// "WingBaptizeCommon.ini": what every kind of wing baptism shares.
class WingBaptizeCommonCfg {
 public:
  static void load(const std::string& path);

  /// Draws a value of the range, low ones more often; 0 unless the range has exactly two ends.
  static double calAttributeValue(const std::vector<double>& range);

  static inline int needWingStars = 0;
  static inline int colorNum = 0;
  static inline int maxAttributeItems = 0;
  static inline int maxLockItems = 0;
  static inline int lockId = 0;
  static inline int consumeLocksPerItem = 0;
  static inline std::vector<double> paras;  ///< a, b and c of a·t² + b·t + c.
};
