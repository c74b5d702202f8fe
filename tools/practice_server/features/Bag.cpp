// The bag, and the equipment that is worn.

#include "practice_server/features/Bag.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>

#include "config/role/ActivateBagGridsCfg.h"
#include "config/role/ItemCfg.h"
#include "config/role/ObjJob.h"
#include "config/role/RoleAwakeCfg.h"
#include "config/world/BattleFormulas.h"
#include "practice_server/Feature.h"
#include "practice_server/PracticeServer.h"
#include "practice_server/features/Days.h"
#include "practice_server/features/Growth.h"
#include "protocol/ErrorCode.h"
#include "protocol/messages/Bag.h"
#include "protocol/messages/Fashion.h"
#include "protocol/messages/Growth.h"

namespace practice {
namespace {

constexpr int kGrids = 60;       ///< opened at the start
constexpr int kTotalGrids = 80;  ///< the last page is bought with diamonds
constexpr int kGridsPerPage = 20;
constexpr int kSlots = 10;
constexpr int kItemAdded = 1;
enum Error {
  kTooFewItems = 18,
  kLevelTooLow = 23,
  kTooFewDiamonds = 25,
  kNameTaken = 132,
  kEnergyFull = 152,
};
/// A ticket of no dungeon is a tonic: like a gift, it gives its contents, which restore energy.
enum ItemType { kTicket = 2, kGift = 4, kRenameCard = 16 };
constexpr const char* kPlainPiece = R"({"star":0})";

struct Stack {
  int itemId = 0;
  int count = 0;

