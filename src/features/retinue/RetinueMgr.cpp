/*
 * Keeps the player's retinues, their material bag and the summon state in step with the server.
 * Requests are checked locally, some behind a request lock, and sent; the matching answer or
 * notice later changes the state and publishes events for the screens. The roster decides the
 * highest open step, which in turn decides the models offered for feeding and the number of summon
 * pages. The bag's item counts decide which models are ready and whether the feed red dot shows,
 * so checkHasCanFeed has to run after a change to either and before refreshMarks.
 */
#include "features/retinue/RetinueMgr.h"

#include <algorithm>

#include "common/Log.h"
#include "config/role/RetinueCfg.h"
#include "core/CoreSide.h"
#include "core/item/BackBag.h"
#include "core/object/RetinueObjInScene.h"
#include "core/role/MainRole.h"
#include "features/GameManagers.h"
#include "features/UiMessage.h"
#include "features/quest/Quest.h"
#include "features/retinue/RetinueEvents.h"
#include "hooks/Events.h"
#include "hooks/RedDots.h"
#include "protocol/messages/Retinue.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"

namespace {

// Text ids for the tips of this file. kTextSummonLevel is the one that is given an argument, the
// level needed.
enum TextId {
  kTextSummonLevel = 68197,
  kTextNoPaidCurrency = 10966,
  kTextSummonFailed = 68198,
  kTextNoPaidSummons = 68204,
  kTextConverted = 68245,
  kTextConvertFailed = 68244,
  kTextUseFailed = 68910,
  kTextLevelUpFailed = 68911,
  kTextStarUpFailed = 68912,
  kTextComposeFailed = 68913,
};

// Without a main character the level counts as 0, so a summon row that opens at level 1 or higher
// is refused.
int roleLevel() { return World::mMainRole ? World::mMainRole->getLvl() : 0; }

// Keeps the order of the configuration, which the stable sort of the feed list later preserves
// among equal entries. A step without models gives an empty list.
std::vector<const RetinueModDef*> modelsOfStep(int step) {
  std::vector<const RetinueModDef*> models;
  for (const RetinueModDef* model : RetinueCfg::getAllRetinueModDefsByConfig()) {
    if (model->steps == step) models.push_back(model);
  }
  return models;
}

}  // namespace

// The equipped skills start as kEquipSlots default entries, so each slot exists before the
// server's answer. The current step starts at 1, the lowest value that
// getCurrentRetinueMaxOpenStep returns.
RetinueMgr::RetinueMgr() : mEquipped(kEquipSlots), mBag(BackBag::Create(0)) { mCurrentStep = 1; }

// Defined here and not in the header because BackBag is only forward declared there, and
// unique_ptr needs the complete type to delete it.
RetinueMgr::~RetinueMgr() = default;

// Requests

void RetinueMgr::reqRetinueBiologyList() {
  req_get_retinues_info request;
  Tcp::send(request);
}

// The checks run from the row to the level and then to the payment, and the first that fails ends
// the request. With a cost of 60, a paid summon with 50 of the currency is refused, while one with
// exactly 60 goes on to the count of paid summons. A free summon skips both payment checks; the
// cool-down is not tested here.
void RetinueMgr::reqRetinueSummon(int summonId, bool paid) {
  const RetinueSummonDef* row = RetinueCfg::getRetinueSummonCfg(summonId);
  if (!row) return Log::error("No summon row {}", summonId);
  if (roleLevel() < row->openLvl) return failTip(kTextSummonLevel, row->openLvl);
  if (paid) {
    if (!World::mMainRole || World::mMainRole->getRmb() < mPaidSummonCost) return failTip(kTextNoPaidCurrency);
    if (mPaidSummonsLeft == 0) return failTip(kTextNoPaidSummons);
  }
  // Published after the last local check, so a refused request never announces a summon. The
  // answer ends it with RetinueSummoned or RetinueSummonRefused.
  events::publish(RetinueSummonAsked{});
  req_retinue_summon request;
  request.summonId = summonId;
  request.paid = paid ? 1 : 0;
  Tcp::send(request);
}

