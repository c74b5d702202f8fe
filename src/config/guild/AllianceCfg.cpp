/*
 * Fills the alliance tables from their files and finds the row that fits a value or a rank. Each
 * load turns table rows into structs through readRows; the level table is then sorted by ascending
 * index and the mosaic table by descending index, while the rank awards are not sorted here. The
 * searches walk mData in its stored order, so that order decides the result when several rows
 * match. The loads must run before the searches.
 */
#include "config/guild/AllianceCfg.h"

// Strict comparison, as a sort requires: rows with equal indexes count as equivalent.
bool AllianceSysCfgDef_sort_asc(const AllianceSysCfgDef& a, const AllianceSysCfgDef& b) { return a.index < b.index; }

bool AllianceMosaicCfgDef_sort_desc(const AllianceMosaicCfgDef& a, const AllianceMosaicCfgDef& b) {
  return a.index > b.index;
}

void AllianceSysCfg::load(const std::string& path) {
  const Table table(path);
  // Without a "common" section the shared settings keep the values they had, whether defaults or
  // those of an earlier load.
  if (table["common"].exists()) readCommon(table["common"]);
  readRows(table, [](const Section& row) {
    return AllianceSysCfgDef{
        .index = row.integer("index"),
        .name = row.text("name"),
        .lvl = row.integer("lvl"),
        .needVal = row.integer("needVal"),
        .addHp = row.integer("addHp"),
        .addDef = row.integer("addDef"),
        .addAtk = row.integer("addAtk"),
        .addCri = row.real("addCri"),
        .addHit = row.real("addHit"),
        .addDodge = row.real("addDodge"),
        .addBeatCri = row.integer("addBeatCri"),
        .addCriHurt = row.integer("addCriHurt"),
        .addTenacity = row.integer("addTenacity"),
        .addHolyHurt = row.integer("addHolyHurt"),
        .addHolyDef = row.integer("addHolyDef"),
        .iconName = row.text("iconName"),
    };
  });
  // getAllianceSysCfgDefByVal depends on this order.
  sortRows(AllianceSysCfgDef_sort_asc);
}

void AllianceSysCfg::readCommon(const Section& common) {
  _common_coalitionNeedVal = common.integer("coalitionNeedVal");
  _common_coalitionNeedItems = readDataItems(common["coalitionNeedItems"]);
  _common_unCoalitionNeedRmb = common.integer("unCoalitionNeedRmb");
  _common_coalitionAwards = readDataItems(common["coalitionAwards"]);
  _common_redGiftItems = readDataItems(common["redGiftItems"]);
  _common_redGiftItemsProp = readIntegers(common["redGiftItemsProp"]);
  _common_dailyBlessAwards = readDataItems(common["dailyBlessAwards"]);
  _common_dailyBlessProp = readIntegers(common["dailyBlessProp"]);
  _common_openLvl = common.integer("openLvl");
  _common_defaultModeId = common.integer("defaultModeId");
  _common_effectIDs = readIntegers(common["effectIDs"]);
  _common_effectMS = common.integer("effectMS");
  _common_recvDailyBless = common.text("recvDailyBless");
  _common_recvChargeShare = common.text("recvChargeShare");
  _common_recvItems = common.text("recvItems");
  _common_giveItems = common.text("giveItems");
  _common_reqCoalotion = common.text("reqCoalotion");
  _common_refuseCoalotion = common.text("refuseCoalotion");
  _common_acceptCoalotion = common.text("acceptCoalotion");
  _common_unCoalotion = common.text("unCoalotion");
  _common_passiveUnCoalotion = common.text("passiveUnCoalotion");
  _common_coalotionLvlUp = common.text("coalotionLvlUp");
  _common_coalotionMaxNum = common.integer("coalotionMaxNum");
}

// Takes the last row whose needVal is met, without stopping at the first that is not. With needVal
// 0, 100 and 300 in index order, a value of 150 gives the second row. needVal should therefore
// rise with index. A value below every needVal gives null.
const AllianceSysCfgDef* AllianceSysCfgMgr::getAllianceSysCfgDefByVal(int value) {
  const AllianceSysCfgDef* reached = nullptr;
  for (const AllianceSysCfgDef& level : AllianceSysCfg::mData) {
    if (level.needVal <= value) reached = &level;
  }
  return reached;
}

void AllianceMosaicCfg::load(const std::string& path) {
  readRows(Table(path), [](const Section& row) {
    return Def{
        .index = row.integer("index"), .posIndex = row.integer("posIndex"), .openVipLvl = row.integer("openVipLvl")};
  });
  // The highest index comes first, the reverse of the level table.
  sortRows(AllianceMosaicCfgDef_sort_desc);
}

void AllianceRankAwardCfg::load(const std::string& path) {
  readRows(Table(path), [](const Section& row) {
    return Def{
        .index = row.integer("index"),
        .type = row.integer("type"),
        .rank = row["rank"].range(),
        .awards = readDataItems(row["awards"]),
    };
  });
}

// Both type and rank must match: rank 7 of type 2 finds a type 2 band of 4 to 10, but not a type 1
// band over the same ranks. Where bands of one type overlap, the first stored wins; a rank outside
// them all gives null.
const AllianceRankAwardCfgDef* AllianceRankAwardCfgMgr::getRankAward(int type, int rank) {
  for (const AllianceRankAwardCfgDef& band : AllianceRankAwardCfg::mData) {
    if (band.type == type && band.rank.contains(rank)) return &band;
  }
  return nullptr;
}
