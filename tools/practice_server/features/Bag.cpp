// The bag, and the equipment that is worn.

#include "practice_server/features/Bag.h"

#include <algorithm>

#include "config/role/ItemCfg.h"
#include "config/role/ObjJob.h"
#include "config/world/BattleFormulas.h"
#include "practice_server/Feature.h"
#include "practice_server/features/Growth.h"
#include "protocol/messages/Bag.h"

namespace practice {
namespace {

constexpr int kGrids = 60;
constexpr int kSlots = 10;
constexpr int kItemAdded = 1;
constexpr int kRefused = 1;
constexpr const char* kPlainPiece = R"({"star":0})";

struct Stack {
  int itemId = 0;
  int count = 0;

  bool operator==(const Stack&) const = default;
};
using Grids = std::vector<Stack>;

Grids gridsOf(const Character& character) {
  Grids grids;
  for (const Json::Value& saved : character.saved["bag"]) grids.push_back({saved[0].asInt(), saved[1].asInt()});
  grids.resize(kGrids);
  return grids;
}

template <typename Record>
void describe(Record& record, int itemId) {
  record.itemId = itemId;
  if (ItemCfg::IsEquip(itemId)) record.instanceData = kPlainPiece;
}

/// Saves the grids, and reports those that have changed.
void store(Session& session, const Grids& grids) {
  const Grids before = gridsOf(session.character());
  Json::Value& saved = session.character().saved["bag"];
  notify_playerbag notice;
  for (int index = 0; index < kGrids; ++index) {
    const Stack& stack = grids[index];
    if (stack == before[index]) continue;
    saved[index][0] = stack.itemId;
    saved[index][1] = stack.count;

    obj_addordelItem& change = notice.changes.emplace_back();
    change.changeKind = stack.count > before[index].count ? kItemAdded : 0;
    change.gridIndex = index;
    change.count = stack.count;
    describe(change, stack.itemId);
  }
  if (!notice.changes.empty()) session.send(notice);
}

/// Tops up the item's stacks, and then takes empty grids. False when some are left over.
bool pack(Grids& grids, const ItemCfgDef& item, int count) {
  for (const int wanted : {item.id, 0}) {
    for (Stack& stack : grids) {
      const int added = std::min(count, std::max(item.stack, 1) - stack.count);
      if (stack.itemId != wanted || added <= 0) continue;
      stack = {item.id, stack.count + added};
      count -= added;
    }
  }
  return count <= 0;
}

/// -1 for what this character cannot wear.
int slotFor(const Character& character, const ItemCfgDef* item) {
  if (!item || !ItemCfg::IsEquip(item->id) || item->ReadInt("lvl") > character.level) return -1;
  const int job = item->ReadInt("job");
  const int slot = item->ReadInt("part") - 1;
  const bool suits = job == static_cast<int>(ObjJob::Any) || job == RoleType2Job(character.roleType);
  return suits && slot < kSlots ? slot : -1;
}

void dress(Character& character) {
  for (const int itemId : ItemCfg::getItemsByType(kItemTypeEquip)) {
    const ItemCfgDef* item = ItemCfg::getCfg(itemId);
    const int slot = slotFor(character, item);
    if (slot >= 0 && item->ReadInt("is_initial") != 0) character.saved["worn"][slot] = itemId;
  }
}

void listBag(Session& session, const req_playerbag&) {
  ack_playerbag answer;
  answer.totalGrids = answer.gridCount = kGrids;
  const Grids grids = gridsOf(session.character());
  for (int index = 0; index < kGrids; ++index) {
    if (grids[index].itemId == 0) continue;
    obj_bagItem& item = answer.items.emplace_back();
    item.gridIndex = index;
    item.count = grids[index].count;
    describe(item, grids[index].itemId);
  }
  session.send(answer);
}

void listWorn(Session& session, const req_PlayerEquip&) {
  ack_PlayerEquip answer;
  const Json::Value& worn = std::as_const(session.character()).saved["worn"];
  for (int slot = 0; slot < kSlots; ++slot) {
    if (worn[slot].asInt() == 0) continue;
    obj_equipItem& piece = answer.equips.emplace_back();
    piece.equipIndex = slot;
    describe(piece, worn[slot].asInt());
  }
  session.send(answer);
}

/// What was worn there takes the piece's grid.
void putOn(Session& session, const req_loadEquip& request) {
  Character& character = session.character();
  Grids grids = gridsOf(character);
  const int itemId = request.bagIndex >= 0 && request.bagIndex < kGrids ? grids[request.bagIndex].itemId : 0;
  const int slot = slotFor(character, ItemCfg::getCfg(itemId));
  if (slot < 0) return session.answer<ack_loadEquip>(kRefused);

  const int before = std::exchange(character.saved["worn"][slot], itemId).asInt();
  grids[request.bagIndex] = {before, before != 0 ? 1 : 0};
  store(session, grids);

  notify_PlayerEquip notice;
  obj_updateEquip& change = notice.changes.emplace_back();
  change.equipIndex = slot;
  describe(change, itemId);
  session.send(notice);
  sendProperties(session);
  session.answer<ack_loadEquip>();
}

const Feature kBag([](Routes& routes) {
  routes.on(listBag);
  routes.on(listWorn);
  routes.on(putOn);
  routes.onCreate.push_back(dress);
});

}  // namespace

bool giveItems(Session& session, const std::vector<ItemGroup>& items) {
  Grids grids = gridsOf(session.character());
  for (const ItemGroup& group : items) {
    const ItemCfgDef* item = ItemCfg::getCfg(group.itemId);
    if (item && !pack(grids, *item, group.count)) return false;
  }
  store(session, grids);
  return true;
}

bool takeItems(Session& session, const std::vector<ItemGroup>& items) {
  Grids grids = gridsOf(session.character());
  for (const ItemGroup& group : items) {
    int count = group.count;
    for (Stack& stack : grids) {
      const int taken = std::min(count, stack.count);
      if (stack.itemId != group.itemId || taken <= 0) continue;
      stack.count -= taken;
      if (stack.count == 0) stack.itemId = 0;
      count -= taken;
    }
    if (count > 0) return false;
  }
  store(session, grids);
  return true;
}

std::vector<int> wornItems(const Character& character) {
  std::vector<int> itemIds;
  for (const Json::Value& saved : character.saved["worn"]) {
    if (saved.asInt() != 0) itemIds.push_back(saved.asInt());
  }
  return itemIds;
}

}  // namespace practice