void RetinueMgr::reqRetinueCoolCoolDown(int summonId) {
  req_remove_retinue_summon_cooldown request;
  request.summonId = summonId;
  Tcp::send(request);
}

void RetinueMgr::reqUseRetinue(int retinueId, bool fight) {
  req_use_retinue request;
  request.retinueId = retinueId;
  request.fighting = fight ? 1 : 0;
  Tcp::send(request);
}

// The lock is taken before sending and released by ackRetinueLevelup, whatever the result. A
// second call in between returns without a request.
void RetinueMgr::reqRetinueLevelup(int retinueId, int itemId) {
  if (!Utils::lockTcpMsg(RequestLock::RetinueLevelUp)) return;
  req_retinue_lvlup request;
  request.retinueId = retinueId;
  request.itemId = itemId;
  Tcp::send(request);
}

// Has a lock of its own, so a star-up and a level-up can be awaited at the same time.
void RetinueMgr::reqRetinueStarup(int retinueId) {
  if (!Utils::lockTcpMsg(RequestLock::RetinueStarUp)) return;
  req_retinue_starup request;
  request.retinueId = retinueId;
  Tcp::send(request);
}

void RetinueMgr::reqComposeRetinue(int modelId) {
  req_compose_retinue request;
  request.modelId = modelId;
  Tcp::send(request);
}

void RetinueMgr::reqGetRetinueBag() {
  req_get_retinue_bag request;
  Tcp::send(request);
}

void RetinueMgr::reqConvertMaterials(const std::vector<int>& gridIndexes) {
  // The empty test must stand first: with no grids nothing is sent, so a lock taken here would
  // have no answer to release it.
  if (gridIndexes.empty() || !Utils::lockTcpMsg(RequestLock::ConvertMaterials)) return;
  req_convert_materials request;
  request.gridIndexes = gridIndexes;
  Tcp::send(request);
}

void RetinueMgr::reqSortRetinueBag() {
  if (!Utils::lockTcpMsg(RequestLock::SortRetinueBag)) return;
  req_sort_retinuebag request;
  Tcp::send(request);
}

// Answers

void RetinueMgr::ackRetinueBiologyList(const ack_get_retinues_info& answer) {
  // All records are added before the fighting one is chosen, because setRetinueBiologyIsFighting
  // looks it up in the roster.
  for (const obj_retinue_info& record : answer.retinues) addRRetinueBiology(RetinueBiology::create(record));
  // Takes the first record marked 1; if none is marked, the fighting state is left as it is.
  const auto fighting = std::ranges::find(answer.retinues, 1, &obj_retinue_info::fighting);
  if (fighting != answer.retinues.end()) setRetinueBiologyIsFighting(fighting->retinueId, true);
}

// The award text goes straight to the listeners and is not kept. The quest is looked at only after
// a successful summon, and is finished before its event is published so that listeners see the new
// quest state.
void RetinueMgr::ackRetinueSummon(const ack_retinue_summon& answer) {
  if (answer.errorCode != 0) {
    events::publish(RetinueSummonRefused{});
    return failTip(kTextSummonFailed);
  }
  events::publish(RetinueSummoned{answer.awardText});
  RoleQuestMgr* quests = World::mMainRole ? World::mMainRole->mRoleQuestMgr : nullptr;
  if (quests && quests->checkFinishCollectRetinueQuest(-1)) {
    quests->finishCollectRetinueQuest(-1);
    events::publish(RetinueCollectQuestFinished{});
  }
}

// Changes no state. The remaining time, the counts and the costs are taken from notifySummonInfo.
void RetinueMgr::ackRetinueCoolDown(int result) {
  enum { kTextRemoved = 68175, kTextRemoveFailed = 68205 };
  if (result == 0) return successTip(kTextRemoved);
  failTip(kTextRemoveFailed);
}

