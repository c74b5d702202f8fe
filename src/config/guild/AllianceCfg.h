/*
 * Declares the alliance levels, the mosaic slots and the rank awards, each as a plain row struct
 * with a table class that loads and searches it. Rows and shared settings are static, so the whole
 * program sees one copy and no object is needed, but load() has to run first. The Mgr classes hold
 * no data; they add searches by threshold or band to the exact-match lookups of the table classes.
 */
#pragma once

// Alliances between two players, which the tables also call coalitions.

#include <string>
#include <vector>

#include "config/GeneratedTable.h"

/// One level of an alliance, with the bonuses that it gives.
struct AllianceSysCfgDef {
  // The sort key of the table, and a lookup key of its own beside lvl; the two are read from
  // separate columns and need not be equal.
  int index = 0;
  std::string name;
  int lvl = 0;
  // A lower bound: a value equal to it already reaches the level.
  int needVal = 0;  ///< the coalition value that reaches it
  int addHp = 0;
  int addDef = 0;
  int addAtk = 0;
  // The critical, hit and dodge bonuses are read as real numbers, the other bonuses as integers.
  float addCri = 0;
  float addHit = 0;
  float addDodge = 0;
  int addBeatCri = 0;
  int addCriHurt = 0;
  int addTenacity = 0;
  int addHolyHurt = 0;
  int addHolyDef = 0;
  std::string iconName;
};

bool AllianceSysCfgDef_sort_asc(const AllianceSysCfgDef& a, const AllianceSysCfgDef& b);

// Holds two kinds of data from one file: the level rows, and the settings of its "common" section
// in the _common_ members.
class AllianceSysCfg : public GeneratedTable<AllianceSysCfgDef> {
 public:
  static void load(const std::string& path);

  // Searches by the index column, not by position in the list; use the _lvl variant when you have
  // an alliance level.
  static const AllianceSysCfgDef* getAllianceSysCfgDefBy_index(int index) {
    return findBy(&AllianceSysCfgDef::index, index);
  }
  static const AllianceSysCfgDef* getAllianceSysCfgDefBy_lvl(int lvl) { return findBy(&AllianceSysCfgDef::lvl, lvl); }
  static std::vector<const AllianceSysCfgDef*> getAllAllianceSysCfgDef() { return allRows(); }

  /// How the history words each kind of record, in the order of their types 0 to 9.
  static std::string getCommon_recvDailyBless() { return _common_recvDailyBless; }
  // These getters return copies, so a text a caller holds is not changed by a later load.
  static std::string getCommon_recvChargeShare() { return _common_recvChargeShare; }
  static std::string getCommon_recvItems() { return _common_recvItems; }
  static std::string getCommon_giveItems() { return _common_giveItems; }
  static std::string getCommon_reqCoalotion() { return _common_reqCoalotion; }
  static std::string getCommon_refuseCoalotion() { return _common_refuseCoalotion; }
  static std::string getCommon_acceptCoalotion() { return _common_acceptCoalotion; }
  static std::string getCommon_unCoalotion() { return _common_unCoalotion; }
  static std::string getCommon_passiveUnCoalotion() { return _common_passiveUnCoalotion; }
  static std::string getCommon_coalotionLvlUp() { return _common_coalotionLvlUp; }

  // These settings are public and writable, unlike the texts below. They are zero or empty until a
  // load finds a "common" section, and such a load overwrites them.
  static inline int _common_coalitionNeedVal = 0;
  static inline std::vector<DataItemDef> _common_coalitionNeedItems;
  static inline int _common_unCoalitionNeedRmb = 0;  ///< the price of dissolving one
  static inline std::vector<DataItemDef> _common_coalitionAwards;
  static inline std::vector<DataItemDef> _common_redGiftItems;
  static inline std::vector<int> _common_redGiftItemsProp;
  static inline std::vector<DataItemDef> _common_dailyBlessAwards;
  static inline std::vector<int> _common_dailyBlessProp;
  static inline int _common_openLvl = 0;  ///< of red gifts
  static inline int _common_defaultModeId = 0;
  static inline std::vector<int> _common_effectIDs;  ///< fireworks
  static inline int _common_effectMS = 0;
  static inline int _common_coalotionMaxNum = 0;

 private:
  // Called by load() when the section exists; it assigns every _common_ member, so a new setting
  // needs a line there as well as a declaration here.
  static void readCommon(const Section& common);

  static inline std::string _common_recvDailyBless, _common_recvChargeShare, _common_recvItems, _common_giveItems,
      _common_reqCoalotion, _common_refuseCoalotion, _common_acceptCoalotion, _common_unCoalotion,
      _common_passiveUnCoalotion, _common_coalotionLvlUp;
};

class AllianceSysCfgMgr {
 public:
  /// The last level that `value` reaches, or null.
  static const AllianceSysCfgDef* getAllianceSysCfgDefByVal(int value);
};

/// A slot of the mosaic that holds a player's allies.
struct AllianceMosaicCfgDef {
  int index = 0;
  // Slot 10 thus ends the first page and slot 11 opens the second.
  int posIndex = 0;  ///< from 1, across pages of ten
  int openVipLvl = 0;
};

// Orders by index, not by posIndex, so the stored order need not follow the slots' places on the
// pages.
bool AllianceMosaicCfgDef_sort_desc(const AllianceMosaicCfgDef& a, const AllianceMosaicCfgDef& b);

class AllianceMosaicCfg : public GeneratedTable<AllianceMosaicCfgDef> {
  using Def = AllianceMosaicCfgDef;

 public:
  static void load(const std::string& path);

  static const Def* getAllianceMosaicCfgDefBy_index(int index) { return findBy(&Def::index, index); }
  // Use this for a place on the pages; the index lookup above searches a different column.
  static const Def* getAllianceMosaicCfgDefBy_posIndex(int posIndex) { return findBy(&Def::posIndex, posIndex); }
  static std::vector<const Def*> getAllAllianceMosaicCfgDef() { return allRows(); }
};

struct AllianceRankAwardCfgDef {
  int index = 0;
  int type = 0;
  // A band of ranks that share the same awards, read from a single field.
  IntRange rank;
  std::vector<DataItemDef> awards;
};

/// Not loaded at start-up.
class AllianceRankAwardCfg : public GeneratedTable<AllianceRankAwardCfgDef> {
  using Def = AllianceRankAwardCfgDef;

 public:
  // The rows are not sorted after reading, unlike those of the other tables here.
  static void load(const std::string& path);

  static const Def* getAllianceRankAwardCfgDefBy_index(int index) { return findBy(&Def::index, index); }
  static std::vector<const Def*> getAllAllianceRankAwardCfgDef() { return allRows(); }
};

class AllianceRankAwardCfgMgr {
 public:
  // The first band of that type that contains the rank, or null.
  static const AllianceRankAwardCfgDef* getRankAward(int type, int rank);
};
