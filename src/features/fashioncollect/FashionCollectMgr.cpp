/*
 * Keeps the player's fashion collections in one list per kind, each entry joining a server record
 * with its row of the config table. Packets arrive through the hander_ functions, which unpack
 * them for the manager; the manager updates its lists or the main role's material box, then tells
 * the screens by events or UiMessage and the HUD by the red dot. The requests only send, so
 * nothing held here changes before an answer or notice comes. The stages of a collection are taken
 * to have consecutive ids, on which both the list's answer and the collecting answer rely. Data is
 * stored before a change is told, since listeners may read it back from the manager.
 */
#include "features/fashioncollect/FashionCollectMgr.h"

#include <algorithm>

#include "common/Log.h"
#include "config/role/FashionCollectCfg.h"
#include "config/role/ItemCfg.h"
#include "core/GamePacketHandlers.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "features/GameManagers.h"
#include "features/UiMessage.h"
#include "features/fashioncollect/FashionCollectEvents.h"
#include "features/quest/Quest.h"
#include "hooks/Events.h"
#include "hooks/RedDots.h"
#include "protocol/messages/Fashion.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"

namespace {

enum TextId {
  kTextRecycled = 66707,
  kTextNothingToRecycle = 66708,
  kTextNotRecycled = 68922,
  kTextPutOn = 66709,
  kTextPutOnFailed = 66710,
  kTextCollect302 = 66713,
  kTextCollect301 = 66714,
  kTextPutOnFull = 66715,
  kTextCollect305 = 66716,
  kTextCollect304 = 66717,
};
// Comes as an error code of putting on, yet ackPutonMaterial tells it with a success tip.
constexpr int kPutOnFull = 303;
constexpr int kNothingToRecycle = 306;
constexpr int kAnyJob = static_cast<int>(ObjJob::Any);
constexpr int kAnySex = static_cast<int>(ObjSex::Any);

// Does not check for null: a packet handled here needs FashionCollectMgr::mCurrent to be set.
FashionCollectMgr& manager() { return *FashionCollectMgr::mCurrent; }
// Null without a main role or without its box, so callers test the result before use.
MaterialBoxForFashion* materialBox() { return World::mMainRole ? World::mMainRole->mMaterialBox.get() : nullptr; }

// The dot's condition is checkFashionCanPuton(), which reads both the collections and the box;
// call this after changing them, not before.
void refreshHud() { RedDots::refresh("fashionCollect"); }

void hander_ack_fashionCollect_list(const ack_fashionCollect_list& answer) {
  manager().ackFashionCollectListData(answer.entries, answer.finishedEntryIds);
}
// `items` lives only until this handler returns, and the FashionCollected event carries a pointer
// to it, so a listener that needs the items later must copy them.
void hander_ack_collectFashion(const ack_collectFashion& answer) {
  std::vector<ItemGroup> items;
  for (const obj_item& item : answer.items) items.emplace_back(item.itemId, item.count);
  manager().ackCollectFashion(answer.errorCode, answer.lastStage, answer.entryId, items);
}
void hander_notify_nextstage_collectInfo(const notify_nextstage_collectInfo&) {
  manager().notifyNextStageFashionData();
}
void hander_ack_fashioncollect_get_materialbox(const ack_fashioncollect_get_materialbox& answer) {
  manager().ackMaterialBoxData(answer.errorCode, answer.items);
}
void hander_notify_fashioncollect_add_newprogress(const notify_fashioncollect_add_newprogress& notice) {
  manager().ntyAddNewProgress(notice.previousEntryId, notice.entry);
}
void hander_notify_fashioncollect_delete_progress(const notify_fashioncollect_delete_progress&) {
  manager().ntyDeleteProgress();
}
void hander_ack_puton_fashioncollect_material(const ack_puton_fashioncollect_material& answer) {
  manager().ackPutonMaterial(answer.errorCode);
}
void hander_notify_fashioncollect_material_change(const notify_fashioncollect_material_change& notice) {
  manager().ntyMaterailDataChange(notice.entry);
}
void hander_notify_fashioncollect_materialbox(const notify_fashioncollect_materialbox& notice) {
  manager().ntyMaterialBoxData(notice.changes);
}
void hander_ack_fashionCollect_recycle_material(const ack_fashionCollect_recycle_material& answer) {
  manager().ackRecycleMaterial(answer.errorCode);
}
void hander_ack_fashionCollect_prop_added(const ack_fashionCollect_prop_added& answer) {
  RecycleMaterialInfo record;
  record.setMaxHp(answer.maxHp);
  record.setAtk(answer.attack);
  record.setDef(answer.defence);
  record.setHit(answer.hit);
  record.setDodge(answer.dodge);
  record.setCri(answer.crit);
  record.setRecycleLvl(answer.recycleLvl);
  record.setRecycleExp(answer.recycleExp);
  record.setRecyclePropParam(answer.recycleFactor);
  manager().ntyRecycleProp(record);
}
void hander_ack_fashionCollect_recycle_single_material(const ack_fashionCollect_recycle_single_material& answer) {
  manager().ackSingleRecycleMaterial(answer.errorCode);
}

const GamePacketHandlers<hander_ack_fashionCollect_list, hander_ack_collectFashion, hander_notify_nextstage_collectInfo,
                         hander_ack_fashioncollect_get_materialbox, hander_notify_fashioncollect_add_newprogress,
                         hander_notify_fashioncollect_delete_progress, hander_ack_puton_fashioncollect_material,
                         hander_notify_fashioncollect_material_change, hander_notify_fashioncollect_materialbox,
                         hander_ack_fashionCollect_recycle_material, hander_ack_fashionCollect_prop_added,
                         hander_ack_fashionCollect_recycle_single_material>
    handlers;

// Builds the entry of a fully finished collection from the table alone, as the server sends just
// its id. Materials show 0 of 0, so checkFashionMaterialCanPuton() finds none missing and the
// entry never lights the red dot.
std::unique_ptr<FashionCollectInfo> lastStageOf(const FashionCollectCfgDef& row) {
  auto entry = std::make_unique<FashionCollectInfo>();
  entry->id = row.id;
  entry->kind = row.type;
  entry->stage = row.stage;
  for (const ItemCell& material : row.materials_id) {
    MaterialInfo& info = entry->materials.emplace_back();
    info.setMaterialId(material.itemId);
    info.setHasNum(0);
    info.setNeedNum(0);
    info.setIsEnough(false);
  }
  entry->fashions = row.award_fashion;
  entry->gifts = row.award_giftPackage;
  entry->props = row.collectProp;
  entry->isLastStage = true;
  return entry;
}

// Overwrites a stored entry in place, so pointers to it stay valid. The id is not copied, and the
// list of materials keeps its length: with 3 stored and 2 given, the third stays as it was. A
// caller that moves an entry on to another stage must set both itself first.
void copyInto(FashionCollectInfo& stored, const FashionCollectInfo& entry) {
  stored.kind = entry.kind;
  stored.stage = entry.stage;
  for (std::size_t i = 0; i < stored.materials.size() && i < entry.materials.size(); ++i) {
    stored.materials[i] = entry.materials[i];
  }
  stored.fashions = entry.fashions;
  stored.gifts = entry.gifts;
  stored.props = entry.props;
  stored.canCollect = entry.canCollect;
  stored.isLastStage = entry.isLastStage;
}

}  // namespace

