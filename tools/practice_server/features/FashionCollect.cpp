// The fashion collection: materials go from the material box onto the collections, a complete one is collected for
// its awards and its next stage, and spare materials are recycled into levels. What lasts is the box, the progress of
// each collection, the collected ones and the recycling.

#include <algorithm>
#include <utility>

#include "config/role/FashionCollectCfg.h"
#include "config/role/ItemCfg.h"
#include "config/role/ObjJob.h"
#include "config/role/RoleTpltCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/features/Bag.h"
#include "protocol/messages/Fashion.h"

namespace practice {
namespace {

// The box is an array of grids, each a pair of item id and count, and progress maps a collection
// id to the counts put on it so far. putOn moves materials from the first to the second, and
// collect removes a full entry from progress, notes it as finished and opens the next stage.
// Recycling empties grids into experience, which gainExp turns into levels. Box changes go through
// setGrid, which gathers them in one notice per request, sent after the saved data has been
// updated. An id counts as under way simply by being a member of progress.
constexpr int kGrids = 200;
constexpr int kItemAdded = 1;
constexpr int kNotComplete = 301;
constexpr int kNotUnderWay = 302;
// Sent in the answer to a successful putOn that completes the collection; it is not a refusal.
constexpr int kNowComplete = 303;
constexpr int kTooFew = 304;
constexpr int kNothingToRecycle = 306;
/// What each level of recycling adds.
constexpr int kHpPerLevel = 20;
constexpr int kAtkPerLevel = 2;
constexpr int kDefPerLevel = 2;
constexpr float kRatePerLevel = 0.1f;

// Pairs of item id and count; fillBox lays them into the grids from 0 up.
const ItemGroup kFirstMaterials[] = {{118, 12}, {102, 8}, {131, 8}, {132, 4}, {133, 3}, {103, 2}};

Json::Value& saved(Session& session) { return session.character().saved["fashionCollect"]; }

// The box

Json::Value& grid(Session& session, int index) { return saved(session)["box"][index]; }
// Reads through a const character so that looking at a grid does not create it. With the mutable
// grid above, one pass over the box would write 200 entries into the save. A missing grid reads as
// item 0, count 0.
const Json::Value& storedGrid(Session& session, int index) {
  return std::as_const(session.character()).saved["fashionCollect"]["box"][index];
}
int itemIn(Session& session, int index) { return storedGrid(session, index)[0].asInt(); }
int countIn(Session& session, int index) { return storedGrid(session, index)[1].asInt(); }

void setGrid(Session& session, int index, int itemId, int count, notify_fashioncollect_materialbox& notice) {
  // Must be read before the grid is overwritten, since changeKind compares the old count with the
  // new one.
  const int before = countIn(session, index);
  // An emptied grid loses its item id too, because id 0 is how the rest of the code recognises an
  // empty grid. The notice then reports item 0 with count 0.
  if (count <= 0) itemId = count = 0;
  grid(session, index)[0] = itemId;
  grid(session, index)[1] = count;
  obj_addordelItem& change = notice.changes.emplace_back();
  change.changeKind = count > before ? kItemAdded : 0;
  change.gridIndex = index;
  change.itemId = itemId;
  // The count left in the grid, not the difference: taking 5 from 12 reports 7.
  change.count = count;
}

// One material can lie in several grids, so the amount owned is the sum over the box.
int boxCount(Session& session, int itemId) {
  int count = 0;
  for (int index = 0; index < kGrids; ++index) {
    if (itemIn(session, index) == itemId) count += countIn(session, index);
  }
  return count;
}

// Takes from the lowest grids first and does not report a shortage, so the caller checks boxCount
// beforehand. For 6 pieces from grids of 4 and 8, the first is emptied and the second keeps 6,
// which makes two changes in the notice.
void takeFromBox(Session& session, int itemId, int count, notify_fashioncollect_materialbox& notice) {
  for (int index = 0; index < kGrids && count > 0; ++index) {
    if (itemIn(session, index) != itemId) continue;
    const int taken = std::min(count, countIn(session, index));
    setGrid(session, index, itemId, countIn(session, index) - taken, notice);
    count -= taken;
  }
}

void fillBox(Character& character) {
  Json::Value& box = character.saved["fashionCollect"]["box"];
  int index = 0;
  for (const ItemGroup& material : kFirstMaterials) {
    box[index][0] = material.itemId;
    box[index][1] = material.count;
    ++index;
  }
}

// The collections

Json::Value& progress(Session& session) { return saved(session)["progress"]; }

obj_fashionCollect_info recordOf(Session& session, int id) {
  // The id must have a config row; the pointer is dereferenced without a test.
  const FashionCollectCfgDef& row = *FashionCollectCfg::getCfg(id);
  obj_fashionCollect_info record;
  record.entryId = id;
  record.kind = row.type;
  record.stage = row.stage;
  // This lookup inserts a missing id, which would make the collection count as under way. Callers
  // therefore use ids already in progress.
  const Json::Value& counts = progress(session)[std::to_string(id)];
  for (std::size_t slot = 0; slot < row.materials_id.size(); ++slot) {
    record.materialIds.push_back(row.materials_id[slot].itemId);
    record.materialCounts.push_back(counts[static_cast<int>(slot)].asInt());
  }
  return record;
}

// Exact equality is enough because putOn never lets a count pass what the row asks for.
bool isComplete(Session& session, int id) {
  const obj_fashionCollect_info record = recordOf(session, id);
  const FashionCollectCfgDef& row = *FashionCollectCfg::getCfg(id);
  for (std::size_t slot = 0; slot < row.materials_id.size(); ++slot) {
    if (record.materialCounts[slot] != row.materials_id[slot].count) return false;
  }
  return true;
}

// Opens the first stage of the collections with explicit zeros; later stages are opened by
// collect.
void startCollections(Character& character) {
  Json::Value& started = character.saved["fashionCollect"]["progress"];
  for (const FashionCollectCfgDef* first : FashionCollectCfg::getFirstStageIds()) {
    Json::Value& counts = started[std::to_string(first->id)];
    for (std::size_t slot = 0; slot < first->materials_id.size(); ++slot) counts[static_cast<int>(slot)] = 0;
  }
}

void list(Session& session, const req_fashionCollect_list&) {
  ack_fashionCollect_list answer;
  for (const std::string& id : progress(session).getMemberNames()) {
    // A saved id that no longer has a row is passed over, as recordOf could not handle it.
    if (FashionCollectCfg::getCfg(std::stoi(id))) answer.entries.push_back(recordOf(session, std::stoi(id)));
  }
  for (const Json::Value& id : saved(session)["finished"]) answer.finishedEntryIds.push_back(id.asInt());
  session.send(answer);
}

void materialBox(Session& session, const req_fashioncollect_get_materialbox&) {
  ack_fashioncollect_get_materialbox answer;
  for (int index = 0; index < kGrids; ++index) {
    // Empty grids are left out, so the client has to place items by gridIndex and not by their
    // order in the list.
    if (itemIn(session, index) == 0) continue;
    obj_bagItem& item = answer.items.emplace_back();
    item.gridIndex = index;
    item.itemId = itemIn(session, index);
    item.count = countIn(session, index);
  }
  session.send(answer);
}

void putOn(Session& session, const req_puton_fashioncollect_material& request) {
  const std::string key = std::to_string(request.entryId);
  const FashionCollectCfgDef* row = FashionCollectCfg::getCfg(request.entryId);
  // A negative position turns into a huge unsigned value here; the sign is tested on the original
  // number below, before the slot is used as an index.
  const auto slot = static_cast<std::size_t>(request.position);
  if (!row || !progress(session).isMember(key) || request.position < 0 || slot >= row->materials_id.size() ||
      row->materials_id[slot].itemId != request.itemId) {
    return session.answer<ack_puton_fashioncollect_material>(kNotUnderWay);
  }
  Json::Value& has = progress(session)[key][request.position];
  // With 8 needed and 5 already on, the room is 3. A count of 4 is refused outright instead of
  // being cut down to 3.
  const int room = row->materials_id[slot].count - has.asInt();
  if (request.count <= 0 || request.count > room || request.count > boxCount(session, request.itemId)) {
    return session.answer<ack_puton_fashioncollect_material>(kTooFew);
  }
  notify_fashioncollect_materialbox boxNotice;
  takeFromBox(session, request.itemId, request.count, boxNotice);
  // has refers into the saved progress, so this assignment is the save. It must precede isComplete
  // and recordOf, which read the stored counts again.
  has = has.asInt() + request.count;
  session.send(boxNotice);
  session.answer<ack_puton_fashioncollect_material>(isComplete(session, request.entryId) ? kNowComplete : 0);
  notify_fashioncollect_material_change notice;
  notice.entry = recordOf(session, request.entryId);
  session.send(notice);
}

/// Whether the character's job and sex may wear the fashion: a collection names one for each kind of hero.
bool fits(const Character& character, int fashionId) {
  const RoleTpltCfg* hero = RoleTpltCfg::getCfg(character.roleType);
  const ItemCfgDef* row = ItemCfg::getCfg(fashionId);
  // A hero or a fashion without a config row fits nobody.
  if (!hero || !row) return false;
  constexpr int kAnyJob = static_cast<int>(ObjJob::Any);
  constexpr int kAnySex = static_cast<int>(ObjSex::Any);
  // A row without the column is open to any job, and the same goes for sex.
  const int job = row->ReadInt("job", kAnyJob);
  const int sex = row->ReadInt("sex", kAnySex);
  return (job == kAnyJob || job == static_cast<int>(hero->job)) &&
         (sex == kAnySex || sex == static_cast<int>(hero->sex));
}

/// A refused collect sends no other notice: the client asks again only when the materials change.
void collect(Session& session, const req_collectFashion& request) {
  const std::string key = std::to_string(request.entryId);
  ack_collectFashion answer;
  answer.entryId = request.entryId;
  // Tested first: isComplete reaches recordOf, whose lookup would otherwise add the id to
  // progress.
  if (!progress(session).isMember(key)) {
    answer.errorCode = kNotUnderWay;
    return session.send(answer);
  }
  if (!isComplete(session, request.entryId)) {
    answer.errorCode = kNotComplete;
    return session.send(answer);
  }
  const FashionCollectCfgDef& row = *FashionCollectCfg::getCfg(request.entryId);
  for (const ItemCell& item : row.award_fashion) {
    if (fits(session.character(), item.itemId)) answer.items.push_back({item.itemId, std::max(item.count, 1)});
  }
  // A stage whose fashions are all for other heroes is none of this one's (the client lists only those that have one
  // for him): it gives nothing and stays as it is.
  if (!row.award_fashion.empty() && answer.items.empty()) {
    answer.errorCode = kNotUnderWay;
    return session.send(answer);
  }
  std::vector<ItemGroup> gifts;
  for (const ItemCell& gift : row.award_giftPackage) gifts.emplace_back(gift.itemId, gift.count);
  // Gifts are handed over before progress is touched. If that fails, the collection stays complete
  // and can be collected again later.
  if (!giveItems(session, gifts)) {
    // The fashions were already listed for the answer and must not go out with a refusal.
    answer.items.clear();
    answer.errorCode = kNotComplete;
    return session.send(answer);
  }
  for (const ItemCell& item : row.award_giftPackage) answer.items.push_back({item.itemId, item.count});
  progress(session).removeMember(key);
  saved(session)["finished"].append(request.entryId);

  // The next stage is expected under the following id. Type and stage are compared because that id
  // may belong to another collection: after type 2, stage 3, a row of type 3, stage 1 is no
  // continuation, and lastStage becomes 1.
  const FashionCollectCfgDef* next = FashionCollectCfg::getCfg(request.entryId + 1);
  const bool hasNext = next && next->type == row.type && next->stage > row.stage;
  answer.lastStage = hasNext ? 0 : 1;
  if (hasNext) {
    // The new entry is written before recordOf reads it for the notice.
    Json::Value& counts = progress(session)[std::to_string(next->id)];
    for (std::size_t slot = 0; slot < next->materials_id.size(); ++slot) counts[static_cast<int>(slot)] = 0;
    notify_fashioncollect_add_newprogress notice;
    notice.previousEntryId = request.entryId;
    notice.entry = recordOf(session, next->id);
    session.send(notice);
  }
  session.send(answer);
}

// Recycling

void sendRecycling(Session& session) {
  const Json::Value& recycled = saved(session)["recycled"];
  const int level = recycled["level"].asInt();
  ack_fashionCollect_prop_added answer;
  // The bonuses grow linearly with the level: level 5 gives 100 health, 10 attack, 10 defence and
  // 0.5 for hit, dodge and crit.
  answer.maxHp = level * kHpPerLevel;
  answer.attack = level * kAtkPerLevel;
  answer.defence = level * kDefPerLevel;
  answer.hit = answer.dodge = answer.crit = static_cast<float>(level) * kRatePerLevel;
  answer.recycleLvl = level;
  answer.recycleExp = recycled["exp"].asInt();
  const FashionMaterialRecycleCfgDef* row = FashionMaterialRecycleCfg::getCfg(level);
  answer.recycleFactor = row ? row->improve_Attri : 0;
  session.send(answer);
}

void gainExp(Session& session, int exp) {
  Json::Value& recycled = saved(session)["recycled"];
  int level = recycled["level"].asInt();
  // Experience left from earlier recycling is added first. At level 2 with 30 saved, a gain of 90
  // makes 120; if level 3 costs 100, the result is level 3 with 20 left.
  exp += recycled["exp"].asInt();
  for (const FashionMaterialRecycleCfgDef* next = FashionMaterialRecycleCfg::getCfg(level + 1);
       next && next->exp > 0 && exp >= next->exp; next = FashionMaterialRecycleCfg::getCfg(level + 1)) {
    exp -= next->exp;
    ++level;
  }
  recycled["level"] = level;
  // Past the last configured level the loop finds no row, and experience keeps adding up here.
  recycled["exp"] = exp;
}

int recycleExpOf(int itemId) {
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  // An item without this value is worth 0, yet recycling it still removes it from the box.
  return item ? item->ReadInt("reclaimExp") : 0;
}

void recycleGrids(Session& session, const req_fashionCollect_recycle_material& request) {
  notify_fashioncollect_materialbox notice;
  int exp = 0;
  for (const int index : request.gridIndexes) {
    // Bad or empty grids are skipped, not refused. This also covers an index listed twice: the
    // first pass empties the grid, so the second finds item 0 and adds nothing.
    if (index < 0 || index >= kGrids || itemIn(session, index) == 0) continue;
    // Worth is added up before setGrid clears the id and count it depends on.
    exp += recycleExpOf(itemIn(session, index)) * countIn(session, index);
    setGrid(session, index, 0, 0, notice);
  }
  if (notice.changes.empty()) return session.answer<ack_fashionCollect_recycle_material>(kNothingToRecycle);
  gainExp(session, exp);
  session.send(notice);
  session.answer<ack_fashionCollect_recycle_material>();
  sendRecycling(session);
}

void recycleOne(Session& session, const req_fashionCollect_recycle_single_material& request) {
  const int index = request.gridIndex;
  if (index < 0 || index >= kGrids || itemIn(session, index) == 0 || request.count <= 0 ||
      request.count > countIn(session, index)) {
    return session.answer<ack_fashionCollect_recycle_single_material>(kNothingToRecycle);
  }
  notify_fashioncollect_materialbox notice;
  // The experience is worked out while the grid still names its item; taking the last piece on the
  // next line clears the id.
  gainExp(session, recycleExpOf(itemIn(session, index)) * request.count);
  setGrid(session, index, itemIn(session, index), countIn(session, index) - request.count, notice);
  session.send(notice);
  session.answer<ack_fashionCollect_recycle_single_material>();
  // The new totals follow the answer without being asked for, in the same message that answers a
  // query.
  sendRecycling(session);
}

void recycling(Session& session, const req_fashionCollect_prop_added&) { sendRecycling(session); }

const Feature kFashionCollect([](Routes& routes) {
  // Both hooks get the bare Character, as they run on creation; they fill separate members, so
  // their order does not matter.
  routes.onCreate.push_back(fillBox);
  routes.onCreate.push_back(startCollections);
  routes.on(list);
  routes.on(materialBox);
  routes.on(putOn);
  routes.on(collect);
  routes.on(recycleGrids);
  routes.on(recycleOne);
  routes.on(recycling);
});

}  // namespace
}  // namespace practice
