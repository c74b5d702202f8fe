/*
 * Loads the zodiacs, their copies, the common settings and the goods of the points store, and
 * answers questions about them. A zodiac knows its copies only by id, so lookups between the two
 * go through that id list. Copies take their total progress from the scene table, which therefore
 * has to be loaded first. The store keeps all goods in one place and filters them by level and
 * kind at each query.
 */
#include "config/pve/ZodiacCfg.h"

#include <algorithm>
#include <climits>

#include "common/Saturating.h"
#include "config/Table.h"
#include "config/world/Columns.h"
#include "config/world/SceneCfg.h"
#include "engine/base/Diagnostics.h"

namespace {

// The column that holds each job's skills. A job without an entry here gets no skills from the
// copy table, whatever columns the table has.
constexpr std::pair<ObjJob, const char*> kSkillKeys[] = {
    {ObjJob::Warrior, "warriorskills"},
    {ObjJob::Mage, "mageskills"},
    {ObjJob::Assassin, "assassinskills"},
    {ObjJob::Eragon, "eragonskills"},
};

ZodiacCfgDef readZodiac(const Section& row) {
  return {
      .zodiacId = row.integer("zodiacid"),
      .zodiacIdIndex = row.integer("zodiacIdIndex"),
      .zodiacName = row.text("zodiacName"),
      .zodiacDesc = row.text("zodiacDesc"),
      .zodiacCopyIds = row.list("zodiacCopyIds").stricts(),
      .zodiacIcon = row.text("zodiacIcon"),
      .beginTime = row["begin_time"].date(),
      .endTime = row["end_time"].date(),
  };
}

std::vector<ZodiacCopyDef::MonsterInfo> readMonsters(const Section& row, int copyId) {
  const FieldList ids = row.list("monsterIds");
  const FieldList progress = row.list("vantagesProgress");
  // Entry i of both lists describes the same monster, so their sizes have to agree. Two empty
  // lists do agree, yet they are reported as well, since a copy without monsters offers no
  // progress.
  if (ids.empty() || ids.size() != progress.size()) {
    engine::reportFault("十二宫副本怪物id和权重数量不匹配或者没有配置: {}", copyId);
  }
  std::vector<ZodiacCopyDef::MonsterInfo> monsters;
  for (std::size_t i = 0; i < ids.size(); ++i) monsters.push_back({ids[i].strict(), progress[i].strict()});
  return monsters;
}

// Counts a monster once for each time the scene lists it: a progress of 5 and three entries in the
// scene add 15. A monster that the scene does not list adds nothing.
int totalProgress(const std::vector<ZodiacCopyDef::MonsterInfo>& monsters, const SceneCfgDef& scene) {
  int total = 0;
  for (const auto& monster : monsters) {
    for (const SceneMonster& placed : scene.sceneMonsters) {
      if (placed.monsterId == monster.monsterId) total = saturatedSum(total, monster.vantagesProgress);
    }
  }
  return total;
}

ZodiacCopyDef readCopy(const Section& row) {
  const int copyId = row.integer("zodiacCopyId");
  // The copy id serves as the scene id, so no column names the scene.
  const SceneCfgDef* scene = SceneCfg::getCfg(copyId);
  if (!scene) engine::reportFault("zodiacScene not exist :{}", copyId);

  ZodiacCopyDef copy{
      .zodiacCopyId = copyId,
      .difficultyDegree = row.integer("difficultyDegree"),
      .difficultyDesc = row.text("difficultyDesc"),
      .vantagesReward = row.integer("vantagesReward"),
      .resetCopyProcessRmb = row.integer("resetcopyprocessrmb"),
      .monsterInfos = readMonsters(row, copyId),
  };
  // Without a scene the total keeps its default of 0, and the null pointer is not followed.
  if (scene) copy.totalVantagesProgress = totalProgress(copy.monsterInfos, *scene);
  for (const auto& [job, key] : kSkillKeys) {
    // Indexing the map creates an entry, so the column is tested first and only jobs with a filled
    // column appear in the map.
    if (!row[key].empty()) copy.wearingSkills[job] = readSkillIds(row.list(key));
  }
  return copy;
}

}  // namespace

std::vector<int> ZodiacCopyDef::getwearingSkillsByJob(ObjJob job) const { return valueAt(wearingSkills, job); }

