#include "common/DisplayNames.h"

#include <array>
#include <cstdint>

#include "common/Format.h"

namespace Utils {

std::string JobToString(int job) {
  // Swordsman, mage, assassin, dragon knight.
  static constexpr std::array kNames = {"剑士", "法师", "刺客", "龙骑士"};
  return job >= 0 && job < std::ssize(kNames) ? kNames[job] : "";
}

std::string EquipPartToString(int part) {
  // Head, necklace, bracelet, ring, weapon, breastplate, gauntlets, leg guards, boots, fashion; else "other".
  static constexpr std::array kNames = {"头部", "项链", "手镯", "戒指", "武器", "胸甲", "护手", "护腿", "护脚", "时装"};
  return part >= 0 && part < std::ssize(kNames) ? kNames[part] : "其他";
}

std::string SwordToString(int value) {
  constexpr std::int64_t kBand = 1000;
  const std::int64_t low = value / kBand * kBand;
  return makeStr("%d~~%d", low, low + kBand);
}

std::string PvpRankToString(int rank) {
  struct Band {
    int lastRank;
    const char* text;
  };
  static constexpr Band kBands[] = {{10, "1~10"},     {50, "10~50"},    {100, "50~100"}, {200, "100~200"},
                                    {500, "200~500"}, {1000, "500~1k"}, {2000, "1k~2k"}, {5000, "2k~5k"}};
  for (const Band& band : kBands) {
    if (rank <= band.lastRank) return band.text;
  }
  return "5k~?";
}

}  // namespace Utils
