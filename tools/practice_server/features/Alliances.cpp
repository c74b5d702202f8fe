// The alliances between two players. The practice players of the boards (the rankings' heroes, whose looks the
// rankings answer, and two more) take part: each agrees to an alliance asked of it when the friendship is enough,
// Brann asks the player for one at the first look-up, and Sigrun hands out a red gift. What lasts is kept in
// `saved["alliance"]`: the allies with their friendship, the blessings of the day, the keepsakes and the log.

#include <algorithm>
#include <cstdint>

#include "common/Clock.h"
#include "config/guild/AllianceCfg.h"
#include "config/role/ItemCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/features/Bag.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Mail.h"
#include "protocol/messages/Alliance.h"
#include "protocol/messages/CutePet.h"
#include "protocol/records/Growth.h"
#include "protocol/records/Item.h"

namespace practice {
namespace {

// Codes for the errorCode of the answers, where 0 means success. kRefused serves the cases that
// have no code of their own, such as an unknown role id.
enum Error {
  kBlessedToday = 636,
  kNotAlly = 638,
  kNoItem = 639,
  kAskedAlready = 642,
  kGiftGone = 646,
  kTooMany = 661,
  kRefused = 1,
};
// Only the two kinds that other code also tests have names; listOf handles 1 to 6 by number.
enum Kind { kAllies = 0, kSearch = 7 };
// These numbers are kept in the saved log and sent as each record's operation, so changing one
// changes the meaning of entries already saved.
enum Record { kGiveItems = 3, kProposed = 4, kAccept = 6, kUnCoalition = 7 };

constexpr int kOwnServer = 0;
constexpr int kPageRows = 7;
// Compared with the "type" column of the item table in givePresent, so that only such items can be
// given as presents.
constexpr int kFlowerType = 38;
constexpr int kMostRecords = 30;
// Below this level sendRequests offers neither Brann's request nor the red gift.
constexpr int kOpeningLevel = 16;

// One fixed row per practice player. Nothing here changes at run time: what a character gains is
// saved apart and added on top by friendshipWith.
struct Player {
  int id;
  const char* name;
  int server;
  const char* serverName;
  int friendship;  ///< what this player has with the character before any gift
  int flowersGiven;
  int flowersHeld;
  bool searchOnly = false;  ///< found by name, but on no list
};

// clang-format off
constexpr Player kPlayers[] = {
    {910001, "Brann", kOwnServer, "Home", 12, 40, 22},
    {910002, "Sigrun", kOwnServer, "Home", 30, 35, 41},
    {910003, "Ulfric", kOwnServer, "Home", 4, 20, 9},
    {910004, "100% Ash", kOwnServer, "Home", 15, 18, 30},
    {910009, "Wilhelmina M", kOwnServer, "Home", 11, 9, 14},
    {920001, "Ysolde", 1, "Ember Vale", 20, 64, 51},
    {920004, "Mira%s", 1, "Ember Vale", 10, 33, 12},
    {930001, "星辰之光", 2, "Frost Reach", 25, 27, 60, true},
};
// clang-format on

const Player* findPlayer(int id) {
  // The pointer leads into the constant table, so it stays valid; an unknown id gives nullptr. No
  // row has the id 0, which lets the mosaic code look up an empty slot as 0 and find no owner.
  const auto found = std::ranges::find(kPlayers, id, &Player::id);
  return found == std::end(kPlayers) ? nullptr : found;
}

// A reference into the saved data, created on first use: whatever is written through it changes
// the character's save directly.
Json::Value& stateOf(Character& character) { return character.saved["alliance"]; }

Json::Value& alliesOf(Character& character) {
  Json::Value& allies = stateOf(character)["allies"];
  // A character without allies yet has null here. Turning it into an object at once lets callers
  // count, look up and add without a check of their own.
  if (!allies.isObject()) allies = Json::objectValue;
  return allies;
}

// Members of a JSON object are named by text, so both role ids and mosaic slots pass through here
// before they serve as keys.
std::string keyOf(int roleId) { return std::to_string(roleId); }

bool isAlly(Character& character, int roleId) { return alliesOf(character).isMember(keyOf(roleId)); }

int friendshipWith(Character& character, const Player& player) {
  // The table's starting value plus what was gained since. Brann starts at 12, so after one
  // blessing the save holds 1 and this returns 13.
  return player.friendship + stateOf(character)["friendship"].get(keyOf(player.id), 0).asInt();
}

void addFriendship(Character& character, int roleId, int amount) {
  // Only the gain is stored, never the starting value, which friendshipWith would otherwise count
  // twice.
  Json::Value& values = stateOf(character)["friendship"];
  values[keyOf(roleId)] = values.get(keyOf(roleId), 0).asInt() + amount;
}

void addRecord(Character& character, int type, int itemId, int count, const std::string& name) {
  Json::Value& records = stateOf(character)["records"];
  Json::Value record;
  record["time"] = static_cast<Json::Int64>(Clock::now());
  record["type"] = type;
  record["item"] = itemId;
  record["count"] = count;
  record["name"] = name;
  records.append(record);
  // New records go to the end, so index 0 is the oldest: the 31st record pushes out the first.
  while (records.size() > kMostRecords) {
    Json::Value dropped;
    records.removeIndex(0, &dropped);
  }
}

// Joins the table's fixed data with the character's saved state for that player. The caller
// chooses the value, since each list shows a different figure.
obj_aliance_rank_role rowOf(Character& character, const Player& player, int rank, int value) {
  obj_aliance_rank_role row;
  row.rank = rank;
  row.roleId = player.id;
  row.serverId = player.server;
  row.serverName = player.serverName;
  row.name = player.name;
  row.value = value;
  // A player who is no ally yields null, so the isObject tests below also tell allies from others
  // and leave the alliance fields at 0.
  const Json::Value ally = alliesOf(character).get(keyOf(player.id), Json::Value());
  row.allied = ally.isObject() ? 1 : 0;
  row.proposerId = ally.isObject() ? ally["proposer"].asInt() : 0;
  row.firstBondFigure = friendshipWith(character, player);
  row.secondBondFigure = ally.isObject() ? ally.get("days", 1).asInt() : 0;
  row.blessed = stateOf(character)["blessed"].get(keyOf(player.id), false).asBool() ? 1 : 0;
  return row;
}

/// The rows of a list, in its order.
std::vector<obj_aliance_rank_role> listOf(Character& character, int kind, const std::string& name) {
  std::vector<obj_aliance_rank_role> rows;
  for (const Player& player : kPlayers) {
    const int friendship = friendshipWith(character, player);
    const bool crossServer = player.server != kOwnServer;
    // The starting answer, which most cases below only narrow: a searchOnly player is left out
    // unless this is a search or the player is already an ally.
    bool listed = kind == kSearch || !player.searchOnly || isAlly(character, player.id);
    int value = friendship;
    switch (kind) {
      // The allies, and those the player has given something to.
      case kAllies:
        // Replaces the starting answer instead of narrowing it. A friendship entry exists from the
        // first gain and outlives the alliance, so a former ally with gains stays on this list.
        listed = isAlly(character, player.id) || stateOf(character)["friendship"].isMember(keyOf(player.id));
        break;
      case 1: value = player.flowersGiven; break;
      case 2: value = player.flowersHeld; break;
      case 3: listed = listed && !crossServer, value = player.flowersGiven; break;
      case 4: listed = listed && !crossServer, value = player.flowersHeld; break;
      case 5: listed = listed && !crossServer; break;        // among friends
      // The table has no guilds, so an even id stands in for membership: 910002, 910004 and 920004
      // pass, 910001 does not.
      case 6: listed = listed && player.id % 2 == 0; break;  // within the guild
      // A plain, case-sensitive part of the name is enough: "ra" finds both "Brann" and "Mira%s".
      // An empty name finds everybody, searchOnly players included.
      case kSearch: listed = std::string(player.name).find(name) != std::string::npos; break;
      default: listed = false;
    }
    // The rank stays 0 for now, because the places are known only after the sort.
    if (listed) rows.push_back(rowOf(character, player, 0, value));
  }
  // Highest value first, with equal values left in table order. The allies and the search results
  // are not sorted and keep the table's order.
  if (kind != kAllies && kind != kSearch) {
    std::ranges::stable_sort(rows, std::greater{}, &obj_aliance_rank_role::value);
  }
  // Ranks count from 1 over the whole list, before sendList cuts it into pages, so the first row
  // of page 2 has rank 8.
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i].rank = static_cast<int>(i) + 1;
  return rows;
}

void sendList(Session& session, const req_alliance_get_rank_list& request) {
  Character& character = session.character();
  const std::vector<obj_aliance_rank_role> all = listOf(character, request.rankKind, request.name);
  ack_alliance_get_rank_list answer;
  answer.rankKind = request.rankKind;
  answer.totalRows = static_cast<int>(all.size());
  // A negative page becomes 1. Page 0 also does at first, but is then replaced by the page of the
  // requested role.
  int page = std::max(request.page, 1);
  if (request.page == 0) {  // the page that holds the role
    const auto found = std::ranges::find(all, request.roleId, &obj_aliance_rank_role::roleId);
    // The index counts from 0 and pages from 1: index 6 gives 6 / 7 + 1 = 1, index 7 gives page 2.
    // A role that is not in the list gives page 1.
    page = found == all.end() ? 1 : static_cast<int>(found - all.begin()) / kPageRows + 1;
  }
  // Only a search lets the client choose the number of rows, and at least one is used, so the
  // start of a page is never negative.
  const int rows = request.rankKind == kSearch ? std::max(request.rowCount, 1) : kPageRows;
  answer.page = page;
  // A page and a count of rows that a client may ask at the ends of the range.
  const std::int64_t end = std::min<std::int64_t>(std::int64_t{page} * rows, answer.totalRows);
  // With 8 rows in all, page 2 begins at index 7 and ends at min(14, 8) = 8, which sends one row.
  // A page past the end sends none, but still states the total.
  for (std::int64_t i = (std::int64_t{page} - 1) * rows; i < end; ++i) {
    answer.rows.push_back(all[static_cast<std::size_t>(i)]);
  }
  session.send(answer);
}

void sendRoleInfo(Session& session, const req_alliance_get_role_info& request) {
  ack_alliance_get_role_info answer;
  if (const Player* player = findPlayer(request.roleId)) {
    // Uses rowOf as the lists do, so the single row carries the same alliance state; the rank is a
    // fixed 1 and the value is the friendship.
    answer.rows.push_back(rowOf(session.character(), *player, 1, friendshipWith(session.character(), *player)));
  } else {
    answer.errorCode = kRefused;
  }
  session.send(answer);
}

/// What the cute pets ask before they are activated: the player's friendship with all allies together, and how many
/// allies there are. Told at the start and whenever either may have changed.
void sendRoleValues(Session& session) {
  Character& character = session.character();
  notify_role_val notice;
  // Counted afresh on each call instead of being kept, so the totals cannot drift from the save.
  // With Brann at 12 and Sigrun at 30 it sends a friendship of 42 and a count of 2.
  for (const Player& player : kPlayers) {
    if (!isAlly(character, player.id)) continue;
    notice.friendship += friendshipWith(character, player);
    ++notice.allianceCount;
  }
  session.send(notice);
}

// Keepsakes and the mosaic

Json::Value& mosaicOf(Character& character) {
  // The object maps a slot, as text, to the id of the keepsake in it. An empty slot has no member
  // at all.
  Json::Value& slots = stateOf(character)["mosaic"];
  if (!slots.isObject()) slots = Json::objectValue;
  return slots;
}

/// A keepsake is known by the ally's role id.
obj_coalition_item keepsakeOf(Character& character, const Player& player) {
  obj_coalition_item item;
  item.itemId = player.id;
  item.partnerName = player.name;
  item.friendship = friendshipWith(character, player);
  const AllianceSysCfgDef* level = AllianceSysCfgMgr::getAllianceSysCfgDefByVal(item.friendship);
  // A friendship for which the table has no row still shows as level 1.
  item.level = level ? level->lvl : 1;
  // -1 means that the keepsake is in no slot; the code that sums the props and ends alliances
  // relies on it.
  item.mosaicSlot = -1;
  // The mosaic is keyed by slot, so finding a keepsake's slot means searching the values.
  // std::stoi undoes what keyOf did to the slot number.
  for (const auto& slot : mosaicOf(character).getMemberNames()) {
    if (mosaicOf(character)[slot].asInt() == item.itemId) item.mosaicSlot = std::stoi(slot);
  }
  return item;
}

std::vector<obj_coalition_item> keepsakesOf(Character& character) {
  std::vector<obj_coalition_item> items;
  for (const Player& player : kPlayers) {
    if (isAlly(character, player.id)) items.push_back(keepsakeOf(character, player));
  }
  return items;
}

void sendMosaicProps(Session& session) {
  // Sends the full sum over all placed keepsakes, not the difference, so it has to follow each
  // change of the mosaic.
  notify_alliance_mosaic_prop_info notice;
  for (const obj_coalition_item& item : keepsakesOf(session.character())) {
    if (item.mosaicSlot == -1) continue;
    const AllianceSysCfgDef* level = AllianceSysCfgMgr::getAllianceSysCfgDefByVal(item.friendship);
    // keepsakeOf shows level 1 when the table has no row, but without a row there are no props to
    // add.
    if (!level) continue;
    notice.props.hp += level->addHp;
    notice.props.attack += level->addAtk;
    notice.props.defence += level->addDef;
    notice.props.crit += level->addCri;
    notice.props.hit += level->addHit;
    notice.props.dodge += level->addDodge;
    notice.props.critResist += level->addBeatCri;
    notice.props.critDamage += level->addCriHurt;
    notice.props.tenacity += level->addTenacity;
    notice.props.holyDamage += level->addHolyHurt;
    notice.props.holyDefence += level->addHolyDef;
  }
  session.send(notice);
}

void sendKeepsakeChange(Session& session, const obj_coalition_item& item) {
  notify_alliance_coalitionItem_change notice;
  notice.items.push_back(item);
  session.send(notice);
}

// Keepsake ids are role ids, so the owner is found directly. The id 0, read from an empty slot,
// gives nullptr.
const Player* ownerOfKeepsake(int itemId) { return findPlayer(itemId); }

void putOn(Session& session, const req_alliance_putOn_mosaic& request) {
  Character& character = session.character();
  const Player* owner = ownerOfKeepsake(request.itemId);
  ack_alliance_putOn_mosaic answer;
  // All conditions are checked before anything moves: a known owner, a present alliance and a slot
  // that the mosaic table has. A refusal therefore leaves the mosaic as it was.
  if (!owner || !isAlly(character, owner->id) || !AllianceMosaicCfg::getAllianceMosaicCfgDefBy_posIndex(request.slot)) {
    answer.errorCode = kRefused;
    return session.send(answer);
  }
  Json::Value& slots = mosaicOf(character);
  // getMemberNames returns a copy of the names, so removing members inside the loop does not
  // disturb it.
  for (const auto& slot : slots.getMemberNames()) {  // a keepsake sits in one slot only
    if (slots[slot].asInt() == request.itemId) slots.removeMember(slot);
  }
  // The keepsake being placed has already left its old slot, so whatever is found here is another
  // one. If 910001 moves from slot 2 to slot 5, which holds 910002, slot 2 is emptied, 910002 is
  // reported with slot -1, and slot 5 then takes 910001.
  if (const Player* displaced = ownerOfKeepsake(slots.get(keyOf(request.slot), 0).asInt())) {
    slots.removeMember(keyOf(request.slot));
    sendKeepsakeChange(session, keepsakeOf(character, *displaced));
  }
  slots[keyOf(request.slot)] = request.itemId;
  session.send(answer);
  // Built after the slot was written, so that the notice carries the new place.
  sendKeepsakeChange(session, keepsakeOf(character, *owner));
  sendMosaicProps(session);
}

void putOff(Session& session, const req_alliance_putOff_mosaic& request) {
  Character& character = session.character();
  Json::Value& slots = mosaicOf(character);
  // An empty slot reads as 0, which has no owner, and the request is refused.
  const Player* owner = ownerOfKeepsake(slots.get(keyOf(request.slot), 0).asInt());
  ack_alliance_putOff_mosaic answer;
  if (!owner) {
    answer.errorCode = kRefused;
    return session.send(answer);
  }
  // Has to come before keepsakeOf, which would otherwise still report the old slot.
  slots.removeMember(keyOf(request.slot));
  session.send(answer);
  sendKeepsakeChange(session, keepsakeOf(character, *owner));
  sendMosaicProps(session);
}

void sendKeepsakes(Session& session, const req_alliance_coalitionItems_list&) {
  ack_alliance_coalitionItems_list answer;
  answer.items = keepsakesOf(session.character());
  session.send(answer);
  sendMosaicProps(session);
}

// Blessings and gifts

void bless(Session& session, const req_alliance_daily_bless& request) {
  Character& character = session.character();
  Json::Value& blessed = stateOf(character)["blessed"];
  if (!isAlly(character, request.roleId)) return session.answer<ack_alliance_daily_bless>(kNotAlly);
  if (blessed.get(keyOf(request.roleId), false).asBool())
    return session.answer<ack_alliance_daily_bless>(kBlessedToday);
  // The mark is what refuses a second blessing with kBlessedToday, so the friendship grows by 1
  // only once per mark.
  blessed[keyOf(request.roleId)] = true;
  addFriendship(character, request.roleId, 1);
  session.answer<ack_alliance_daily_bless>();
  sendRoleValues(session);
}

void blessAll(Session& session, const req_alliance_daily_bless_all&) {
  Character& character = session.character();
  for (const Player& player : kPlayers) {
    // Those already blessed are passed over without an error, so blessing one ally first and then
    // all gives that ally 1 point, not 2. The request succeeds even if nobody is left to bless.
    if (!isAlly(character, player.id) || stateOf(character)["blessed"].get(keyOf(player.id), false).asBool()) continue;
    stateOf(character)["blessed"][keyOf(player.id)] = true;
    addFriendship(character, player.id, 1);
  }
  session.answer<ack_alliance_daily_bless_all>();
  sendRoleValues(session);
}

void givePresent(Session& session, const req_alliance_give_present& request) {
  Character& character = session.character();
  const Player* player = findPlayer(request.roleId);
  const ItemCfgDef* flower = ItemCfg::getCfg(request.itemId);
  // The item's row is tested for null before its type is read. Strangers may get flowers too, so
  // no alliance is required here.
  if (!player || !flower || flower->ReadInt("type") != kFlowerType) {
    return session.answer<ack_alliance_give_present>(kRefused);
  }
  // Taking the flower is the last step that can fail, so no refusal above it costs the player an
  // item.
  if (!takeItems(session, {ItemGroup(request.itemId, 1)})) return session.answer<ack_alliance_give_present>(kNoItem);
  // Twice the flower's "qua": a flower of 3 adds 6.
  addFriendship(character, player->id, flower->ReadInt("qua") * 2);
  addRecord(character, kGiveItems, request.itemId, 1, player->name);
  session.answer<ack_alliance_give_present>();
  session.send(notify_alliance_give_present_effect{});
  sendRoleValues(session);
}

void shareGift(Session& session, const req_alliance_use_gift_rmb& request) {
  Character& character = session.character();
  // Checked before the item is taken, so a gift to a player who is no ally costs nothing.
  if (!isAlly(character, request.roleId)) return session.answer<ack_alliance_use_gift_rmb>(kNotAlly);
  if (!takeItems(session, {ItemGroup(request.itemId, 1)})) return session.answer<ack_alliance_use_gift_rmb>(kNoItem);
  addFriendship(character, request.roleId, 5);
  session.answer<ack_alliance_use_gift_rmb>();
  sendRoleValues(session);
}

// Asking and ending

void askAlliance(Session& session, const req_alliance_coalition& request) {
  Character& character = session.character();
  const Player* player = findPlayer(request.roleId);
  // The conditions form one chain with the cost last, so items are taken only when nothing else
  // stands against the alliance. If the table names no cost, the alliance is free.
  ack_alliance_coalition answer;
  if (!player) {
    answer.errorCode = kRefused;
  } else if (isAlly(character, player->id)) {
    answer.errorCode = kAskedAlready;
  } else if (static_cast<int>(alliesOf(character).size()) >= AllianceSysCfg::_common_coalotionMaxNum) {
    answer.errorCode = kTooMany;
  } else if (!AllianceSysCfg::_common_coalitionNeedItems.empty()) {
    // Only the first entry of the cost list is charged.
    const DataItemDef& cost = AllianceSysCfg::_common_coalitionNeedItems.front();
    if (!takeItems(session, {ItemGroup(cost.id, cost.count)})) answer.errorCode = kNoItem;
  }
  session.send(answer);
  if (answer.errorCode != 0) return;
  // The practice player agrees at once.
  Json::Value ally;
  // The character is noted as the proposer, which later lets endAlliance end this alliance without
  // a price.
  ally["proposer"] = character.id;
  ally["days"] = 1;
  alliesOf(character)[keyOf(player->id)] = ally;
  addRecord(character, kAccept, 0, 0, player->name);
  notify_alliance_coalition_result result;
  result.roleId = player->id;
  session.send(result);
  // Must follow the saving of the ally and the answer, so the client learns of the keepsake once
  // the alliance stands.
  sendKeepsakeChange(session, keepsakeOf(character, *player));
  sendRoleValues(session);
}

void endAlliance(Session& session, const req_alliance_un_coalition& request) {
  Character& character = session.character();
  const Player* player = findPlayer(request.roleId);
  if (!player || !isAlly(character, player->id)) return session.answer<ack_alliance_un_coalition>(kNotAlly);
  // Ending is free for the side that proposed. An alliance made through askAlliance holds the
  // character's id; one accepted from Brann holds 910001 and costs the price.
  const bool free = alliesOf(character)[keyOf(player->id)]["proposer"].asInt() == character.id;
  const int price = AllianceSysCfg::_common_unCoalitionNeedRmb;
  if (!free && character.rmb < price) return session.answer<ack_alliance_un_coalition>(kRefused);
  if (!free) giveRmb(session, -price);
  // Built before anything is removed, because the slot to clear is read from it.
  obj_coalition_item gone = keepsakeOf(character, *player);
  // Overrides the level worked out from the friendship with -1, so the change notice marks the
  // keepsake as gone.
  gone.level = -1;
  Json::Value& slots = mosaicOf(character);
  if (gone.mosaicSlot != -1) slots.removeMember(keyOf(gone.mosaicSlot));
  // Only the alliance is removed. The friendship gained stays in the save and counts again if the
  // two become allies once more.
  alliesOf(character).removeMember(keyOf(player->id));
  addRecord(character, kUnCoalition, 0, 0, player->name);
  session.answer<ack_alliance_un_coalition>();
  sendKeepsakeChange(session, gone);
  sendMosaicProps(session);
  sendRoleValues(session);
}

// What waits for the player: Brann's request, Sigrun's red gift

void sendRequests(Session& session, const req_alliance_get_coalition_request_records&) {
  Character& character = session.character();
  ack_alliance_get_coalition_request_records answer;
  // Brann must stay first in kPlayers and Sigrun second, because both are picked by position here.
  const Player& brann = kPlayers[0];
  // Only a hero who has the alliances is asked.
  const bool open = character.level >= kOpeningLevel;
  // The "answered" mark is set by acceptance and refusal alike, so Brann does not ask again, even
  // after an alliance with him has ended.
  if (open && !isAlly(character, brann.id) && !stateOf(character)["answered"].get(keyOf(brann.id), false).asBool()) {
    obj_aliance_desc_role request;
    request.serverId = brann.server;
    request.roleId = brann.id;
    request.name = brann.name;
    answer.requests.push_back(request);
  }
  session.send(answer);
  sendRoleValues(session);
  // The gift is announced at each look-up until it is opened, not just at the first.
  if (!open || stateOf(character)["redGiftOpened"].asBool()) return;
  notify_alliance_distribute_red_gift gift;
  gift.firstKey = 1;
  // The gift id, the item 107 and its count of 1 must match what openRedGift checks and hands out.
  gift.giftId = 7;
  gift.secondKey = kPlayers[1].id;
  gift.giverName = kPlayers[1].name;
  gift.itemId = 107;
  gift.itemCount = 1;
  gift.text = "A red gift for my allies!";
  session.send(gift);
}

void confirmRequest(Session& session, const req_alliance_be_coalition_confirm& request) {
  Character& character = session.character();
  const Player* player = findPlayer(request.roleId);
  ack_alliance_be_coalition_confirm answer;
  answer.roleId = request.roleId;
  // Covers unknown ids as well as a second answer, so one request cannot be accepted twice.
  if (!player || stateOf(character)["answered"].get(keyOf(request.roleId), false).asBool()) {
    answer.errorCode = 649;
    return session.send(answer);
  }
  // Marked before the choice is looked at, so that a refusal is remembered too.
  stateOf(character)["answered"][keyOf(request.roleId)] = true;
  if (request.accepted != 0) {
    Json::Value ally;
    // Here the other player is the proposer, unlike in askAlliance, so ending this alliance costs
    // the price.
    ally["proposer"] = player->id;
    ally["days"] = 1;
    alliesOf(character)[keyOf(player->id)] = ally;
    // The player took the other's proposal: the log tells of that proposal, not of an acceptance by the other.
    addRecord(character, kProposed, 0, 0, player->name);
  }
  session.send(answer);
  // A refusal changes neither allies nor keepsakes, so there is nothing more to tell.
  if (request.accepted == 0) return;
  sendKeepsakeChange(session, keepsakeOf(character, *player));
  sendRoleValues(session);
}

void openRedGift(Session& session, const req_alliance_get_red_gift& request) {
  Character& character = session.character();
  ack_alliance_get_red_gift answer;
  if (request.giftId != 7 || stateOf(character)["redGiftOpened"].asBool()) {
    answer.errorCode = kGiftGone;
    return session.send(answer);
  }
  // From here on a repeated request gets kGiftGone, so the item is handed out once per character.
  stateOf(character)["redGiftOpened"] = true;
  giveOrMail(session, {ItemGroup(107, 1)},
             {.sender = "Your Alliance",
              .title = "Your red gift",
              .body = "Your bag had no room for the red gift of your alliance, so we sent it on to you here."});
  // Only describes the gift for the answer; the item itself was handed over by giveOrMail above.
  obj_item item;
  item.itemId = 107;
  item.count = 1;
  answer.items.push_back(item);
  session.send(answer);
}

void sendRecords(Session& session, const req_alliance_get_coalition_operate_records&) {
  ack_alliance_get_coalition_operate_records answer;
  // Reads the members that addRecord writes, oldest first. Without any records the loop does not
  // run and the answer is an empty list.
  for (const Json::Value& kept : stateOf(session.character())["records"]) {
    obj_aliance_operate_records record;
    record.time = static_cast<int>(kept["time"].asInt64());
    record.operation = kept["type"].asInt();
    record.itemId = kept["item"].asInt();
    record.count = kept["count"].asInt();
    record.roleName = kept["name"].asString();
    answer.records.push_back(record);
  }
  session.send(answer);
}

// Acknowledges the request and changes nothing.
void joinActivity(Session& session, const req_alliance_join_activity&) { session.answer<ack_alliance_join_activity>(); }

// A handler above is reached only through its entry here. No Sender is named, unlike the account
// handlers, which are registered for Sender::Anyone.
const Feature feature([](Routes& routes) {
  routes.on(sendList);
  routes.on(sendRoleInfo);
  routes.on(sendKeepsakes);
  routes.on(putOn);
  routes.on(putOff);
  routes.on(bless);
  routes.on(blessAll);
  routes.on(givePresent);
  routes.on(shareGift);
  routes.on(askAlliance);
  routes.on(endAlliance);
  routes.on(sendRequests);
  routes.on(confirmRequest);
  routes.on(openRedGift);
  routes.on(sendRecords);
  routes.on(joinActivity);
});

}  // namespace
}  // namespace practice
