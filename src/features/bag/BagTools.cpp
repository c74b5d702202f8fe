/*
 * Works out where the bag's panels stand and what they say about an item, without keeping changing
 * state of its own. Placement goes from a grid index to a centre, a side and a final panel
 * position. The item functions read config rows and hand back values or ready texts, with rates
 * such as hit and dodge multiplied by ten and cut to whole numbers. The unlock checks search the
 * guidance rows against the role's level or quests, and the recipe reader also serves the search
 * among the worn pieces.
 */
#include "features/bag/BagTools.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/EquipBaptizeCfg.h"
#include "config/role/EquipFusionCfg.h"
#include "config/role/ItemCfg.h"
#include "config/role/RoleCfg.h"
#include "config/role/StarCfg.h"
#include "config/role/StarCfgNew.h"
#include "config/system/GameFunctionCfg.h"
#include "config/system/NewguidanceCfg.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/item/Equipment.h"
#include "core/role/MainRole.h"
#include "engine/scene/Node.h"
#include "features/quest/Quest.h"

namespace BagTools {

// Pages run to the right and rows run down from kHeight. At 20 grids per page and five columns,
// index 27 is page 1, row 1, column 2: x is one page width plus five half grids, and y is kHeight
// less three half grids.
engine::Point gridCentre(int index) {
  const int page = index / kGridsPerPage;
  const int row = index % kGridsPerPage / kColumns;
  const int column = index % kGridsPerPage % kColumns;
  return {page * kPageWidth + (2 * column + 1) * kHalfGrid, kHeight - (2 * row + 1) * kHalfGrid};
}

PanelSide panelSideOf(int column) { return column % kColumns <= kMiddleColumn ? PanelSide::Right : PanelSide::Left; }

// Treats the point as the middle of the panel's top edge. In rows 0 and 1 the top goes to
// kPanelDrop below the point; in rows 2 and 3 the bottom does. A panel over the row's height limit
// is shifted back by the excess, up to the cap: with a limit of 434 and a cap of 70, a height of
// 500 shifts by 66 and 600 by 70. Other rows change x alone.
void hangPanel(engine::Point& point, int row, PanelSide side, engine::Size size, const PanelLimits& limits) {
  // The limits keep a tall panel on screen.
  const float h = size.height;
  if (row == 0 || row == 1) {
    const PanelLimit limit = limits[row];
    point.y = point.y - kPanelDrop + (h > limit.height ? std::min(h - limit.height, limit.cap) : 0);
  } else if (row == 2 || row == 3) {
    const PanelLimit limit = limits[row];
    point.y = point.y + (h - kPanelDrop) - (h > limit.height ? std::min(h - limit.height, limit.cap) : 0);
  }
  point.x += side == PanelSide::Right ? size.width / 2 : -size.width / 2;
}

namespace {

enum TextId {
  kTextDefence = 12804,
  kTextAttack = 12805,
  kTextHit = 12806,
  kTextDodge = 12807,
  kTextMaxLife = 68201,
  kTextGemAttack = 11007,
};
constexpr int kTextFirstAddedValue = 66214;
constexpr int kWornPieces = 9;

int trunc(float value) { return static_cast<int>(value); }
std::string decimal(int value) { return std::to_string(value); }

/// The guidance rows without a task that open at a level, searched from level 1 up.
bool openedAtLevel(const std::string& name, int* level) {
  for (int lvl = 1; lvl <= RoleCfg::getMaxRoleLvl(); ++lvl) {
    for (const Newguidance* row : NewguidanceCfg::getNewguidanceData(lvl)) {
      if (row->type != name) continue;
      // Set even when the role is still below it, so a caller gets the opening level along with a
      // false result.
      if (level) *level = row->level;
      return World::mMainRole && World::mMainRole->getLvl() >= lvl;
    }
  }
  return false;
}

const Newguidance* firstTaskRow(const std::string& name) {
  for (const Newguidance* row : NewguidanceCfg::getNewDateFromTask()) {
    if (row->type == name) return row;
  }
  return nullptr;
}

}  // namespace

void stretchPanelBar(engine::Node& bar, float height) {
  const float own = bar.getContentSize().height;
  if (own > 0) bar.setScaleY(height / own);
}

bool isOneEquipMode() { return GameFunctionCfg::functionData.equip == FunctionType::OneEquipNoDrop; }

// Describes a piece by its first positive property, tried in the order defence, attack, hit or
// dodge, life; the rest are ignored. levelDelta allows a look at another star level. With defence
// 100, strengthening 1.5 and fusion 2, the total is 300, the base 200, the bonus 100 and fighting
// 600.
equipFighting setEquipFightingShow(const EquipInfo& info, int levelDelta) {
  const int level = info.star + levelDelta;
  const ItemCfgDef* row = ItemCfg::getCfg(info.itemId);
  const int itemLvl = row ? row->ReadInt("lvl") : 0;
  float strengthening = 1;
  float fusion = 1;
  if (isOneEquipMode()) {
    strengthening = StarCfg::getEffect(level);
  } else {
    strengthening = StarCfgNew::getEffect(level, itemLvl, info.qua, info.part);
    fusion = EquipFusionCfg::getFusionEffect(info.fusionLvl, itemLvl, info.qua, info.part);
  }

  equipFighting result;
  int total = 0;
  int base = 0;
  if (const float x = static_cast<float>(info.getDef()); x > 0) {
    result.propertyName = localText(kTextDefence);
    total = trunc(x * strengthening * fusion);
    base = trunc(x * fusion);
    result.fighting = trunc(2 * x * strengthening * fusion);
  } else if (const float x = static_cast<float>(info.getAtk()); x > 0) {
    result.propertyName = localText(kTextAttack);
    total = trunc(x * strengthening * fusion);
    base = trunc(x * fusion);
    result.fighting = total;
  } else if (const float rate = info.getHit() > 0 ? info.getHit() : info.getDodge(); rate > 0) {
    result.propertyName = localText(info.getHit() > 0 ? kTextHit : kTextDodge);
    total = trunc(strengthening * rate * fusion * 10);
    base = trunc(fusion * rate * 10);
    // The cut comes before the factor ten here but after it in the total: a rate of 2.5 with both
    // factors at 1 shows 25 and counts 20.
    result.fighting = 10 * trunc(strengthening * rate * fusion);
  } else if (const float x = static_cast<float>(info.getMaxhp()); x > 0) {
    result.propertyName = localText(kTextMaxLife);
    total = trunc(x * strengthening * fusion);
    base = trunc(x * fusion);
    result.fighting = trunc(x * strengthening * fusion / 10);
  } else {
    return result;
  }
  result.totalValue = decimal(total);
  result.baseValue = decimal(base);
  // Subtracting the values already cut keeps base plus bonus equal to the total shown.
  result.bonusValue = decimal(total - base);
  return result;
}

// Appends to `name` but replaces `value`, and leaves both alone for an stype outside 1 to 5. Kinds
// 1 to 3 show the row's text as it stands; 4 and 5 are rates, so a hit of 1.5 becomes 15.
void getStoneProperty(const ItemCfgDef& gem, std::string& name, std::string& value) {
  static constexpr const char* kKeys[] = {"atk", "def", "maxhp", "hit", "dodge"};
  const int kind = gem.ReadInt("stype");
  if (kind < 1 || kind > 5) return;
  name += localText(kTextGemAttack + kind - 1);
  const char* key = kKeys[kind - 1];
  value = kind <= 3 ? gem.ReadStr(key) : decimal(trunc(gem.ReadFloat(key) * 10));
}

int attriConversion(const std::string& name, const std::string& value) {
  const double number = std::strtod(value.c_str(), nullptr);
  if (name == "atk" || name == "hp" || name == "mp" || name == "def") return static_cast<int>(number);
  if (name == "hit" || name == "dodge" || name == "cri") return static_cast<int>(number * 10);
  return 0;
}

// Lists the open slots of the tiers up to the item's quality, then the locked ones of the tiers
// above. info.qua serves only when the item has no row. A tier without a slot row is skipped, and
// a quality at or above the number of tiers leaves nothing locked.
std::vector<BaptizeSlot> initBaptizeData(const EquipInfo& info) {
  std::vector<BaptizeSlot> slots;
  const ItemCfgDef* row = ItemCfg::getCfg(info.itemId);
  const int quality = row ? row->ReadInt("qua") : info.qua;
  for (int tier = 1; tier <= quality; ++tier) {
    const EquipBaptizeSlot* slotRow = EquipBaptizeCfg::getEquipBaptizeSlotByQua(tier);
    if (!slotRow) continue;
    for (int index = 1; index <= slotRow->slotNum; ++index) {
      const auto [name, value] = EquipBaptizeCfg::getBaptizeProp(info.text, tier, index);
      BaptizeSlot& slot = slots.emplace_back();
      slot.quality = slotRow->qua;
      slot.index = index;
      slot.attriName = name;
      slot.attriValue = value;
      slot.isOpen = true;
    }
  }
  const int tiers = static_cast<int>(EquipBaptizeCfg::equipBaptizeSlots.size());
  for (int tier = quality + 1; tier <= tiers; ++tier) {
    const EquipBaptizeSlot* slotRow = EquipBaptizeCfg::getEquipBaptizeSlotByQua(tier);
    if (!slotRow) continue;
    BaptizeSlot locked;
    locked.quality = tier;
    locked.lockDesc = Utils::makeStr(slotRow->slotDesc, slotRow->slotNum);
    slots.insert(slots.end(), slotRow->slotNum, locked);
  }
  return slots;
}

std::vector<addValueDesc> getAddValueDesc(const ItemCfgDef& item) {
  struct Key {
    const char* name;
    bool isRate;
    bool mayBeNegative;
  };
  static constexpr Key kKeys[] = {{"atk", false, false},  {"def", false, false},  {"hp", false, false},
                                  {"hit", true, false},   {"dodge", true, false}, {"cri", true, false},
                                  {"stre", false, false}, {"inte", false, true},  {"phys", false, true},
                                  {"capa", false, true}};
  std::vector<addValueDesc> lines;
  // The text id is the first id plus the key's place, so the order of kKeys must follow the texts:
  // hit, at place 3, takes 66217.
  for (int index = 0; index < std::ssize(kKeys); ++index) {
    const Key& key = kKeys[index];
    const std::string text = localText(kTextFirstAddedValue + index);
    if (key.isRate) {
      if (const float rate = item.ReadFloat(key.name); rate > 0) lines.push_back({text, trunc(rate * 10)});
    } else if (const int value = item.ReadInt(key.name); value > 0 || (key.mayBeNegative && value != 0)) {
      lines.push_back({text, value});
    }
  }
  return lines;
}

int getPersonType() { return World::mMainRole ? static_cast<int>(World::mMainRole->getJob()) : -1; }

// Counts as open once the task is being done, whereas CombineFunctionOpen waits until it is
// finished.
bool StrengthenIsOpen() {
  const Newguidance* row = firstTaskRow("equipment");
  if (!row || !World::mMainRole || !World::mMainRole->mRoleQuestMgr) return false;
  const RoleQuestMgr& quests = *World::mMainRole->mRoleQuestMgr;
  return quests.checkQuestInFinishedList(row->taskID) || quests.checkQuestInDoingList(row->taskID);
}

bool CombineFunctionOpen(int* level) {
  const Newguidance* row = firstTaskRow("synthetic");
  if (!row) return false;
  if (level) *level = row->level;
  return World::mMainRole && World::mMainRole->mRoleQuestMgr &&
         World::mMainRole->mRoleQuestMgr->checkQuestInFinishedList(row->taskID);
}

bool MosaicFunctionOpen(int* level) { return openedAtLevel("Mosaic", level); }
bool baptizeFunctionOpen(int* level) { return openedAtLevel("baptize", level); }
bool blendEquipFunctionOpen(int* level) { return openedAtLevel("blendequip", level); }

// Reads the numbered fields from mat1 and num1 up to matcount. excludedId leaves a material out:
// getEquipIndexForMakePrint passes the worn piece itself, so that only the other materials are
// weighed.
MaterialData getMaterialFromInI(int recipeId, int excludedId) {
  MaterialData recipe;
  const ItemCfgDef* row = ItemCfg::getCfg(recipeId);
  if (!row) return recipe;
  recipe.targetId = row->ReadInt("tarid");
  if (const ItemCfgDef* target = ItemCfg::getCfg(recipe.targetId)) {
    recipe.targetIcon = target->ReadStr("icon") + ".png";
    recipe.targetName = target->ReadStr("name");
  }
  const int count = row->ReadInt("matcount");
  for (int number = 1; number <= count; ++number) {
    const int material = row->ReadInt(Utils::makeStr("mat%d", number));
    if (material == excludedId) continue;
    const ItemCfgDef* materialRow = ItemCfg::getCfg(material);
    // A material without a row is listed all the same, without its icon: the recipe still needs it.
    recipe.materials.push_back({materialRow ? materialRow->ReadStr("icon") + ".png" : std::string(),
                                row->ReadInt(Utils::makeStr("num%d", number)), material});
  }
  recipe.starsLost = row->ReadInt("reduce_star");
  return recipe;
}

// Returns the slot plus one, or -1 without a role or worn pieces. Slots run downwards and later
// hits overwrite earlier ones, so the lowest slot wins within a group. A piece with a material in
// sufficient stock comes before one whose recipe names printId, and that before any worn piece:
// with pieces in slots 6 and 2 and no hit of either kind, the result is 3.
int getEquipIndexForMakePrint(int printId) {
  if (!World::mMainRole) return -1;
  const MainRole& role = *World::mMainRole;
  int last = -1;
  int matched = -1;
  int enough = -1;
  for (int slot = kWornPieces - 1; slot >= 0; --slot) {
    const EquipInfo piece = role.mPlayerEquip->GetEquipInfo(slot);
    if (piece.itemId <= 0) continue;
    last = slot + 1;
    const ItemCfgDef* row = ItemCfg::getCfg(piece.itemId);
    const int print = row ? row->ReadInt("upgprint") : 0;
    if (print <= 0) continue;
    for (const MatElement& material : getMaterialFromInI(print, piece.itemId).materials) {
      if (material.itemId == printId) matched = slot + 1;
      if (role.mBackBag->GetItemNum(material.itemId) >= material.count) enough = slot + 1;
    }
  }
  if (enough != -1) return enough;
  return matched != -1 ? matched : last;
}

}  // namespace BagTools
