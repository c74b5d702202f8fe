/*
 * Fills the shared static containers from two tables, draws random attributes by weight, and reads
 * attributes already stored on a piece of equipment. The slot table has to be read first, because
 * its "common" section gives the number of stones, and that number decides how many numbered
 * columns are read from each attribute row. A draw goes through three stages: the attribute, then
 * one of its ranges for the stone used, then a value in that range. When a draw or a lookup finds
 * nothing, the result is a pair of empty texts.
 */
#include "config/role/EquipBaptizeCfg.h"

#include <fmt/format.h>
#include <climits>

#include "common/Json.h"
#include "common/Random.h"
#include "common/Saturating.h"
#include "config/Table.h"
#include "config/TableUtils.h"

namespace {

EquipBaptizeStoneCost readStone(const Section& common, int number) {
  return {
      .batizeStoneId = common[numbered("batizeStoneId", number)].integer(),
      .batizeCost = common[numbered("batizeCost", number)].integer(),
      .lock_rmbcost = common[numbered("lock_rmbcost", number)].split().stricts(),
      .lock_goldcost = common[numbered("lock_goldcost", number)].split().stricts(),
  };
}

EquipBaptizeAttriDef readAttribute(const Section& row, int stoneCount) {
  EquipBaptizeAttriDef def;
  def.attriCnName = row.text("attriCnName");
  def.attriName = row.text("attriName");
  def.pro = row.integer("pro");
  // The stones' columns are numbered from 1. Ranges and weights are paired by position, so the
  // third weight belongs to the third range.
  for (int number = 1; number <= stoneCount; ++number) {
    const FieldList ranges = row[numbered("attriValues", number)].split();
    const FieldList weights = row[numbered("attriPros", number)].split();
    std::vector<EquipBaptizeAttri> choices;
    for (std::size_t i = 0; i < ranges.size(); ++i) choices.push_back({ranges[i].text(), weights[i].atoi()});
    // If two numbers name the same stone, the first list stays.
    def.stoneAttris.try_emplace(row[numbered("batizeStoneId", number)].integer(), std::move(choices));
  }
  return def;
}

/// Null when the weights sum to nothing.
template <typename Choice>
const Choice* drawByWeight(const std::vector<Choice>& choices, int Choice::*weight) {
  // With weights 10, 30 and 60 the total is 100. For a roll of 35 the running sum goes 10, then
  // 40, which is the first above 35, so the second choice wins.
  int total = 0;
  for (const Choice& choice : choices) total = saturatedSum(total, choice.*weight);
  if (total <= 0) return nullptr;

  const int roll = Random::below(total);
  int running = 0;
  for (const Choice& choice : choices) {
    // This sum must saturate just as the total does, so that it still ends at the total and passes
    // the roll when the weights are huge.
    running = saturatedSum(running, choice.*weight);
    // The comparison is strict so that a choice of weight 0 is not picked, even on a roll of 0.
    if (running > roll) return &choice;
  }
  return nullptr;
}

/// Each layer of the instance data is JSON held in a string: `member`, then the quality, then the array of slots.
BaptizeProp readStored(const std::string& instanceData, const char* member, int qua, int index) {
  const std::string slotsText = getJsonValue(getJsonValue(instanceData, member), std::to_string(qua));
  Json::Value holder;  // the parser takes only objects
  // The index is checked first because JsonCpp does not accept a negative one. An empty
  // `slotsText` would give {"slots":}, which is not valid JSON.
  if (index < 0 || !qzJsonSafeParse("{\"slots\":" + slotsText + "}", holder)) return {};
  const Json::Value& slots = holder["slots"];
  // An index past the end reads as a null value through the const reference, so it fails the
  // object test and gives the empty pair.
  if (!slots.isArray() || !slots[index].isObject()) return {};
  return {qzJsonAsString(slots[index]["name"]), qzJsonAsString(slots[index]["val"])};
}

}  // namespace

std::string EquipBaptizeAttri::getValue() const {
  // The search starts past a sign of the low end.
  const std::size_t dash = attriValue.find('-', attriValue.find_first_of("0123456789"));
  // For "-5--2" the first digit is at position 1 and the dash found is at position 2, so the low
  // end is -5 and the high end -2.
  const double low = Field(attriValue).atof();
  const double high = dash == std::string::npos ? 0 : Field(std::string_view(attriValue).substr(dash + 1)).atof();
  const double share = Random::next() / static_cast<double>(INT_MAX);
  const float value = static_cast<float>(low + share * (high - low));
  // A value of 12.37 becomes 123.7, then 123, then 12.3, and is written as "12.300000".
  return fmt::format("{:f}", static_cast<float>(saturatedInt(value * 10)) / 10);
}