FashionCollectMgr::FashionCollectMgr() {
  // Indexing creates the empty list of each kind. kindList() only looks up, so a record of a kind
  // outside kKinds finds no list and is dropped.
  for (const int kind : kKinds) mInfoMap[kind];
}

// Requests

void FashionCollectMgr::reqFashionCollectListData() {
  req_fashionCollect_list request;
  Tcp::send(request);
}

void FashionCollectMgr::reqCollectFashion(int id) {
  req_collectFashion request;
  request.entryId = id;
  Tcp::send(request);
}

void FashionCollectMgr::reqMaterialBoxData() {
  req_fashioncollect_get_materialbox request;
  Tcp::send(request);
}

void FashionCollectMgr::reqPutonMaterial(const PutonMaterialInfo& info) {
  req_puton_fashioncollect_material request;
  request.entryId = info.entryId;
  request.itemId = info.itemId;
  request.count = info.count;
  request.position = info.position;
  Tcp::send(request);
}

// An empty choice sends nothing, so no answer and no tip follow.
void FashionCollectMgr::reqRecycleMaterial(const std::vector<int>& gridIndexes) {
  if (gridIndexes.empty()) return;
  req_fashionCollect_recycle_material request;
  request.gridIndexes = gridIndexes;
  Tcp::send(request);
}

