/*
 * Turns worn pieces into attribute totals and keeps the lowest quality and level of a complete
 * set. CalcProperty goes through the grids, adds each piece with its factors, then its stones, and
 * ends with the bonus of the set. Player and pet equipment share this base and differ in the set
 * size and the level key they pass to it. Levels live in the JSON text of a piece, so a change
 * parses the text, edits it and writes it back.
 */
#include "core/item/Equipment.h"

#include <algorithm>
#include <climits>

#include "common/Saturating.h"
#include "config/role/EquipFusionCfg.h"
#include "config/role/EquipResonanceCfg.h"
#include "config/role/ItemCfg.h"
#include "config/role/StarCfg.h"
#include "config/role/StarCfgNew.h"
#include "config/system/GameFunctionCfg.h"
#include "core/item/InstanceData.h"

namespace {

/// The tenth slot is no part of the player's set.
constexpr int kPlayerSetSize = 9;

// Null for an empty grid as well as for an unknown item, so callers need one test for both.
const ItemCfgDef* rowOf(const ItemGroup& piece) { return piece.itemId > 0 ? ItemCfg::getCfg(piece.itemId) : nullptr; }

// `fill` decides whether the piece is read by the player's rules or the pet's.
EquipInfo infoOf(const ItemGroup& piece, void (*fill)(const ItemGroup&, EquipInfo&)) {
  EquipInfo info;
  if (piece.itemId > 0) fill(piece, info);
  return info;
}

std::vector<int> stonesOf(const ItemCfgDef& row, const InstanceData& data) {
  std::vector<int> stones;
  // The row limits the holes that count: with a "holenum" of 2, a "stone3" in the data is ignored.
  // Empty holes are left out, so positions in the result are not hole numbers.
  for (int hole = 1, holes = row.ReadInt("holenum"); hole <= holes; ++hole) {
    if (const int stone = data.stone(hole); stone > 0) stones.push_back(stone);
  }
  return stones;
}

/// The arithmetic is the server's: in single precision, truncated after each piece.
void addPiece(const ItemCfgDef& row, const InstanceData& data, BattleProp& battle) {
  const int star = data.get(InstanceData::kStar);
  float starFactor = 1;
  float fusionFactor = 1;
  // Only under this rule do level, quality and part affect the factors. Otherwise the fusion
  // factor stays 1, and a fusion level in the data changes nothing.
  if (GameFunctionCfg::functionData.equip == FunctionType::MultipleEquipDrop) {
    const int level = row.ReadInt("lvl");
    const int quality = row.ReadInt("qua");
    const int part = row.ReadInt("part");
    starFactor = StarCfgNew::getEffect(star, level, quality, part);
    fusionFactor = EquipFusionCfg::getFusionEffect(data.get(InstanceData::kFusionLevel), level, quality, part);
  } else {
    starFactor = StarCfg::getEffect(star);
  }

  // Adds to the running total before the truncation, so pieces must go in one by one. With a total
  // of 100, a value of 15 and a star factor of 1.25, one piece gives 118.75, kept as 118; a second
  // gives 136.75, kept as 136. Adding both at once would give 137.
  const auto raised = [&](auto current, auto value) {
    return static_cast<float>(current) + static_cast<float>(value) * fusionFactor * starFactor;
  };
  battle.setAtk(saturatedInt(raised(battle.getAtk(), row.ReadInt("atk"))));
  battle.setDef(saturatedInt(raised(battle.getDef(), row.ReadInt("def"))));
  battle.setDodge(raised(battle.getDodge(), row.ReadFloat("dodge")));
  battle.setHit(raised(battle.getHit(), row.ReadFloat("hit")));
  battle.setCri(raised(battle.getCri(), row.ReadFloat("cri")));
  battle.setMaxHp(static_cast<int64_t>(raised(battle.getMaxHp(), row.ReadInt("hp"))));
  battle.setMaxMp(saturatedInt(raised(battle.getMaxMp(), row.ReadInt("mp"))));
}

void addToLevel(InstanceData& data, const char* member, int delta) {
  // The sum is made in 64 bits, so it cannot overflow before it is limited to int. Level 3 with a
  // delta of -5 ends at 0.
  data.set(member, std::max(saturatedInt(int64_t{data.get(member)} + delta), 0));
}

}  // namespace

void AddItemProp(int itemId, BattleProp& battle, BaseProp& base) {
  const ItemCfgDef* row = ItemCfg::getCfg(itemId);
  if (!row) return;

  BaseProp attributes;
  attributes.setCapa(row->ReadInt("capa"));
  attributes.setStre(row->ReadInt("stre"));
  attributes.setInte(row->ReadInt("inte"));
  attributes.setPhys(row->ReadInt("phys"));
  base += attributes;

  BattleProp bonus;
  bonus.setAtk(row->ReadInt("atk"));
  bonus.setDef(row->ReadInt("def"));
  bonus.setDodge(row->ReadFloat("dodge"));
  bonus.setHit(row->ReadFloat("hit"));
  bonus.setCri(row->ReadFloat("cri"));
  bonus.setMaxHp(row->ReadInt("maxhp"));  // equipment calls these two "hp" and "mp"
  bonus.setMaxMp(row->ReadInt("maxmp"));
  battle += bonus;
}

// Equipment

Equipment::Equipment(int capacity, int setSize, const char* levelKey)
    : ItemContainer(capacity), mSetSize(setSize), mLevelKey(levelKey) {}

