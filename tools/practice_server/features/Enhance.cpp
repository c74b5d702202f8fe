// Work on the worn equipment: strengthening, promotion, gems, composition, fusion and baptism. What a piece gains is
// kept in saved["wornData"][slot] as its instance data; Bag.cpp sends it with the piece.

#include <algorithm>
#include <limits>

#include "common/Json.h"
#include "common/Random.h"
#include "config/role/EquipBaptizeCfg.h"
#include "config/role/EquipFusionCfg.h"
#include "config/role/ItemCfg.h"
#include "config/role/StarCfg.h"
#include "config/role/StarCfgNew.h"
#include "config/role/SynthesisCfg.h"
#include "config/system/GameFunctionCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/PracticeServer.h"
#include "practice_server/features/Bag.h"
#include "practice_server/features/Growth.h"
#include "protocol/ErrorCode.h"
#include "protocol/messages/Bag.h"

namespace practice {
namespace {

// Most handlers load the piece in a slot with wornAt, check the request, take the price, change
// the loaded copy and write it back with keep, which also tells the client. compose works on the
// bag alone. The copy is detached from the character, so a handler that leaves before keep has
// changed nothing on the piece. Prices are therefore taken as the last condition before the
// change, with takeItems at the end of its test so that an earlier refusal costs nothing. Baptism
// adds a further layer, JSON text inside JSON text, handled by slotsOf and setSlots.
constexpr int kSlots = 10;
constexpr int kHoles = 5;
enum Error {
  kTooLittleGold = 15,
  kTooFewItems = 18,
  kTooFewDiamonds = 25,
  kNoBaptizeStone = 372,
  kStarsAtMaximum = 381,
  kStarsAboveLevel = 382,
};
// Only kGold is compared against; any other kind in the request pays with stones.
enum CostKind { kGold = 0, kStones = 1 };

// Chooses between the two ways of strengthening: true means rolled experience (mode 2), false
// means whole levels at table prices (mode 1).
bool drops() { return GameFunctionCfg::functionData.equip == FunctionType::MultipleEquipDrop; }

/// The piece worn in a slot, with its instance data to change; itemId 0 for none or a slot outside.
struct Worn {
  // Stays -1 when the slot is out of range. keep uses it as an index, so handlers test item before
  // they get that far.
  int slot = -1;
  int itemId = 0;
  // Null when nothing is worn and also when the worn id has no config row, so this is the field to
  // test rather than itemId.
  const ItemCfgDef* item = nullptr;
  // A parsed copy of the slot's saved text; changes are lost unless keep writes them.
  Json::Value data{Json::objectValue};