void FashionCollectMgr::reqRecycleProp() {
  req_fashionCollect_prop_added request;
  Tcp::send(request);
}

void FashionCollectMgr::reqSingleRecycleMaterial(int gridIndex, int count) {
  req_fashionCollect_recycle_single_material request;
  request.gridIndex = gridIndex;
  request.count = count;
  Tcp::send(request);
}

// The collections

std::unique_ptr<FashionCollectInfo> FashionCollectMgr::entryOf(const obj_fashionCollect_info& record) {
  const FashionCollectCfgDef* row = FashionCollectCfg::getCfg(record.entryId);
  if (!row) {
    Log::error("fashion collection {} is not in the table", record.entryId);
    return nullptr;
  }
  auto entry = std::make_unique<FashionCollectInfo>();
  entry->id = record.entryId;
  entry->kind = record.kind;
  entry->stage = record.stage;
  for (std::size_t i = 0; i < row->materials_id.size(); ++i) {
    MaterialInfo& info = entry->materials.emplace_back();
    info.setMaterialId(row->materials_id[i].itemId);
    info.setNeedNum(row->materials_id[i].count);
    // A count the server left out reads as 0: with two materials needing 5 and 3 and only {5}
    // sent, the second stands at 0 of 3.
    info.setHasNum(i < record.materialCounts.size() ? record.materialCounts[i] : 0);
    // Enough means exactly the needed count, the same test as in setMaterialEnoughState(): 5 of 5
    // passes, 4 of 5 does not.
    info.setIsEnough(info.getHasNum() == info.getNeedNum());
  }
  entry->fashions = row->award_fashion;
  entry->gifts = row->award_giftPackage;
  entry->props = row->collectProp;
  return entry;
}

FashionCollectMgr::Entries* FashionCollectMgr::kindList(int kind) {
  const auto found = mInfoMap.find(kind);
  return found == mInfoMap.end() ? nullptr : &found->second;
}

// Takes ownership. A null entry is ignored, and an id already held is updated in place, so a list
// fetched twice makes no duplicates. New entries go to the end; the caller sorts afterwards.
void FashionCollectMgr::insertInfoMapData(std::unique_ptr<FashionCollectInfo> entry) {
  if (!entry) return;
  if (FashionCollectInfo* stored = getFashionCollectInfoData(entry->id)) return copyInto(*stored, *entry);
  if (Entries* list = kindList(entry->kind)) list->push_back(std::move(entry));
}

// Only the owning pointers move, so a FashionCollectInfo* survives the sort, but an index taken
// before it may name another entry.
void FashionCollectMgr::sortAll() {
  for (auto& [kind, list] : mInfoMap) {
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
  }
}

// Merges the answer into what is held; entries that the answer does not name stay.
void FashionCollectMgr::ackFashionCollectListData(const std::vector<obj_fashionCollect_info>& entries,
                                                  const std::vector<int>& finished) {
  for (const obj_fashionCollect_info& record : entries) insertInfoMapData(entryOf(record));
  const auto inProgress = [&](int id) {
    return std::any_of(entries.begin(), entries.end(), [&](const auto& record) { return record.entryId == id; });
  };
  for (const int id : finished) {
    const FashionCollectCfgDef* row = FashionCollectCfg::getCfg(id);
    // Keeps a finished id only when it is the last stage, meaning the table has no next id. With
    // rows 11, 12 and 13 but no 14, and all three finished, 11 and 12 are passed over and 13 is
    // shown. This needs a gap in the table's ids after each last stage.
    if (!row || inProgress(id + 1) || FashionCollectCfg::getCfg(id + 1)) continue;
    insertInfoMapData(lastStageOf(*row));
  }
  sortAll();
  refreshHud();
}

