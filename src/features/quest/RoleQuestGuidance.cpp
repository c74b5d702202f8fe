// The quest book as guidance: what a quest needs next, the walk to its NPC or copy, and the NPCs' signs.

#include <algorithm>
#include <cmath>

#include "common/StringTokenizer.h"
#include "config/Field.h"
#include "config/world/NpcCfg.h"
#include "config/world/PortalCfg.h"
#include "config/world/SceneCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/object/NPC.h"
#include "core/object/Scene.h"
#include "core/object/SceneManager.h"
#include "core/role/MainRole.h"
#include "features/copy/Copy.h"
#include "features/quest/Quest.h"
#include "features/quest/RoleQuestMgr.h"
#include "features/skills/Skills.h"
#include "graph/MapLayer.h"
#include "hooks/DungeonEvents.h"
#include "hooks/Events.h"
#include "hooks/LedScreenEvents.h"
#include "protocol/messages/Arena.h"
#include "protocol/messages/Copy.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"

namespace {

constexpr int kTextNoQuest = 10511;
constexpr int kTextNeedsLevel = 10510;
constexpr int kWholeRank = 1;
// Distance in sceneIndex between neighbouring towns; findTown moves by one such step at a time.
constexpr int kTownIndexStep = 100;

struct WordState {
  std::string_view word;
  eClientQuestState state;
};

// Ties the word of a condition to the state that guides the player through it. A word without a
// row, such as "killmonster", makes stateOf return kQuestNothing, so a new kind of guidance starts
// with a row here.
constexpr WordState kStatesByWord[] = {
    {"dialog", kQuestDialog},
    {"finishcopy", kQuestFinishCopy},
    {"upequip", kQuestUpEquip},
    {"studyskill", kQuestStudySkill},
    {"arenabattle", kQuestArena},
    {"copystar", kQuestCopyStar},
    {"copycombo", kQuestCopyCombo},
    {"finishelitecopy", kQuestEliteCopy},
    {"constellupg", kQuestConstellation},
    {"studypassiveskill", kQuestPassiveSkill},
    {"enterfriendcopy", kQuestFriendCopy},
    {"enterpetcamp", kQuestPetCamp},
    {"finishpetadventure", kQuestPetAdventure},
    {"finishfamoushall", kQuestFamousHall},
    {"fashioncollectmaterial", kQuestFashionMaterial},
    {"petevolution", kQuestPetEvolution},
    {"crossservicewarinspire", kQuestInspire},
    {"collectretinue", kQuestRetinue},
    {"baptizeequip", kQuestBaptize},
    {"uppetstage", kQuestPetStage},
    {"uppetstar", kQuestPetStar},
    {"compoundonefashion", kQuestFashion},
    {"enterdungeon", kQuestDungeon},
    {"addfriends", kQuestAddFriends},
};

int stateOf(std::string_view word) {
  const auto found = std::find_if(std::begin(kStatesByWord), std::end(kStatesByWord),
                                  [=](const WordState& entry) { return entry.word == word; });
  return found == std::end(kStatesByWord) ? kQuestNothing : found->state;
}

// Dereferences the pointer without a test, so a main role must exist before anything here runs;
// checkAllNpcSign checks for that itself.
MainRole& role() { return *World::mMainRole; }
CoreSide& game() { return coreSide(); }

bool isMainLine(int questId) {
  const Quest* quest = QuestMgr::FindQuest(questId);
  return quest && quest->type == Quest::kMainLine;
}

/// Main-line quests to the front, each before those found earlier; the rest to the back in order.
void addMainLineFirst(std::vector<int>& list, int questId) {
  // Adding 4 (main line), 7 (ordinary) and 9 (main line) in this order gives 9, 4, 7.
  if (isMainLine(questId)) {
    list.insert(list.begin(), questId);
  } else {
    list.push_back(questId);
  }
}

// The preset 0 is also the answer for an unknown quest or an NPC text that GetDialog cannot use,
// because GetDialog then leaves npc alone.
int npcOf(int questId, bool submit) {
  const Quest* quest = QuestMgr::FindQuest(questId);
  int npc = 0;
  if (quest) QuestMgr::GetDialog(*quest, submit, &npc, nullptr);
  return npc;
}

std::vector<QuestCondition> conditionsOf(int questId) {
  std::vector<QuestCondition> conditions;
  if (const Quest* quest = QuestMgr::FindQuest(questId)) QuestMgr::GetConditions(*quest, conditions);
  return conditions;
}

/// Objects of a kind in the main character's scene.
std::vector<GameObject*> objectsHere(ObjType type) {
  const Scene* scene = SceneManager::getScene(role().getSceneID());
  return scene ? scene->getObjsByType(type) : std::vector<GameObject*>();
}

// Null when the scene is not there or holds no such object; of several with one template, the
// first is taken.
GameObject* objectHere(ObjType type, int templateId) {
  for (GameObject* object : objectsHere(type)) {
    if (object->getTpltID() == templateId) return object;
  }
  return nullptr;
}

void runTo(const GameObject& target) {
  game().setIsFindingPath(true);
  role().walkTo(target.getPosition(), 0, "run");
}

void openCopyChooser(SceneType kind, bool showEliteTimes) {
  // The current scene is noted as the last town before the chooser opens.
  game().setLastTownId(role().getSceneID());
  showCopyChooserOnAll(kind, showEliteTimes ? std::optional(role().getEliteTimes()) : std::nullopt);
}

}  // namespace

