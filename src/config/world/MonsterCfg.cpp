/*
 * Builds each monster by joining two tables: a property row supplies its numbers and names a
 * template, which supplies its look, movement, attack and skills. The load fills a fresh record
 * through one helper per group of columns, then stores it under the monster's id and notes that id
 * under its template. Lookups afterwards use only these two stores, so the tables are needed just
 * during the load.
 */
#include "config/world/MonsterCfg.h"

#include "common/Log.h"
#include "common/Saturating.h"
#include "config/Table.h"
#include "config/Words.h"
#include "config/world/SkillCfg.h"

namespace {

// These columns come from the monster's own row, so monsters that share a template can still
// differ in strength, speed and type.
void readProperties(MonsterCfgDef& monster, const Section& row) {
  monster.setLvl(row["lvl"].atoi());
  monster.setWalkSpeed(row.integer("walk_speed"));
  monster.setCri(static_cast<float>(row.integer("cri")));
  monster.setHp(row.integer("hp"));
  monster.setHit(row.real("hit"));
  monster.setDef(row.integer("def"));
  monster.setAtk(row.integer("atk"));
  monster.setDodge(row.integer("dodge"));
  monster.setBeatCri(row.integer("beatCri"));
  monster.setCriHurt(row.integer("criHurt"));
  monster.setTenacity(row.integer("tenacity"));
  monster.setHolyHurt(row.integer("holyHurt"));
  monster.setHolyDef(row.integer("holyDef"));
  monster.setPerAnger(row.integer("per_anger"));
  monster.isArmor = row.flag("is_armor");
  monster.monsterType = static_cast<MonsterType>(row.integer("monster_type"));
  monster.setOrientFixed(row.integer("orientFixed"));
  monster.setGrowthType(row.integer("type"));
}

void readLookAndSounds(MonsterCfgDef& monster, const Section& tplt) {
  monster.resID = tplt.integer("res_id");
  monster.name = tplt.localised("name");
  monster.monsterImg = tplt.text("monster_img");
  monster.monsterHead = tplt.text("monster_head");
  monster.degree = tplt.integer("degree");
  monster.setInvisible(tplt.integer("invisible"));
  monster.setDeath_duration(tplt.real("Death_duration"));
  monster.attackAudios = tplt.list("attack_audios", ",").atois();
  monster.hittedAudios = tplt.list("hitted_audios", ",").atois();
  monster.attackScreamAudios = tplt.list("attack_scream_audios", ",").atois();
  monster.hittedScreamAudios = tplt.list("hitted_scream_audios", ",").atois();
  monster.deadAudio = tplt.integer("dead_audio");
  monster.koScreamAudio = tplt.integer("ko_scream_audio");
}

void readMovement(MonsterCfgDef& monster, const Section& tplt) {
  monster.setVision(tplt.real("vision"));
  monster.setPatrolLength(tplt.real("patrol_length"));
  // The column is read as a real but kept as an int; the saturating conversion holds a value
  // beyond the int range at its limit, where a plain cast would be undefined.
  monster.setFollowProbality(saturatedInt(tplt.real("follow_probality")));
  monster.setChangingRoundX(tplt.real("changing_round_x"));
  monster.setChangingRoundY(tplt.real("changing_round_y"));
  monster.setHangAround(tplt.integer("HangAround"));
  monster.setActionperiod(tplt.real("actionperiod"));
}

void readAttack(MonsterCfgDef& monster, const Section& tplt) {
  monster.attackDelayTimes = tplt.list("attack_delay_times", ",").atofs();
  monster.setAtkSpeed(tplt.integer("atk_speed"));
  monster.setAtkPeriod(tplt.real("atk_period"));
  monster.setAtkProbality(tplt.real("atk_probality"));
  // The origin is taken only as a complete pair; with any other number of items both coordinates
  // keep their initial values.
  if (const FieldList origin = tplt.list("atk_rect_origin_point", ","); origin.size() == 2) {
    monster.setAtkRectOrigX(origin[0].atof());
    monster.setAtkRectOrigY(origin[1].atof());
  }
  monster.setAtkRangeX(tplt.real("atk_range_x"));
  monster.setAtkRangeY(tplt.real("atk_range_y"));
  monster.setBeAtkRangeX(tplt.real("be_atk_range_x"));
  monster.setBeAtkRangeY(tplt.real("be_atk_range_y"));
  monster.setBeAtkOffSetX(tplt.real("be_atk_offset_x"));
  monster.setBeAtkOffSetY(tplt.real("be_atk_offset_y"));
}

void readSkills(MonsterCfgDef& monster, const Section& tplt) {
  for (const Field entry : tplt.list("skill")) {
    const FieldList idAndWeight = entry.split(":");
    // An entry without a weight ends the list, and the entries after it are not read: of 101:30,
    // 102 and 103:50 only the first is kept.
    if (idAndWeight.size() < 2) break;
    MonsterSkills& skill = monster.skills.emplace_back();
    // Tables write skills in a short form, so the id is converted here, as readSkillIds does for
    // other tables, to match the full ids used elsewhere.
    skill.setSkillid(SkillCfg::getFactorSkillID(idAndWeight[0].atoi()));
    skill.setRol(idAndWeight[1].atoi());
  }
  // This chance decides whether a skill is tried at all; the weights above only decide which one.
  monster.castSkillRol = tplt.integer("cast_skill_rol");
  monster.setSkillRangeX(tplt.real("skill_range_x"));
  monster.setSkillRangeY(tplt.real("skill_range_y"));
}

}  // namespace