void FashionCollectMgr::ntyMaterailDataChange(const obj_fashionCollect_info& record) {
  const std::unique_ptr<FashionCollectInfo> entry = entryOf(record);
  if (!entry) return;
  // The new counts must be stored before the event and the check below, as both work from the
  // stored entry.
  if (FashionCollectInfo* stored = getFashionCollectInfoData(entry->id)) copyInto(*stored, *entry);
  refreshUiData(entry->id);
  // The collecting is requested here without a press by the player, as soon as the last material
  // is complete. An id that is not held gives false and sends nothing.
  if (isCanFashionCollect(entry->id)) reqCollectFashion(entry->id);
}

void FashionCollectMgr::ntyAddNewProgress(int previousId, const obj_fashionCollect_info& record) {
  std::unique_ptr<FashionCollectInfo> entry = entryOf(record);
  if (!entry) return;
  // The next stage takes over the entry of the previous one, so the collection remains a single
  // entry in its list. Where the previous id is not held, the record is added as a new one.
  if (FashionCollectInfo* stored = getFashionCollectInfoData(previousId)) {
    // Id and materials are set before copyInto(), which copies no id and cannot change the number
    // of materials, and another stage may need more or fewer.
    stored->id = entry->id;
    stored->materials = entry->materials;
    copyInto(*stored, *entry);
  } else if (Entries* list = kindList(entry->kind)) {
    list->push_back(std::move(entry));
  }
  // Needed in both cases: a replaced id or an entry added at the end can break the order by id.
  sortAll();
}

// Only a collection that was collected counts for the quests.
void FashionCollectMgr::ackCollectFashion(int errorCode, int lastStage, int id, const std::vector<ItemGroup>& items) {
  if (tipIfError(errorCode,
                 {{301, kTextCollect301}, {302, kTextCollect302}, {304, kTextCollect304}, {305, kTextCollect305}})) {
    return;
  }
  if (lastStage == 1) {
    if (FashionCollectInfo* entry = getFashionCollectInfoData(id)) entry->isLastStage = true;
  }
  // After the last stage the list stays on the same id, otherwise it goes on to the next: id 12
  // gives 12 when lastStage is 1, else 13.
  events::publish(FashionCollected{lastStage == 1 ? id : id + 1, &items});
  if (!World::mMainRole || !World::mMainRole->mRoleQuestMgr) return;
  RoleQuestMgr& book = *World::mMainRole->mRoleQuestMgr;
  if (book.checkFinishFashionCollectQuest(-1)) book.finishFashionCollectQuest(-1);
}

void FashionCollectMgr::ackPutonMaterial(int errorCode) {
  if (errorCode == 0) return successTip(kTextPutOn);
  if (errorCode == kPutOnFull) return successTip(kTextPutOnFull);
  tipIfError(errorCode, {{304, kTextCollect304}}, kTextPutOnFailed);
}

void FashionCollectMgr::ackMaterialBoxData(int errorCode, const std::vector<obj_bagItem>& items) {
  // On an error the box keeps its contents and no event goes out.
  if (errorCode != 0) return Log::debug("ack_player_materialBag errorcode {}", errorCode);
  // Sent before the box is emptied and refilled, so listeners can drop what they show of the old
  // contents.
  events::publish(FashionMaterialsCleared{});
  MaterialBoxForFashion* box = materialBox();
  if (!box) return Log::error("materialBag is null");
  // The answer is the whole box: a slot it does not list must end up empty, which setItem() alone
  // would not do.
  box->Clear();
  for (const obj_bagItem& item : items) {
    box->setItem(item.gridIndex, ItemGroup(item.itemId, item.count, item.flag, item.instanceData));
  }
  // The cast only fits the poster's parameter. The vector belongs to the answer, so a receiver
  // should neither change it nor keep the pointer.
  GameManagers::mUpdateUIPoster->send(UiMessage::FashionMaterialsLoaded, const_cast<std::vector<obj_bagItem>*>(&items));
}