// An error, an id of 0 or an id that is not in the roster leaves the present fighting retinue
// alone. Otherwise the flag, the creature in the scene and the event follow in that order, so
// listeners find the change complete.
void RetinueMgr::ackUseRetinue(const ack_use_retinue& answer) {
  if (answer.errorCode != 0) return failTip(kTextUseFailed);
  if (answer.retinueId == 0) return;
  RetinueBiology* retinue = getRetinueBiologyByID(answer.retinueId);
  if (!retinue) return;
  retinue->setIsFighting(answer.fighting);
  setRetinueBiologyIsFighting(answer.retinueId, answer.fighting != 0);
  events::publish(RetinueFightingChanged{answer.retinueId});
}

// The lock is released before the result is read, so that a failure does not block the next try.
// Success gives no tip; the new level arrives through notifyFreshRetinueBiologyInfor.
void RetinueMgr::ackRetinueLevelup(int result) {
  Utils::unLockTcpMsg(RequestLock::RetinueLevelUp);
  if (result != 0) failTip(kTextLevelUpFailed);
}

void RetinueMgr::ackRetinueStarup(int result) {
  Utils::unLockTcpMsg(RequestLock::RetinueStarUp);
  if (result != 0) failTip(kTextStarUpFailed);
}

void RetinueMgr::ackComposeRetinue(const ack_compose_retinue& answer) {
  if (answer.errorCode != 0) return failTip(kTextComposeFailed);
  std::unique_ptr<RetinueBiology> retinue = RetinueBiology::create(answer.retinue);
  // The entry is built before the next line moves the retinue into the roster, since the local
  // pointer is null afterwards. It is marked ready, as owned entries are in the feed list.
  const RetinueTrainInfo entry{
      .retinueId = retinue->getRetinueBiologyID(), .modelId = answer.retinue.modelId, .ready = true};
  addRRetinueBiology(std::move(retinue));
  events::publish(RetinueComposed{entry});
  // The new retinue leaves the list of models not owned and may raise the highest step, so the
  // feed flag is computed again before the marks are redrawn.
  checkHasCanFeed();
  refreshMarks();
}

// A refused answer keeps the bag as it was.
void RetinueMgr::ackGetRetinueBag(const ack_get_retinue_bag& answer) {
  if (answer.errorCode != 0) return Log::debug("The retinue bag was refused: {}", answer.errorCode);
  // The screen's grid has kBagGrids places; a size beyond it, or below 0, is not taken.
  mBag->resizeItemContainer(std::clamp(answer.gridCount, 0, kBagGrids), true);
  // The total is read back from the container after the resize, so it follows the clamped size: an
  // answer of 250 grids asks for 200.
  mBag->setTotalGrids(mBag->getCapacity());
  for (const obj_bagItem& item : answer.items) {
    // An item whose grid the bag does not have is logged and skipped; the remaining items are
    // still placed.
    if (!mBag->setItem(item.gridIndex, ItemGroup(item.itemId, item.count, item.flag, item.instanceData))) {
      Log::warn("The retinue bag has no grid {}", item.gridIndex);
    }
  }
  if (GameManagers::mUpdateUIPoster)
    GameManagers::mUpdateUIPoster->send(UiMessage::BagLoaded, const_cast<ack_get_retinue_bag*>(&answer));
}

// Each change gives the whole new content of one grid, not a difference to add to it.
void RetinueMgr::notifyRetinueBag(const notify_retinue_bag& notice) {
  if (notice.errorCode != 0) return;
  for (const obj_addordelItem& change : notice.changes) {
    // An item id of 0 or below means that the grid is now empty, which is written as an item group
    // of 0 and 0.
    const ItemGroup item =
        change.itemId > 0 ? ItemGroup(change.itemId, change.count, change.flag, change.instanceData) : ItemGroup(0, 0);
    if (!mBag->setItem(change.gridIndex, item)) Log::warn("The retinue bag has no grid {}", change.gridIndex);
  }
  if (GameManagers::mUpdateUIPoster) {
    GameManagers::mUpdateUIPoster->send(UiMessage::RetinueBagChanged, const_cast<notify_retinue_bag*>(&notice));
  }
}

void RetinueMgr::ackTransformMaterial(int result) {
  Utils::unLockTcpMsg(RequestLock::ConvertMaterials);
  if (result == 0) return successTip(kTextConverted);
  failTip(kTextConvertFailed);
}

