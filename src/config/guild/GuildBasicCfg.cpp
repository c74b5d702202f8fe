/*
 * Reads the guild tables and looks up the level, skill or god row that fits a guild or a member.
 * Each read() clears its containers before refilling them, so pointers obtained earlier must not
 * be kept across it. Levels are chosen by thresholds, gods by a rank band or a post, and skills by
 * a key that joins skill id and level, which read() and getCfg() have to build in the same way.
 */
#include "config/guild/GuildBasicCfg.h"

#include <cmath>

#include "common/Numbers.h"
#include "common/Saturating.h"
#include "config/Table.h"
#include "config/world/SkillCfg.h"

namespace {

// Any other word gives kGuildPositionNotset, so a god row with such a word is not found by a
// lookup for one of the four named posts.
GuildMemberPosition readPosition(Field word) {
  if (word == "kGuildMaster") return kGuildMaster;
  if (word == "kGuildViceMaster") return kGuildViceMaster;
  if (word == "kGuildElite") return kGuildElite;
  return word == "kGuildMember" ? kGuildMember : kGuildPositionNotset;
}

}  // namespace

void GuildBasicCfg::read(const Table& file) {
  need_lvl = file["create_society"].integer("need_lvl");
  need_gold = file["create_society"].integer("need_gold");

  const Section global = file["golbal"];
  society_impeach_time = global.integer("society_impeach_time", 14);
  society_impeach_cost = global.integer("society_impeach_cost", 50);
  wait_for_apply_second = global.integer("wait_for_apply_second", 14);
  max_applied_number = global.integer("max_applied_number", 500);
  donatermb_vip = global.integer("donatermb_vip");

  levels.clear();
  // Sections are looked up by name, "1" up to societymaxlvl, both included; a count of 0 leaves no
  // levels.
  for (int number = 1; number <= global.count("societymaxlvl"); ++number) {
    const Section row = file[std::to_string(number)];
    // The fields kGuildViceMaster and kGuildElite are integers from the level row, not the
    // positions of the same names that readPosition returns.
    const GuildLvlDef def{
        .society_lvl = row.integer("society_lvl"),
        .maxmember = row.integer("maxmember"),
        .need_wealth = row.integer("need_wealth"),
        .need_overbuild = row.integer("need_overbuild"),
        .DonateRmbNum = row.integer("DonateRmbNum"),
        .DonateGoldBatNum = row.integer("DonateGoldBatNum"),
        .kGuildViceMaster = row.integer("kGuildViceMaster"),
        .kGuildElite = row.integer("kGuildElite"),
        .heraldry = row.integer("heraldry"),
        .maxbosslvl = row.integer("maxbosslvl"),
        .max_train_lvl = row.integer("max_train_lvl", 1),
    };
    // The key is the society_lvl column, not the section's number.
    levels.keepFirst(def.society_lvl, def);
  }
}

// Both thresholds must be met, and the last such level in iteration order wins. If none is met,
// the first level is still the answer.
const GuildLvlDef* GuildBasicCfg::getCfg(float wealth, int overbuild) const {
  const GuildLvlDef* reached = levels.first();
  for (const auto& [level, def] : levels) {
    // Wealth is rounded up before comparing, so 99.2 meets a need of 100. Widening to double first
    // keeps the comparison with the integer threshold exact.
    if (std::ceil(double{wealth}) >= def.need_wealth && overbuild >= def.need_overbuild) reached = &def;
  }
  return reached;
}

void GuildPresentCfg::read(const Table& file) {
  const Section present = file["present"];
  fixedDonation = {
      .DonateRmb = present.integer("DonateRmb"),
      .Rmbaddwealth = present.integer("Rmbaddwealth"),
      .Rmbaddcontribute = present.integer("Rmbaddcontribute"),
      .Rmbaddfeats = present.integer("Rmbaddfeats"),
      .Rmbaddoverbuild = present.integer("Rmbaddoverbuild"),
  };

  mDonations.clear();
  // The length of DonateGold sets the number of donations. The other columns are parallel lists
  // read at the same position, so entry 2 of each belongs to the same donation.
  for (std::size_t i = 0; i < present.list("DonateGold").size(); ++i) {
    const auto item = [&](const char* key) { return present.list(key)[i].strict(); };
    mDonations.push_back({
        .DonateGold = item("DonateGold"),
        .DonateRmbSelf = item("DonateRmbSelf"),
        .addwealth = item("addwealth"),
        .addcontribute = item("addcontribute"),
        .addfeats = item("addfeats"),
        .addoverbuild = item("addoverbuild"),
        .Goldaddcontribute = item("Goldaddcontribute"),
        .Goldaddfeats = item("Goldaddfeats"),
    });
  }
}

