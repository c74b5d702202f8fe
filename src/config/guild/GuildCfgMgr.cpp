#include "config/guild/GuildCfgMgr.h"

#include <algorithm>
#include <climits>

#include "common/Log.h"
#include "common/Saturating.h"
#include "config/Cfgable.h"
#include "config/Table.h"

namespace {

int paidTraining(const std::vector<int>& values, int count, int allowed, int none, const char* complaint) {
  if (count >= allowed) return none;
  if (count >= 0) return itemOrLast(values, count, none);
  Log::info("{}", complaint);
  return none;
}

}  // namespace

GuildBasicCfg GuildCfgMgr::sBasicCfg;
GuildPresentCfg GuildCfgMgr::sPresentCfg;
GuildSkillCfg GuildCfgMgr::sSkillCfg;
GuildGadCfg GuildCfgMgr::sGadCfg;
GuildGoodsCfg GuildCfgMgr::sGoodsCfg;
std::vector<GuildBossLvlDef> GuildCfgMgr::sGuildBossCfg;
GuildBossKillDef GuildCfgMgr::sGuildBossKillCfg;

int GuildBossLvlDef::rmbTrainNeedRmb(int count) const {
  return paidTraining(train_needrmb, count, RmbTrainBossNum, INT_MAX, "rmbTrainNeedRmb bound error !");
}

int GuildBossLvlDef::rmbTrainAddBossExp(int count) const {
  return paidTraining(add_bossexp, count, RmbTrainBossNum, 0, "rmbTrainAddBossExp bound error !");
}

int GuildBossKillDef::getRankBonus(int rank) const {
  if (rank <= 0 || rank_bonus.empty() || rank_bonus.size() != rank_range.size()) {
    Log::info("getRankBonus error !{}\t{}\t{}", rank, rank_bonus.size(), rank_range.size());
    return 0;
  }
  for (std::size_t band = 0; band < rank_range.size(); ++band) {
    if (rank <= rank_range[band]) return rank_bonus[band];
  }
  return rank_bonus.back();
}

void GuildCfgMgr::load() {
  const Table guild(Cfgable::getFullFilePath("guild.ini"));
  sBasicCfg.read(guild);
  sPresentCfg.read(guild);
  sSkillCfg.read(Table(Cfgable::getFullFilePath("guildskill.ini")));
  sGoodsCfg.read();
  sGadCfg.read(Table(Cfgable::getFullFilePath("guildgad.ini")));
  loadGuildBossCfg();
}

void GuildCfgMgr::loadGuildBossCfg() {
  const Table file(Cfgable::getFullFilePath("guildboss.ini"));
  const Section root = file["root"];
  const Section exp = file["boss_exp"];
  const Section training = file["train_boss"];

  sGuildBossCfg.clear();
  for (std::size_t i = 0; i < root.list("boss_id").size(); ++i) {
    const auto whole = [i](const Section& section, const char* key) {
      return saturatedInt(section.list(key)[i].strtod());
    };
    sGuildBossCfg.push_back({
        .lvl = static_cast<int>(i) + 1,
        .boss_id = whole(root, "boss_id"),
        .boss_exp = whole(exp, "boss_exp"),
        .scene_id = whole(root, "scene_id"),
        .guildlvl = whole(root, "guildlvl"),
        .fortune_award = whole(root, "fortune_award"),
        .construction_award = whole(root, "construction_award"),
        .constribute_award_factor = root.list("constribute_award_factor")[i].atof(),
        .exploit_award_factor = root.list("exploit_award_factor")[i].atof(),
        .ItemTrainBossNum = whole(exp, "ItemTrainBossNum"),
        .RmbTrainBossNum = exp.integer("RmbTrainBossNum"),
        .train_needrmb = training.list("train_needrmb").atois(),
        .add_bossexp = training.list("add_bossexp").atois(),
    });
  }
  loadGuildBossKillCfg(file);
}

void GuildCfgMgr::loadGuildBossKillCfg(const Table& file) {
  const Section root = file["root"];
  sGuildBossKillCfg = {
      .rank_bonus = root.list("rank_bonus").atois(),
      .rank_range = root.list("rank_range").atois(),
      .last_hit = root.integer("last_hit"),
      .client_rank_num = root.integer("client_rank_num"),
      .reborn_seconds = root.integer("reborn_seconds"),
      .prepare_time = root.integer("prepare_time", 300),
  };
}

const GuildBossLvlDef* GuildCfgMgr::getGuildBossLvlDef(int exp) {
  const GuildBossLvlDef* reached = nullptr;
  for (const GuildBossLvlDef& def : sGuildBossCfg) {
    if (def.boss_exp <= exp) reached = &def;
  }
  return reached;
}

const GuildBossLvlDef* GuildCfgMgr::getGuildBossUpLvlMaxExp(int exp) {
  if (sGuildBossCfg.empty()) return nullptr;
  if (exp < sGuildBossCfg.front().boss_exp) return &sGuildBossCfg.front();
  if (exp >= sGuildBossCfg.back().boss_exp) return &sGuildBossCfg.back();
  return &*std::find_if(sGuildBossCfg.begin(), sGuildBossCfg.end(),
                        [=](const GuildBossLvlDef& def) { return def.boss_exp > exp; });
}

const GuildBossLvlDef* GuildCfgMgr::getGuildBossLvlExp(int level) {
  return level >= 1 ? findItemOrLast(sGuildBossCfg, level - 1) : nullptr;
}

bool isGuildPosHasManagerRight(int kind, int position) {
  return kind == 1 || (kind == 2 && position >= 1 && position <= 5);
}

int calGuildLevel(float wealth, float overbuild) {
  const GuildLvlDef* def = GuildCfgMgr::getGuildLvlDef(wealth, saturatedInt(overbuild));
  return def ? def->society_lvl : 0;
}

int calGuildMaxMember(int level) {
  const GuildLvlDef* def = GuildCfgMgr::getGuildLvlDef(level);
  return def ? def->maxmember : 0;
}

int calGuildBossLevel(int exp) {
  const GuildBossLvlDef* def = GuildCfgMgr::getGuildBossLvlDef(exp);
  return def ? def->lvl : 0;
}