void RetinueMgr::ackSortRetinueBag() { Utils::unLockTcpMsg(RequestLock::SortRetinueBag); }

// Updates an owned retinue in place; a notice for an unknown id is dropped and adds nothing to the
// roster.
void RetinueMgr::notifyFreshRetinueBiologyInfor(const notify_retinue_info& notice) {
  RetinueBiology* retinue = getRetinueBiologyByID(notice.retinue.retinueId);
  if (!retinue) return;
  // Read before refresh overwrites it, as the comparison below needs both levels.
  const int oldLevel = retinue->getLvl();
  retinue->refresh(notice.retinue);
  // Once the highest step is complete, the feed list offers the models of the next step, so the
  // list on screen has to be built again.
  if (isCurrentRetinueMaxLvl(getCurrentRetinueMaxOpenStep())) events::publish(RetinueTrainListStale{});
  // The model event needs both a different level and a true result from setRetinueBiologyNewLvl. A
  // fighting retinue first gets a new creature in the scene, made from its updated model and
  // level.
  if (oldLevel != retinue->getLvl() && retinue->setRetinueBiologyNewLvl(oldLevel, retinue->getLvl())) {
    if (retinue->getIsFighting() == 1) setRetinueBiologyIsFighting(retinue->getRetinueBiologyID(), true);
    events::publish(RetinueModelChanged{retinue->getRetinueBiologyID()});
  }
  events::publish(RetinueTrainChanged{retinue->getRetinueBiologyID()});
}

// The cool-down is in seconds and counts down through tickCoolDown. All five values are stored
// before the event, so listeners read one consistent set.
void RetinueMgr::notifySummonInfo(const notify_retinue_summon_info& notice) {
  coreSide().startRetinueSchedule(notice.coolDownSeconds);
  mRetinueCoolDownTime = notice.coolDownSeconds;
  mRemoveTimesLeft = notice.removalsLeft;
  mPaidSummonsLeft = notice.paidSummonsLeft;
  mPaidSummonCost = notice.paidSummonCost;
  mRemoveCost = notice.removalCost;
  events::publish(RetinueSummonCostsChanged{});
}

// Stops at 0, the point at which isCoolDown reports the free summon as ready.
void RetinueMgr::tickCoolDown() {
  if (mRetinueCoolDownTime > 0) --mRetinueCoolDownTime;
}

// The roster

RetinueBiology* RetinueMgr::getRetinueBiologyByID(int id) const {
  const auto found = std::ranges::find(mRetinues, id, &RetinueBiology::getRetinueBiologyID);
  return found == mRetinues.end() ? nullptr : found->get();
}

// Takes ownership and ignores null. It does not look for an entry with the same id.
void RetinueMgr::addRRetinueBiology(std::unique_ptr<RetinueBiology> retinue) {
  if (retinue) mRetinues.push_back(std::move(retinue));
}

void RetinueMgr::deleteRetinueBiologyByID(int id) {
  const auto found = std::ranges::find(mRetinues, id, &RetinueBiology::getRetinueBiologyID);
  if (found != mRetinues.end()) mRetinues.erase(found);
}

// Keeps at most one retinue fighting, and the scene creature in line with it. With 7 fighting, a
// call for 9 and true clears 7 and its creature, marks 9 and creates its creature. A call with
// false leaves none fighting, whichever id is given. An unknown id with true has the same effect.
void RetinueMgr::setRetinueBiologyIsFighting(int id, bool fight) {
  MainRole* role = World::mMainRole;
  for (const std::unique_ptr<RetinueBiology>& retinue : mRetinues) {
    // The old flag is cleared before the id is compared, so choosing the retinue that already
    // fights marks it again and gives it a fresh creature.
    if (retinue->getIsFighting() == 1) {
      retinue->setIsFighting(0);
      if (role) role->setRetinueBiologyInScene(nullptr);
    }
    if (retinue->getRetinueBiologyID() == id) retinue->setIsFighting(fight ? 1 : 0);
  }
  RetinueBiology* chosen = fight ? getRetinueBiologyByID(id) : nullptr;
  // Without a main character the flags above are still set, but no creature is made.
  if (!role) return;
  if (!chosen) return role->setRetinueBiologyInScene(nullptr);
  RetinueObjInScene* creature = RetinueObjInScene::create(id, chosen->model(), chosen->getLvl());
  // The properties and equipped skills are loaded before the role receives the creature. If none
  // could be created, the role receives null.
  if (creature) creature->reLoadProAndEquipSkillIntoScence(*chosen, *chosen, mEquipped);
  role->setRetinueBiologyInScene(creature);
}

