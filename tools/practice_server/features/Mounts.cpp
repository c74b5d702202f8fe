// Mounts: the one mount with its level, experience and stage, riding it or an appearance, the mount bag of crystal
// souls, the holes of each field of the crystal-soul mounts, and the footprints that full mounts give. What lasts is
// saved["mounts"].

#include <algorithm>

#include "common/Rewards.h"
#include "config/role/ItemCfg.h"
#include "config/role/MountsCfg.h"
#include "config/role/MountsCrySoulCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/features/Bag.h"
#include "practice_server/features/Growth.h"
#include "protocol/ErrorCode.h"
#include "protocol/messages/Mount.h"

namespace practice {
namespace {

// The bag has exactly this many grids; bagOf fills it up to this size, and the index checks and
// loops below rely on it.
constexpr int kBagGrids = 84;
constexpr int kExpMedicine = 31;
// The value in "fashions" that marks an appearance as owned without an end.
constexpr int kPermanent = -1;
constexpr int kPlainRate = 100;
// In load, the order of kNoOpenHole, kNoFreeHole and kWrongType matters as well as their values:
// the higher code is the more specific refusal, and it is kept with std::max.
enum Code {
  kCannotRide = 501,
  kNotOwned = 502,
  kStageCap = 509,
  kNoFieldRecord = 514,
  kCostMissing = 529,
  kNoOpenHole = 531,
  kNoFreeHole = 532,
  kWrongType = 533,
};

// A missing "stage" marks a character without mount data, who then starts at level 1 and stage 1.
// The other members are created when first used and read as 0 until then, so they need no defaults
// here.
Json::Value& mountsOf(Character& character) {
  Json::Value& mounts = character.saved["mounts"];
  if (!mounts.isMember("stage")) {
    mounts["level"] = 1;
    mounts["stage"] = 1;
  }
  return mounts;
}

// Every access to the bag goes through here, so that grids 0 to 83 exist before one is indexed. A
// grid is an empty array, or an array of item id and count.
Json::Value& bagOf(Character& character) {
  Json::Value& bag = mountsOf(character)["bag"];
  while (bag.size() < kBagGrids) bag.append(Json::Value(Json::arrayValue));
  return bag;
}

// Anything shorter than the pair of id and count is an empty grid, and gives 0 for both.
int gridItem(const Json::Value& grid) { return grid.size() >= 2 ? grid[0].asInt() : 0; }
int gridCount(const Json::Value& grid) { return grid.size() >= 2 ? grid[1].asInt() : 0; }

// Joins both ids, for example "3:12", because holes belong to a field of one particular mount. The
// same field id under another mount has its own record.
std::string fieldKey(int systemId, int fieldId) { return std::to_string(systemId) + ":" + std::to_string(fieldId); }
// Creates the record if there is none. Code that must tell "no record" from "no holes" therefore
// asks isMember first, as soulsOf, sendField and unload do.
Json::Value& holesOf(Character& character, int systemId, int fieldId) {
  return mountsOf(character)["holes"][fieldKey(systemId, fieldId)];
}

// An item without a configuration row adds 0 instead of being read through a null pointer.
int readKey(const ItemCfgDef* item, const char* key) { return item ? item->ReadInt(key) : 0; }

/// The crystal souls set into the fields of one crystal-soul mount.
std::vector<int> soulsOf(Character& character, int systemId) {
  std::vector<int> souls;
  const MountsCrySoulSystemCfgDef* row = MountsCrySoulSystemCfg::getMountsCrySoulSystemCfgDefById(systemId);
  if (!row) return souls;
  for (const int field : row->fieldIds) {
    const std::string key = fieldKey(systemId, field);
    // Skips fields without a record, so that merely adding up the souls does not create one and
    // change what sendField answers.
    if (!mountsOf(character)["holes"].isMember(key)) continue;
    for (const Json::Value& hole : holesOf(character, systemId, field)) {
      if (hole["soul"].asInt() > 0) souls.push_back(hole["soul"].asInt());
    }
  }
  return souls;
}

// Battle force of one crystal-soul mount. The division by 10 drops its remainder for each soul
// separately: atk 10, def 5 and hp 99 give 20 + 10 + 9 = 39, and two souls of hp 15 give 1 + 1,
// not 3.
int forceOf(Character& character, int systemId) {
  int force = 0;
  for (const int soul : soulsOf(character, systemId)) {
    const ItemCfgDef* item = ItemCfg::getCfg(soul);
    force += readKey(item, "atk") * 2 + readKey(item, "def") * 2 + readKey(item, "hp") / 10;
  }
  return force;
}

// Builds the client's record afresh from the saved values on each call, so it must be called after
// a change has been written. It adds up the properties accumulated by level, those accumulated by
// stage, and the souls.
obj_mounts_info recordOf(Character& character) {
  Json::Value& mounts = mountsOf(character);
  BattleProp props = MountsLvlCfg::getAccumulatedPropsAddByLvl(mounts["level"].asInt());
  props += MountsStageCfg::getAccumulatedPropsAddByStage(mounts["stage"].asInt());
  int soulAtk = 0;
  int soulDef = 0;
  int soulHp = 0;
  // The souls of all crystal-soul mounts count, whichever mount is being ridden. They add to hp,
  // attack and defence; the other properties come from level and stage.
  for (const int systemId : MountsCrySoulSystemCfg::mountsIds) {
    for (const int soul : soulsOf(character, systemId)) {
      const ItemCfgDef* item = ItemCfg::getCfg(soul);
      soulAtk += readKey(item, "atk");
      soulDef += readKey(item, "def");
      soulHp += readKey(item, "hp");
    }
  }
  obj_mounts_info record{};
  record.maxHp = static_cast<int>(props.getMaxHp()) + soulHp;
  record.attack = props.getAtk() + soulAtk;
  record.defence = props.getDef() + soulDef;
  record.hit = props.getHit();
  record.dodge = props.getDodge();
  record.crit = props.getCri();
  record.critResist = props.getBeatCri();
  record.critDamage = props.getCriHurt();
  record.tenacity = props.getTenacity();
  record.holyDamage = props.getHolyHurt();
  record.holyDefence = props.getHolyDef();
  record.mountLvl = mounts["level"].asInt();
  record.mountExp = mounts["exp"].asInt();
  record.mountStage = mounts["stage"].asInt();
  record.rideState = mounts["riding"].asInt();
  record.rideMountId = mounts["rideId"].asInt();
  return record;
}

// Sends the mount's record together with the appearances, which are saved as an object from item
// id to a value. ownsFashion explains which values mean ownership.
void sendProps(Session& session) {
  Character& character = session.character();
  ack_mounts_prop_info answer;
  answer.mount = recordOf(character);
  const Json::Value& fashions = mountsOf(character)["fashions"];
  for (const std::string& key : fashions.getMemberNames())
    answer.fashions.push_back({std::stoi(key), fashions[key].asInt()});
  session.send(answer);
}

bool ownsFashion(Character& character, int itemId) {
  const Json::Value& fashions = mountsOf(character)["fashions"];
  const std::string key = std::to_string(itemId);
  // kPermanent is negative, so it needs its own test beside the positive values. A saved 0 means
  // the appearance is known but not owned.
  return fashions.isMember(key) && (fashions[key].asInt() == kPermanent || fashions[key].asInt() > 0);
}

/// Whether the mount is one of a stage reached.
bool reached(Character& character, int mountId) {
  // Runs from stage 1 up to the present one, so mounts of earlier stages can still be chosen. A
  // stage without a row is passed over.
  for (int stage = 1; stage <= mountsOf(character)["stage"].asInt(); ++stage) {
    const MountsDef* mount = MountsCfg::getMountsInfoByStage(stage);
    if (mount && mount->mountsid == mountId) return true;
  }
  return false;
}

/// 0 when it may be ridden, else the refusal.
int rideCheck(Character& character, int mountId) {
  // The mount table is asked first, and an id found there is decided by canRide and the stage
  // alone. Other ids are taken for appearances.
  if (const MountsDef* mount = MountsCfg::getMountsInfo(mountId)) {
    if (mount->canRide != 1) return kCannotRide;
    return reached(character, mountId) ? 0 : kNotOwned;
  }
  return ownsFashion(character, mountId) ? 0 : kNotOwned;
}

void askProps(Session& session, const req_mounts_prop_info&) { sendProps(session); }

void ride(Session& session, const req_mounts_equip& request) {
  Character& character = session.character();
  ack_mounts_equip answer;
  // Just mounting is checked. Any riding value other than 1 means dismounting, which is always
  // allowed.
  if (request.riding == 1) answer.errorCode = rideCheck(character, request.mountId);
  if (answer.errorCode == 0) {
    Json::Value& mounts = mountsOf(character);
    mounts["riding"] = request.riding == 1 ? 1 : 0;
    // Dismounting leaves "rideId" as it was, so recordOf still reports the last mount, while this
    // answer gives 0 for it.
    if (request.riding == 1) mounts["rideId"] = request.mountId;
    answer.riding = mounts["riding"].asInt();
    answer.mountId = request.riding == 1 ? request.mountId : 0;
  }
  session.send(answer);
}

void change(Session& session, const req_mounts_change_mountsid& request) {
  Character& character = session.character();
  ack_mounts_change_mountsid answer;
  // Both refusals of rideCheck become the general one here, unlike in ride, which passes them on.
  answer.errorCode = rideCheck(character, request.mountId) == 0 ? 0 : ErrorCode::Refused;
  if (answer.errorCode == 0) {
    // Changing the mount also mounts the character, even one who was on foot.
    mountsOf(character)["riding"] = 1;
    mountsOf(character)["rideId"] = request.mountId;
    answer.mountId = request.mountId;
  }
  session.send(answer);
}

// The highest level the present stage allows; stageUp demands exactly this level before it raises
// the stage.
int stageCap(Character& character) { return MountsStageCfg::getMaxLvlByStage(mountsOf(character)["stage"].asInt()); }

/// Adds experience and raises the level while it reaches the next, up to the stage's cap. True when the level rose.
bool addExp(Character& character, int exp) {
  Json::Value& mounts = mountsOf(character);
  const int cap = std::min(stageCap(character), MountsLvlCfg::maxLvl);
  int level = mounts["level"].asInt();
  int total = mounts["exp"].asInt() + exp;
  bool rose = false;
  while (level < cap) {
    const int need = MountsLvlCfg::getExpByLvl(level + 1);
    // A need of 0 or less ends the climb; without this test such a level would be gained for
    // nothing.
    if (need <= 0 || total < need) break;
    total -= need;
    ++level;
    rose = true;
  }
  if (level >= cap) {
    const int need = MountsLvlCfg::getExpByLvl(level + 1);
    // At the cap, experience stops one short of the next level: with a need of 200, a total of 950
    // becomes 199 and the rest is lost. After the stage has risen, the next feeding that adds at
    // least 1 raises the level.
    if (need > 0) total = std::min(total, need - 1);
  }
  mounts["level"] = level;
  mounts["exp"] = total;
  return rose;
}

bool atCap(Character& character) { return mountsOf(character)["level"].asInt() >= stageCap(character); }

// Feeds a chosen number of one medicine. The whole count is taken at once, so what goes beyond the
// cap is spent as well; feedAll takes them singly. Refusals also carry the current experience and
// mount record.
void feed(Session& session, const req_mounts_eat_exp_medicine& request) {
  Character& character = session.character();
  ack_mounts_eat_exp_medicine answer;
  const ItemCfgDef* item = ItemCfg::getCfg(request.itemId);
  const int count = std::max(request.count, 1);
  if (atCap(character)) {
    answer.errorCode = kStageCap;
  } else if (!item || item->ReadInt("type") != kExpMedicine || !takeItems(session, {{request.itemId, count}})) {
    answer.errorCode = ErrorCode::Refused;
  } else {
    answer.changed = addExp(character, item->ReadInt("exp") * count) ? 1 : 0;
    answer.bonusRate = kPlainRate;
  }
  answer.exp = mountsOf(character)["exp"].asInt();
  answer.mount = recordOf(character);
  session.send(answer);
}

void feedAll(Session& session, const req_mounts_eat_exp_medicine_once_down&) {
  Character& character = session.character();
  ack_mounts_eat_exp_medicine_once_down answer;
  if (atCap(character)) {
    answer.errorCode = kStageCap;
  } else {
    bool rose = false;
    bool fed = false;
    for (const int medicine : ItemCfg::getItemsByType(kExpMedicine)) {
      const ItemCfgDef* item = ItemCfg::getCfg(medicine);
      // One piece at a time, with the cap tested before each, so that feeding stops as soon as the
      // cap is reached and the remaining medicine stays in the bag. When one kind runs out,
      // takeItems fails and the next kind follows.
      while (item && !atCap(character) && takeItems(session, {{medicine, 1}})) {
        fed = true;
        // addExp must stand to the left of ||. The other way round, it would be skipped after the
        // first level gained, and medicine would be taken without giving experience.
        rose = addExp(character, item->ReadInt("exp")) || rose;
      }
    }
    // Refused when not a single medicine could be taken. A feeding that raised no level is still a
    // success, with `changed` at 0.
    if (!fed) answer.errorCode = ErrorCode::Refused;
    answer.changed = rose ? 1 : 0;
  }
  answer.exp = mountsOf(character)["exp"].asInt();
  answer.mount = recordOf(character);
  session.send(answer);
}

// Raises the stage by one, leaving level and experience alone. The higher stage brings a new cap
// from stageCap and puts another mount within reach of rideCheck.
void stageUp(Session& session, const req_mounts_stage_up&) {
  Character& character = session.character();
  Json::Value& mounts = mountsOf(character);
  const int stage = mounts["stage"].asInt();
  const MountsStageDef* next = MountsStageCfg::getMountsStageInfo(stage + 1);
  ack_mounts_stage_up answer;
  // The materials are taken by the last part of the condition, so they are spent only when there
  // is a next stage and the level stands at the cap. A stage that needs 0 materials skips the
  // taking.
  if (!next || mounts["level"].asInt() != stageCap(character) ||
      (next->needMaterials > 0 && !takeItems(session, {{next->stageUpMaterialsid, next->needMaterials}}))) {
    answer.errorCode = ErrorCode::Refused;
  } else {
    mounts["stage"] = stage + 1;
  }
  answer.mount = recordOf(character);
  session.send(answer);
  // Sent after the answer, and just on success, so that the client also gets the full properties
  // of the new stage.
  if (answer.errorCode == 0) sendProps(session);
}

// The mount bag

obj_bagItem bagItemOf(const Json::Value& grid, int index) {
  obj_bagItem item;
  item.gridIndex = index;
  item.itemId = gridItem(grid);
  item.count = gridCount(grid);
  item.flag = 1;
  return item;
}

// Reports the grids as they are now, so callers change the bag first and tell afterwards. An
// emptied grid goes out with changeKind 0, item 0 and count 0.
void tellGrids(Session& session, const std::vector<int>& indexes) {
  Json::Value& bag = bagOf(session.character());
  notify_mountsBag notice;
  for (const int index : indexes) {
    obj_addordelItem change;
    change.changeKind = gridItem(bag[index]) > 0 ? 1 : 0;
    change.gridIndex = index;
    change.itemId = gridItem(bag[index]);
    change.count = gridCount(bag[index]);
    change.flag = 1;
    notice.changes.push_back(change);
  }
  session.send(notice);
}

// The one place that writes a grid. An id or count of 0 or less leaves it empty, which lets
// takeOne pass a count reduced from 1 to 0 without a special case.
void setGrid(Json::Value& grid, int itemId, int count) {
  grid = Json::Value(Json::arrayValue);
  if (itemId <= 0 || count <= 0) return;
  grid.append(itemId);
  grid.append(count);
}

/// Takes one from the grid; false when it is empty.
bool takeOne(Character& character, int index, int& itemId) {
  if (index < 0 || index >= kBagGrids) return false;
  Json::Value& grid = bagOf(character)[index];
  itemId = gridItem(grid);
  if (itemId <= 0) return false;
  setGrid(grid, itemId, gridCount(grid) - 1);
  return true;
}

/// Puts one into the first empty grid; -1 when the bag is full.
int putOne(Character& character, int itemId) {
  Json::Value& bag = bagOf(character);
  for (int index = 0; index < kBagGrids; ++index) {
    if (gridItem(bag[index]) > 0) continue;
    setGrid(bag[index], itemId, 1);
    return index;
  }
  return -1;
}

void sendBag(Session& session, const req_mountsBag&) {
  Json::Value& bag = bagOf(session.character());
  ack_mountsBag answer;
  answer.gridCount = kBagGrids;
  for (int index = 0; index < kBagGrids; ++index) {
    if (gridItem(bag[index]) > 0) answer.items.push_back(bagItemOf(bag[index], index));
  }
  session.send(answer);
}

void sortBag(Session& session, const req_mountsBag_sort&) {
  Json::Value& bag = bagOf(session.character());
  std::vector<std::pair<int, int>> stacks;
  for (const Json::Value& grid : bag) {
    if (gridItem(grid) > 0) stacks.emplace_back(gridItem(grid), gridCount(grid));
  }
  // Pairs compare by item id and then by count, so higher ids come first and larger stacks lead
  // among equal ones. Stacks are not merged: (12, 1), empty, (30, 2) becomes (30, 2), (12, 1),
  // empty.
  std::ranges::sort(stacks, std::greater{});
  std::vector<int> indexes;
  for (int index = 0; index < kBagGrids; ++index) {
    const bool filled = index < std::ssize(stacks);
    setGrid(bag[index], filled ? stacks[index].first : 0, filled ? stacks[index].second : 0);
    // All grids are reported, the empty ones too, since the client has to clear those whose stack
    // moved away.
    indexes.push_back(index);
  }
  session.answer<ack_mountsBag_sort>();
  tellGrids(session, indexes);
}

void sendDeficient(Session& session) {
  ack_mountsDeficientCrystal answer;
  answer.count = mountsOf(session.character())["deficient"].asInt();
  session.send(answer);
}

void askDeficient(Session& session, const req_mountsDeficientCrystal&) { sendDeficient(session); }

// Turns a single soul into deficient crystals, even when its grid holds more. The answer goes
// first, then the changed grid and the new crystal total.
void decompose(Session& session, const req_mountsCrystalSoul_decompose& request) {
  Character& character = session.character();
  int itemId = 0;
  if (!takeOne(character, request.bagIndex, itemId))
    return session.answer<ack_mountsCrystalSoul_decompose>(ErrorCode::Refused);
  Json::Value& mounts = mountsOf(character);
  mounts["deficient"] = mounts["deficient"].asInt() + readKey(ItemCfg::getCfg(itemId), "decomposeDeficientCrystalNum");
  session.answer<ack_mountsCrystalSoul_decompose>();
  tellGrids(session, {request.bagIndex});
  sendDeficient(session);
}

// Unlike decompose, this dissolves whole stacks: every grid whose item has one of the requested
// qualities is emptied.
void decomposeByQualities(Session& session, const req_mountsCrystalSoul_decomposeByQuas& request) {
  Character& character = session.character();
  Json::Value& bag = bagOf(character);
  Json::Value& mounts = mountsOf(character);
  std::vector<int> indexes;
  for (int index = 0; index < kBagGrids; ++index) {
    const ItemCfgDef* item = ItemCfg::getCfg(gridItem(bag[index]));
    if (!item || std::ranges::find(request.qualities, item->ReadInt("qua")) == request.qualities.end()) continue;
    // The crystals must be added before the grid is cleared, as gridCount would read 0 afterwards.
    // A stack of 4 souls worth 10 each adds 40.
    mounts["deficient"] =
        mounts["deficient"].asInt() + item->ReadInt("decomposeDeficientCrystalNum") * gridCount(bag[index]);
    setGrid(bag[index], 0, 0);
    indexes.push_back(index);
  }
  // No match means that nothing was changed, so this refusal can come after the loop.
  if (indexes.empty()) return session.answer<ack_mountsCrystalSoul_decomposeByQuas>(ErrorCode::Refused);
  session.answer<ack_mountsCrystalSoul_decomposeByQuas>();
  tellGrids(session, indexes);
  sendDeficient(session);
}

// Fields, holes and footprints

obj_mounts_hole holeRecord(const Json::Value& hole, int index) {
  return {hole["opened"].asInt(), index, hole["soul"].asInt(), 0};
}

void sendField(Session& session, int systemId, int fieldId) {
  Character& character = session.character();
  ack_mountsFieldCrySoulInfo answer;
  answer.systemId = systemId;
  answer.fieldId = fieldId;
  // Without this test holesOf would create the record, and the client would get an empty list
  // instead of kNoFieldRecord.
  if (!mountsOf(character)["holes"].isMember(fieldKey(systemId, fieldId))) {
    answer.errorCode = kNoFieldRecord;
    return session.send(answer);
  }
  const Json::Value& holes = holesOf(character, systemId, fieldId);
  for (Json::ArrayIndex index = 0; index < holes.size(); ++index) {
    answer.holes.push_back(holeRecord(holes[index], static_cast<int>(index)));
  }
  session.send(answer);
}

void askField(Session& session, const req_mountsFieldCrySoulInfo& request) {
  sendField(session, request.systemId, request.fieldId);
}

// Tells the client about one hole, read from the saved data, so the change must have been written
// before. The caller must pass an index that exists.
void tellHole(Session& session, int systemId, int fieldId, int index) {
  notify_mountsFieldCrySoulInfo notice;
  notice.systemId = systemId;
  notice.fieldId = fieldId;
  notice.hole = holeRecord(holesOf(session.character(), systemId, fieldId)[index], index);
  session.send(notice);
}

// The state is worked out from the souls each time and not saved: the footprint is unlocked while
// the mount's fields together hold at least maxCrystalSoulNum souls, and locked again once one too
// many is removed.
obj_mountsCrySoulSystem_footprint footprintRecord(Character& character, int systemId) {
  const MountsCrySoulSystemCfgDef* row = MountsCrySoulSystemCfg::getMountsCrySoulSystemCfgDefById(systemId);
  const int souls = static_cast<int>(soulsOf(character, systemId).size());
  return {systemId, row && souls >= row->maxCrystalSoulNum ? 1 : 0, souls};
}

/// What a change of the souls of a mount changes: its force and its footprint's progress.
void tellSystem(Session& session, int systemId) {
  Character& character = session.character();
  notify_mountsCrystalSoulSystamBattleProp force;
  force.battleForce = {systemId, forceOf(character, systemId)};
  session.send(force);
  const MountsCrySoulSystemCfgDef* row = MountsCrySoulSystemCfg::getMountsCrySoulSystemCfgDefById(systemId);
  const obj_mountsCrySoulSystem_footprint record = footprintRecord(character, systemId);
  Json::Value& mounts = mountsOf(character);
  // A worn footprint is taken off when its own mount is no longer full. The comparison of ids
  // keeps a footprint worn from another mount in place.
  if (row && record.unlocked == 0 && mounts["footprint"].asInt() == row->footprintId) mounts["footprint"] = 0;
  notify_mountsCrystalSoulSystem_footprint_change notice;
  notice.footprintId = mounts["footprint"].asInt();
  notice.footprint = record;
  session.send(notice);
}

void openHole(Session& session, const req_mountsCrystalSoul_openHole& request) {
  Character& character = session.character();
  const MountsCrySoulSystemCfgDef* system = MountsCrySoulSystemCfg::getMountsCrySoulSystemCfgDefById(request.systemId);
  const MountsFieldCfgDef* field = MountsFieldCfg::getMountsFieldCfgDefByFieldId(request.fieldId);
  // The hole must exist in the field and have a cost entry. Costs are looked up by hole index in
  // the mount's list, so the same hole costs the same in each of its fields.
  if (!system || !field || !system->hasFieldId(request.fieldId) || request.holeIndex < 0 ||
      request.holeIndex >= field->holeNum || request.holeIndex >= std::ssize(system->consumes)) {
    return session.answer<ack_mountsCrystalSoul_openHole>(ErrorCode::Refused);
  }
  // The first valid request fills the field's record up to holeNum with closed holes, before the
  // cost is known. Even if the cost is then refused, the record stays, and sendField lists the
  // closed holes.
  Json::Value& holes = holesOf(character, request.systemId, request.fieldId);
  while (static_cast<int>(holes.size()) < field->holeNum) holes.append(Json::Value(Json::objectValue));
  // An open hole is refused before its cost is worked out, so it cannot be paid for twice.
  if (holes[request.holeIndex]["opened"].asInt() == 1)
    return session.answer<ack_mountsCrystalSoul_openHole>(ErrorCode::Refused);
  std::vector<ItemGroup> items;
  int gold = 0;
  int rmb = 0;
  // The cost is written as a reward command and split into items, gold and rmb; the null outputs
  // are kinds this function does not collect.
  emailRewardsCmds2ItemArray(system->consumes[request.holeIndex], items, nullptr, &gold, nullptr, nullptr, nullptr,
                             &rmb, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr, nullptr);
  // Gold and rmb are compared before takeItems runs, so items are not lost when the money is
  // short. The giving functions below then get negative amounts, a cost of 500 gold becoming -500.
  if (character.gold < gold || character.rmb < rmb || (!items.empty() && !takeItems(session, items))) {
    return session.answer<ack_mountsCrystalSoul_openHole>(kCostMissing);
  }
  giveGold(session, -gold);
  giveRmb(session, -rmb);
  holes[request.holeIndex]["opened"] = 1;
  session.answer<ack_mountsCrystalSoul_openHole>();
  tellHole(session, request.systemId, request.fieldId, request.holeIndex);
}

// Sets one soul from the bag into the first hole of the field that is open, empty and accepts its
// type. The client names the field and the grid, not the hole.
void load(Session& session, const req_mountsCrystalSoul_load& request) {
  Character& character = session.character();
  const MountsCrySoulSystemCfgDef* system = MountsCrySoulSystemCfg::getMountsCrySoulSystemCfgDefById(request.systemId);
  const MountsFieldCfgDef* field = MountsFieldCfg::getMountsFieldCfgDefByFieldId(request.fieldId);
  const bool inBag = request.bagIndex >= 0 && request.bagIndex < kBagGrids;
  // An index outside the bag leaves `soul` null, so one refusal covers both that and an item
  // without a row, and the bag is not indexed out of range.
  const ItemCfgDef* soul = inBag ? ItemCfg::getCfg(gridItem(bagOf(character)[request.bagIndex])) : nullptr;
  if (!system || !field || !system->hasFieldId(request.fieldId) || !soul) {
    return session.answer<ack_mountsCrystalSoul_load>(ErrorCode::Refused);
  }
  Json::Value& holes = holesOf(character, request.systemId, request.fieldId);
  const int type = soul->ReadInt("mountsCrystalSoulType");
  // Follows the closest miss: 531 while no open hole was seen, 532 once one was filled, 533 once
  // an empty one did not take the type. With max, a filled hole seen after a wrong type keeps 533.
  int code = kNoOpenHole;
  int chosen = -1;
  for (int index = 0; index < static_cast<int>(holes.size()) && chosen < 0; ++index) {
    if (holes[index]["opened"].asInt() != 1) continue;
    if (holes[index]["soul"].asInt() > 0) {
      code = std::max(code, static_cast<int>(kNoFreeHole));
      continue;
    }
    // holeIds lists the accepted soul types for each hole; a hole beyond the end of that list
    // accepts none.
    const bool takes = index < std::ssize(field->holeIds) &&
                       std::ranges::find(field->holeIds[index], type) != field->holeIds[index].end();
    if (takes) {
      chosen = index;
    } else {
      code = kWrongType;
    }
  }
  if (chosen < 0) return session.answer<ack_mountsCrystalSoul_load>(code);
  int itemId = 0;
  // The soul leaves the bag only now that a hole is chosen. One piece is taken, so the rest of a
  // stack stays in its grid.
  takeOne(character, request.bagIndex, itemId);
  holes[chosen]["soul"] = itemId;
  session.answer<ack_mountsCrystalSoul_load>();
  tellGrids(session, {request.bagIndex});
  tellHole(session, request.systemId, request.fieldId, chosen);
  tellSystem(session, request.systemId);
}

void unload(Session& session, const req_mountsCrystalSoul_unload& request) {
  Character& character = session.character();
  const std::string key = fieldKey(request.systemId, request.fieldId);
  // The record is looked for first, because the size test after it goes through holesOf, which
  // would otherwise create one.
  if (!mountsOf(character)["holes"].isMember(key) || request.holeIndex < 0 ||
      request.holeIndex >= static_cast<int>(holesOf(character, request.systemId, request.fieldId).size())) {
    return session.answer<ack_mountsCrystalSoul_unload>(ErrorCode::Refused);
  }
  Json::Value& hole = holesOf(character, request.systemId, request.fieldId)[request.holeIndex];
  const int soul = hole["soul"].asInt();
  if (soul <= 0) return session.answer<ack_mountsCrystalSoul_unload>(ErrorCode::Refused);
  // The soul is put into the bag before the hole is cleared, so a full bag refuses the request and
  // leaves the soul where it was. The hole itself stays open afterwards.
  const int grid = putOne(character, soul);
  if (grid < 0) return session.answer<ack_mountsCrystalSoul_unload>(ErrorCode::Refused);
  hole["soul"] = 0;
  session.answer<ack_mountsCrystalSoul_unload>();
  tellGrids(session, {grid});
  tellSystem(session, request.systemId);
}

void askForces(Session& session, const req_mountsCrystalSoulSystamBattleProp&) {
  ack_mountsCrystalSoulSystamBattleProp answer;
  // Lists all crystal-soul mounts, with a force of 0 for those without souls.
  for (const int systemId : MountsCrySoulSystemCfg::mountsIds) {
    answer.battleForces.push_back({systemId, forceOf(session.character(), systemId)});
  }
  session.send(answer);
}

void askFootprints(Session& session, const req_mountsCrystalSoulSystem_footprints&) {
  Character& character = session.character();
  ack_mountsCrystalSoulSystem_footprints answer;
  answer.footprintId = mountsOf(character)["footprint"].asInt();
  for (const int systemId : MountsCrySoulSystemCfg::mountsIds) {
    answer.footprints.push_back(footprintRecord(character, systemId));
  }
  session.send(answer);
}

/// Wears the mount's footprint, or takes it off when it is worn already.
void useFootprint(Session& session, const req_use_footprint& request) {
  Character& character = session.character();
  const MountsCrySoulSystemCfgDef* row = MountsCrySoulSystemCfg::getMountsCrySoulSystemCfgDefById(request.systemId);
  ack_use_footprint answer;
  Json::Value& mounts = mountsOf(character);
  if (!row || footprintRecord(character, request.systemId).unlocked == 0) {
    answer.errorCode = ErrorCode::Refused;
    answer.footprintId = mounts["footprint"].asInt();
    return session.send(answer);
  }
  // A single footprint id is saved for the character, so wearing one replaces another, and
  // choosing the worn one writes 0. With 7 worn, asking for 7 gives 0 and asking for 9 gives 9.
  mounts["footprint"] = mounts["footprint"].asInt() == row->footprintId ? 0 : row->footprintId;
  answer.footprintId = mounts["footprint"].asInt();
  session.send(answer);
}

// Handlers that answer a request need an entry here; the helpers they share, such as sendProps and
// sendField, are called directly and have none.
const Feature kMounts([](Routes& routes) {
  routes.on(askProps);
  routes.on(ride);
  routes.on(feed);
  routes.on(stageUp);
  routes.on(change);
  routes.on(feedAll);
  routes.on(sendBag);
  routes.on(sortBag);
  routes.on(askDeficient);
  routes.on(askField);
  routes.on(decomposeByQualities);
  routes.on(load);
  routes.on(unload);
  routes.on(decompose);
  routes.on(askForces);
  routes.on(askFootprints);
  routes.on(openHole);
  routes.on(useFootprint);
});

}  // namespace
}  // namespace practice