void GuildSkillCfg::read(const Table& file) {
  mLevels.clear();
  mSkillIds.clear();
  for (const Section& skill : file) {
    // The converted id, not the raw "id" column, is what mSkillIds, the rows and the keys use, so
    // callers of getCfg must pass the converted id too.
    const int id = SkillCfg::getFactorSkillID(skill.integer("id"));
    mSkillIds.push_back(id);
    for (int i = 0; i < skill.count("max_lvl"); ++i) {
      const auto item = [&](const char* key) { return skill.list(key)[i].strict(); };
      const GuildSkillDef def{
          .id = id,
          .prev_id = item("prev_id"),
          .max_lvl = skill.integer("max_lvl"),
          .guild_lvl = item("guild_lvl"),
          .need_gongxian = item("need_gongxian"),
          .need_battle_point = item("need_battle_point"),
      };
      // The key is the id plus prev_id: id 3000 with prev_id 2 is stored under 3002, and
      // getCfg(3000, 2) finds it.
      mLevels.keepFirst(saturatedSum(id, def.prev_id), def);
    }
  }
}

const GuildSkillDef* GuildSkillCfg::getCfg(int skillId, int level) const {
  return mLevels.find(saturatedSum(skillId, level));
}

// Maps skill id to level for the rows whose guild_lvl equals guildLvl exactly; lower ones are not
// included, and a skill without such a row is absent from out. If several rows of a skill match,
// the last one visited stays.
void GuildSkillCfg::getAllSkillByGuildLvl(int guildLvl, std::map<int, int>& out) const {
  out.clear();
  for (const int skillId : mSkillIds) {
    for (const auto& [fullId, def] : mLevels) {
      // Integer division drops the level part, so a full id and its skill's base id compare equal
      // within one block of SKILLID_MOD_FACTOR.
      const bool isOfSkill = fullId / SKILLID_MOD_FACTOR == skillId / SKILLID_MOD_FACTOR;
      // Undoes the sum made in read(): 3002 - 3000 gives level 2.
      if (isOfSkill && def.guild_lvl == guildLvl) out[skillId] = fullId - skillId;
    }
  }
}

void GuildGadCfg::read(const Table& file) {
  mGods.clear();
  for (const Section& row : file) {
    // A band such as "1-10" splits into begin 1 and end 10.
    const FieldList band = row.list("FeatsRank", "-");
    GuildGadDef def;
    def.setid(row.integer("id"));
    def.name = row.localised("name");
    def.setLvl(row.integer("lvl"));
    def.setFeatsRankBegin(band[0].atoi());
    def.setFeatsRankEnd(band[1].atoi());
    def.GuildPost = readPosition(row["GuildPost"]);
    def.icon = row.text("icon");
    def.setAddMaxFat(row.integer("maxfat"));
    def.setAtk(row.integer("atk"));
    def.setDef(row.integer("def"));
    def.setAddMaxHp(row.integer("maxhp"));
    def.setHit(row.real("hit"));
    def.setDodge(row.real("dodge"));
    def.desc = row.localised("desc");
    mGods.keepFirst(def.getid(), def);
  }
}

// Both ends of the band are inclusive: with a band of 1 to 10, ranks 1 and 10 match and 11 does
// not.
const GuildGadDef* GuildGadCfg::getCfg(int lvl, int featsRank) const {
  return mGods.findIf([=](const GuildGadDef& def) {
    return def.getLvl() == lvl && def.getFeatsRankBegin() <= featsRank && featsRank <= def.getFeatsRankEnd();
  });
}

// Ignores the rank band and goes by the post alone.
const GuildGadDef* GuildGadCfg::getCfg(int lvl, GuildMemberPosition position) const {
  return mGods.findIf([=](const GuildGadDef& def) { return def.getLvl() == lvl && def.GuildPost == position; });
}
