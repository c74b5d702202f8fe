/*
 * Loads two families of bonus rows, one by strengthening level and one by quality, and sums the
 * rows that a set has reached. A strengthening value is first turned into a band number, which is
 * then the row number; a quality is used as the row number directly.
 */
#include "config/role/EquipResonanceCfg.h"

#include "common/Saturating.h"
#include "config/Table.h"

namespace {

/// The n bounds of section `family` make the rows `family`1 to `family`(n - 1).
void readFamily(const Table& table, const std::string& family, RowStore<EquipResonanceDef>& rows) {
  rows.clear();
  const int bounds = static_cast<int>(table[family].list("ranges").size());
  // Three bounds enclose two bands, so a "ranges" list of 5, 10 and 15 reads rows 1 and 2. Row 0
  // is not created, which lets 0 mean no band.
  for (int number = 1; number < bounds; ++number) {
    const Section row = table[family + std::to_string(number)];
    EquipResonanceDef& def = rows.edit(number);
    def.setAtkup(row.integer("atkup"));
    def.setDefup(row.integer("defup"));
    def.setHpup(row.integer("hpup"));
    def.setHitup(row.real("hitup"));
    def.setDodgeup(row.real("dodgeup"));
    def.setCriup(row.real("criup"));
    def.desc = row.localised("desc");
  }
}

void addRowsUpTo(const RowStore<EquipResonanceDef>& rows, int last, EquipResonanceDef& sum) {
  for (const auto& [number, row] : rows) {
    // Bonuses accumulate: reaching row 3 adds rows 1, 2 and 3.
    if (number <= last) sum += row;
  }
}

}  // namespace

EquipResonanceDef& EquipResonanceDef::operator+=(const EquipResonanceDef& other) {
  mAtkup = saturatedSum(mAtkup, other.mAtkup);
  mDefup = saturatedSum(mDefup, other.mDefup);
  mHpup = saturatedSum(mHpup, other.mHpup);
  mHitup += other.mHitup;
  mDodgeup += other.mDodgeup;
  mCriup += other.mCriup;
  return *this;
}

void EquipResonanceCfg::load(const std::string& path) {
  const Table table(path);
  mDeepenRanges = table["deepen"].list("ranges").stricts();
  readFamily(table, "deepen", mDeepenMap);
  readFamily(table, "quality", mQualityMap);
}

int EquipResonanceCfg::bandOf(int deepenValue) {
  for (int band = 0; band < std::ssize(mDeepenRanges); ++band) {
    // The bounds must rise. With 5, 10 and 15, a value of 7 stops at 10 and gives band 1, and a
    // value of 3 stops at once with band 0.
    if (mDeepenRanges[band] > deepenValue) return band;
  }
  // Past the last bound the answer is also 0, so no strengthening row is found or added.
  return 0;
}

void EquipResonanceCfg::getEquipResonanceCount(EquipResonanceDef& sum, int deepenValue, int qualityValue) {
  addRowsUpTo(mDeepenMap, bandOf(deepenValue), sum);
  addRowsUpTo(mQualityMap, qualityValue, sum);
}

const EquipResonanceDef* EquipResonanceCfg::getDeepenDef(int deepenValue) {
  return mDeepenMap.find(bandOf(deepenValue));
}

const EquipResonanceDef* EquipResonanceCfg::getQualityDef(int quality) { return mQualityMap.find(quality); }
