#pragma once

// What the files of the mount screen share: the tags of its layout and the builders of property lines.

#include <string>
#include <vector>

struct ItemCfgDef;

namespace mountui {

enum Tag {
  kTabs = 1000,
  kTabMenu = 1100,
  kMountPage = 2000,
  kPreview = 800,
  kGrowthPage = 3000,
  kStagePage = 4000,
  kCrySoulPage = 5000,
  kEquipInfo = 6000,
  kInlaidInfo = 6100,
  kOpenHole = 6200,
  kFootprint = 6300,
  kRules = 6400,
  kByQuality = 7000,
  kSingleDecompose = 8000,
};
enum TabButton { kMountTab = 10, kGrowthTab = 20, kStageTab = 30, kCrySoulTab = 40 };

std::string join(const std::vector<std::string>& lines, const std::string& separator);

/// The bonus lines of a mount appearance item: "text+value", the rates ten times their value, truncated.
std::vector<std::string> appearanceLines(const ItemCfgDef& item);

}  // namespace mountui