// The order of the tests decides: an offered quest is acceptable whatever its counters say, a
// completed one leads to its hand-in, and only then does the first unmet condition pick the state.
// With "killmonster 5*3" and "dialog 12*1", counters {3, 0} give kQuestDialog, while {1, 0} stop
// at "killmonster", which has no state, and fall through to the last line.
int RoleQuestMgr::isQuestWorking(int questId) const {
  if (questId == 0) return kQuestNothing;
  if (checkQuestInAcceptableList(questId)) return kQuestAcceptable;
  const Quest* quest = QuestMgr::FindQuest(questId);
  if (const std::vector<int>* counters = getQuestProgress(questId); counters && quest) {
    // A completed daily quest gets a state of its own, so findPathStart publishes DailyQuestsLed
    // for it instead of walking to an NPC.
    if (CheckQuestCanFinish(*quest, *counters))
      return quest->type == Quest::kDaily ? kQuestDailyDone : kQuestSubmittable;
    QuestCondition current;
    QuestMgr::GetCurCondition(*quest, *counters, current);
    if (const int state = stateOf(current.word); state != kQuestNothing) return state;
  }
  return questId == mNextLvQuestId ? kQuestNextLevel : kQuestNothing;
}

// Chooses the quest to track, in this order: a main-line quest on offer, a main-line quest under
// way, the first on offer, the first under way, and last the one waiting for a higher level. With
// ordinary quests 20 and 21 on offer and main-line quest 5 under way, 5 is chosen.
int RoleQuestMgr::findPathQuest() {
  const std::vector<int> doing = doingIds();
  // The lambda takes its list by reference and returns an iterator into it, so the list has to
  // outlive the search; that is why the ids under way are held in a local.
  const auto mainLine = [](const std::vector<int>& ids) { return std::find_if(ids.begin(), ids.end(), isMainLine); };
  if (auto found = mainLine(mAcceptableQuests); found != mAcceptableQuests.end()) {
    mPathQuestId = *found;
  } else if (auto doingFound = mainLine(doing); doingFound != doing.end()) {
    mPathQuestId = *doingFound;
  } else if (!mAcceptableQuests.empty()) {
    mPathQuestId = mAcceptableQuests.front();
  } else if (!doing.empty()) {
    mPathQuestId = doing.front();
  } else {
    mPathQuestId = mNextLvQuestId;
  }
  return mPathQuestId;
}

// True when the tracked quest is not of the main line although a main-line quest is ready to hand
// in. The HUD then calls findPathQuest, which prefers the main line, so the answer turns false
// once the choice is made.
bool RoleQuestMgr::hidesAMainLineHandIn() const {
  if (isMainLine(mPathQuestId)) return false;
  return std::ranges::any_of(mDoingQuests, [this](const auto& entry) {
    return isMainLine(entry.first) && isQuestWorking(entry.first) == kQuestSubmittable;
  });
}