// The creature's server id is the retinue id that it was created with. A creature whose retinue is
// not in the roster stays unchanged.
void RetinueMgr::reloadSceneRetinue(RetinueObjInScene& creature) const {
  if (const RetinueBiology* retinue = getRetinueBiologyByID(creature.getServerInstID())) {
    creature.reLoadProAndEquipSkillIntoScence(*retinue, *retinue, mEquipped);
  }
}

// The first match is enough, as setRetinueBiologyIsFighting clears the others.
RetinueBiology* RetinueMgr::getFightingRetinue() const {
  const auto found = std::ranges::find(mRetinues, 1, &RetinueBiology::getIsFighting);
  return found == mRetinues.end() ? nullptr : found->get();
}

int RetinueMgr::getCurrentRetinueMaxOpenStep() const {
  int highest = 1;
  for (const std::unique_ptr<RetinueBiology>& retinue : mRetinues) highest = std::max(highest, retinue->steps());
  return highest;
}

// Compares the number of owned retinues at or above their model's top level with the number of
// models in the step. With three models and two such retinues it is false. An empty step compares
// 0 with 0 and is true, so callers that go on to a next step must check that it exists.
bool RetinueMgr::isCurrentRetinueMaxLvl(int step) const {
  const std::vector<RetinueTrainInfo> entries = getRetinueTrainInfoByStep(step);
  std::size_t complete = 0;
  for (const RetinueTrainInfo& entry : entries) {
    const RetinueModDef* model = RetinueCfg::getRetinueModCfg(entry.modelId);
    for (const std::unique_ptr<RetinueBiology>& retinue : mRetinues) {
      if (model && retinue->modelId() == entry.modelId && retinue->getLvl() >= model->maxlvl) ++complete;
    }
  }
  return complete == entries.size();
}

// Fills in only the model id; readiness and materials keep their defaults.
std::vector<RetinueTrainInfo> RetinueMgr::getRetinueTrainInfoByStep(int step) const {
  std::vector<RetinueTrainInfo> entries;
  for (const RetinueModDef* model : modelsOfStep(step)) entries.push_back({.modelId = model->id});
  return entries;
}

// A retinue whose model is not configured is left out. The pointers belong to the roster.
std::vector<RetinueBiology*> RetinueMgr::getAllRetinueBiologysByStepAndPos(int step, int pos) const {
  std::vector<RetinueBiology*> found;
  for (const std::unique_ptr<RetinueBiology>& retinue : mRetinues) {
    if (retinue->model() && retinue->steps() == step && retinue->position() == pos) found.push_back(retinue.get());
  }
  return found;
}

bool RetinueMgr::hasRetinueBiologyByStepAndPos(int step, int pos) const {
  return !getAllRetinueBiologysByStepAndPos(step, pos).empty();
}

// The feed list

bool RetinueMgr::cmpRetinueBiologyList(const RetinueTrainInfo& a, const RetinueTrainInfo& b) {
  if (a.ready != b.ready) return a.ready;
  const RetinueModDef* first = RetinueCfg::getRetinueModCfg(a.modelId);
  const RetinueModDef* second = RetinueCfg::getRetinueModCfg(b.modelId);
  if (!first || !second) return first && !second;
  if (first->steps != second->steps) return first->steps < second->steps;
  return first->getPropStrength() > second->getPropStrength();
}

