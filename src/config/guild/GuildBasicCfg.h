#pragma once

// The guild's own tables: levels, donations, skills and gods. GuildCfgMgr holds the one instance of each.

#include <map>
#include <string>
#include <vector>

#include "config/Property.h"
#include "config/RowStore.h"

class Table;

enum GuildMemberPosition { kGuildPositionNotset, kGuildMaster, kGuildViceMaster, kGuildElite, kGuildMember };

struct GuildLvlDef {
  int society_lvl = 0;
  int maxmember = 0;
  int need_wealth = 0;
  int need_overbuild = 0;    ///< construction
  int DonateRmbNum = 0;      ///< donations allowed, in the paid currency
  int DonateGoldBatNum = 0;  ///< and in gold
  int kGuildViceMaster = 0;
  int kGuildElite = 0;
  int heraldry = 0;
  int maxbosslvl = 0;
  int max_train_lvl = 0;
};

class GuildBasicCfg {
 public:
  void read(const Table& file);

  const GuildLvlDef* getCfg(int level) const { return levels.find(level); }
  /// The highest level that both values reach, else the lowest.
  const GuildLvlDef* getCfg(float wealth, int overbuild) const;

  int getImpeachTime() const { return society_impeach_time; }
  int getImpeachCost() const { return society_impeach_cost; }
  int getMaxApplicant() const { return max_applied_number; }
  int getWaitApplySecond() const { return wait_for_apply_second; }
  int getDonateRmbVipLvl() const { return donatermb_vip; }

  /// What founding a guild takes.
  int need_lvl = 0;
  int need_gold = 0;
  RowStore<GuildLvlDef> levels;

 private:
  int society_impeach_time = 0;
  int society_impeach_cost = 0;
  int max_applied_number = 0;
  int wait_for_apply_second = 0;
  int donatermb_vip = 0;
};

/// The donation of a fixed sum of the paid currency, and what it adds.
struct GuildPresentRmbDef {
  int DonateRmb = 0;
  int Rmbaddwealth = 0;
  int Rmbaddcontribute = 0;
  int Rmbaddfeats = 0;
  int Rmbaddoverbuild = 0;
};

/// The first, second ... donation: its price in gold or in the paid currency, and what each adds.
struct GuildPresentDef {
  int DonateGold = 0;
  int DonateRmbSelf = 0;
  int addwealth = 0;
  int addcontribute = 0;
  int addfeats = 0;
  int addoverbuild = 0;
  int Goldaddcontribute = 0;
  int Goldaddfeats = 0;
};

class GuildPresentCfg {
 public:
  void read(const Table& file);

  /// `ordinal` counts from 0. Outside the table the first gives null and the second the last row.
  const GuildPresentDef* getCfg(int ordinal) const { return findItem(mDonations, ordinal); }
  const GuildPresentDef* getPresentCfg(int ordinal) const { return findItemOrLast(mDonations, ordinal); }

  GuildPresentRmbDef fixedDonation;

 private:
  std::vector<GuildPresentDef> mDonations;
};

/// What one level of a guild skill requires.
struct GuildSkillDef {
  int id = 0;       ///< the skill at level 0
  int prev_id = 0;  ///< the level
  int max_lvl = 0;
  int guild_lvl = 0;
  int need_gongxian = 0;  ///< contribution
  int need_battle_point = 0;
};

class GuildSkillCfg {
 public:
  void read(const Table& file);

  const GuildSkillDef* getCfg(int skillId, int level) const;
  const std::vector<int>& getSkillIdVec() const { return mSkillIds; }

  /// `out` gets, by skill, the highest level that requires exactly `guildLvl`.
  void getAllSkillByGuildLvl(int guildLvl, std::map<int, int>& out) const;

 private:
  RowStore<GuildSkillDef> mLevels;
  std::vector<int> mSkillIds;
};

/// The bonuses that a guild's god gives to the members of one band of the feats ranking.
class GuildGadDef {
  ZORQ_PROPERTY(int, id)
  ZORQ_PROPERTY(int, Lvl)
  ZORQ_PROPERTY(int, FeatsRankBegin)
  ZORQ_PROPERTY(int, FeatsRankEnd)
  ZORQ_PROPERTY(int, AddMaxFat)
  ZORQ_PROPERTY(int, Atk)
  ZORQ_PROPERTY(int, Def)
  ZORQ_PROPERTY(int, AddMaxHp)
  ZORQ_PROPERTY(float, Hit)
  ZORQ_PROPERTY(float, Dodge)

  std::string name;
  GuildMemberPosition GuildPost = kGuildPositionNotset;
  std::string icon;  ///< without ".png"
  std::string desc;  ///< '|' breaks lines
};

class GuildGadCfg {
 public:
  void read(const Table& file);

  /// Of several rows that match, the one with the lowest id.
  const GuildGadDef* getCfg(int id) const { return mGods.find(id); }
  const GuildGadDef* getCfg(int lvl, int featsRank) const;
  const GuildGadDef* getCfg(int lvl, GuildMemberPosition position) const;

 private:
  RowStore<GuildGadDef> mGods;
};
