/*
 * Reads the awakening levels and answers what a job gains from them. Each row becomes one
 * definition that keeps its skill replacements, attribute additions and light per job, next to the
 * values that all jobs share. The lookups then pick one job's part, either from a single level or
 * gathered over several.
 */
#include "config/role/RoleAwakeCfg.h"

#include "common/Log.h"
#include "config/Table.h"
#include "config/world/SkillCfg.h"

namespace {

// Indexed by the value of ObjJob, so the order must match the enum. `Any` is 6 and has no prefix
// here; readLevel goes through kAllJobs, which leaves it out.
constexpr const char* kJobPrefixes[kJobCount] = {"w", "m", "a", "e"};

/// One piece of a list, with the text at the same place of the list that describes it.
struct Piece {
  Field first;
  Field second;
  std::string desc;
};

// Pairs the pieces of two lists by their place. A bad piece is skipped without shifting the
// others: "1:2;3;4:5" with the texts "a;b;c" gives 1 and 2 with "a", then 4 and 5 with "c". Parts
// after the second are ignored.
std::vector<Piece> readPieces(const std::string& list, const char* separator, const std::string& descs,
                              const char* error) {
  const FieldList items = Field(list).split(";");
  const FieldList texts = Field(descs).split(";");
  std::vector<Piece> pieces;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const FieldList parts = items[i].split(separator);
    if (parts.size() < 2) {
      Log::error("{}", error);
    } else {
      pieces.push_back({parts[0], parts[1], texts[i].text()});
    }
  }
  return pieces;
}

RoleAwakeCfgDef readLevel(const Section& row) {
  RoleAwakeCfgDef def;
  def.awakeLvl = row.name().strict();
  def.names = row.text("names");
  def.lvl = row.integer("lvl");
  def.resid = row.integer("resid");
  def.fashionCollectAdd = row.real("fashionCollectAdd");
  def.weaponEnchantsAdd = row.real("weaponEnchantsAdd");
  for (const ObjJob job : kAllJobs) {
    // The prefix forms the job's keys, such as "wSkill" and "wSkilldesc" for the warrior.
    const std::string prefix = kJobPrefixes[static_cast<int>(job)];
    def.addSkillReplace(job, row.text(prefix + "Skill"), row.text(prefix + "Skilldesc"));
    def.addPropAddtion(job, row.text(prefix + "Statistics"));
    def.lightResIds[job] = row.integer(prefix + "LightRes");
  }
  def.addNeedItemInfo(row.text("needitem"), row.text("goodsdesc"));
  return def;
}

template <typename Entry>
void appendJobList(const std::map<ObjJob, std::vector<Entry>>& lists, ObjJob job, std::vector<Entry>& out) {
  for (const Entry& entry : valueAt(lists, job)) out.push_back(entry);
}

}  // namespace

void RoleAwakeCfgDef::addSkillReplace(ObjJob job, const std::string& skills, const std::string& descs) {
  for (const Piece& piece : readPieces(skills, ":", descs, "roleAwake newSkill cfg error")) {
    skillReplaces[job].push_back({
        .oldSkillId = SkillCfg::getFactorSkillID(piece.first.strict()),
        .newSkillId = SkillCfg::getFactorSkillID(piece.second.strict()),
        .desc = piece.desc,
    });
  }
}

void RoleAwakeCfgDef::addPropAddtion(ObjJob job, const std::string& additions) {
  for (const Piece& piece : readPieces(additions, ":", "", "roleAwake propAdd cfg error")) {
    propAddtions[job].push_back({piece.first.text(), piece.second.atof()});
  }
}

void RoleAwakeCfgDef::addNeedItemInfo(const std::string& items, const std::string& descs) {
  for (const Piece& piece : readPieces(items, "*", descs, "roleAwake needItem cfg error")) {
    needItems.emplace_back(piece.first.strict(), piece.second.strict(), piece.desc);
  }
}

void RoleAwakeCfg::load(const std::string& path) {
  mAwakeCfgData.clear();
  for (const Section& row : Table(path)) mAwakeCfgData.keepLast(row.name().strict(), readLevel(row));
}

bool RoleAwakeCfg::getRoleAwakeInfo(ObjJob job, int awakeLvl, RoleAwakeAddtionInfo& info) {
  const RoleAwakeCfgDef* def = mAwakeCfgData.find(awakeLvl);
  if (!def) return false;
  // Assigns just the shared base part of the row. That part is replaced, while the job's lists
  // below are appended, so an `info` used for a second level still holds the entries of the first.
  static_cast<RoleAwakeLevel&>(info) = *def;
  appendJobList(def->skillReplaces, job, info.skillReplaces);
  appendJobList(def->propAddtions, job, info.propAddtions);
  info.lightResId = valueAt(def->lightResIds, job, info.lightResId);
  return true;
}

int RoleAwakeCfg::getRoleAwakeLightResId(ObjJob job, int awakeLvl) {
  const RoleAwakeCfgDef* def = mAwakeCfgData.find(awakeLvl);
  return def ? valueAt(def->lightResIds, job) : 0;
}

void RoleAwakeCfg::getAlreadySkillReplace(ObjJob job, int awakeLvl, std::vector<AwakeSkillReplace>& out) {
  for (const auto& [level, def] : mAwakeCfgData) {
    // A row for level 0 is passed over here, whereas getAllAwakeSkillReplace includes it.
    if (level >= 1 && level <= awakeLvl) appendJobList(def.skillReplaces, job, out);
  }
}

void RoleAwakeCfg::getAllAwakeSkillReplace(ObjJob job, std::vector<AwakeSkillReplace>& out) {
  for (const auto& [level, def] : mAwakeCfgData) appendJobList(def.skillReplaces, job, out);
}

void RoleAwakeCfg::getAllAwakePropAddtion(ObjJob job, std::map<std::string, AwakePropAddtion>& sums) {
  for (const auto& [level, def] : mAwakeCfgData) {
    for (const AwakePropAddtion& addition : valueAt(def.propAddtions, job)) {
      // The first addition to an attribute is copied in whole and later ones add their value: 0.5
      // at one level and 0.25 at the next give 0.75. Sums already in the caller's map are built
      // upon, so start with an empty map for a plain total.
      const auto [sum, isNew] = sums.try_emplace(addition.propName, addition);
      if (!isNew) sum->second.propValue += addition.propValue;
    }
  }
}