  bool operator==(const Stack&) const = default;
};
using Grids = std::vector<Stack>;

/// The grids that are open: those at the start and those bought.
int openedOf(const Character& character) { return kGrids + character.saved["bagBought"].asInt(); }

Grids gridsOf(const Character& character) {
  Grids grids;
  for (const Json::Value& saved : character.saved["bag"]) grids.push_back({saved[0].asInt(), saved[1].asInt()});
  grids.resize(openedOf(character));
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
  for (int index = 0; index < std::ssize(grids); ++index) {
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

void listBag(Session& session, const req_playerbag& = {}) {
  ack_playerbag answer;
  answer.totalGrids = kTotalGrids;
  answer.gridCount = openedOf(session.character());
  answer.activatedGrids = answer.gridCount;  // the pages of the start count as activated
  const Grids grids = gridsOf(session.character());
  for (int index = 0; index < std::ssize(grids); ++index) {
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
  const Character& character = session.character();
  const Json::Value& worn = character.saved["worn"];
  for (int slot = 0; slot < kSlots; ++slot) {
    if (worn[slot].asInt() == 0) continue;
    obj_equipItem& piece = answer.equips.emplace_back();
    piece.equipIndex = slot;
    piece.itemId = worn[slot].asInt();
    piece.instanceData = wornData(character, slot);
  }
  session.send(answer);
}

/// What was worn there takes the piece's grid.
void putOn(Session& session, const req_loadEquip& request) {
  Character& character = session.character();
  Grids grids = gridsOf(character);
  const int itemId = request.bagIndex >= 0 && request.bagIndex < std::ssize(grids) ? grids[request.bagIndex].itemId : 0;
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  if (item && ItemCfg::IsEquip(itemId) && item->ReadInt("lvl") > character.level) {
    return session.answer<ack_loadEquip>(kLevelTooLow);
  }
  const int slot = slotFor(character, item);
  if (slot < 0) return session.answer<ack_loadEquip>(ErrorCode::Refused);

  const int before = std::exchange(character.saved["worn"][slot], itemId).asInt();
  character.saved["wornData"][slot] = Json::nullValue;  // what was done to a piece stays with the piece worn
  grids[request.bagIndex] = {before, before != 0 ? 1 : 0};
  store(session, grids);
  tellWorn(session, slot);
  session.answer<ack_loadEquip>();
}

/// Into the first empty grid.
void takeOff(Session& session, const req_unloadEquip& request) {
  Character& character = session.character();
  const int slot = request.equipIndex;
  const int itemId = slot >= 0 && slot < kSlots ? character.saved["worn"][slot].asInt() : 0;
  Grids grids = gridsOf(character);
  const auto empty = std::ranges::find(grids, Stack{});
  if (itemId == 0) return session.answer<ack_unloadEquip>(ErrorCode::Refused);
  if (empty == grids.end()) return session.answer<ack_unloadEquip>(ErrorCode::BagFull);
  *empty = {itemId, 1};
  character.saved["worn"][slot] = 0;
  character.saved["wornData"][slot] = Json::nullValue;
  store(session, grids);
  tellWorn(session, slot);
  session.answer<ack_unloadEquip>();
}

/// The highest ids first, each stack as full as it may be.
void sortBag(Session& session, const req_sortbag&) {
  Grids grids = gridsOf(session.character());
  std::map<int, int, std::greater<>> counts;
  for (const Stack& stack : grids) {
    if (stack.itemId != 0) counts[stack.itemId] += stack.count;
  }
  Grids sorted(grids.size());
  auto next = sorted.begin();
  for (auto [itemId, count] : counts) {
    const ItemCfgDef* item = ItemCfg::getCfg(itemId);
    const int stack = item ? std::max(item->stack, 1) : 1;
    for (; count > 0 && next != sorted.end(); ++next, count -= stack) *next = {itemId, std::min(count, stack)};
  }
  Json::Value& saved = session.character().saved["bag"];
  saved = Json::arrayValue;
  for (const Stack& stack : sorted) {
    Json::Value& grid = saved.append(Json::arrayValue);
    grid.append(stack.itemId);
    grid.append(stack.count);
  }
  listBag(session);
}

const Stack* stackAt(const Grids& grids, int index) {
  return index >= 0 && index < std::ssize(grids) && grids[index].itemId != 0 ? &grids[index] : nullptr;
}

/// How many of `wanted` tonics of these contents the character takes: one after another while its energy is below its
/// top, so the last may bring it above. None when it is there already.
int tonicsTaken(const Character& character, const std::string& contents, int wanted) {
  const int room = maxEnergyOf(character) - character.energy;
  if (room <= 0) return 0;
  const int energy = rewardContentsOf(contents).totals.fat;
  if (energy <= 0) return wanted;
  return std::min(wanted, (room + energy - 1) / energy);
}

/// Takes up to `count` from the grid, and gives what those taken are worth: a gift or a tonic its contents, and what
/// the feature of its type gives for it; `count` is lowered to those taken. Returns the error of the answer, with the
/// grid as it was, when nothing could be given.
int useStack(Session& session, int index, int& count, std::string& award) {
  Grids grids = gridsOf(session.character());
  const Stack stack = grids[index];
  const ItemCfgDef* item = ItemCfg::getCfg(stack.itemId);
  const int type = item ? item->ReadInt("type") : 0;
  // An item opens at its level, as the bag shows it: a chest of wings before the wings' screen opens is kept.
  if (item && item->ReadInt("lvl") > session.character().level) return kLevelTooLow;
  const bool givesContents = type == kGift || (type == kTicket && item->ReadInt("dungeon_type") == 0);
  if (givesContents && type == kTicket) {
    catchUpWithTime(session);
    count = tonicsTaken(session.character(), item->ReadStr("oitems"), count);
    if (count == 0) return kEnergyFull;
  }
  std::string contents;
  for (int time = 0; givesContents && time < count; ++time) {
    contents += (contents.empty() ? "" : ";") + item->ReadStr("oitems");
  }
  grids[index] = stack.count > count ? Stack{stack.itemId, stack.count - count} : Stack{};
  store(session, grids);
  const auto& uses = session.server().routes().onUse;
  const auto use = item ? uses.find(type) : uses.end();
  bool given = contents.empty() || giveReward(session, contents);
  for (int time = 0; given && use != uses.end() && time < count; ++time) given = use->second(session, stack.itemId);
  if (given) {
    award = contents;
    return 0;
  }
  grids = gridsOf(session.character());
  grids[index] = stack;
  store(session, grids);
  return ErrorCode::BagFull;
}

void useItem(Session& session, const req_useitem& request) {
  ack_useitem answer;
  const Grids grids = gridsOf(session.character());
  const Stack* stack = stackAt(grids, request.bagIndex);
  if (!stack) return session.answer<ack_useitem>(ErrorCode::Refused);
  answer.itemId = stack->itemId;
  int count = 1;
  answer.errorCode = useStack(session, request.bagIndex, count, answer.awardText);
  session.send(answer);
}

void useAll(Session& session, const req_use_allitems& request) {
  ack_use_allitems answer;
  const Grids grids = gridsOf(session.character());
  const Stack* stack = stackAt(grids, request.bagIndex);
  if (!stack) return session.answer<ack_use_allitems>(ErrorCode::Refused);
  answer.itemId = stack->itemId;
  std::string award;
  int count = stack->count;
  answer.errorCode = useStack(session, request.bagIndex, count, award);
  if (answer.errorCode == 0) answer.items.emplace_back().itemId = answer.itemId;
  // Tonics stop at the level's energy: the player is told that the rest wait for it to fall.
  if (answer.errorCode == 0 && count < stack->count) answer.errorCode = kEnergyFull;
  session.send(answer);
}

void sell(Session& session, const req_sellitem& request) {
  Grids grids = gridsOf(session.character());
  const Stack* stack = stackAt(grids, request.bagIndex);
  if (!stack || request.count < 1 || request.count > stack->count)
    return session.answer<ack_sellitem>(ErrorCode::Refused);
  const ItemCfgDef* item = ItemCfg::getCfg(stack->itemId);
  ack_sellitem answer;
  answer.itemId = stack->itemId;
  answer.money = (item ? item->ReadInt("sgold") : 0) * request.count;
  grids[request.bagIndex] = stack->count > request.count ? Stack{stack->itemId, stack->count - request.count} : Stack{};
  store(session, grids);
  giveGold(session, answer.money);
  session.send(answer);
}

/// One page a time, for the diamonds that the table asks.
void buyPage(Session& session, const req_activate_baggrids&) {
  Character& character = session.character();
  const int bought = character.saved["bagBought"].asInt();
  const int cost = ActivateBagGridsCfg::getCfg(openedOf(character) / kGridsPerPage + 1);
  ack_activate_baggrids answer;
  if (openedOf(character) >= kTotalGrids) {
    answer.errorCode = ErrorCode::Refused;
  } else if (character.rmb < cost) {
    answer.errorCode = kTooFewDiamonds;
  } else {
    giveRmb(session, -cost);
    character.saved["bagBought"] = bought + kGridsPerPage;
  }
  answer.gridCount = answer.activatedGrids = openedOf(character);
  session.send(answer);
}

bool nameIsTaken(Session& session, const std::string& name) {
  return session.server().store().findCharacter(name) != nullptr;
}

void askName(Session& session, const req_pre_redirect_name& request) {
  ack_pre_redirect_name answer;
  answer.renameType = request.renameType;
  answer.errorCode = nameIsTaken(session, request.name) ? kNameTaken : 0;
  session.send(answer);
}

/// A card in the bag names the hero anew, and is used up. Guilds have no name here to change.
void rename(Session& session, const req_redirect_name& request) {
  ack_redirect_name answer;
  answer.renameType = request.renameType;
  Grids grids = gridsOf(session.character());
  const Stack* card = stackAt(grids, request.bagIndex);
  const ItemCfgDef* item = card ? ItemCfg::getCfg(card->itemId) : nullptr;
  if (!item || item->ReadInt("type") != kRenameCard || request.renameType != 1 || request.name.empty()) {
    answer.errorCode = ErrorCode::Refused;
  } else if (nameIsTaken(session, request.name)) {
    answer.errorCode = kNameTaken;
  } else {
    grids[request.bagIndex] = card->count > 1 ? Stack{card->itemId, card->count - 1} : Stack{};
    store(session, grids);
    session.character().name = request.name;
  }
  session.send(answer);
}

void putOnFashion(Session& session, const req_puton_fashion& request) {
  ack_puton_fashion answer;
  answer.fashionId = request.fashionId;
  answer.bodyPart = request.bodyPart;
  session.character().saved["fashion"][std::to_string(request.bodyPart)] = request.fashionId;
  session.send(answer);
}

void takeOffFashion(Session& session, const req_takeoff_fashion& request) {
  session.character().saved["fashion"].removeMember(std::to_string(request.bodyPart));
  ack_takeoff_fashion answer;
  answer.bodyPart = request.bodyPart;
  session.send(answer);
}

/// The next level takes its items and a role level.
void awaken(Session& session, const req_role_awake_lvlup&) {
  Character& character = session.character();
  const int level = character.saved["awakeLvl"].asInt();
  RoleAwakeAddtionInfo next;
  ack_role_awake_lvlup answer;
  answer.awakeLvl = level;
  Grids grids = gridsOf(character);
  std::vector<ItemGroup> needed;
  if (!RoleAwakeCfg::getRoleAwakeInfo(static_cast<ObjJob>(RoleType2Job(character.roleType)), level + 1, next)) {
    answer.errorCode = ErrorCode::Refused;
  } else if (character.level < next.lvl) {
    answer.errorCode = kLevelTooLow;
  } else {
    for (const ItemCell& cell : next.needItems) {
      int missing = cell.count;
      for (Stack& stack : grids) {
        if (stack.itemId != cell.itemId || missing <= 0) continue;
        const int taken = std::min(missing, stack.count);
        missing -= taken;
        stack = stack.count > taken ? Stack{stack.itemId, stack.count - taken} : Stack{};
      }
      if (missing > 0) answer.errorCode = kTooFewItems;
    }
  }
  if (answer.errorCode == 0) {
    store(session, grids);
    character.saved["awakeLvl"] = answer.awakeLvl = level + 1;
  }
  session.send(answer);
}

const Feature kBag([](Routes& routes) {
  routes.on(listBag);
  routes.on(listWorn);
  routes.on(putOn);
  routes.on(takeOff);
  routes.on(sortBag);
  routes.on(useItem);
  routes.on(useAll);
  routes.on(sell);
  routes.on(buyPage);
  routes.on(askName);
  routes.on(rename);
  routes.on(putOnFashion);
  routes.on(takeOffFashion);
  routes.on(awaken);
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

int heldOf(const Character& character, int itemId) {
  std::int64_t held = 0;
  for (const Stack& stack : gridsOf(character)) {
    if (stack.itemId == itemId) held += stack.count;
  }
  return static_cast<int>(std::min<std::int64_t>(held, std::numeric_limits<int>::max()));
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

void stockSampleBag(Character& character) {
  fillBag(character, {
                         {108, 2},   // a gift with its contents
                         {101, 12},  // a material that a recipe takes
                         {2001, 3},  // a gem
                         {103, 5},   // what the first awakening takes
                         {119, 1},   // a rename card
                         {120, 4},   // what can only be sold
                         {1011, 1},  // spares of what a new hero wears: the cap,
                         {1012, 1},  // the coat,
                         {1013, 1},  // the boots,
                         {1014, 1},  // the ring
                         {1015, 1},  // and the pendant
                         {1031, 1},  // a hat of fashion
                     });
  // An outfit, and a cloak for towns.
  Json::Value& fashions = character.saved["fashions"];
  fashions = Json::arrayValue;
  for (const int fashion : {3001, 3003}) fashions.append(fashion);
}

void fillBag(Character& character, const std::vector<ItemGroup>& stacks) {
  Json::Value& saved = character.saved["bag"];
  saved = Json::arrayValue;
  for (const ItemGroup& stack : stacks) {
    Json::Value& grid = saved.append(Json::arrayValue);
    grid.append(stack.itemId);
    grid.append(stack.count);
  }
}

std::string wornData(const Character& character, int slot) {
  const Json::Value& data = character.saved["wornData"][slot];
  return data.isString() ? data.asString() : kPlainPiece;
}

void tellWorn(Session& session, int slot) {
  const Character& character = session.character();
  notify_PlayerEquip notice;
  obj_updateEquip& change = notice.changes.emplace_back();
  change.equipIndex = slot;
  change.itemId = character.saved["worn"][slot].asInt();
  if (change.itemId != 0) change.instanceData = wornData(character, slot);
  session.send(notice);
  sendProperties(session);
}

std::vector<int> wornItems(const Character& character) {
  std::vector<int> itemIds;
  for (const Json::Value& saved : character.saved["worn"]) {
    if (saved.asInt() != 0) itemIds.push_back(saved.asInt());
  }
  return itemIds;
}

}  // namespace practice
