/*
 * Runs the twist-egg machines: goods, timed activities and machines are read from three tables,
 * and each machine holds pools of pointers to the goods of its store. Looking a machine up by time
 * may first switch it to the activity then running, which replaces its base values and its pools.
 * Goods must be read before machines, because the pools are filled while the machines are read.
 * The draws then pick from those pools by weight.
 */
#include "config/event/TwistEggCfg.h"

#include <algorithm>

#include "common/Random.h"
#include "config/Cfgable.h"
#include "config/Table.h"

namespace {

TwistEggBaseDef readBase(const Section& row) {
  return {
      .desc = row.text("desc"),
      .needItem = row.integer("needItem"),
      .needItemNum = row.integer("needItemNum"),
      .rmb = row.integer("rmb"),
      .gold = row.integer("gold"),
      .image = row.text("image"),
  };
}

/// The first of those that begin earliest, or null.
const TwistEggActivityDef* earliest(const std::vector<const TwistEggActivityDef*>& activities) {
  const auto first =
      std::min_element(activities.begin(), activities.end(), [](auto* a, auto* b) { return a->begin < b->begin; });
  // For an empty list min_element returns the end, which must not be dereferenced.
  return first == activities.end() ? nullptr : *first;
}

}  // namespace

// Draws with replacement, so the same goods can come up more than once, and appends to out. With
// no count or an empty pool it returns false and leaves out as it was.
bool TwistEggCommonDef::randGoodsGet(TwistEggPool& out, const TwistEggPool& pool, int count) {
  if (count <= 0 || pool.empty()) return false;
  std::vector<int> weights;
  for (const TwistEggGoodsDef* goods : pool) weights.push_back(std::max(goods->prop, 0));
  for (int drawn = 0; drawn < count; ++drawn) out.push_back(pool[getRand(weights)]);
  return true;
}

bool TwistEggCommonDef::randGoodsEven(TwistEggPool& out) const {
  // With evenTwistNum 10 and evenTwistSpecieNum 1, one special and nine general goods are drawn.
  // The minimum keeps a specie number of 12 from giving more than 10.
  const int special = std::min(evenTwistSpecieNum, evenTwistNum);
  randGoodsGet(out, specieGoods, special);
  randGoodsGet(out, generalGoods, evenTwistNum - special);
  // The total is checked instead of the two results, because a part with count 0 returns false
  // although nothing is missing. out must therefore be empty at the start. On failure it may hold
  // a partial draw.
  return evenTwistNum > 0 && std::ssize(out) == evenTwistNum;
}

bool TwistEggCommonDef::randGoods(TwistEggPool& out, bool isFirst, bool isEven) const {
  // isEven takes precedence over isFirst.
  return isEven ? randGoodsEven(out) : randGoodsGet(out, isFirst ? firstGoods : generalGoods, 1);
}

void TwistEggCommonCfg::readGoods(const Table& file) {
  mTwistEggDefs.clear();  // their pools point at the goods
  mGoodsDefs.clear();
  mGoods.clear();
  for (const Section& row : file) {
    mGoods.push_back({
        .id = row.integer("id"),
        .store = row.text("store"),
        .goodsId = row.integer("goodsId"),
        .goodsNum = row.integer("goodsNum"),
        .prop = row.integer("prop"),
        .specieView = row.text("specieView"),
        .desc = row.text("desc"),
        .generalSw = row.flag("generalSw"),
        .specieSw = row.flag("specieSw"),
        .firstSw = row.flag("firstSw"),
        .broadcast = row.flag("broadcast"),
    });
    // The address is kept while more goods are added, so mGoods must be a container whose
    // push_back leaves earlier elements in place. For a repeated id this map finds the last row,
    // but both rows stay in mGoods and can enter the pools.
    mGoodsDefs[mGoods.back().id] = &mGoods.back();
  }
}

void TwistEggCommonCfg::readActivity(const Table& file) {
  mActivityDefs.clear();
  for (const Section& row : file) {
    TwistEggActivityDef activity{readBase(row)};
    activity.id = row.integer("id");
    activity.belongs = row.integer("belongs");
    activity.begin = row["begin"].date();
    activity.end = row["end"].date();
    activity.goodsStore = row.text("goodsStore");
    activity.showPet = row.text("showPet");
    mActivityDefs.keepLast(activity.id, activity);
  }
}