void RetinueMgr::getOwnRetinueBiologyList(std::vector<RetinueTrainInfo>& list) const {
  std::vector<RetinueTrainInfo> owned;
  // Walks the models and looks for their retinues, so two retinues of one model give two entries,
  // and a retinue whose model is not configured gives none.
  for (const RetinueModDef* model : RetinueCfg::getAllRetinueModDefsByConfig()) {
    for (const std::unique_ptr<RetinueBiology>& retinue : mRetinues) {
      if (retinue->modelId() == model->id) {
        owned.push_back({.retinueId = retinue->getRetinueBiologyID(), .modelId = model->id, .ready = true});
      }
    }
  }
  // Sorted apart from the caller's list, whose earlier entries keep their place.
  std::ranges::stable_sort(owned, cmpRetinueBiologyList);
  list.insert(list.end(), owned.begin(), owned.end());
}

// Offers the models without an owned retinue from one step: the highest open one, or the next once
// that is complete. With step 2 complete, step 3 is offered; if step 3 has no models, step 2 stays
// the choice.
void RetinueMgr::getNotOwnRetinueBiologyList(std::vector<RetinueTrainInfo>& list) {
  const int top = getCurrentRetinueMaxOpenStep();
  std::vector<const RetinueModDef*> candidates = modelsOfStep(top);
  if (isCurrentRetinueMaxLvl(top)) {
    std::vector<const RetinueModDef*> next = modelsOfStep(top + 1);
    if (!next.empty()) candidates = std::move(next);
  }
  std::vector<RetinueTrainInfo> notOwned;
  for (const RetinueModDef* model : candidates) {
    const bool owned =
        std::ranges::any_of(mRetinues, [&](const auto& retinue) { return retinue->modelId() == model->id; });
    if (!owned) notOwned.push_back({.modelId = model->id});
  }
  // Cleared first, so that the dot goes out when no model is ready any more. Owned entries have no
  // part in it.
  mShowFeedRedNode = false;
  for (RetinueTrainInfo& entry : notOwned) {
    // For a model not owned, ready means that the bag covers its materials. It has to be set
    // before the sort, which puts ready entries first.
    entry.ready = materialIsMeetByRetinueModel(entry.modelId, entry.materials);
    if (entry.ready) mShowFeedRedNode = true;
  }
  std::ranges::stable_sort(notOwned, cmpRetinueBiologyList);
  list.insert(list.end(), notOwned.begin(), notOwned.end());
}

// The two parts are sorted separately, so even a ready model that is not owned comes after all the
// owned ones.
void RetinueMgr::getShowRetinueTrainList(std::vector<RetinueTrainInfo>& list) {
  getOwnRetinueBiologyList(list);
  getNotOwnRetinueBiologyList(list);
}

// Builds the whole list for its side effect on mShowFeedRedNode and drops the entries.
void RetinueMgr::checkHasCanFeed() {
  std::vector<RetinueTrainInfo> discarded;
  getShowRetinueTrainList(discarded);
}

// Materials

bool RetinueMgr::materialIsMeetByRetinueModel(int modelId) const {
  std::vector<RetinueTrainInfo::OwnMaterialInfo> ignored;
  return materialIsMeetByRetinueModel(modelId, ignored);
}

// The list receives the owned and needed count of each material and is not cut short at the first
// shortage, so the screen can show them all. Owning 5 where 5 are needed is enough. An id without
// a model gives true and an empty list.
bool RetinueMgr::materialIsMeetByRetinueModel(int modelId, std::vector<RetinueTrainInfo::OwnMaterialInfo>& list) const {
  list.clear();
  const RetinueModDef* model = RetinueCfg::getRetinueModCfg(modelId);
  if (!model) return true;
  bool met = true;
  for (const ItemCell& material : model->materials) {
    const int owned = mBag->GetItemNum(material.itemId);
    list.push_back({material.itemId, owned, material.count});
    if (owned < material.count) met = false;
  }
  return met;
}

// One model with enough materials suffices; a place without models gives false.
bool RetinueMgr::materialIsMeetByStepAndPos(int step, int pos) const {
  return std::ranges::any_of(RetinueCfg::getAllRetinueModDefsByStepsAndPos(step, pos),
                             [&](const RetinueModDef* model) { return materialIsMeetByRetinueModel(model->id); });
}