BaptizeProp EquipBaptizeAttriDef::getProp(int stoneId) const {
  const auto choices = stoneAttris.find(stoneId);
  if (choices == stoneAttris.end()) return {};
  const EquipBaptizeAttri* choice = drawByWeight(choices->second, &EquipBaptizeAttri::attriPro);
  return choice ? BaptizeProp(attriName, choice->getValue()) : BaptizeProp();
}

void EquipBaptizeCfg::load(const std::string& slotPath, const std::string& attriPath) {
  // Emptied first so that a second load replaces the rows instead of adding to them.
  equipBaptizeSlots.clear();
  equipBaptizeStoneCostData.clear();
  equipBaptizeAttriDefData.clear();

  const Table slots(slotPath);
  const Section common = slots["common"];
  mRecoveryCost = common.integer("recoveryCost");
  mBatizeStoneNum = common.count("batizeStoneNum");
  for (int number = 1; number <= mBatizeStoneNum; ++number)
    equipBaptizeStoneCostData.push_back(readStone(common, number));
  for (const Section& row : slots) {
    if (row.name() == "common") continue;
    const EquipBaptizeSlot slot{
        .qua = row.integer("qua"),
        .quaName = row.text("quaName"),
        .slotNum = row.count("slotNum"),
        .slotDesc = row.text("slotDesc"),
    };
    equipBaptizeSlots.keepLast(slot.qua, slot);
  }

  for (const Section& row : Table(attriPath)) equipBaptizeAttriDefData.push_back(readAttribute(row, mBatizeStoneNum));
}

const EquipBaptizeSlot* EquipBaptizeCfg::getEquipBaptizeSlotByQua(int qua) { return equipBaptizeSlots.find(qua); }

const EquipBaptizeAttriDef* EquipBaptizeCfg::getEquipBaptizeAttriDefbyattriName(const std::string& attriName) {
  return findRow(equipBaptizeAttriDefData, &EquipBaptizeAttriDef::attriName, attriName);
}

int EquipBaptizeCfg::getBatizeCostByStoneId(int stoneId) {
  const auto* stone = findRow(equipBaptizeStoneCostData, &EquipBaptizeStoneCost::batizeStoneId, stoneId);
  // INT_MAX puts an unknown stone out of reach where a cost of 0 would make it free.
  return stone ? stone->batizeCost : INT_MAX;
}

// The attribute is drawn without regard to the stone. If the one drawn has no ranges for
// `stoneId`, the result is empty and there is no second draw.
BaptizeProp EquipBaptizeCfg::makeBaptizeProp(int stoneId) {
  const EquipBaptizeAttriDef* attribute = drawByWeight(equipBaptizeAttriDefData, &EquipBaptizeAttriDef::pro);
  return attribute ? attribute->getProp(stoneId) : BaptizeProp();
}

void EquipBaptizeCfg::calcBaptizeProp(const std::string& attriName, const std::string& valueText, BattleProp& out) {
  const float value = Field(valueText).atof();
  BattleProp bonus;
  // The first three bonuses are whole numbers while hit and dodge keep their fraction: "12.3"
  // counts as 12 for "atk" but as 12.3 for "hit".
  if (attriName == "atk") bonus.setAtk(saturatedInt(value));
  if (attriName == "def") bonus.setDef(saturatedInt(value));
  if (attriName == "hp") bonus.setMaxHp(saturatedInt(value));
  if (attriName == "hit") bonus.setHit(value);
  if (attriName == "dodge") bonus.setDodge(value);
  // Current health follows the maximum, so an "hp" attribute carries both.
  bonus.setHp(bonus.getMaxHp());
  out += bonus;
}

BaptizeProp EquipBaptizeCfg::getBaptizeProp(const std::string& instanceData, int qua, int index) {
  return readStored(instanceData, "Baptize", qua, index);
}

BaptizeProp EquipBaptizeCfg::getBackupBaptizeProp(const std::string& instanceData, int qua, int index) {
  return readStored(instanceData, "BackupBaptize", qua, index);
}