void ZodiacCfg::load(const std::string& listPath, const std::string& copyPath) {
  zodiacCfgDefData.clear();
  for (const Section& row : Table(listPath)) {
    const ZodiacCfgDef zodiac = readZodiac(row);
    zodiacCfgDefData.keepLast(zodiac.zodiacId, zodiac);
  }

  zodiacCopyDefData.clear();
  for (const Section& row : Table(copyPath)) {
    const ZodiacCopyDef copy = readCopy(row);
    zodiacCopyDefData.keepLast(copy.zodiacCopyId, copy);
  }
}

const ZodiacCfgDef* ZodiacCfg::getZodiacIdByZodiacCopyId(int copyId) {
  // Walks the zodiacs and searches the id list of each, as no index from copy to zodiac is kept.
  // The count is only a membership test; an id listed twice makes no difference.
  return zodiacCfgDefData.findIf([copyId](const ZodiacCfgDef& zodiac) {
    return std::count(zodiac.zodiacCopyIds.begin(), zodiac.zodiacCopyIds.end(), copyId) > 0;
  });
}

int ZodiacCfg::getZodiacCopyIdByZodiacId(int zodiacId, int difficultyDegree) {
  const ZodiacCfgDef* zodiac = getZodiacById(zodiacId);
  if (!zodiac) return 0;
  // Tries the copies in the order the zodiac lists them, and the first of the right degree wins.
  // With copies 11, 12, 13 of degrees 1, 2, 3, asking for degree 2 gives 12.
  for (const int copyId : zodiac->zodiacCopyIds) {
    const ZodiacCopyDef* copy = getZodiacCopyById(copyId);
    // The loader does not check the zodiac's list against the copy table, so an id may have no
    // row; such ids are passed over.
    if (copy && copy->difficultyDegree == difficultyDegree) return copyId;
  }
  return 0;
}

void ZodiacCommonCfg::load(const std::string& path) {
  const Table table(path);
  const Section store = table["store"];
  manuallyRefreshRmb = store.integer("manuallyrefreshrmb");
  manuallyRefreshTimes = store.integer("manuallyrefreshtimes");
  automaticRefreshTime = store.integer("automaticrefreshtime");
  randomnum = store.integer("randomnum");
  maxmembers = table["zodiac"].integer("maxmembers");
  pointsBonusPercentage = table["zodiac"].list("extrapointsbonus").stricts();
}

int ZodiacCommonCfg::getPointsBonusPercentageByNum(int num) {
  // The list starts with the bonus for one member, so a room of 3 reads position 2. The long long
  // literal widens the subtraction, which would overflow an int for the lowest possible `num`.
  return itemAt(pointsBonusPercentage, num - 1LL, INT_MAX);
}

void ZodiacStoreCfg::load(const std::string& path) {
  zodiacStoreCfgDefs.clear();
  for (const Section& row : Table(path)) {
    // The levels are written as "30-45", which gives 30 and 45 as the two bounds.
    const FieldList levels = row.list("lvl", "-");
    const ZodiacStoreCfgDef def{
        .goodsId = row.integer("goodsid"),
        .goodsNum = row.integer("goodsnum"),
        .points = row.integer("points"),
        .isPersist = row.integer("ispersist"),
        .weight = row.integer("weight"),
        .lvl = {levels[0].strict(), levels[1].strict()},
    };
    zodiacStoreCfgDefs.keepLast(def.goodsId, def);
  }
}

std::vector<int> ZodiacStoreCfg::getPersistingGoodsIdsByLevel(int level) {
  std::vector<int> ids;
  for (const auto& [id, goods] : zodiacStoreCfgDefs) {
    // Tests for exactly 1, and the refresh query below for exactly 0, so no goods can appear in
    // both results.
    if (goods.isPersist == 1 && goods.lvl.contains(level)) ids.push_back(id);
  }
  return ids;
}

std::map<int, int> ZodiacStoreCfg::getNeededRefreshGoodsIdsByLevel(int level) {
  std::map<int, int> weights;
  for (const auto& [id, goods] : zodiacStoreCfgDefs) {
    // The weights are passed on as the table has them, neither summed nor scaled; the draw itself
    // is left to the caller.
    if (goods.isPersist == 0 && goods.lvl.contains(level)) weights[id] = goods.weight;
  }
  return weights;
}
