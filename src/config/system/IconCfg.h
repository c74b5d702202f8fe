#pragma once

#include <map>
#include <string>
#include <vector>

/// The kind of a lottery item, which is the position of its icon in the icon table.
enum class enLotteryItemType : int { Item = 0, Gold = 1, Rmb = 2, Exp = 3, BattlePoint = 4 };

struct IconCfgDef {
  int type = 0;
  std::string icon;
};

/// "UI_Icon.ini".
class IconCfg {
 public:
  static bool load(const std::string& path);

  /// Empty for a kind beyond the table.
  static std::string getImgName(enLotteryItemType kind);

  static inline std::vector<IconCfgDef> iconf;
};

struct UiIconSortCfgDef {
  int ID = 0;  ///< the placement key
  std::string image;
  int type = 0;  ///< the group
};

/// "newMainUI.ini": the feature icons of the town's HUD, in groups.
class UiIconSortCfg {
 public:
  enum Group : int { kFeatures = 1, kHorizontal = 2, kVertical = 3, kMitre = 4 };

  static bool load(const std::string& path);

  static int getDataSize(int group);
  static bool findUiIconByString(int group, const std::string& image);
  static const UiIconSortCfgDef* getUiIconData(int group, const std::string& image);
  static std::vector<const UiIconSortCfgDef*> getuiIconDatasByType(int group);

  static inline std::map<int, std::vector<UiIconSortCfgDef>> uiIconDatas;
};
