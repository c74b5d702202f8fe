#include "config/event/DailyScheduleCfg.h"

#include <algorithm>

#include "common/Format.h"
#include "config/Table.h"

namespace {

bool isNumber(Field field) { return field.integer(0) == field.integer(1); }

}  // namespace

std::string DailyScheduleCfgDef::describe() const { return Utils::makeStr(desc, progress); }

void DailyScheduleCfg::load(const std::string& schedulePath, const std::string& awardPath) {
  cfg.clear();
  cfgTypeIdx.clear();
  for (const Section& row : Table(schedulePath)) {
    const DailyScheduleCfgDef def{
        .id = row.integer("id"),
        .scheduleType = getDailyScheduleTypeByName(row.text("name")),
        .name = row.text("name"),
        .desc = row.text("desc"),
        .point = row.list("point").atois(),
        .target = row.integer("target"),
        .progress = row.integer("progress"),
        .icon = row.text("icon"),
        .iconScle = row.real("iconScle", 1),
        .activityID = row.integer("activityID"),
        .openCfg = row.text("openCfg"),
        .openType = row.text("openType"),
        .title = row.text("title"),
    };
    if (def.scheduleType < 0) continue;
    cfg.keepLast(def.id, def);
    cfgTypeIdx.keepLast(def.scheduleType, def);
  }
  loadAwards(awardPath);
}

void DailyScheduleCfg::loadAwards(const std::string& path) {
  awards.clear();
  for (const Section& row : Table(path)) {
    const FieldList levels = row.list("lvl", "~");
    const DailyScheduleAwardCfgDef def{
        .id = row.integer("id", -1),
        .point = row.integer("point", -1),
        .award = row.text("award"),
        .index = row.integer("index", -1),
        .lvlMin = levels[0].integer(),
        .lvlMax = levels[1].integer(),
    };
    if (std::min({def.id, def.point, def.index}) >= 0 && isNumber(levels[0]) && isNumber(levels[1]))
      awards.keepLast(def.id, def);
  }
}

const DailyScheduleCfgDef* DailyScheduleCfg::getDailyScheduleCfgByName(const std::string& name) {
  return cfg.findIf([&](const DailyScheduleCfgDef& def) { return def.name == name; });
}

std::vector<const DailyScheduleAwardCfgDef*> DailyScheduleCfg::getAwardListByLv(int lvl) {
  return awards.select([=](const DailyScheduleAwardCfgDef& box) { return box.lvlMin <= lvl && lvl <= box.lvlMax; });
}
