/*
 * Keeps the main role's quest lists in step with the server and passes each change on to the quest
 * tabs, the HUD, the NPC signs and the guidance. A request takes a lock and sends a packet but
 * changes no list; the lists follow when the answer or notice arrives. Quests under way and
 * finished ones are stored as told, while the acceptable ones are worked out from them and the
 * role's level, so those two must be up to date first. When nothing is under way or acceptable, a
 * main-line quest of the next two levels stands in as a preview, held in mNextLvQuestId and in
 * none of the lists.
 */
#include "features/quest/RoleQuestMgr.h"

#include <algorithm>
#include <limits>

#include "common/MultiLanguageAdapter.h"
#include "common/Utils.h"
#include "config/Field.h"
#include "config/pet/PetCfg.h"
#include "config/role/ItemCfg.h"
#include "config/world/ResCfg.h"
#include "config/world/SeparateResIDs.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/object/ObjMgr.h"
#include "core/role/MainRole.h"
#include "features/guide/Guide.h"
#include "features/quest/TaskUI.h"
#include "hooks/Events.h"
#include "hooks/LedScreenEvents.h"
#include "hooks/PetEggEvents.h"
#include "hooks/RedDots.h"
#include "protocol/messages/Bag.h"
#include "protocol/messages/Quest.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/DialogState.h"
#include "uilogic/hud/MainUI.h"

