#pragma once

#include <vector>

#include "config/guild/GuildBasicCfg.h"
#include "config/guild/GuildGoodsCfg.h"

/// One level of the boss that a guild raises by training it.
struct GuildBossLvlDef {
  /// The price of the paid training that follows `count` earlier ones; INT_MAX when there is no such training.
  int rmbTrainNeedRmb(int count) const;
  /// The experience that it adds; 0 when there is no such training.
  int rmbTrainAddBossExp(int count) const;

  int lvl = 0;
  int boss_id = 0;   ///< a monster
  int boss_exp = 0;  ///< from which this level applies
  int scene_id = 0;
  int guildlvl = 0;
  int fortune_award = 0;
  int construction_award = 0;
  float constribute_award_factor = 0;
  float exploit_award_factor = 0;
  int ItemTrainBossNum = 0;  ///< trainings allowed to a member, with items
  int RmbTrainBossNum = 0;   ///< and paid
  std::vector<int> train_needrmb;
  std::vector<int> add_bossexp;
};

/// The fight against that boss.
struct GuildBossKillDef {
  /// Ranks start at 1; those past the last band get its bonus.
  int getRankBonus(int rank) const;

  std::vector<int> rank_bonus;
  std::vector<int> rank_range;  ///< the last rank of each band
  int last_hit = 0;
  int client_rank_num = 0;
  int reborn_seconds = 0;
  int prepare_time = 0;  ///< seconds
};

/// The way to all of the guild's tables.
class GuildCfgMgr {
 public:
  static void load();
  static void loadGuildBossCfg();
  static void loadGuildBossKillCfg(const Table& file);

  static const GuildLvlDef* getGuildLvlDef(float wealth, int overbuild) { return sBasicCfg.getCfg(wealth, overbuild); }
  static const GuildLvlDef* getGuildLvlDef(int level) { return sBasicCfg.getCfg(level); }
  static int getImpeachTime() { return sBasicCfg.getImpeachTime(); }
  static int getImpeachCost() { return sBasicCfg.getImpeachCost(); }
  static int getMaxApplicant() { return sBasicCfg.getMaxApplicant(); }
  static int getWaitApplySecond() { return sBasicCfg.getWaitApplySecond(); }
  static int getDonateRmbVipLvl() { return sBasicCfg.getDonateRmbVipLvl(); }

  static const GuildPresentDef* getGuildPresentDef(int ordinal) { return sPresentCfg.getCfg(ordinal); }
  static const GuildPresentDef* getGuildSelfPresentDef(int ordinal) { return sPresentCfg.getPresentCfg(ordinal); }
  static const GuildPresentRmbDef* getGuildPresentRmbDef() { return &sPresentCfg.fixedDonation; }

  static const GuildSkillDef* getSkillDef(int skillId, int level) { return sSkillCfg.getCfg(skillId, level); }
  static const std::vector<int>& getSkillIdVec() { return sSkillCfg.getSkillIdVec(); }

  static const GuildGadDef* getGadDef(int id) { return sGadCfg.getCfg(id); }
  static const GuildGadDef* getGadDef(int lvl, int featsRank) { return sGadCfg.getCfg(lvl, featsRank); }
  static const GuildGadDef* getGadDef(int lvl, GuildMemberPosition position) { return sGadCfg.getCfg(lvl, position); }

  static void RemainGoods(const std::vector<int>& ids) { sGoodsCfg.RemainGoods(ids); }
  static int getRemainGoodsSize() { return sGoodsCfg.getRemainGoodsSize(); }

  /// The highest boss level that `exp` reaches; null below the first.
  static const GuildBossLvlDef* getGuildBossLvlDef(int exp);
  /// The level whose threshold is the next to reach; at the top, the last.
  static const GuildBossLvlDef* getGuildBossUpLvlMaxExp(int exp);
  /// The row of `level`, or of the highest level when it is above that; null below level 1.
  static const GuildBossLvlDef* getGuildBossLvlExp(int level);
  static const GuildBossKillDef* getGuildBossKillCfg() { return &sGuildBossKillCfg; }
  static int getBossPrepareTime() { return sGuildBossKillCfg.prepare_time; }

  static GuildBasicCfg sBasicCfg;
  static GuildPresentCfg sPresentCfg;
  static GuildSkillCfg sSkillCfg;
  static GuildGadCfg sGadCfg;
  static GuildGoodsCfg sGoodsCfg;
  static std::vector<GuildBossLvlDef> sGuildBossCfg;
  static GuildBossKillDef sGuildBossKillCfg;
};

/// Rights of kind 1 are everyone's; those of kind 2 belong to the positions 1 to 5.
bool isGuildPosHasManagerRight(int kind, int position);

/// Each gives 0 when the tables have no row for its arguments.
int calGuildLevel(float wealth, float overbuild);
int calGuildMaxMember(int level);
int calGuildBossLevel(int exp);
