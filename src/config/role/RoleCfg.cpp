/*
 * Builds one row for each job and level, and looks rows up by both. Each row is first overwritten
 * with the values that hold for the whole job, then gets its level's values from the column lists.
 * That order matters, because the overwrite would wipe out the level values.
 */
#include "config/role/RoleCfg.h"

#include <algorithm>

#include "common/Saturating.h"
#include "config/Table.h"

namespace {

using JobRows = std::array<RoleCfgDef, RoleCfg::kLevelCount>;

// Indexed by job number, so the order must match ObjJob: "master" is the mage and "ninja" the
// assassin.
constexpr const char* kJobSections[kJobCount] = {"warrior", "master", "ninja", "eragon"};

struct LevelColumn {
  const char* key;
  void (RoleCfgDef::*set)(int);
};

// Ties each key to the setter that takes its values, so a new int column needs only a line here.
constexpr LevelColumn kLevelColumns[] = {
    {"hp", &RoleCfgDef::setHp},
    {"atk", &RoleCfgDef::setAtk},
    {"def", &RoleCfgDef::setDef},
    {"stre", &RoleCfgDef::setStre},
    {"inte", &RoleCfgDef::setInte},
    {"phys", &RoleCfgDef::setPhys},
    {"capa", &RoleCfgDef::setCapa},
    {"dungfreetimes", &RoleCfgDef::setDungfreeTimes},
    {"elitefreetimes", &RoleCfgDef::setElitefreeTimes},
    {"towertimes", &RoleCfgDef::setTowertimes},
    {"friend_dunge_times", &RoleCfgDef::setFriendDungeTimes},
    {"petelitefreetimes", &RoleCfgDef::setPetElitefreeTimes},
    {"petadventurefreetimes", &RoleCfgDef::setPetAdventurefreeTimes},
    {"petadventure_robotpet_rent_freetimes", &RoleCfgDef::setPetAdventureRobotPetfreeRentedTimes},
    {"crossservicewarworshipfreetimes", &RoleCfgDef::setCrossServiceWarWorShipFreeTimes},
    {"crossservicewarfreetimes", &RoleCfgDef::setCrossServiceWarFreeTimes},
    {"dragontrialfreetimes", &RoleCfgDef::setDragonTrialFreeTimes},
    {"beatCri", &RoleCfgDef::setBeatCri},
    {"criHurt", &RoleCfgDef::setCriHurt},
    {"tenacity", &RoleCfgDef::setTenacity},
    {"holyHurt", &RoleCfgDef::setHolyHurt},
    {"holyDef", &RoleCfgDef::setHolyDef},
};

void readLevelLists(const Section& section, JobRows& rows) {
  const FieldList exps = section.list("exp", ",");
  // Experience is parsed as long long, since its values may not fit an int.
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i].setExp(std::strtoll(exps[i].text().c_str(), nullptr, 10));

  for (const LevelColumn& column : kLevelColumns) {
    const FieldList values = section.list(column.key, ",");
    for (std::size_t i = 0; i < rows.size(); ++i) (rows[i].*column.set)(values[i].atoi());
  }
}

RoleCfgDef readJobValues(const Section& section) {
  RoleCfgDef def;
  def.setMp(section["mp"].atoi());
  def.setEnerge(section["energy"].atoi());
  def.setHpnum(section["hpnum"].atoi());
  def.setMpnum(section["mpnum"].atoi());
  def.setHpper(section["hpper"].atof());
  def.setHit(section["hit"].atof());
  def.setDodge(section["dodge"].atof());
  def.setCri(section["cri"].atof());
  def.setCrip(section["crip"].atof());
  def.setMaxfriendly(saturatedInt(section["maxfriendly"].strtod()));
  return def;
}

}  // namespace

std::array<JobRows, kJobCount> RoleCfg::cfg;

void RoleCfg::load(const std::string& path) {
  const Table table(path);
  // Has to be read before the loop below, which uses it as the limit for the job values.
  maxRoleLvl = table["common"].integer("max_role_lvl", kDefaultMaxRoleLvl);
  crossServiceWarIsWorShipTimes = table["common"].integer("crossservicewarisworshiptimes");

  for (int job = 0; job < kJobCount; ++job) {
    const std::string name = kJobSections[job];
    // The job's own values reach one level past the cap.
    const RoleCfgDef jobValues = readJobValues(table[name + "_affect"]);
    // Index i stands for level i + 1: with a cap of 100, the indexes 0 to 100 cover levels 1 to
    // 101. Rows above are reset, which also clears what an earlier load left there.
    for (int i = 0; i < kLevelCount; ++i) cfg[job][i] = i <= maxRoleLvl ? jobValues : RoleCfgDef();
    readLevelLists(table[name + "_lvl_affect"], cfg[job]);
  }
}

// Does not return null: an unknown job gets an empty row, and the level is clamped, so level 0
// reads the row of level 1.
const RoleCfgDef* RoleCfg::getCfg(int job, int lvl) {
  static const RoleCfgDef kNoRow;
  if (job < 0 || job >= kJobCount) return &kNoRow;
  return &cfg[job][std::clamp(lvl, 1, kLevelCount) - 1];
}
