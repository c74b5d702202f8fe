#pragma once

#include <string>
#include <vector>

#include "config/RowStore.h"

/// Monsters that come in delayed waves. `delay` and `interval` count refresh ticks.
struct KingsWarMonster {
  int monster_id = 0;
  int delay = 0;
  int interval = 0;
  int count = 0;  ///< in each wave
  int waves = 0;
  int x = 0;
  int y = 0;
};

/// One fight of a kings war.
struct KingsWarLevel {
  struct Boss {
    int id = 0;
    int x = 0;
    int y = 0;
    int value = 0;
  };

  int level_id = 0;
  int retry_cost_gold = 0;  ///< a retry costs this, and no card
  int cost_gold = 0;
  int cost_kings_card = 0;
  int scene_id = 0;
  int flopcard_id = 0;
  std::string name_des;
  std::string goal_des;
  std::string award_des;        ///< item ids, separated by ';'
  std::string working_image;    ///< its icon once reached
  std::string inhibited_image;  ///< its icon while locked

  // Its neighbours in the last list that gives it any.
  const KingsWarLevel* prev_level = nullptr;
  const KingsWarLevel* next_level = nullptr;

  std::vector<Boss> bosses;
  int boss_value_total = 0;
  std::vector<KingsWarMonster> monsters;
};

/// A run of levels: one of a war's choices.
struct KingsWarLevelList {
  int list_id = 0;
  int recommend_battleforce = 0;
  int enter_level = 0;
  std::vector<const KingsWarLevel*> level_list;  ///< null in the place of a level that the table lacks
  std::string war_name;
  std::string material_name;  ///< item ids, separated by ';'
  int material_name2 = 0;     ///< the item that the war's card names
};

struct KingsWarDef {
  int war_id = 0;
  int enter_level = 0;
  std::vector<const KingsWarLevelList*> war_list;  ///< null in the place of a list that the table lacks
  std::string war_name;
  std::string icon;
};

class KingsWarCfgMgr {
 public:
  static void load(const std::string& levelPath, const std::string& listPath, const std::string& warPath);

  static const KingsWarLevel* getKingsWarLevel(int levelId) { return mKingsWarLevelCfg.find(levelId); }
  static const KingsWarLevelList* getKingsWarLevelList(int listId) { return mKingsWarList.find(listId); }
  static const KingsWarDef* getWarDef(int warId) { return findRow(mKingsWarCfg, &KingsWarDef::war_id, warId); }
  /// By ascending `enter_level`.
  static std::vector<const KingsWarDef*> getAllSortWarDef();

 private:
  // Each table points into the one before it, so they are only loaded together.
  static void loadLevel(const std::string& path);
  static void loadList(const std::string& path);
  static void loadWars(const std::string& path);
  static std::vector<const KingsWarLevel*> linkLevels(const std::vector<int>& ids);

  static inline RowStore<KingsWarLevel> mKingsWarLevelCfg;
  static inline RowStore<KingsWarLevelList> mKingsWarList;
  static inline std::vector<KingsWarDef> mKingsWarCfg;
};