namespace {

// Compared with a quest's getQuestStep, whereas SubmitStep is compared with its finishQuestStep.
// The two number ranges are separate: 35 means no guidance on accepting, but on handing in it
// announces an egg to open.
enum AcceptStep {
  kNoAcceptGuidance = 35,
  kFriendCopyStep = 102,
  kPetAdventureStep = 113,
  kEquipPetStep = 114,
  kPetCenterStep = 120,
  kSweepStep = 212,
  kFashionCollectStep = 213,
};
enum SubmitStep {
  kPetEggStep = 30,
  kOpenPetEggStep = 35,
  kPetEvolutionStep = 43,
  kOpenGiftStep = 48,
  kTwistEggStep = 117,
  kMosaicStep = 118
};
enum ItemType { kEquipment = 1, kPetEgg = 8 };

constexpr int kPetEggDialog = 2000;

bool holds(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

MainRole& role() { return *World::mMainRole; }

/// The quest's job rewards of jobs 0 to 3, or null.
const std::vector<std::string>* jobRewards(const Quest& quest, int job) {
  switch (job) {
    case 0: return &quest.warrior_rewards;
    case 1: return &quest.mage_rewards;
    case 2: return &quest.assassin_rewards;
    case 3: return &quest.eragon_rewards;
    default: return nullptr;
  }
}

// The position in the grid list is what req_useitem carries as bagIndex. With several stacks of
// the item the first one counts; -1 means the bag has none.
int firstBagIndexOf(int itemId) {
  const std::vector<ItemGroup>& grids = role().mBackBag->getGrids();
  const auto found = std::find_if(grids.begin(), grids.end(), [=](auto& grid) { return grid.itemId == itemId; });
  return found == grids.end() ? -1 : static_cast<int>(found - grids.begin());
}

/// The arena counts a quest's bout only in its guided first bout, which the guidance marks as the quest is taken. A
/// login in between forgets the mark: the book brings it back while a quest waits for a bout, so that the arena's
/// screens lead to the bout that counts again.
void resumeGuidedBout(const RoleQuestMgr& book) {
  NewGuildMgr* flags = NewGuildMgr::mCurrent;
  if (!flags) return;
  for (const auto& [questId, counters] : book.mDoingQuests) {
    if (book.isQuestWorking(questId) == kQuestArena) flags->mTreasureGuide = true;
  }
}

}  // namespace

// Requests

int RoleQuestMgr::reqAcceptQuest(int questId) {
  // The lock is held until the answer's handler frees it, so a second call before then sends
  // nothing. The two requests below work alike, each with a lock of its own.
  if (!Utils::lockTcpMsg(RequestLock::RecvQuest)) return 0;
  req_recvQuest request;
  request.quest_id = questId;
  Tcp::send(request);
  return 1;
}

int RoleQuestMgr::reqGiveUpQuest(int questId) {
  if (!Utils::lockTcpMsg(RequestLock::GiveUpQuest)) return 0;
  req_giveupQuest request;
  request.quest_id = questId;
  Tcp::send(request);
  return 1;
}

int RoleQuestMgr::reqSubmitQuest(int questId) {
  if (!Utils::lockTcpMsg(RequestLock::FinishQuest)) return 0;
  req_finishQuest request;
  request.quest_id = questId;
  Tcp::send(request);
  return 1;
}

// The lists

void RoleQuestMgr::addADoingQuest(int questId, const std::vector<int>& progress) {
  const Quest* quest = QuestMgr::FindQuest(questId);
  if (!quest) return;
  // A quest already under way has its counters replaced, not merged.
  std::vector<int>& counters = mDoingQuests[questId] = progress;
  // Each condition needs a counter at its own index. With three conditions and the progress {2},
  // the counters become {2, 0, 0}; a list that is longer than the conditions is kept as it is.
  if (counters.size() < quest->conditions.size()) counters.resize(quest->conditions.size());
}

void RoleQuestMgr::addADoingQuest(int questId) { addADoingQuest(questId, {}); }

void RoleQuestMgr::addAFinishedQuest(int questId) { mFinishedQuests.push_back(questId); }

std::vector<int> RoleQuestMgr::doingIds() const {
  std::vector<int> ids;
  for (const auto& [id, counters] : mDoingQuests) ids.push_back(id);
  return ids;
}

void RoleQuestMgr::getAcceptableQuestIDs() {
  QuestMgr::GetAcceptableQuests(role().getLvl(), mFinishedQuests, doingIds(), &mAcceptableQuests, nullptr);
}

void RoleQuestMgr::updataAcceptableQuestIDs() {
  // GetAcceptableQuests appends to the list it is given, so old entries would stay, and some would
  // be there twice, without this.
  mAcceptableQuests.clear();
  getAcceptableQuestIDs();
}

bool RoleQuestMgr::isDaily(int questId) const {
  const Quest* quest = QuestMgr::FindQuest(questId);
  return quest && quest->type == Quest::kDaily;
}

void RoleQuestMgr::refreshHints() const {
  checkAllNpcSign();
  if (MainUI* hud = MainUI::current()) hud->checkFindPathIcon();
}

void RoleQuestMgr::rebuildDoingTab() {
  uiClearDoingQuest();
  uiAddDoingList();
}

// The order matters. checkShowNextLvQuest needs the new list to tell whether the book is empty,
// and it may clear the whole tab to take a preview away, so the quests are posted after it.
void RoleQuestMgr::rebuildAcceptableTab() {
  uiClearAcceptableQuest();
  updataAcceptableQuestIDs();
  checkShowNextLvQuest();
  uiAddAcceptableList();
}

void RoleQuestMgr::ackAccpetQuest(int questId) {
  addADoingQuest(questId);
  uiAddaDoingQuest(questId);
  // Only this id is dropped and the rest of the list is not worked out again. For a daily quest,
  // which is never in the list, nothing is removed.
  std::erase(mAcceptableQuests, questId);
  uiClearAcceptableQuest();
  uiAddAcceptableList();
  checkAllNpcSign();
  guideAfterAccept(questId);
  if (MainUI* hud = MainUI::current()) {
    hud->checkFindPathIcon();
    showQuestEffect(SeparateResIDs::sGetQuest);
  }
}

void RoleQuestMgr::guideAfterAccept(int questId) {
  MainUI* hud = MainUI::current();
  if (!hud) return;
  const int step = checkQuestOpenStep(questId, true);
  // Both 0 and 35 skip the general guidance. The switch below then adds the extra guidance that
  // certain steps have.
  if (step != 0 && step != kNoAcceptGuidance) {
    uiMgr().showNewguidanceByStep(step);
    hud->showNewGuidByTask(questId, true);
  }
  // The guidance manager has to exist whenever the HUD does.
  NewGuildMgr& flags = *NewGuildMgr::mCurrent;
  switch (step) {
    case kFriendCopyStep: hud->guildanceFriendCopy(); break;
    case kPetAdventureStep:
      flags.mPetAdventureGuide = true;
      hud->openPetAdventureCopyGuidance();
      break;
    case kEquipPetStep:
      flags.mEquipPetGuide = true;
      hud->guidanceEquipPet();
      break;
    case kPetCenterStep:
      flags.mPetCenterGuide = true;
      hud->guildPetCenter();
      break;
    case kFashionCollectStep: hud->guildFashionCollect(); break;
    default: break;
  }
}

void RoleQuestMgr::ackGiveUpQuest(int questId) {
  // The quest leaves the list before the acceptable ones are worked out, because ids under way are
  // an input there; this way it can be offered again at once. The daily count is not lowered.
  mDoingQuests.erase(questId);
  rebuildDoingTab();
  rebuildAcceptableTab();
  if (isDaily(questId)) {
    events::publish(DailyQuestsChanged{});
  }
  refreshHints();
}

void RoleQuestMgr::ackSubmitQuest(int questId) {
  // Both lists change before the tabs are rebuilt, so that the search for acceptable quests
  // already sees this one as finished and no longer under way.
  mFinishedQuests.push_back(questId);
  mDoingQuests.erase(questId);
  rebuildDoingTab();
  rebuildAcceptableTab();
  checkAllNpcSign();
  if (isDaily(questId)) {
    events::publish(DailyQuestsChanged{});
  }
  if (MainUI* hud = MainUI::current()) {
    hud->checkFindPathIcon();
    hud->showNewGuidByTask(questId, false);
  }
  guideAfterSubmit(questId);
  // Called for its effect on mIsSweepTip, which from here on tells about the quest just handed in;
  // the returned step is not needed.
  IsDoingSweepQuest(questId);
  showQuestEffect(SeparateResIDs::sSubmitQuest);
}

void RoleQuestMgr::guideAfterSubmit(int questId) {
  const int step = checkQuestOpenStep(questId, false);
  if (step == 0) return;
  MainUI* hud = MainUI::current();
  // Without a HUD only the on-screen guidance is left out. The reward part below still runs, so
  // that an egg is used all the same.
  if (hud) {
    NewGuildMgr& flags = *NewGuildMgr::mCurrent;
    switch (step) {
      case kOpenGiftStep:
        flags.mOpenGiftGuide = true;
        hud->startOpenGiftGuidance();
        break;
      case kTwistEggStep: hud->guidanceTwistEgg(); break;
      case kMosaicStep: hud->guidanceTransformMosaic(); break;
      case kPetEvolutionStep:
        flags.mPetEvolutionGuide = true;
        hud->openPetEvolutionGuidance();
        break;
      default: break;
    }
  }

  // Only the first of the job's own rewards is looked at. Id 0 stands for no item and is not
  // looked up.
  const int itemId = getItemIDforJob(questId, static_cast<int>(role().getJob()));
  const ItemCfgDef* item = itemId != 0 ? ItemCfg::getCfg(itemId) : nullptr;
  if (!item) return;
  const int type = item->ReadInt("type");
  if (type == kEquipment && hud) {
    uiMgr().showTakeOnEquipByStep(step, itemId);
  } else if (type == kPetEgg && step == kPetEggStep) {
    // A bag without the egg sends nothing, and still shows the guidance.
    if (const int index = firstBagIndexOf(itemId); index >= 0) {
      // At step 30 the egg is used right away on the player's behalf; at step 35 the event further
      // down only announces that it is due to be opened.
      req_useitem request;
      request.bagIndex = index;
      Tcp::send(request);
    }
    if (hud) hud->setOpenImageShowByTask(true);
    if (const PetCfgDef* pet = PetCfg::getCfg(item->ReadInt("pet_id"))) {
      uiMgr().showBattleDialog(pet->getMonsterTpltID(), kPetEggDialog, DialogState::Nothing);
    }
    events::publish(PetEggGuided{});
  } else if (type == kPetEgg && step == kOpenPetEggStep && hud) {
    events::publish(PetEggOpeningDue{itemId});
  }
}

void RoleQuestMgr::showQuestEffect(int resourceId) const {
  MainUI* hud = MainUI::current();
  // The resource is looked up before anything is created, since the animation name below is read
  // from the effect's resource entry.
  if (!hud || !ResCfg::getCfg(resourceId)) return;
  GameObject* effect = ObjMgr::create(ObjType::UIEffect, resourceId);
  hud->addChild(effect);
  effect->setPosition(World::getWidth() / 2, World::getHeight() / 2);
  effect->setSceneID(role().getSceneID());
  effect->runAnimation(effect->getResCfg()->getAnimationName(), false, false);
}

void RoleQuestMgr::notifyQuests(const std::vector<int>& questIds) {
  for (const int questId : questIds) {
    notifyADoingQuest(questId);
    // The first quest that enters an empty book ends the preview here. On later passes
    // mNextLvQuestId is already 0 and the call changes nothing.
    checkShowNextLvQuest();
    uiAddaDoingQuest(questId);
  }
  refreshHints();
}

void RoleQuestMgr::notifyADoingQuest(int questId) {
  addADoingQuest(questId);
  if (isDaily(questId)) {
    // Counted up locally until the server sends its own figure, which then overwrites this one.
    ++mDailyQuestCount;
    events::publish(DailyQuestsChanged{});
  }
}

void RoleQuestMgr::ackGetQuests(int dailyCount, const QuestProgress& progress, const std::vector<int>& finished) {
  // The list is the whole book: one that comes again replaces what the last one said.
  mDoingQuests.clear();
  mFinishedQuests.clear();
  mAcceptableQuests.clear();
  uiClearDoingQuest();
  uiClearAcceptableQuest();
  mDailyQuestCount = dailyCount;
  for (const auto& [questId, counters] : progress) addADoingQuest(questId, counters);
  for (const int questId : finished) addAFinishedQuest(questId);
  // Needs the finished quests and those under way filled in above, and appends to the list emptied
  // at the start.
  getAcceptableQuestIDs();
  resumeGuidedBout(*this);
  uiAddDoingList();
  uiAddAcceptableList();
  checkAllNpcSign();
  checkShowNextLvQuest();
  // Chosen once the lists are complete, because the choice is kept in mPathQuestId.
  findPathQuest();
  if (MainUI* hud = MainUI::current()) {
    hud->checkFindPathIcon();
    hud->setOpenImageShowByTask(false);
    hud->sortOpenImagePos();
  }
  uiMgr().resetArrowsPromptUI();
}

// A new level changes which quests can be accepted and where the preview starts, but not the
// quests under way, so their tab is left as it is.
void RoleQuestMgr::onLevelUp() {
  uiClearAcceptableQuest();
  updataAcceptableQuestIDs();
  checkShowNextLvQuest();
  uiAddAcceptableList();
  checkAllNpcSign();
  findPathQuest();
}

// The preview of the next levels' main line

int RoleQuestMgr::getNextLvQuest(int level) const {
  if (level > std::numeric_limits<int>::max() - 2)
    return 0;  // no table reaches so far, and the sums below would not fit
  std::vector<int> found;
  const std::vector<int> doing = doingIds();
  // At level 10 this tries level 11 and then level 12, so a main-line quest open at 11 wins over
  // one that opens at 12.
  for (const int ahead : {level + 1, level + 2}) {
    // The list of the first pass is kept: the second appends to it.
    QuestMgr::GetAcceptableQuests(ahead, mFinishedQuests, doing, &found, nullptr);
    for (const int questId : found) {
      // The first main-line quest in list order is taken. The ids come from the quest table, so
      // the lookup is expected to succeed.
      if (QuestMgr::FindQuest(questId)->type == Quest::kMainLine) return questId;
    }
  }
  return 0;
}

bool RoleQuestMgr::checkShowNextLvQuest() {
  if (isQuestsListEmpty()) {
    const int next = getNextLvQuest(role().getLvl());
    // With 120 shown and 120 found again, nothing is posted and the tab does not change. With 0
    // stored and 120 found, the id is stored and posted below; with 120 stored and 0 found, the
    // tab is cleared and the result is false.
    if (next != 0 && next == mNextLvQuestId) return true;
    if (mNextLvQuestId != 0) uiClearNextLevelQuest();
    mNextLvQuestId = next;
    if (next == 0) return false;
    uiAddaNextLevelQuest(next);
    return true;
  }
  if (mNextLvQuestId != 0) {
    // The preview is in none of the lists, so guidance must not go on pointing at it once it is
    // gone.
    if (mPathQuestId == mNextLvQuestId) mPathQuestId = 0;
    mNextLvQuestId = 0;
    // This empties the whole acceptable tab, not just the preview's row; rebuildAcceptableTab and
    // onLevelUp therefore post their list afterwards.
    uiClearNextLevelQuest();
  }
  return false;
}

// Worked out afresh from the current level, so it can be true for a quest that is not on show
// because the book is not empty. Without any such quest the comparison is with 0.
bool RoleQuestMgr::isNextLvQuest(int questId) const { return questId == getNextLvQuest(role().getLvl()); }

// Queries

const std::vector<int>* RoleQuestMgr::getQuestProgress(int questId) const {
  const auto found = mDoingQuests.find(questId);
  return found == mDoingQuests.end() ? nullptr : &found->second;
}

bool RoleQuestMgr::isCanSubmit(int questId) const {
  const std::vector<int>* counters = getQuestProgress(questId);
  const Quest* quest = QuestMgr::FindQuest(questId);
  return counters && quest && CheckQuestCanFinish(*quest, *counters);
}

bool RoleQuestMgr::checkQuestInDoingList(int questId) const { return mDoingQuests.contains(questId); }

bool RoleQuestMgr::checkQuestInFinishedList(int questId) const { return holds(mFinishedQuests, questId); }

bool RoleQuestMgr::checkQuestInAcceptableList(int questId) const { return holds(mAcceptableQuests, questId); }

// Finished quests and the preview do not count, so showing a preview does not end the state that
// called for it.
bool RoleQuestMgr::isQuestsListEmpty() const { return mDoingQuests.empty() && mAcceptableQuests.empty(); }

bool RoleQuestMgr::getDoingQuestProgress(int questId, int& current, int& required) const {
  const std::vector<int>* counters = getQuestProgress(questId);
  const Quest* quest = QuestMgr::FindQuest(questId);
  // On failure both output values stay as the caller left them.
  if (!counters || !quest) return false;
  QuestCondition condition;
  current = 0;
  QuestMgr::GetCurCondition(*quest, *counters, condition, &current);
  required = condition.count;
  // For these conditions any counter other than 0 counts as done: a current value of 2 against a
  // required 3 reads 1/1, not 2/3.
  if (condition.word == "dialog" || condition.word == "copycombo" || condition.word == "copystar") {
    current = current != 0 ? 1 : 0;
    required = required != 0 ? 1 : 0;
  }
  return true;
}

void RoleQuestMgr::getDailyQuestData(int& count, int& questId) {
  count = mDailyQuestCount;
  const auto daily =
      std::find_if(mDoingQuests.begin(), mDoingQuests.end(), [this](auto& entry) { return isDaily(entry.first); });
  // The first daily quest found is reported, even if there are more. With none under way the id is
  // 0, and mDailyQuestId is reset to 0 as well.
  questId = daily == mDoingQuests.end() ? 0 : daily->first;
  mDailyQuestId = questId;
}

int RoleQuestMgr::getAQuestMinLv(int questId) const {
  const Quest* quest = QuestMgr::FindQuest(questId);
  return quest ? quest->minLvl : 0;
}

int RoleQuestMgr::checkQuestOpenStep(int questId, bool atAccept) const {
  const Quest* quest = QuestMgr::FindQuest(questId);
  // An unknown quest gives 0, which guideAfterAccept and guideAfterSubmit take as nothing to show.
  if (!quest) return 0;
  return atAccept ? quest->getQuestStep : quest->finishQuestStep;
}

std::vector<std::string> RoleQuestMgr::getItemForJob(int questId, int job) const {
  const Quest* quest = QuestMgr::FindQuest(questId);
  const std::vector<std::string>* rewards = quest ? jobRewards(*quest, job) : nullptr;
  return rewards ? *rewards : std::vector<std::string>();
}

std::vector<std::string> RoleQuestMgr::rewardsOfMainRole(int questId) const {
  const Quest* quest = QuestMgr::FindQuest(questId);
  if (!quest) return {};
  std::vector<std::string> commands = quest->rewards;
  // getItemForJob hands out a copy, so moving its strings leaves the quest table intact. An
  // unknown job adds nothing and the common rewards remain.
  for (std::string& command : getItemForJob(questId, static_cast<int>(World::mMainRole->getJob()))) {
    commands.push_back(std::move(command));
  }
  return commands;
}

int RoleQuestMgr::getItemIDforJob(int questId, int job) const {
  const std::vector<std::string> rewards = getItemForJob(questId, job);
  if (rewards.empty()) return 0;
  const FieldList parts = Field(rewards.front()).split(" *");
  // A first command that splits into "item" and "1203" gives 1203. One that begins with another
  // word gives 0, even if a later command names an item.
  return parts[0] == "item" ? parts[1].atoi() : 0;
}

std::string RoleQuestMgr::getAQuestFullName(int questId) const {
  const Quest* quest = QuestMgr::FindQuest(questId);
  // The separators stay when type and name are unknown: quest 77 becomes "77__".
  if (!quest) return Utils::makeStr("%d__", questId);
  return Utils::makeStr("%d_%s_%s", questId, TaskUI::showtaskType(quest->type), quest->name);
}

int RoleQuestMgr::IsDoingSweepQuest(int questId) {
  const Quest* quest = QuestMgr::FindQuest(questId);
  const int step = quest ? quest->getQuestStep : 0;
  // Every call sets the flag anew, so an unknown quest, another step or a type other than ordinary
  // turns it off. The step returned is the accepting one, also when called on a hand-in.
  mIsSweepTip = quest && step == kSweepStep && quest->type == Quest::kOrdinary;
  return step;
}

// The observer messages that touch the HUD too

void RoleQuestMgr::setAcceptableMark(bool lit) {
  // Stored first, so that hasAcceptableMark already gives the new state while the red dots are
  // refreshed.
  mHasAcceptableMark = lit;
  RedDots::refresh("quests");
}

// The preview is posted through here too, so it lights the mark although mAcceptableQuests is
// empty.
void RoleQuestMgr::uiAddaAcceptableQuest(int questId) {
  send(kAddAcceptable, questId, {});
  setAcceptableMark(true);
}

void RoleQuestMgr::uiDeleteaAcceptableQuest(int questId) {
  send(kDeleteAcceptable, questId, {});
  // Looks at what the list still holds, so the quest has to be erased from mAcceptableQuests
  // before this is called; otherwise the mark stays lit after the last one.
  setAcceptableMark(!mAcceptableQuests.empty());
}

void RoleQuestMgr::uiClearAcceptableQuest() {
  send(kClearAcceptable, 0, {});
  // The mark goes out even if the list still has quests; posting them again with
  // uiAddAcceptableList lights it.
  setAcceptableMark(false);
}

void RoleQuestMgr::uiAddDoingList() {
  // Only adds. A caller that shows the list anew clears the tab first, as rebuildDoingTab does.
  for (const auto& [questId, counters] : mDoingQuests) uiAddaDoingQuest(questId);
}

void RoleQuestMgr::uiAddAcceptableList() {
  for (const int questId : mAcceptableQuests) uiAddaAcceptableQuest(questId);
  // An unchanged preview is not posted again by checkShowNextLvQuest, though the tab was just emptied.
  if (mNextLvQuestId != 0 && isQuestsListEmpty()) uiAddaNextLevelQuest(mNextLvQuestId);
}