void FashionCollectMgr::ntyMaterialBoxData(const std::vector<obj_addordelItem>& changes) {
  MaterialBoxForFashion* box = materialBox();
  if (!box) return Log::error("materialBag is null");
  // The main role is known to exist here, because materialBox() gives a box only through it.
  RoleQuestMgr& book = *World::mMainRole->mRoleQuestMgr;
  for (const obj_addordelItem& change : changes) {
    // Counts in a change are a slot's new total, not a difference. A slot going from 2 to 5 adds 3
    // to the quest, so the old count must be read before setItem() replaces it; a falling count
    // adds nothing.
    const int before = box->getItem(change.gridIndex).count;
    if (change.count > before && book.checkFashionCollectMaterialQuest()) {
      book.finishFashionCollectMaterialQuest(change.count - before);
    }
    // An item id of 0 or below empties the slot.
    box->setItem(change.gridIndex, change.itemId > 0
                                       ? ItemGroup(change.itemId, change.count, change.flag, change.instanceData)
                                       : ItemGroup());
  }
  GameManagers::mUpdateUIPoster->send(UiMessage::FashionMaterialsChanged,
                                      const_cast<std::vector<obj_addordelItem>*>(&changes));
  refreshHud();
}

void FashionCollectMgr::ackRecycleMaterial(int errorCode) {
  // A refusal ends here with its tip, and the event is not sent. Success does not touch the box
  // either; its slots change through ntyMaterialBoxData().
  if (tipIfError(errorCode, {{kNothingToRecycle, kTextNothingToRecycle}}, kTextNotRecycled)) return;
  successTip(kTextRecycled);
  events::publish(FashionMaterialsRecycled{});
}

void FashionCollectMgr::ackSingleRecycleMaterial(int errorCode) {
  if (tipIfError(errorCode, {{kNothingToRecycle, kTextNothingToRecycle}}, kTextNotRecycled)) return;
  successTip(kTextRecycled);
  events::publish(FashionMaterialRecycled{});
}

void FashionCollectMgr::ntyRecycleProp(const RecycleMaterialInfo& record) {
  // The old values are saved before the record is replaced, so both sides of the change can be
  // read: experience going from 40 to 65 leaves 40 in mOldExp and sends 65. Before the first
  // record they are 0.
  mOldExp = mRecycle ? mRecycle->getRecycleExp() : 0;
  mOldLvl = mRecycle ? mRecycle->getRecycleLvl() : 0;
  mRecycle = std::make_unique<RecycleMaterialInfo>(record);
  events::publish(FashionRecyclingChanged{record.getRecycleLvl(), record.getRecycleExp()});
}

void FashionCollectMgr::refreshUiData(int id) { events::publish(FashionCollectionChanged{id}); }

// Queries

const FashionCollectMgr::Entries& FashionCollectMgr::getFashionCollectVecsByType(int kind) const {
  // Static, because the method returns a reference, which must outlive the call for an unknown
  // kind too.
  static const Entries kEmpty;
  const auto found = mInfoMap.find(kind);
  return found == mInfoMap.end() ? kEmpty : found->second;
}

const FashionCollectInfo* FashionCollectMgr::getFashionCollectInfoByIndexAndType(int kind, int index) const {
  const Entries& list = getFashionCollectVecsByType(kind);
  return index >= 0 && index < std::ssize(list) ? list[index].get() : nullptr;
}

int FashionCollectMgr::findFashionCollectInfoIndex(int kind, int id) const {
  const Entries& list = getFashionCollectVecsByType(kind);
  for (int index = 0; index < std::ssize(list); ++index) {
    if (list[index]->id == id) return index;
  }
  return -1;
}

// Searches all kinds, so an id must be unique across them. Null when not held. The entry can be
// changed through the result although the method is const, and other methods here use that to
// update it.
FashionCollectInfo* FashionCollectMgr::getFashionCollectInfoData(int id) const {
  for (const auto& [kind, list] : mInfoMap) {
    for (const auto& entry : list) {
      if (entry->id == id) return entry.get();
    }
  }
  return nullptr;
}

BattleProp FashionCollectMgr::getFashionCollectProps(int id) const {
  const FashionCollectInfo* entry = getFashionCollectInfoData(id);
  return entry ? entry->props : BattleProp();
}

std::vector<MaterialInfo> FashionCollectMgr::getMaterialsData(int id) const {
  const FashionCollectInfo* entry = getFashionCollectInfoData(id);
  return entry ? entry->materials : std::vector<MaterialInfo>();
}

std::vector<ItemCell> FashionCollectMgr::getFashionProductGift(int id) const {
  const FashionCollectInfo* entry = getFashionCollectInfoData(id);
  return entry ? entry->gifts : std::vector<ItemCell>();
}

