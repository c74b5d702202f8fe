#pragma once

#include <string>
#include <vector>

struct HelperMenuDef {
  std::string name;
  int id = 0;
};

/// An activity as the help screen describes it. Fields bear the names of their keys.
struct HelperCfgDef {
  int id = 0;
  std::string Activity_name;
  std::string Activity_head;  ///< the picture's sprite frame
  std::string Open_time;
  std::string Explanation;
  std::string Comments_name;
  int Btn_id = 0;        ///< the menu that lists it
  int Comments_lvl = 0;  ///< stars out of five
  int Limit_lvl = 0;
  int Goto_Activity = 0;
  float scaling_head = 1;  ///< percent
};

/// "Helper.ini": the menus and entries of the help screen.
class HelperCfg {
 public:
  static void load(const std::string& path);

  static int getHelperMenuSize();
  /// The menu at a position, from 0, or null.
  static const HelperMenuDef* getHelperMenuById(int index);
  /// The entries of the menu whose id is `type`.
  static std::vector<const HelperCfgDef*> getHelperCfgListByType(int type);

  static inline std::vector<HelperMenuDef> mHelperMenus;
  static inline std::vector<HelperCfgDef> mHelperCfgs;
};
