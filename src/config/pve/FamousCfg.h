#pragma once

#include <string>
#include <vector>

#include "config/RowStore.h"

/// How the famous role on one position of one wave fights. Who it is comes from the server.
struct FamousCfgDef {
  int id = 0;  ///< the wave times 10, plus the position
  std::string default_name;
  int default_lvl = 0;
  int default_roletplt = 0;
  int weaponQua = 0;
  int hp = 0;
  int atk = 0;
  int def = 0;
  int hit = 0;
  int dodge = 0;
  int cri = 0;
  int beatCri = 0;
  int criHurt = 0;
  int tenacity = 0;
  int holyHurt = 0;
  int holyDef = 0;
  std::vector<int> skills;
};

struct FamousDungeCfgDef {
  int wave = 0;
  std::string dunge_name;
  int limit_time = 0;  ///< seconds
  std::string award;   ///< reward commands
};

/// The waves of the hall of fame and their roles.
class FamousCfg {
 public:
  static void load(const std::string& path);

  static const FamousCfgDef* getFamousCfg(int id) { return cfg.find(id); }
  /// The role on `position` of wave pass_layers + `add` - `sub`.
  static const FamousCfgDef* getFamousCfgNew(int position, int add, int sub);
  static const FamousDungeCfgDef* getFamousDungeCfg(int wave) { return famousdungecfg.find(wave); }

 private:
  static inline RowStore<FamousCfgDef> cfg;
  static inline RowStore<FamousDungeCfgDef> famousdungecfg;
};

struct FamousDataCfgDef {
  std::string famesHall_list;
  int famesHall_layers = 0;  ///< the last wave
  int challenge_layers = 0;
  int pass_layers = 0;  ///< how many waves the screen lists
  int add_layers = 0;
};

struct FamousHeroBaseDef {
  int id = 0;
  std::string default_name;
  int default_roletplt = 0;
  int weaponQua = 0;
};

/// The settings of the hall of fame, and its base heroes.
class FamousDataCfg {
 public:
  static void load(const std::string& path);

  static const FamousHeroBaseDef* getFamousHeroBaseDef(int id) { return mFamousHeroBaseDefs.find(id); }
  /// The hero whose id is the digits of pass_layers - `back` + 1 followed by those of `position`.
  static const FamousHeroBaseDef* getFamousHeroBaseDef(int position, int back);

  static inline FamousDataCfgDef mData;

 private:
  static inline RowStore<FamousHeroBaseDef> mFamousHeroBaseDefs;
};