// The counts are what the bag holds, not what a level costs, and materials the player lacks are
// listed with their count. The model's specific materials come before the universal ones.
std::vector<ItemCell> RetinueMgr::getCanUpLevelMaterialByRetinueModId(int modelId) const {
  std::vector<ItemCell> cells;
  const RetinueModDef* model = RetinueCfg::getRetinueModCfg(modelId);
  if (!model) return cells;
  for (const std::vector<int>* ids : {&model->specific_lvlup_material, &model->uni_lvlup_material}) {
    for (const int id : *ids) cells.emplace_back(id, mBag->GetItemNum(id));
  }
  return cells;
}

// Begins with the same materials that composing the model takes, then adds the universal ones,
// again with the counts held.
std::vector<ItemCell> RetinueMgr::getCanUpStarMaterialByRetinueModId(int modelId) const {
  std::vector<ItemCell> cells;
  const RetinueModDef* model = RetinueCfg::getRetinueModCfg(modelId);
  if (!model) return cells;
  for (const ItemCell& material : model->materials)
    cells.emplace_back(material.itemId, mBag->GetItemNum(material.itemId));
  for (const int id : model->uni_star_up_material) cells.emplace_back(id, mBag->GetItemNum(id));
  return cells;
}

namespace {

// An item listed twice keeps its first count. Nothing is lost by that, as both counts come from
// the same bag lookup, and adding them would count the stock twice.
std::map<int, int> countsOf(const std::vector<ItemCell>& cells) {
  std::map<int, int> counts;
  for (const ItemCell& cell : cells) counts.try_emplace(cell.itemId, cell.count);
  return counts;
}

}  // namespace

std::map<int, int> RetinueMgr::getCanUpLevelByRetinueModId(int modelId) const {
  return countsOf(getCanUpLevelMaterialByRetinueModId(modelId));
}

std::map<int, int> RetinueMgr::getCanUpStarByRetinueModId(int modelId) const {
  return countsOf(getCanUpStarMaterialByRetinueModId(modelId));
}

// Summoning

int RetinueMgr::getCollectRetinueCount() const {
  std::vector<const RetinueSummonDef*> rows;
  RetinueCfg::getAllRetinueSummonCfg(rows);
  return static_cast<int>(rows.size());
}

// One page for each step up to the highest open one, and one more when that step is complete, but
// never more than there are rows. With 4 rows and step 2 complete this gives 3; with step 4
// complete it stays 4.
int RetinueMgr::getOpenSummonPageCount() const {
  const int rows = getCollectRetinueCount();
  int pages = getCurrentRetinueMaxOpenStep();
  if (pages < rows && isCurrentRetinueMaxLvl(pages)) ++pages;
  return std::min(pages, rows);
}

// Picks the last open page whose level has been reached. With three open rows for levels 10, 30
// and 50, level 35 gives index 1. Below level 10 it falls back to index 0, so a returned row may
// still be locked.
const RetinueSummonDef* RetinueMgr::getRecentlySummonDefByLvl(int level, int* index) const {
  std::vector<const RetinueSummonDef*> rows;
  RetinueCfg::getAllRetinueSummonCfg(rows);
  if (index) *index = 0;
  if (rows.empty()) return nullptr;
  // Rows beyond the open pages are passed over even if the level would allow them.
  const int limit = std::min(getOpenSummonPageCount(), static_cast<int>(rows.size()));
  int chosen = 0;
  for (int i = 0; i < limit; ++i) {
    if (rows[static_cast<std::size_t>(i)]->openLvl <= level) chosen = i;
  }
  if (index) *index = chosen;
  return rows[static_cast<std::size_t>(chosen)];
}

// Marks

void RetinueMgr::refreshMarks() const {
  // Works from flags that are already computed, so the check functions have to run before it.
  events::publish(RetinueMarksChanged{});
  RedDots::refresh("retinue");
  RedDots::refresh("expand");
}
