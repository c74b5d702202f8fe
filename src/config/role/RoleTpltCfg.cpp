/*
 * Turns each table row into a character template and stores it under its id, where getCfg finds
 * it. A row is parsed completely before it is stored, and the two word converters supply its job
 * and sex on the way. The job converters share one word table, so a job can go from word to enum
 * and back.
 */
#include "config/role/RoleTpltCfg.h"

#include "config/Table.h"
#include "config/world/SkillCfg.h"

namespace {

// A word's index is the number of its ObjJob, since both converters cast between the two. "mage"
// at index 1 becomes job 1, so the words must stay in the order of the enum.
constexpr const char* kJobWords[kJobCount] = {"warrior", "mage", "assassin", "eragon"};

RoleTpltCfg readTemplate(const Section& row) {
  RoleTpltCfg def;
  def.id = row.integer("id");
  def.name = row.text("name");
  def.res_id = row.integer("res_id");
  def.create_role_resid = row.integer("create_role_resid");
  def.job = RoleTpltCfg::stringToObjJob(row.text("job"));
  def.sex = RoleTpltCfg::stringToObjSex(row.text("sex"));
  def.setMaxAnger(row.integer("max_anger"));
  def.headimage = row.text("headimage");
  def.halfimage = row.text("halfimage");
  def.textimage = row.text("textimage");
  def.character = row.text("character");
  def.job_name = row.localised("job_name");

  def.attack_move = row.integer("attack_move");
  def.attack_move_time = row.real("attack_move_time");
  def.last_attack_hit_back = row.integer("last_attack_hit_back");
  def.last_attack_hit_back_time = row.real("last_attack_hit_back_time");
  def.attack_animation_times = row.list("attack_animation_times", ",").atofs();
  def.attack_delay_times = row.list("attack_delay_times", ",").atofs();
  def.last_attack_add_rate = row.real("last_attack_add_rate");

  def.attack_audios = row.list("attack_audios", ",").atois();
  def.hitted_audios = row.list("hitted_audios", ",").atois();
  def.attack_scream_audios = row.list("attack_scream_audios", ",").atois();
  def.hitted_scream_audios = row.list("hitted_scream_audios", ",").atois();
  def.walk_audio = row.integer("walk_audio");
  def.dead_audio = row.integer("dead_audio");
  def.ko_scream_audio = row.integer("ko_scream_audio");

  // Ids are converted once, here, so users of the list must not convert them again.
  for (const Field id : row.list("skill_list")) def.skill_list.push_back(SkillCfg::getFactorSkillID(id.atoi()));
  return def;
}

}  // namespace

RowStore<RoleTpltCfg> RoleTpltCfg::sAllRoleTplts;

void RoleTpltCfg::load(const std::string& path) {
  for (const Section& row : Table(path)) {
    const RoleTpltCfg def = readTemplate(row);
    sAllRoleTplts.keepLast(def.id, def);
  }
}

const RoleTpltCfg* RoleTpltCfg::getCfg(int id) { return sAllRoleTplts.find(id); }

ObjJob RoleTpltCfg::stringToObjJob(const std::string& word) {
  for (int job = 0; job < kJobCount; ++job) {
    // The match is exact: "Mage" with a capital falls through to the warrior below.
    if (word == kJobWords[job]) return static_cast<ObjJob>(job);
  }
  return ObjJob::Warrior;
}

ObjSex RoleTpltCfg::stringToObjSex(const std::string& word) { return word == "girl" ? ObjSex::Girl : ObjSex::Boy; }

std::string RoleTpltCfg::objJobToString(ObjJob job) {
  const int number = static_cast<int>(job);
  // The range check has to come before the indexing, because an ObjJob cast from an arbitrary
  // number can lie outside the table. Such a job gives an empty string.
  return number >= 0 && number < kJobCount ? kJobWords[number] : "";
}
