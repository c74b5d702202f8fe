#pragma once

#include <string>
#include <vector>

#include "config/RowStore.h"

/// What a new character of one job, or its pet, is lent for the scripted first fight.
struct NewbieCfgDef {
  int id = 0;  ///< the job; above 100 for the pet
  int newbieSceneID = 0;
  int level = 0;
  int dialogID = 0;
  int hp = 0;
  int atk = 0;
  int def = 0;
  float hit = 0;
  float dodge = 0;
  float cri = 0;
  float hpper = 0;
  float hpperCd = 0;
  std::vector<int> skills;  ///< full skill ids
  int weaponqua = 0;        ///< the weapon's look while `weaponfashion` is 0
  int enchanttype = 0;
  int enchantlvl = 0;
  int nextareardialogid = 0;  ///< the dialog shown on moving to the next area
  int targetid = 0;           ///< the target shown with that dialog
  int femalefashion = 0;
  int malefashion = 0;
  int weaponfashion = 0;
  int wingsid = 0;
  int dyeingid = 0;
};

/// "newbie.ini".
class NewbieCfg {
 public:
  static void load(const std::string& path);

  static const NewbieCfgDef* getCfg(int id);
  static const NewbieCfgDef* getCfg(int id, bool& found);
  /// The first row above the jobs' ids, or null.
  static const NewbieCfgDef* getNewbiePetCfg();

  static inline RowStore<NewbieCfgDef> cfg;
};