// Tracks the quest and leads the player to its next step: a screen, a request to the server, a tip
// or a walk. A quest with no state only shows a tip, and the one tracked before stays.
void RoleQuestMgr::findPathStart(int questId) {
  const int state = isQuestWorking(questId);
  if (state == kQuestNothing) return failTip(kTextNoQuest);
  mPathQuestId = questId;
  if (MainUI* hud = MainUI::current()) hud->removePathArrow();

  switch (state) {
    case kQuestDailyDone: events::publish(DailyQuestsLed{}); break;
    case kQuestUpEquip:
      events::publish(EquipmentWorkLed{});
      uiMgr().deleteNewguidanceArrow("equipment");
      break;
    // The flag is set before the screen that both skill states share is opened; kQuestStudySkill
    // enters at the next label and leaves the flag as it is.
    case kQuestPassiveSkill: game().setIsPassiveskill(true); [[fallthrough]];
    case kQuestStudySkill:
      showSkillLearningUI();
      uiMgr().deleteNewguidanceArrow("skillLearn");
      break;
    // Nobody walks to the giver yet: the tip names the level that is needed.
    case kQuestNextLevel: failTip(kTextNeedsLevel, getAQuestMinLv(questId)); break;
    // The braces keep the request local to this case, since later case labels may not jump past
    // its initialisation.
    case kQuestArena: {
      req_getPvpRank request;
      request.kind = kWholeRank;
      Tcp::send(request);
      uiMgr().deleteNewguidanceArrow("arenaAct");
      break;
    }
    case kQuestEliteCopy: openCopyChooser(SceneType::EliteCopy, true); break;
    case kQuestConstellation: events::publish(ConstellationScreenLed{}); break;
    case kQuestFriendCopy:
      // With a chooser already open nothing more happens: the role is not halted and no second
      // request goes out. Otherwise the walk is ended first, then the chooser opens.
      if (isCopyChooserOpen()) break;
      game().setIsFindingPath(false);
      role().stand("stand");
      openCopyChooser(SceneType::HireCopy, false);
      Tcp::send(req_doublePotionNum());
      break;
    case kQuestPetCamp: events::publish(PetCampLed{}); break;
    case kQuestPetAdventure:
    case kQuestFashionMaterial: events::publish(PetAdventureLed{}); break;
    case kQuestFamousHall:
      events::publish(FamousHallLed{});
      questFindPath(questId);
      break;
    case kQuestPetEvolution: events::publish(PetEvolutionLed{}); break;
    case kQuestInspire: events::publish(QuestInspireGuided{}); break;
    case kQuestRetinue: events::publish(RetinueScreenLed{}); break;
    case kQuestBaptize: events::publish(EquipmentWorkLed{}); break;
    case kQuestPetStage:
    case kQuestPetStar: events::publish(PetGrowthLed{}); break;
    case kQuestFashion: events::publish(FashionCollectionLed{}); break;
    case kQuestDungeon:
      events::publish(DungeonsWanted{SceneType::Dungeon});
      questFindPath(questId);
      break;
    case kQuestAddFriends:
      if (MainUI* hud = MainUI::current()) hud->setMainUIFriendsListShow();
      questFindPath(questId);
      break;
    // Takes the states that are plain walks: accepting, handing in, talking, and the copies other
    // than elite ones.
    default: questFindPath(questId); break;
  }
}

// Works the state out afresh from the quest id, so it can be called without findPathStart. States
// other than those listed start no walk.
void RoleQuestMgr::questFindPath(int questId) {
  const int state = isQuestWorking(questId);
  switch (state) {
    case kQuestAcceptable:
    case kQuestSubmittable:
    case kQuestDialog: findNpc(role().getSceneID(), questFindNpc(questId, state)); break;
    case kQuestFinishCopy:
    case kQuestCopyStar:
    case kQuestCopyCombo: findCopy(role().getSceneID(), questFindCopy(questId)); break;
    default: break;
  }
}

// The state chooses whose NPC is meant: the giver while the quest is still to be taken, the
// receiver once it is complete, and the target of the current condition for a talk. Any other
// state gives 0.
int RoleQuestMgr::questFindNpc(int questId, int state) const {
  switch (state) {
    case kQuestAcceptable:
    case kQuestNextLevel: return npcOf(questId, false);
    case kQuestSubmittable: return npcOf(questId, true);
    case kQuestDialog: return getquestTarget(questId);
    default: return 0;
  }
}

// Target of the first unmet condition: "finishcopy 305*2" with a counter of 1 gives 305. It is -1
// when any target will do and 0 when the quest is not under way, so callers have to tell these two
// apart.
int RoleQuestMgr::getquestTarget(int questId) const {
  const std::vector<int>* counters = getQuestProgress(questId);
  const Quest* quest = QuestMgr::FindQuest(questId);
  if (!counters || !quest) return 0;
  QuestCondition current;
  QuestMgr::GetCurCondition(*quest, *counters, current);
  return current.id;
}

int RoleQuestMgr::questFindCopy(int questId) const {
  const int target = getquestTarget(questId);
  // With any copy allowed there is no id to look up, so one is taken from the portals of the
  // current scene.
  if (target == -1) return findNearestCopyID();
  return SceneCfg::checkCopyOpen(target, role().getLastFinishCopy());
}

