/*
 * Loads the kings war tables in three stages and links them by pointer: levels first, then lists
 * that point to levels, then wars that point to lists. An id that the earlier table lacks is
 * reported and leaves a null in its place, so positions match the file and users of `level_list`
 * and `war_list` must test each item. The getters hand out pointers into the static stores, which
 * `load` clears and fills again.
 */
#include "config/pvp/KingsWarCfg.h"

#include <algorithm>

#include "common/Saturating.h"
#include "config/Table.h"
#include "engine/base/Diagnostics.h"

namespace {

void readBosses(const Section& row, KingsWarLevel& level) {
  for (const Field item : row.list("bosses")) {
    // The order is id, x, y, value: "101-20-30-500" is boss 101 at (20, 30) with value 500.
    // Numbers after the fourth are ignored, and an item with fewer is left out of both the bosses
    // and the total.
    const std::vector<int> numbers = item.split("-").stricts();
    if (numbers.size() < 4) {
      engine::reportFault("KingsWarLevel.ini level:{} boss cfg error", level.level_id);
      continue;
    }
    level.bosses.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    // Adds the value of the boss just stored, so the push has to come first. The sum saturates
    // instead of overflowing.
    level.boss_value_total = saturatedSum(level.boss_value_total, level.bosses.back().value);
  }
}

void readWaves(const Section& row, KingsWarLevel& level) {
  // The keys are numbered from 1. A bad entry is skipped without ending the loop, so `monsters`
  // can hold fewer items than "monsternum" says.
  for (int n = 1, waves = row.count("monsternum"); n <= waves; ++n) {
    const std::vector<int> numbers = row.list(numbered("monster", n), "-").stricts();
    if (numbers.size() < 7) {
      engine::reportFault("level:{} monster cfg error", level.level_id);
      continue;
    }
    // The seven numbers fill `KingsWarMonster` in the order of its fields, so reordering that
    // struct would change what the file means.
    level.monsters.push_back({numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5], numbers[6]});
  }
}

bool sortKingsWarDef(const KingsWarDef* a, const KingsWarDef* b) { return a->enter_level < b->enter_level; }

}  // namespace

void KingsWarCfgMgr::load(const std::string& levelPath, const std::string& listPath, const std::string& warPath) {
  mKingsWarCfg.clear();
  mKingsWarList.clear();
  mKingsWarLevelCfg.clear();
  loadLevel(levelPath);
  loadList(listPath);
  loadWars(warPath);
}

void KingsWarCfgMgr::loadLevel(const std::string& path) {
  for (const Section& row : Table(path)) {
    KingsWarLevel level{
        .level_id = row.integer("level_id"),
        .retry_cost_gold = row.integer("retry_cost_gold"),
        .cost_gold = row.integer("cost_gold"),
        .cost_kings_card = row.integer("cost_kings_card"),
        .scene_id = row.integer("scene_id"),
        .flopcard_id = row.integer("flopcard_id"),
        .name_des = row.text("name_des"),
        .goal_des = row.text("goal_des"),
        .award_des = row.text("award_des"),
        .working_image = row.text("working_image"),
        .inhibited_image = row.text("inhibited_image"),
    };
    if (level.scene_id < 1) engine::reportFault("KingsWarLevel.ini level:{}scene not exist", level.level_id);
    readBosses(row, level);
    readWaves(row, level);
    mKingsWarLevelCfg.keepLast(level.level_id, level);
  }
}

std::vector<const KingsWarLevel*> KingsWarCfgMgr::linkLevels(const std::vector<int>& ids) {
  std::vector<const KingsWarLevel*> levels;
  KingsWarLevel* previous = nullptr;
  for (const int id : ids) {
    KingsWarLevel* level = mKingsWarLevelCfg.contains(id) ? &mKingsWarLevelCfg.edit(id) : nullptr;
    if (!level) engine::reportFault("KingsWarLevelList.ini level:{} not exist", id);
    // For ids 1, 2, 9, 3 with 9 missing, levels 1 and 2 are linked to each other, 2 gets no next
    // level and 3 no previous one: the gap cuts the chain. A level in two lists has one pair of
    // links, which the later list overwrites where it sets them.
    if (level) level->prev_level = previous;
    if (previous) previous->next_level = level;
    levels.push_back(level);
    previous = level;
  }
  return levels;
}

void KingsWarCfgMgr::loadList(const std::string& path) {
  for (const Section& row : Table(path)) {
    // `linkLevels` also writes the links into the stored levels, so a list that a later row with
    // the same id replaces has still left its mark on them.
    const KingsWarLevelList list{
        .list_id = row.integer("list_id"),
        .recommend_battleforce = row.integer("recommend_battleforce"),
        .enter_level = row.integer("enter_level"),
        .level_list = linkLevels(row.list("level_list").stricts()),
        .war_name = row.text("war_name"),
        .material_name = row.text("material_name"),
        .material_name2 = row.integer("material_name2"),
    };
    if (list.level_list.empty()) engine::reportFault("KingsWarLevelList.ini listId:{} list empty!", list.list_id);
    mKingsWarList.keepLast(list.list_id, list);
  }
}

void KingsWarCfgMgr::loadWars(const std::string& path) {
  for (const Section& row : Table(path)) {
    KingsWarDef war{
        .war_id = row.integer("war_id"),
        .enter_level = row.integer("enter_level"),
        .war_name = row.text("war_name"),
        .icon = row.text("icon"),
    };
    for (const int listId : row.list("war_list").stricts()) {
      const KingsWarLevelList* list = getKingsWarLevelList(listId);
      if (!list) engine::reportFault("KingsWarList.ini war_id:{} levelList:{} not exist", war.war_id, listId);
      war.war_list.push_back(list);
    }
    // Unknown lists were pushed as null above, so this reports a war whose row names no list at
    // all, not one whose lists are all missing.
    if (war.war_list.empty()) engine::reportFault("KingsWarList.ini warId:{} war_list not exist", war.war_id);
    mKingsWarCfg.push_back(war);
  }
}

std::vector<const KingsWarDef*> KingsWarCfgMgr::getAllSortWarDef() {
  std::vector<const KingsWarDef*> wars = pointersTo(mKingsWarCfg);
  // The stable sort keeps wars with equal `enter_level` in the order they had before.
  std::stable_sort(wars.begin(), wars.end(), sortKingsWarDef);
  return wars;
}
