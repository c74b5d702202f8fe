/*
 * Loads the stages and parts of wing refinement and the scales of the glows into static row
 * stores, then answers lookups on them. A part takes its stage from the stage table, so the stages
 * must be in place before the parts are read. Stages and parts share one reader of battle bonuses,
 * and both turn the single bonuses into running totals at load time, so that a total is later one
 * index away.
 */
#include "config/role/WingsRefinementCfg.h"

#include <algorithm>
#include <functional>

#include "common/Saturating.h"
#include "config/RowStore.h"
#include "config/Table.h"
#include "config/role/RowHelpers.h"

namespace {

// Takes the list by value and sums it in place, so the caller's single steps survive: 5, 3, 2
// becomes 5, 8, 10. Starting at 1 leaves an empty or one-item list as it is.
std::vector<BattleProp> runningTotals(std::vector<BattleProp> props) {
  for (std::size_t i = 1; i < props.size(); ++i) props[i] += props[i - 1];
  return props;
}

WingsPartDef readPart(const Section& row) {
  WingsPartDef part;
  part.wingsPartid = row.integer("wingsPartid");
  // Searches the stage table, and stays -1 for a part that no loaded stage lists.
  part.stageId = WingsStageCfg::getWingsStageIdByPartId(part.wingsPartid);
  part.position = row.integer("position");
  part.nextPartid = row.integer("nextPartid");
  part.nextPartLvl = row.integer("nextPartLvl");
  // Becomes the length of both bonus lists below; a negative number would turn into a huge size
  // there.
  part.maxLvl = row.count("maxLvl");
  part.amuletId = row.integer("amuletId");
  part.needLvl = row.integer("needLvl");
  part.partName = row.text("partName");
  part.startPartGold = row.list("startPartGold").stricts();
  part.lvlUpMaterials = row.list("lvlUpMaterials").stricts();
  for (const Field flag : row.list("isDropLvl")) part.isDropLvl.push_back(flag.strict() != 0);
  part.amulet = row.list("amulet").stricts();
  part.successPro = row.list("successPro").stricts();
  part.mostFailCount = row.list("mostFailCount").stricts();
  // Must come before the fill, which sets only as many records as the vector already has.
  part.lvlPropAdds.resize(part.maxLvl);
  WingsRefinementCfgMgr::fillBattlePropFromIniData(part.lvlPropAdds, row);
  // The total at level n is element n - 1, since element 0 already includes the step from level 0
  // to 1.
  part.accumulatedPropAdds = runningTotals(part.lvlPropAdds);
  return part;
}

}  // namespace

void WingsStageCfg::load(const std::string& path) {
  // keepFirst would otherwise let the rows of an earlier load win over the new ones.
  wingsStageDatas.clear();
  for (const Section& row : Table(path)) {
    // The id is capped because the highest one sets the size of the vector of totals below.
    const WingsStageDef def{
        .wingsStageid = std::min(row.integer("wingsStageid"), Section::kMaxCount),
        .sequence = row.list("sequence").stricts(),
        .needGold = row.integer("needGold"),
        .needMaterials = row.integer("needMaterials"),
        .propAdd = WingsRefinementCfgMgr::readPropAdd(row),
        .upStageEff = row.integer("upStageEff"),
        .achieveWingsEff = row.integer("achieveWingsEff"),
    };
    wingsStageDatas.keepFirst(def.wingsStageid, def);
    // Comparing with the initial 0 keeps this from going negative when a table has only ids below
    // 1.
    maxStageLvl = std::max(maxStageLvl, def.wingsStageid);
  }

  std::vector<BattleProp> props(maxStageLvl);
  for (const auto& [stage, def] : wingsStageDatas) {
    // Ids below 1 can still be looked up but have no place in the totals. An id without a row
    // leaves a default record in its gap.
    if (stage >= 1) props[stage - 1] = def.propAdd;
  }
  accumulatedBattleProps = runningTotals(std::move(props));
}

const WingsStageDef* WingsStageCfg::getWingsStageDef(int stage) { return wingsStageDatas.find(stage); }

// Each match overwrites the one before, so this relies on the store being walked by rising id: a
// part listed by stages 2 and 3 gives 3.
int WingsStageCfg::getWingsStageIdByPartId(int partId) {
  int highest = -1;
  for (const auto& [stage, def] : wingsStageDatas) {
    if (holds(def.sequence, partId)) highest = stage;
  }
  return highest;
}

// A row names the glow of the stage after it, so stage 3 reads row 2. The saturated sum keeps the
// lowest int from overflowing.
int WingsStageCfg::getWingsRefinementResID(int stage) {
  const WingsStageDef* previous = getWingsStageDef(saturatedSum(stage, -1));
  return previous ? previous->achieveWingsEff : 0;
}

void wingsPartCfg::load(const std::string& path) {
  wingsPartDatas.clear();
  for (const Section& row : Table(path)) {
    const WingsPartDef part = readPart(row);
    wingsPartDatas.keepFirst(part.wingsPartid, part);
  }
}

const WingsPartDef* wingsPartCfg::getWingsPartDef(int partId) { return wingsPartDatas.find(partId); }