// Keeps the items that the main role can wear by both job and sex, in their given order. Needs
// World::mMainRole to be set.
std::vector<ItemCell> FashionCollectMgr::selectFashionProductByJobAndSex(const std::vector<ItemCell>& items) const {
  const MainRole& role = *World::mMainRole;
  std::vector<ItemCell> kept;
  for (const ItemCell& item : items) {
    const ItemCfgDef* row = ItemCfg::getCfg(item.itemId);
    if (!row) continue;
    // A row without a job or sex counts as fitting any; an item without a row was dropped above.
    const int job = row->ReadInt("job", kAnyJob);
    const int sex = row->ReadInt("sex", kAnySex);
    if ((job == static_cast<int>(role.getJob()) || job == kAnyJob) &&
        (sex == static_cast<int>(role.getSex()) || sex == kAnySex)) {
      kept.push_back(item);
    }
  }
  return kept;
}

// The id alone finds the entry, so the kind has no influence on the result.
std::vector<ItemCell> FashionCollectMgr::getFashionProductByJob(int /*kind*/, int id) const {
  const FashionCollectInfo* entry = getFashionCollectInfoData(id);
  return entry ? selectFashionProductByJobAndSex(entry->fashions) : std::vector<ItemCell>();
}

// Leaves out collections whose fashions all belong to another job or sex, and so keeps them from
// lighting the red dot.
std::vector<int> FashionCollectMgr::getJobFashionVec(int kind) const {
  std::vector<int> ids;
  for (const auto& entry : getFashionCollectVecsByType(kind)) {
    if (!selectFashionProductByJobAndSex(entry->fashions).empty()) ids.push_back(entry->id);
  }
  return ids;
}

bool FashionCollectMgr::checkFashionMaterialCanPuton(int id) const {
  const FashionCollectInfo* entry = getFashionCollectInfoData(id);
  const MaterialBoxForFashion* box = materialBox();
  if (!entry || !box) return false;
  return std::any_of(entry->materials.begin(), entry->materials.end(), [&](const MaterialInfo& material) {
    // One material is enough, if the box holds some of it and the collection still lacks it: 3 of
    // 5 put on with 1 in the box gives true, 5 of 5 gives false whatever the box holds.
    return box->GetItemNum(material.getMaterialId()) != 0 && material.getHasNum() < material.getNeedNum();
  });
}

bool FashionCollectMgr::checkFashionMaterialCanPutonByType(int kind) const {
  const std::vector<int> ids = getJobFashionVec(kind);
  return std::any_of(ids.begin(), ids.end(), [this](int id) { return checkFashionMaterialCanPuton(id); });
}

bool FashionCollectMgr::checkFashionCanPuton() const {
  bool any = false;
  // The call stands left of ||, so every kind is checked even after one has said yes.
  for (const int kind : kKinds) any = checkFashionMaterialCanPutonByType(kind) || any;
  return any;
}

// Changes nothing despite its name; it only compares counts. An empty list of materials counts as
// complete.
bool FashionCollectMgr::setMaterialEnoughState(const std::vector<MaterialInfo>& materials) {
  return std::all_of(materials.begin(), materials.end(),
                     [](const MaterialInfo& material) { return material.getHasNum() == material.getNeedNum(); });
}

void FashionCollectMgr::checkFashionMaterialState(int id) {
  if (FashionCollectInfo* entry = getFashionCollectInfoData(id))
    entry->canCollect = setMaterialEnoughState(entry->materials);
}

bool FashionCollectMgr::isCanFashionCollect(int id) {
  // The stored flag is only as fresh as its last computation, and copyInto() overwrites it, so it
  // is worked out again before it is read.
  checkFashionMaterialState(id);
  const FashionCollectInfo* entry = getFashionCollectInfoData(id);
  return entry && entry->canCollect;
}

bool FashionCollectMgr::checkFashionCanCollectByType(int kind) const {
  const Entries& list = getFashionCollectVecsByType(kind);
  // Works from the counts and not from canCollect, so it needs no earlier call of
  // checkFashionMaterialState() and can stay const.
  return std::any_of(list.begin(), list.end(),
                     [](const auto& entry) { return setMaterialEnoughState(entry->materials); });
}