void TwistEggCommonCfg::read(const Table& file) {
  mTwistEggDefs.clear();
  for (const Section& row : file) {
    TwistEggCommonDef machine{readBase(row)};
    machine.ID = row.integer("ID");
    machine.name = row.text("name");
    machine.isTime = row.flag("isTime");
    machine.isTimesLimit = row.flag("isTimesLimit", true);
    machine.freeNum = row.integer("freeNum");
    machine.freeTime = row.integer("freeTime");
    machine.isEvenTwist = row.flag("isEvenTwist");
    machine.evenTwistNum = row.count("evenTwistNum");
    machine.evenTwistDesc = row.text("evenTwistDesc");
    machine.evenTwistRebate = row.real("evenTwistRebate");
    machine.evenTwistSpecieNum = row.count("evenTwistSpecieNum");
    machine.needEvenItem = row.integer("needEvenItem");
    machine.needEvenItemNum = row.integer("needEvenItemNum");
    machine.rewardItem = row.integer("rewardItem");
    machine.rewardItemNum = row.integer("rewardItemNum");
    machine.lvl = row.integer("lvl");
    machine.viplvl = row.integer("viplvl");
    machine.showPet = row.list("showPet").stricts();
    // The pools point into mGoods and not into machine, so they stay valid in the copy stored
    // below.
    setGoodsStore(machine, row.text("goodsStore"));
    mTwistEggDefs[machine.ID] = machine;
  }
}

// One row can enter several pools, depending on its switches. A store name that matches no goods
// leaves all three empty, and draws from them fail.
void TwistEggCommonCfg::setGoodsStore(TwistEggCommonDef& machine, const std::string& store) const {
  machine.firstGoods.clear();
  machine.generalGoods.clear();
  machine.specieGoods.clear();
  for (const TwistEggGoodsDef& goods : mGoods) {
    if (goods.store != store) continue;
    if (goods.firstSw) machine.firstGoods.push_back(&goods);
    if (goods.generalSw) machine.generalGoods.push_back(&goods);
    if (goods.specieSw) machine.specieGoods.push_back(&goods);
  }
}

const TwistEggActivityDef* TwistEggCommonCfg::getDef(int machineId, int time) const {
  // If several activities of the machine cover the time, the one that began first is taken.
  return earliest(mActivityDefs.select(
      [=](const TwistEggActivityDef& activity) { return activity.belongs == machineId && activity.covers(time); }));
}

void TwistEggCommonCfg::setDef(TwistEggCommonDef& machine, const TwistEggActivityDef& activity) const {
  // Assigns only the base part that machines and activities share; the fields that belong to the
  // machine alone keep their values.
  static_cast<TwistEggBaseDef&>(machine) = activity;
  machine.activityId = activity.id;
  setGoodsStore(machine, activity.goodsStore);
  // An activity without showPet leaves the machine's list unchanged.
  if (!activity.showPet.empty()) machine.showPet = Field(activity.showPet).split().stricts();
}

// Between two activities a machine keeps the earlier one, whose window has passed.
void TwistEggCommonCfg::updateDef(TwistEggCommonDef& machine, int time) const {
  // A machine whose present window still covers the time is not switched, even if another activity
  // has started.
  if (!machine.isTime || machine.covers(time)) return;
  if (const TwistEggActivityDef* activity = getDef(machine.ID, time)) setDef(machine, *activity);
}

const TwistEggCommonDef* TwistEggCommonCfg::getTwistEgg(int machineId, int time) {
  const auto machine = mTwistEggDefs.find(machineId);
  if (machine == mTwistEggDefs.end()) return nullptr;
  // The lookup changes the stored machine, so earlier pointers to it see the new values and pools.
  // They end when the machines are read again.
  updateDef(machine->second, time);
  return &machine->second;
}

std::vector<const TwistEggCommonDef*> TwistEggCommonCfg::getTwistEgg(int time) {
  std::vector<const TwistEggCommonDef*> machines;
  // The inner call changes values but adds no entries, so the iteration stays valid, and as the id
  // comes from the map, the result is not null.
  for (const auto& [id, machine] : mTwistEggDefs) machines.push_back(getTwistEgg(id, time));
  return machines;
}

const TwistEggActivityDef* TwistEggCommonCfg::getNotOpenActivity(int time) const {
  std::vector<const TwistEggActivityDef*> coming;
  getNotOpenActivity(coming, time);
  return earliest(coming);
}

void TwistEggCommonCfg::getNotOpenActivity(std::vector<const TwistEggActivityDef*>& out, int time) const {
  for (const auto& [id, activity] : mActivityDefs) {
    // An activity that begins exactly at time still counts as coming. Results are added to what
    // out already holds.
    if (activity.begin >= time) out.push_back(&activity);
  }
}

void TwistEggCfgMgr::load() {
  // readGoods also empties the machines, whose pools would otherwise point at deleted goods, so
  // read has to follow it on each reload.
  sCommonCfg.readGoods(Table(Cfgable::getFullFilePath("TwistEggMachinesAward.ini")));
  sCommonCfg.readActivity(Table(Cfgable::getFullFilePath("TwistEggMachinesActivity.ini")));
  sCommonCfg.read(Table(Cfgable::getFullFilePath("TwistEggMachines.ini")));
}
