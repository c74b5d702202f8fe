#pragma once

#include <string>
#include <vector>

#include "config/RowStore.h"

/// The tabs of the pet collection.
enum class IllustrationsType : int { Ordinary = 1, Elite = 2, Boss = 3, Species = 4 };

/// The grades in which a pet is collected. `All` stands for the reward for having all three.
enum class IllustrationsQuality : int { Green = 0, Blue = 1, Pink = 2, All = 3 };

/// One pet of the collection. Each list has three items, one for each grade; '&' separates the lines of a text.
struct IllustrationsDef {
  int id = 0;  ///< the pet's monster template
  IllustrationsType type{};
  std::string name;
  std::vector<std::string> rewards;
  std::string rewards4;  ///< for the complete set
  std::vector<std::string> rewardsInfo;
  std::string rewardsInfo4;
  std::vector<std::string> dropInfo;
  std::string petInfo;
};

/// The pet collection.
class IllustrationsCfg {
 public:
  /// Without a `versionPath` the table's version is 0.
  static void load(const std::string& path, const std::string& versionPath = {});

  static const IllustrationsDef* getIllustrationsDef(int id) { return mIllustrationsMap.find(id); }
  /// By ascending id.
  static std::vector<const IllustrationsDef*> getIllustrationsDefsbyType(IllustrationsType type);
  static std::string getIllQuaReward(int id, IllustrationsQuality quality);
  static bool isBagUpdateVer(int ver) { return ver != mVer; }

 private:
  static inline RowStore<IllustrationsDef> mIllustrationsMap;
  static inline int mVer = 0;
};
