/*
 * Reads the newbie table into `cfg` under each row's id and answers lookups from there. While
 * loading, it translates the factor skill ids of a row through SkillCfg, so a lookup hands out
 * full ids and its callers need no translation. Rows of jobs and pets share the one store and are
 * told apart by the range of their ids alone.
 */
#include "config/world/NewbieCfg.h"

#include "config/Table.h"
#include "config/world/SkillCfg.h"

namespace {

// The lower bound of the pet search: a job row with an id of 101 or more could be returned as the
// pet.
constexpr int kFirstPetId = 101;

// Keeps order and length: the result has one id for each listed field, and an empty list gives an
// empty vector. SkillCfg is called during the load, so whatever its lookup relies on has to be in
// place by then.
std::vector<int> fullSkillIds(const FieldList& ids) {
  std::vector<int> fullIds;
  for (const Field id : ids) fullIds.push_back(SkillCfg::getFactorSkillID(id.atoi()));
  return fullIds;
}

}  // namespace

void NewbieCfg::load(const std::string& path) {
  for (const Section& row : Table(path)) {
    const NewbieCfgDef def{
        .id = row.integer("id"),
        .newbieSceneID = row.integer("newbieSceneID"),
        .level = row.integer("level"),
        .dialogID = row.integer("dialogID"),
        .hp = row.integer("hp"),
        .atk = row.integer("atk"),
        .def = row.integer("def"),
        .hit = row.real("hit"),
        .dodge = row.real("dodge"),
        .cri = row.real("cri"),
        .hpper = row.real("hpper"),
        .hpperCd = row.real("hpper_cd"),
        .skills = fullSkillIds(row.list("skills")),
        .weaponqua = row.integer("weaponqua"),
        .enchanttype = row.integer("enchanttype"),
        .enchantlvl = row.integer("enchantlvl"),
        .nextareardialogid = row.integer("nextareardialogid"),
        .targetid = row.integer("targetid"),
        .femalefashion = row.integer("femalefashion"),
        .malefashion = row.integer("malefashion"),
        .weaponfashion = row.integer("weaponfashion"),
        .wingsid = row.integer("wingsid"),
        .dyeingid = row.integer("dyeingid"),
    };
    cfg.keepLast(def.id, def);
  }
}

const NewbieCfgDef* NewbieCfg::getCfg(int id) { return cfg.find(id); }

// `found` is written in both cases, so the caller need not set it beforehand.
const NewbieCfgDef* NewbieCfg::getCfg(int id, bool& found) {
  found = cfg.contains(id);
  return getCfg(id);
}

const NewbieCfgDef* NewbieCfg::getNewbiePetCfg() { return cfg.atOrAbove(kFirstPetId); }