  // A missing member reads as 0, so a fresh piece has star 0, fusion level 0 and empty holes
  // without any setup.
  int get(const char* member) const { return data[member].asInt(); }
  // This and the two accessors below give 0 without an item, which lets fuse look up its prices
  // before it tests the piece.
  int lvl() const { return item ? item->ReadInt("lvl") : 0; }
  int qua() const { return item ? item->ReadInt("qua") : 0; }
  int part() const { return item ? item->ReadInt("part") : 0; }
};

Worn wornAt(const Character& character, int slot) {
  Worn worn;
  if (slot < 0 || slot >= kSlots) return worn;
  worn.slot = slot;
  worn.itemId = character.saved["worn"][slot].asInt();
  worn.item = ItemCfg::getCfg(worn.itemId);
  qzJsonSafeParse(wornData(character, slot), worn.data);
  // Text that is empty or holds something other than an object is replaced, because member access
  // on an array or a plain value would fail.
  if (!worn.data.isObject()) worn.data = Json::objectValue;
  return worn;
}

// Writes the text before calling tellWorn. Callers that also change the worn id, as promote does,
// must do so before this call.
void keep(Session& session, const Worn& worn) {
  session.character().saved["wornData"][worn.slot] = qzJsonWrite(worn.data);
  tellWorn(session, worn.slot);
}

/// Mode 1 pays each level by the level table; mode 2 rolls experience and pays the group's price.
int strengthen(Session& session, Worn& worn, const req_upgEquip& request, int& expGained) {
  Character& character = session.character();
  // The result is 0 on success or the error code to answer. The piece changes only on success, and
  // saving it is left to upgrade.
  int star = worn.get("star");
  if (drops()) {
    int gold = 0;
    int rmb = 0;
    const StarCostCfgDef* costs = StarCfgNew::getCostCfg(worn.lvl(), worn.qua(), worn.part());
    if (!costs || star >= costs->getMaxLvl()) return kStarsAtMaximum;
    if (!costs->getUpgCost(star + 1, gold, rmb)) return kStarsAtMaximum;
    // Both balances are checked before the lucky stone is taken, so a lack of gold or diamonds
    // does not cost the stone.
    if (character.gold < gold) return kTooLittleGold;
    if (character.rmb < rmb) return kTooFewDiamonds;
    float bonus = 0;
    if (request.luckyStoneId != 0) {
      const ItemCfgDef* stone = ItemCfg::getCfg(request.luckyStoneId);
      if (!stone || !takeItems(session, {{request.luckyStoneId, 1}})) return kTooFewItems;
      bonus = stone->ReadFloat("probability");
    }
    giveGold(session, -gold);
    if (rmb != 0) giveRmb(session, -rmb);
    // A lucky stone moves the roll towards the better amounts.
    expGained = StarCfgNew::getRollExp(std::min(1.0f, Random::unit() + bonus));
    // Saved experience counts towards the next star. With star 2, 80 saved and 50 gained, a third
    // star that needs 100 is reached and 30 remain. A star whose table entry is 0 ends the loop
    // instead of being given for nothing.
    int exp = worn.get("star_exp") + expGained;
    while (star < costs->getMaxLvl() && costs->getExp(star + 1) > 0 && exp >= costs->getExp(star + 1)) {
      exp -= costs->getExp(++star);
    }
    worn.data["star"] = star;
    // At the top star the rest is dropped, as no further star could use it.
    worn.data["star_exp"] = star >= costs->getMaxLvl() ? 0 : exp;
    return 0;
  }
  std::int64_t gold = 0;
  std::vector<ItemGroup> stones;
  // Summed in 64 bits: a hostile count of levels would overflow; the loop stops at the top star anyway.
  for (int level = star + 1; level <= std::int64_t{star} + request.levels; ++level) {
    // One level out of reach refuses the whole request, not just the part above the limit. Payment
    // comes after the loop, so nothing has been taken yet.
    if (level > StarCfg::MAX_STAR_LVL) return kStarsAtMaximum;
    if (StarCfg::getReqLvl(level) > character.level) return kStarsAboveLevel;
    if (request.costKind == kGold) {
      gold += StarCfg::getReqGold(level);
    } else {
      bool advanced = false;
      const int count = StarCfg::getReqIntensifyStones(level, advanced);
      // One group per level, so the same stone id can appear several times in the list.
      stones.push_back({advanced ? StarCfg::mAdvancedStoneId : StarCfg::mIntensifyStoneId, count});
    }
  }
  if (character.gold < gold) return kTooLittleGold;
  if (!stones.empty() && !takeItems(session, stones)) return kTooFewItems;
  if (gold != 0) giveGold(session, -gold);
  // From star 3, a request for 2 levels pays for levels 4 and 5 and ends at 5.
  worn.data["star"] = star + std::max(request.levels, 0);
  return 0;
}

void upgrade(Session& session, const req_upgEquip& request) {
  ack_upgEquip answer;
  answer.equipIndex = request.equipIndex;
  Worn worn = wornAt(session.character(), request.equipIndex);
  // A count below 1 is refused in both modes, although the rolling mode makes a single roll
  // whatever the count is.
  answer.errorCode =
      worn.item && request.levels > 0 ? strengthen(session, worn, request, answer.expGained) : ErrorCode::Refused;
  if (answer.errorCode == 0) keep(session, worn);
  // Read after the attempt, so a refusal reports the unchanged star.
  answer.level = worn.get("star");
  session.send(answer);
}

/// The print named by the piece's row turns it into the target, for its materials; the piece loses stars.
void promote(Session& session, const req_promoteEquip& request) {
  Worn worn = wornAt(session.character(), request.equipIndex);
  const ItemCfgDef* print = worn.item ? ItemCfg::getCfg(worn.item->ReadInt("upgprint")) : nullptr;
  // Without a piece or a print the target is 0, and the lookup on the next line then settles the
  // refusal for both cases.
  const int target = print ? print->ReadInt("tarid") : 0;
  if (!ItemCfg::getCfg(target)) return session.answer<ack_promoteEquip>(ErrorCode::Refused);
  std::vector<ItemGroup> materials;
  for (int number = 1; number <= print->ReadInt("matcount"); ++number) {
    const int material = print->ReadInt("mat" + std::to_string(number));
    // The worn piece can itself be one of the materials. It is left out because it is used up by
    // becoming the target, and the rest must come from the bag.
    if (material != worn.itemId) materials.push_back({material, print->ReadInt("num" + std::to_string(number))});
  }
  if (!takeItems(session, materials)) return session.answer<ack_promoteEquip>(kTooFewItems);
  session.character().saved["worn"][worn.slot] = target;
  // Stars stop at 0: a loss of 3 turns 5 into 2 and 1 into 0. Gems, fusion level and baptism stay
  // in the data and pass to the target.
  worn.data["star"] = std::max(0, worn.get("star") - print->ReadInt("reduce_star"));
  keep(session, worn);
  session.answer<ack_promoteEquip>();
}

/// Into the first empty open hole, one gem of a kind.
void attach(Session& session, const req_attachEquip& request) {
  Worn worn = wornAt(session.character(), request.equipIndex);
  const ItemCfgDef* gem = ItemCfg::getCfg(request.gemId);
  if (!worn.item || !gem || gem->ReadInt("type") != kGemType)
    return session.answer<ack_attachEquip>(ErrorCode::Refused);
  int free = 0;
  // Counting down leaves the lowest empty hole in free: with hole 1 filled and 2 and 3 empty, it
  // is first 3, then 2. The loop does not stop at an empty hole, because a gem of the same stype
  // in any hole must refuse the request.
  for (int hole = worn.item->ReadInt("holenum"); hole >= 1; --hole) {
    const int inlaid = worn.get(("stone" + std::to_string(hole)).c_str());
    const ItemCfgDef* other = ItemCfg::getCfg(inlaid);
    if (other && other->ReadInt("stype") == gem->ReadInt("stype"))
      return session.answer<ack_attachEquip>(ErrorCode::Refused);
    if (inlaid == 0) free = hole;
  }
  // The gem is taken last, once a hole is known to be free.
  if (free == 0 || !takeItems(session, {{request.gemId, 1}}))
    return session.answer<ack_attachEquip>(ErrorCode::Refused);
  worn.data["stone" + std::to_string(free)] = request.gemId;
  keep(session, worn);
  session.answer<ack_attachEquip>();
}

void detach(Session& session, const req_deattachEquip& request) {
  Worn worn = wornAt(session.character(), request.equipIndex);
  const std::string hole = "stone" + std::to_string(request.hole);
  // The range is tested before the name built from the request is looked up; a hole outside 1 to 5
  // counts as empty.
  const int gem = request.hole >= 1 && request.hole <= kHoles ? worn.get(hole.c_str()) : 0;
  // If the bag does not accept the gem, the request is refused and the gem stays in its hole.
  if (!worn.item || gem == 0 || !giveItems(session, {{gem, 1}}))
    return session.answer<ack_deattachEquip>(ErrorCode::Refused);
  // 0 is what attach recognises as an empty hole.
  worn.data[hole] = 0;
  keep(session, worn);
  session.answer<ack_deattachEquip>();
}

void compose(Session& session, const req_composeItem& request) {
  ack_composeItem answer;
  answer.recipeId = request.recipeId;
  answer.count = request.count;
  const SynthesisCfgDef* recipe = SynthesisCfg::getSynthesisCfg(request.recipeId);
  Character& character = session.character();
  // A count whose stacks no bag could hold is refused before it is multiplied.
  const auto countable = [&request](const std::vector<ItemCell>& cells) {
    return std::all_of(cells.begin(), cells.end(), [&request](const ItemCell& cell) {
      // Multiplied in 64 bits: 30 pieces times 100,000,000 is 3,000,000,000, above the int limit
      // of 2,147,483,647. The int products further down rely on this test.
      return std::int64_t{cell.count} * request.count <= std::numeric_limits<int>::max();
    });
  };
  if (!recipe || request.count < 1 || character.level < recipe->synthesis_lvl || !countable(recipe->materials) ||
      !countable(recipe->synthetics)) {
    answer.errorCode = ErrorCode::Refused;
    return session.send(answer);
  }
  // The count test covers items but not the price, so gold needs its own 64-bit product.
  const std::int64_t gold = std::int64_t{recipe->synthesis_gold} * request.count;
  std::vector<ItemGroup> materials;
  std::vector<ItemGroup> products;
  for (const ItemCell& cell : recipe->materials) materials.push_back({cell.itemId, cell.count * request.count});
  for (const ItemCell& cell : recipe->synthetics) products.push_back({cell.itemId, cell.count * request.count});
  // Gold is only compared here and is paid in the last branch. When the products do not fit, the
  // materials are therefore the one thing to give back.
  if (character.gold < gold) {
    answer.errorCode = kTooLittleGold;
  } else if (!takeItems(session, materials)) {
    answer.errorCode = kTooFewItems;
  } else if (!giveItems(session, products)) {
    giveItems(session, materials);
    answer.errorCode = ErrorCode::Refused;
  } else {
    giveGold(session, -gold);
  }
  session.send(answer);
}

/// Copies of the piece from the bag and gold raise its fusion level by one.
void fuse(Session& session, const req_fusionEquip& request) {
  Worn worn = wornAt(session.character(), request.equipIndex);
  // A piece that was never fused starts from 0, so its first fusion asks for the prices of level
  // 1.
  const int next = worn.get("fusionlvl") + 1;
  ack_fusionEquip answer;
  const int need = EquipFusionCfg::getNeedEquipCount(next, worn.lvl(), worn.qua(), worn.part());
  const int gold = EquipFusionCfg::getCostGold(next, worn.lvl(), worn.qua(), worn.part());
  if (!worn.item || next > EquipFusionCfg::getMaxLvl(worn.lvl(), worn.qua(), worn.part())) {
    answer.errorCode = ErrorCode::Refused;
  } else if (session.character().gold < gold) {
    answer.errorCode = kTooLittleGold;
  } else if (!takeItems(session, {{worn.itemId, need}})) {
    answer.errorCode = kTooFewItems;
  } else {
    giveGold(session, -gold);
    worn.data["fusionlvl"] = next;
    keep(session, worn);
  }
  session.send(answer);
}

/// The slots of one tier, as the text of a JSON array whose element 0 is unused.
Json::Value slotsOf(const Worn& worn, int quality) {
  Json::Value tiers;
  Json::Value slots;
  // Two layers of text: the member holds an object keyed by quality, and each value is again text,
  // holding that tier's array.
  qzJsonSafeParse(worn.data["Baptize"].asString(), tiers);
  if (tiers.isObject()) parseJson(tiers[std::to_string(quality)].asString(), slots);
  // A tier never baptized, or one whose text is no array, gives an empty array that baptize can
  // fill.
  return slots.isArray() ? slots : Json::Value(Json::arrayValue);
}

void setSlots(Worn& worn, int quality, const Json::Value& slots, const char* member = "Baptize") {
  Json::Value tiers;
  // The other tiers are read back and written again with this one; writing a fresh object would
  // lose them.
  qzJsonSafeParse(worn.data[member].asString(), tiers);
  if (!tiers.isObject()) tiers = Json::objectValue;
  tiers[std::to_string(quality)] = qzJsonWrite(slots);
  worn.data[member] = qzJsonWrite(tiers);
}

// A tier is open up to the piece's own quality, and its slots count from 1 to slotNum.
bool isOpenSlot(const Worn& worn, int quality, int index) {
  const EquipBaptizeSlot* tier = EquipBaptizeCfg::getEquipBaptizeSlotByQua(quality);
  return worn.item && tier && quality <= worn.qua() && index >= 1 && index <= tier->slotNum;
}

/// A new attribute for one slot; the old one is kept aside for a recovery.
void baptize(Session& session, const req_equip_baptize& request) {
  ack_equip_baptize answer;
  answer.equipIndex = request.equipIndex;
  answer.slotQuality = request.slotQuality;
  answer.slotIndex = request.slotIndex;
  Worn worn = wornAt(session.character(), request.equipIndex);
  const int cost = EquipBaptizeCfg::getBatizeCostByStoneId(request.stoneId);
  if (!isOpenSlot(worn, request.slotQuality, request.slotIndex)) {
    answer.errorCode = ErrorCode::Refused;
  } else if (cost == std::numeric_limits<int>::max() || !takeItems(session, {{request.stoneId, cost}})) {
    answer.errorCode = kNoBaptizeStone;
  } else {
    Json::Value slots = slotsOf(worn, request.slotQuality);
    // A deep copy of the whole tier, taken before the roll. Each roll overwrites the tier's
    // earlier backup, so a recovery goes back one roll and no further.
    Json::Value backup = slots;
    const BaptizeProp prop = EquipBaptizeCfg::makeBaptizeProp(request.stoneId);
    // Indexing past the end extends the array, so a first roll on slot 3 leaves the slots before
    // it null.
    Json::Value& slot = slots[request.slotIndex];
    slot = Json::objectValue;
    slot["name"] = prop.first;
    slot["val"] = prop.second;
    // Slots count from 1; element 0 is filled with an empty object as a placeholder.
    if (slots[0].isNull()) slots[0] = Json::objectValue;
    setSlots(worn, request.slotQuality, slots);
    setSlots(worn, request.slotQuality, backup, "BaptizeBackup");
    keep(session, worn);  // the client reads the new roll when the answer comes
  }
  session.send(answer);
}

void recover(Session& session, const req_equip_baptize_recover& request) {
  ack_equip_baptize_recover answer;
  answer.equipIndex = request.equipIndex;
  answer.slotQuality = request.slotQuality;
  answer.slotIndex = request.slotIndex;
  Worn worn = wornAt(session.character(), request.equipIndex);
  Json::Value tiers;
  qzJsonSafeParse(worn.data["BaptizeBackup"].asString(), tiers);
  if (!isOpenSlot(worn, request.slotQuality, request.slotIndex) || !tiers.isObject() ||
      !tiers.isMember(std::to_string(request.slotQuality))) {
    answer.errorCode = ErrorCode::Refused;
  } else if (session.character().rmb < EquipBaptizeCfg::mRecoveryCost) {
    answer.errorCode = kTooFewDiamonds;
  } else {
    Json::Value backup;
    parseJson(tiers[std::to_string(request.slotQuality)].asString(), backup);
    Json::Value slots = slotsOf(worn, request.slotQuality);
    // Takes just the requested slot from the backup. If the slot was empty before the roll, it
    // becomes empty again.
    slots[request.slotIndex] = backup.isArray() ? backup[request.slotIndex] : Json::Value();
    setSlots(worn, request.slotQuality, slots);
    // Drops the backups of every tier, so another recovery is refused until a new baptism.
    worn.data.removeMember("BaptizeBackup");
    giveRmb(session, -EquipBaptizeCfg::mRecoveryCost);
    keep(session, worn);
  }
  session.send(answer);
}

const Feature kEnhance([](Routes& routes) {
  routes.on(upgrade);
  routes.on(promote);
  routes.on(attach);
  routes.on(detach);
  routes.on(compose);
  routes.on(fuse);
  routes.on(baptize);
  routes.on(recover);
});

}  // namespace
}  // namespace practice