// Goes from the stage through its sequence to the parts. Ids without a part row are passed over,
// and the first part in sequence order at that position wins.
const WingsPartDef* wingsPartCfg::getWingsPartDefByPositionAndStageLvl(int stage, int position) {
  const WingsStageDef* def = WingsStageCfg::getWingsStageDef(stage);
  if (!def) return nullptr;
  for (const int partId : def->sequence) {
    const WingsPartDef* part = getWingsPartDef(partId);
    if (part && part->position == position) return part;
  }
  return nullptr;
}

// Follows nextPartid backwards by searching the parts, as no link to the front part is stored.
const WingsPartDef* wingsPartCfg::getFrontWingsPartDefById(int partId) {
  return wingsPartDatas.findIf([&](const WingsPartDef& part) { return part.nextPartid == partId; });
}

// Both getters give 0 before the load or when the table has no rows.
int wingsPartCfg::getAmuletId() { return wingsPartDatas.empty() ? 0 : wingsPartDatas.first()->amuletId; }
int wingsPartCfg::getSysNeedLvl() { return wingsPartDatas.empty() ? 0 : wingsPartDatas.first()->needLvl; }

// The position found here serves all four scale lists, which run parallel to wingsID.
int WingsEffScaleDef::getIndexByFashionWingsResID(int resId) const {
  const auto found = std::find(wingsID.begin(), wingsID.end(), resId);
  return found == wingsID.end() ? -1 : static_cast<int>(found - wingsID.begin());
}

// With wingsID 301, 305 and scales 1.2, 0.8, model 305 has index 1 and gets 0.8. An unlisted model
// passes -1 to itemAt and gets the fallback 1, which leaves the size unchanged.
float WingsEffScaleDef::getScalexAtCityFashion(int resId) const {
  return itemAt(scalexAtCityFashion, getIndexByFashionWingsResID(resId), 1);
}

float WingsEffScaleDef::getScaleyAtCityFashion(int resId) const {
  return itemAt(scaleyAtCityFashion, getIndexByFashionWingsResID(resId), 1);
}

float WingsEffScaleDef::getScalexAtGeneralFashion(int resId) const {
  return itemAt(scalexAtGeneralFashion, getIndexByFashionWingsResID(resId), 1);
}

float WingsEffScaleDef::getScaleyAtGeneralFashion(int resId) const {
  return itemAt(scaleyAtGeneralFashion, getIndexByFashionWingsResID(resId), 1);
}

void WingsEffScaleCfg::load(const std::string& path) {
  wingsEffScaleDatas.clear();
  for (const Section& row : Table(path)) {
    const WingsEffScaleDef def{
        .wingsID = row.list("wingsID").stricts(),
        .scalexAtCityFashion = row.list("scalexAtCityFashion").atofs(),
        .scaleyAtCityFashion = row.list("scaleyAtCityFashion").atofs(),
        .scalexAtGeneralFashion = row.list("scalexAtGeneralFashion").atofs(),
        .scaleyAtGeneralFashion = row.list("scaleyAtGeneralFashion").atofs(),
    };
    wingsEffScaleDatas.keepFirst(row.integer("wingsEffid"), def);
  }
}

const WingsEffScaleDef* WingsEffScaleCfg::getWingsEffScaleDef(int effId) { return wingsEffScaleDatas.find(effId); }

// The stages go first because readPart looks up each part's stage while the parts load.
void WingsRefinementCfgMgr::loadAllRefinementCfg(const std::string& stagePath, const std::string& partPath,
                                                 const std::string& effScalePath) {
  WingsStageCfg::load(stagePath);
  wingsPartCfg::load(partPath);
  WingsEffScaleCfg::load(effScalePath);
}

void WingsRefinementCfgMgr::fillBattlePropFromIniData(std::vector<BattleProp>& props, const Section& row) {
  // std::invoke lets a lambda and a pointer to a member of Field serve alike as the reader of an
  // item.
  const auto fill = [&](const char* key, auto set, auto read) {
    const FieldList items = row.list(key);
    // The length of props sets the count, so surplus items in the row are ignored.
    for (std::size_t i = 0; i < props.size(); ++i) (props[i].*set)(std::invoke(read, items[i]));
  };
  const auto strict = [](Field item) { return item.strict(); };
  fill("addAtk", &BattleProp::setAtk, strict);
  fill("addDef", &BattleProp::setDef, strict);
  fill("addHp", &BattleProp::setMaxHp, strict);
  fill("addHit", &BattleProp::setHit, &Field::atof);
  fill("addDodge", &BattleProp::setDodge, &Field::atof);
  fill("addCri", &BattleProp::setCri, &Field::atof);
  fill("addBeatCri", &BattleProp::setBeatCri, &Field::atoi);
  fill("addCriHurt", &BattleProp::setCriHurt, &Field::atoi);
  fill("addTenacity", &BattleProp::setTenacity, &Field::atoi);
  fill("addHolyHurt", &BattleProp::setHolyHurt, &Field::atoi);
  fill("addHolyDef", &BattleProp::setHolyDef, &Field::atoi);
}

// Uses a list of one record, so that a stage row is read by the same keys and readers as a part
// row.
BattleProp WingsRefinementCfgMgr::readPropAdd(const Section& row) {
  std::vector<BattleProp> props(1);
  fillBattlePropFromIniData(props, row);
  return props.front();
}