void MonsterCfg::load(const std::string& propertyPath, const std::string& templatePath) {
  // Pointers that getCfg handed out earlier must not be used after this.
  cfg.clear();
  // Opened once ahead of the loop, since every property row looks its template up here.
  const Table templates(templatePath);
  for (const Section& row : Table(propertyPath)) {
    const Field tpltId = row["tplt_id"];
    // The template is found by the text of its id, so the column must be spelled like the section
    // name.
    const Section tplt = templates[tpltId.view()];
    if (!tplt.exists()) {
      Log::error("monster_tplt.ini 没有：{}", tpltId.view());
      // Skipping here keeps the monster out of both stores, so getAnyMonsterID does not lead to a
      // monster left out by this load.
      continue;
    }
    // A new record for each row, so lists and optional values do not carry over from the monster
    // before.
    MonsterCfgDef monster;
    readProperties(monster, row);
    readLookAndSounds(monster, tplt);
    readMovement(monster, tplt);
    readAttack(monster, tplt);
    readSkills(monster, tplt);
    const int id = row.name().atoi();
    cfg.keepLast(id, monster);
    // If monsters 5 and 9 both use template 3 and 9 is loaded later, template 3 leads to 9.
    tpltDatas[tpltId.atoi()] = id;
  }
}

const MonsterCfgDef* MonsterCfg::getCfg(int id) { return cfg.find(id); }

int MonsterCfg::getAnyMonsterID(int tpltId) { return valueAt(tpltDatas, tpltId); }

std::vector<std::string> MonsterCfg::getAllMonsterHeadIcon() {
  std::vector<std::string> icons;
  for (const auto& [id, monster] : cfg) {
    // Only 0 counts as visible; any other value hides the icon.
    if (monster.getInvisible() == 0) icons.push_back(monster.monsterHead);
  }
  return icons;
}

MonsterType MonsterCfg::stringToMonsterType(std::string_view word) {
  // The words follow the order of the enumerators from kLongRangeMonster on, so a change to one
  // order needs the same change to the other. The plain type has no word here.
  constexpr std::string_view kWords[] = {"long_range", "short_range", "boss"};
  return enumOfWord<MonsterType>(kWords, word);
}