// No distance is measured: the last portal in the list that leads to a copy wins, with the first
// of its targets. Portals to {301, 302} and then to {310} give 310, which still passes through
// checkCopyOpen. Without such a portal the result is 0.
int RoleQuestMgr::findNearestCopyID() const {
  std::vector<int> portals;
  PortalCfg::findPortalsForSceneID(role().getSceneID(), &portals);
  int copy = 0;
  for (const int portalId : portals) {
    const PortalCfgDef* portal = PortalCfg::getCfg(portalId);
    if (portal && portal->isToCopy && !portal->targetIDs.empty()) copy = portal->targetIDs.front();
  }
  return copy == 0 ? 0 : SceneCfg::checkCopyOpen(copy, role().getLastFinishCopy());
}

void RoleQuestMgr::findNpc(int sceneId, int npcId) {
  const NpcCfgDef* row = NpcCfg::getCfg(npcId);
  if (World::mIsSwitchingScene || !row) return;
  // An NPC in another scene gets only the first leg, the walk to a portal; the search has to be
  // started again after the scene has changed.
  if (row->scene != sceneId) return findTown(sceneId, row->scene);
  GameObject* npc = objectHere(ObjType::Npc, npcId);
  if (!npc) return;
  game().setClickNPCid(npcId);
  game().setIsFindingPath(true);
  const engine::Rect& area = World::mMapLayer->getCurArea();
  // Keeps the goal within the far edges of the current area, cut to whole units: with maxX at
  // 1279.6, an NPC at 1300 is approached at 1279.
  const engine::Point target(std::min(npc->getPositionX(), std::trunc(area.maxX())),
                             std::min(npc->getPositionY(), std::trunc(area.maxY())));
  role().walkTo(target, 0, "run");
}

// Heads for the neighbouring town on the way, not for the target itself. From sceneIndex 100 to
// 300, the portal sought is the one to the scene with index 200; from 300 to 100 it is also 200,
// reached downwards.
void RoleQuestMgr::findTown(int sceneId, int targetSceneId) {
  if (sceneId == targetSceneId) return;
  const SceneCfgDef* here = SceneCfg::getCfg(sceneId);
  const SceneCfgDef* there = SceneCfg::getCfg(targetSceneId);
  if (!here || !there) return;
  int portalId = 0;
  if (there->sceneIndex != here->sceneIndex) {
    const int step = there->sceneIndex < here->sceneIndex ? -kTownIndexStep : kTownIndexStep;
    portalId = PortalCfg::findPortalForSceneID(sceneId, SceneCfg::findSceneForIndex(here->sceneIndex + step));
  }
  if (const GameObject* portal = objectHere(ObjType::Portal, portalId)) runTo(*portal);
}

void RoleQuestMgr::findCopy(int sceneId, int copyId) {
  const SceneCfgDef* copy = SceneCfg::getCfg(copyId);
  if (!copy) return;
  // The first piece of townInfo is taken as the scene id of the town from which the copy is
  // entered. From any other scene the walk goes towards that town first.
  const int town = StringTokenizer(copy->townInfo, ";*").integer(0);
  if (town != sceneId) return findTown(sceneId, town);
  if (const GameObject* portal = objectHere(ObjType::Portal, PortalCfg::findPortalForSceneID(sceneId, copyId))) {
    runTo(*portal);
    // Stores 0 rather than the portal's id, unlike findNpc, which records its NPC as the clicked
    // one.
    game().setClickPortalID(0);
  }
}

// Signs and the quest dialog's lists

int RoleQuestMgr::checkNpcQuestSign(int npcId) const {
  // A quest on offer outranks every other sign, so this search comes first and ends the method on
  // a match.
  for (const int questId : mAcceptableQuests) {
    if (npcOf(questId, false) == npcId) return kSignNewQuest;
  }
  // Only remembered, not returned at once, because a later quest may still earn the stronger sign:
  // if unfinished quest 5 and completed quest 9 both end at this NPC, the result is kSignHandIn.
  bool doingHere = false;
  for (const auto& [questId, counters] : mDoingQuests) {
    const bool submittable = isCanSubmit(questId);
    const bool handedInHere = npcOf(questId, true) == npcId;
    if (submittable && handedInHere) return kSignHandIn;
    // An NPC to be talked to now shows the hand-in sign too. Only the current condition counts, so
    // a talk that comes after an unmet step gives no sign yet.
    if (!submittable && isQuestWorking(questId) == kQuestDialog && getquestTarget(questId) == npcId) return kSignHandIn;
    if (!submittable && handedInHere) doingHere = true;
  }
  return doingHere ? kSignDoing : kNoSign;
}