void Equipment::calculateEquipResonance() { summarise(); }

// The weakest piece decides: eight pieces of quality 5 and one of quality 3 give 3. Both results
// are stored on each call, so a set that has become incomplete loses its old values.
bool Equipment::summarise() {
  int pieces = 0;
  int quality = INT_MAX;
  int level = INT_MAX;
  for (const ItemGroup& piece : mGrids) {
    const ItemCfgDef* row = rowOf(piece);
    // Parts above the set size neither count towards the set nor lower its values.
    if (!row || row->ReadInt("part") > mSetSize) continue;
    ++pieces;
    quality = std::min(quality, row->ReadInt("qua"));
    level = std::min(level, InstanceData(piece.text).get(mLevelKey));
  }

  // Counting pieces is enough because each part has one slot. The INT_MAX that the minimums start
  // from is replaced by 0 here when there are no pieces.
  const bool isComplete = pieces >= mSetSize;
  mResonanceQuality = isComplete ? quality : 0;
  mResonanceLevel = isComplete ? level : 0;
  return isComplete;
}

// A text that cannot be parsed is replaced by an object with this level alone. The stored
// resonance stays as it was until it is worked out again.
void Equipment::setEquipStar(int itemId, int level) {
  for (ItemGroup& piece : mGrids) {
    if (piece.itemId != itemId) continue;
    InstanceData data(piece.text);
    data.set(mLevelKey, level);
    piece.text = data.toText();
  }
}

// PlayerEquip

PlayerEquip::PlayerEquip(int capacity) : Equipment(capacity, kPlayerSetSize, InstanceData::kStar) {}

// The upper limit holds even if the container has more grids; a negative slot is caught by
// getItem.
EquipInfo PlayerEquip::GetEquipInfo(int slot) const {
  return slot < kSlotCount ? infoOf(getItem(slot), ::GetEquipInfo) : EquipInfo();
}

EquipInfo PlayerEquip::GetPetEquipInfo(int slot) const {
  return slot < PetEquip::kSlotCount ? infoOf(getItem(slot), ::GetPetEquipInfo) : EquipInfo();
}

int PlayerEquip::weaponModelOf(int itemId) {
  const bool goesByQuality = GameFunctionCfg::functionData.equip == FunctionType::OneEquipNoDrop;
  return ItemCfg::readInt(itemId, goesByQuality ? "qua" : "model", 0);
}

// Adds to what the caller passes in, so a second call on the same objects counts the equipment
// twice. Stones get their plain values, without the star and fusion factors of their piece.
void PlayerEquip::CalcProperty(BattleProp& battle, BaseProp& base) {
  for (const ItemGroup& piece : mGrids) {
    const ItemCfgDef* row = rowOf(piece);
    if (!row) continue;
    const InstanceData data(piece.text);
    addPiece(*row, data, battle);
    for (const int stone : stonesOf(*row, data)) AddItemProp(stone, battle, base);
  }
  EquipResonance(battle, base);
}

void PlayerEquip::EquipResonance(BattleProp& battle, BaseProp&) {
  // Must run before the two getters below are read, since it refreshes what they return.
  if (!summarise()) return;
  EquipResonanceDef resonance;
  EquipResonanceCfg::getEquipResonanceCount(resonance, getResonanceLevel(), getResonanceQuality());

  BattleProp bonus;
  bonus.setAtk(resonance.getAtkup());
  bonus.setDef(resonance.getDefup());
  bonus.setDodge(resonance.getDodgeup());
  bonus.setHit(resonance.getHitup());
  bonus.setCri(resonance.getCriup());
  bonus.setMaxHp(resonance.getHpup());
  battle += bonus;
}

int PlayerEquip::GetStoneNumByLvl(int level) const {
  int count = 0;
  for (const ItemGroup& piece : mGrids) {
    const ItemCfgDef* row = rowOf(piece);
    if (!row) continue;
    for (const int stoneId : stonesOf(*row, InstanceData(piece.text))) {
      const ItemCfgDef* stone = ItemCfg::getCfg(stoneId);
      // A stone without a row in the item table is not counted.
      if (stone && stone->ReadInt("stonelvl") >= level) ++count;
    }
  }
  return count;
}

void PlayerEquip::AddEquipStarLvl(ItemGroup& item, int delta) {
  InstanceData data(item.text);
  // A delta of 0 has to stop here, or the resets below would wipe experience and fusion level
  // without any change of star. An unreadable text is left untouched.
  if (delta == 0 || !data.isValid()) return;
  addToLevel(data, InstanceData::kStar, delta);
  data.set(InstanceData::kStarExp, 0);
  data.set(InstanceData::kFusionLevel, 0);
  item.text = data.toText();
}

// PetEquip

PetEquip::PetEquip(int capacity) : Equipment(capacity, kSlotCount, InstanceData::kIntensifyLevel) {}

EquipInfo PetEquip::GetEquipInfo(int slot) const { return infoOf(getItem(slot), GetPetEquipInfo); }

// Changes the level alone; the other members of the instance data are written back as they were.
void PetEquip::AddEquipStarLvl(ItemGroup& item, int delta) {
  InstanceData data(item.text);
  if (delta == 0 || !data.isValid()) return;
  addToLevel(data, InstanceData::kIntensifyLevel, delta);
  item.text = data.toText();
}