void RoleQuestMgr::checkAllNpcSign() const {
  if (!World::mMainRole) return;
  const int sceneId = role().getSceneID();
  for (GameObject* object : objectsHere(ObjType::Npc)) {
    auto* npc = dynamic_cast<NPC*>(object);
    // The result is passed on even when it is kNoSign, so that a sign which no longer applies is
    // replaced.
    if (npc && npc->getSceneID() == sceneId) npc->showQuestSign(checkNpcQuestSign(npc->getTpltID()));
  }
}

std::vector<int> RoleQuestMgr::getNpcAcceptableQuests(int npcId) const {
  std::vector<int> quests;
  for (const int questId : mAcceptableQuests) {
    if (npcOf(questId, false) == npcId) addMainLineFirst(quests, questId);
  }
  return quests;
}

// Lists unfinished quests at their giver, whereas the doing sign in checkNpcQuestSign goes by the
// NPC who receives them.
std::vector<int> RoleQuestMgr::getNpcDoingQuests(int npcId) const {
  std::vector<int> quests;
  for (const auto& [questId, counters] : mDoingQuests) {
    if (!isCanSubmit(questId) && npcOf(questId, false) == npcId) addMainLineFirst(quests, questId);
  }
  return quests;
}

std::vector<int> RoleQuestMgr::getNpcSubmitQusets(int npcId) const {
  std::vector<int> quests;
  for (const auto& [questId, counters] : mDoingQuests) {
    if (isCanSubmit(questId) && npcOf(questId, true) == npcId) addMainLineFirst(quests, questId);
  }
  return quests;
}

std::vector<int> RoleQuestMgr::getNpcDialogQuests(int npcId) const {
  std::vector<int> quests;
  for (const auto& [questId, counters] : mDoingQuests) {
    if (isCanSubmit(questId)) continue;
    // Looks through all conditions and not just the current one, so a talk is listed wherever it
    // stands in the quest.
    for (const QuestCondition& condition : conditionsOf(questId)) {
      if (condition.word == "dialog" && condition.id == npcId) addMainLineFirst(quests, questId);
    }
  }
  return quests;
}

// Reads the conditions alone; whether the quest is under way, or the talk already done, is left to
// the caller.
bool RoleQuestMgr::isDialogToThisNpc(int questId, int npcId) const {
  const std::vector<QuestCondition> conditions = conditionsOf(questId);
  return std::any_of(conditions.begin(), conditions.end(),
                     [=](auto& condition) { return condition.word == "dialog" && condition.id == npcId; });
}

bool RoleQuestMgr::isSubmitQuestToNpc(int questId, int npcId) const {
  // The quest is looked up first because npcOf returns 0 for an unknown one, which would otherwise
  // match an npcId of 0.
  return QuestMgr::FindQuest(questId) && npcOf(questId, true) == npcId;
}

void RoleQuestMgr::finishDialogQuset(int questId, int npcId) {
  // The loop runs over its own copy of the conditions, so it does not depend on what finishQuest
  // changes in the book. Each matching condition is reported separately.
  for (const QuestCondition& condition : conditionsOf(questId)) {
    if (condition.word == "dialog" && condition.id == npcId) finishQuest(condition);
  }
}

// Finds the story dialog for a copy: phase 0 reads the opening text, any other value the closing
// one. With "305*40*2" and copySceneId 305, dialogId becomes 40 and value 2. The first matching
// quest ends the search, and on false neither output is written.
bool RoleQuestMgr::checkHasCopyQuestDialog(int copySceneId, int phase, int* dialogId, int* value) const {
  for (const auto& [questId, counters] : mDoingQuests) {
    const Quest* quest = QuestMgr::FindQuest(questId);
    // A quest whose conditions are already met no longer brings up its dialog when the copy is
    // played again.
    if (!quest || isCanSubmit(questId)) continue;
    const std::string& text = phase == 0 ? quest->questBeginDialog : quest->questEndDialog;
    if (text.empty()) continue;
    const FieldList pieces = Field(text).split("*");
    if (pieces[0].atoi() != copySceneId) continue;
    if (dialogId) *dialogId = pieces[1].atoi();
    if (value) *value = pieces[2].atoi();
    return true;
  }
  return false;
}
