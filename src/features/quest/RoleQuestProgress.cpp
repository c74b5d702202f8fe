// What the rest of the game reports to the quest book: a check, then the finish that records it.

#include <algorithm>

#include "common/Utils.h"
#include "features/quest/RoleQuestMgr.h"
#include "protocol/messages/Quest.h"
#include "tcp/Tcp.h"
#include "uilogic/hud/MainUI.h"

namespace {

/// What the checks without a target pass: only conditions for any target (-1) match it.
constexpr int kNoTarget = 2147483647;
// The id a condition carries when it doesn't care which target. Finishes that have no target to
// name report it too, while their checks pass kNoTarget instead.
constexpr int kAnyTarget = -1;

// The word must be equal in full. The id matches exactly, or, when anyId is set, through a
// condition for any target: asked for id 7, a condition with id -1 matches with anyId true and
// fails with it false.
bool matches(const QuestCondition& condition, std::string_view word, int id, bool anyId) {
  return condition.word == word && (condition.id == id || (anyId && condition.id == kAnyTarget));
}

// Tells whether the quest's definition names this word and target. One matching condition out of
// several is enough, and the progress made so far is not looked at, so a true answer doesn't mean
// that the count is still short. A quest id that FindQuest doesn't know gives false, so such a
// quest is neither matched nor accepted.
bool waitsFor(int questId, std::string_view word, int id, bool anyId) {
  const Quest* quest = QuestMgr::FindQuest(questId);
  if (!quest) return false;
  std::vector<QuestCondition> conditions;
  QuestMgr::GetConditions(*quest, conditions);
  return std::any_of(conditions.begin(), conditions.end(),
                     [&](auto& condition) { return matches(condition, word, id, anyId); });
}

}  // namespace

// More than a query: besides looking through the quests under way, it accepts every acceptable
// quest that waits for this event. Call it only when the event is really being reported, not to
// peek at the state.
bool RoleQuestMgr::checkIsFinishQuest(std::string_view word, int id, bool anyId) {
  bool matched = false;
  // Only the quest ids matter here; the counters are left unread. Once matched is true it stays
  // true, whatever the later quests answer.
  for (const auto& [questId, counters] : mDoingQuests) matched = waitsFor(questId, word, id, anyId) || matched;
  // Accepting changes the list, so walk a copy.
  for (const int questId : std::vector<int>(mAcceptableQuests)) {
    if (!waitsFor(questId, word, id, anyId)) continue;
    ackAccpetQuest(questId);
    // With several quests accepted in one call, the last one in the list stays as the path quest.
    mPathQuestId = questId;
    // A quest accepted here has to count as a match itself, since the loop over mDoingQuests has
    // already run.
    matched = true;
  }
  return matched;
}

// The common end of the finish methods. The condition is written as text, word, id and count, so
// {"copystar", 12, 3} becomes "copystar 12*3", and is applied to mDoingQuests before the refreshes
// below, which therefore run after the progress has changed.
void RoleQuestMgr::finishQuest(const QuestCondition& condition) {
  UpdateQuestProgress(Utils::makeStr("%s %d*%d", condition.word, condition.id, condition.count), mDoingQuests);
  // Only this word sends a message from here; the others just update the progress and the display.
  // For a talk, count is no tally: TaskDialog takes the count of a "dialog" condition as the id of
  // the line to open with.
  if (condition.word == "dialog") {
    req_dialog request;
    request.npcId = condition.id;
    request.count = condition.count;
    Tcp::send(request);
  }
  uiRefreshAllQuest();
  checkAllNpcSign();
  // There may be no HUD at the moment, and the progress must be recorded all the same.
  if (MainUI* hud = MainUI::current()) hud->checkFindPathIcon();
}

// The pattern for the pairs below: check and finish must use the same word, or an event would be
// matched under one name and counted under another. The finish passes on the actual id, not -1,
// even where the check also accepts conditions for any target.
bool RoleQuestMgr::checkAddFriendsQuest(int id) { return checkIsFinishQuest("addfriends", id, true); }
void RoleQuestMgr::finshAddFriendsQuest(int id) { finishQuest({"addfriends", id, 1}); }

bool RoleQuestMgr::checkEnterDungeonCopyQuest(int id) { return checkIsFinishQuest("enterdungeon", id, true); }
void RoleQuestMgr::finshEnterDungeonCopyQuest(int id) { finishQuest({"enterdungeon", id, 1}); }

bool RoleQuestMgr::checkFinishFashionCollectQuest(int id) { return checkIsFinishQuest("compoundonefashion", id, true); }
void RoleQuestMgr::finishFashionCollectQuest(int id) { finishQuest({"compoundonefashion", id, 1}); }

bool RoleQuestMgr::checkFinishPetUpStageQuest(int id) { return checkIsFinishQuest("uppetstage", id, true); }
void RoleQuestMgr::finishPetUpStageQuest(int id) { finishQuest({"uppetstage", id, 1}); }

bool RoleQuestMgr::checkFinishPetUpStarQuest(int id) { return checkIsFinishQuest("uppetstar", id, true); }
void RoleQuestMgr::finishPetUpStarQuest(int id) { finishQuest({"uppetstar", id, 1}); }

bool RoleQuestMgr::checkFinishInspireQuest(int id) { return checkIsFinishQuest("crossservicewarinspire", id, true); }
void RoleQuestMgr::finishInspireQuest(int id) { finishQuest({"crossservicewarinspire", id, 1}); }

bool RoleQuestMgr::checkFinishBaptizeQuest(int id) { return checkIsFinishQuest("baptizeequip", id, true); }
void RoleQuestMgr::finishBaptizeQuest(int id) { finishQuest({"baptizeequip", id, 1}); }

bool RoleQuestMgr::checkFinishCollectRetinueQuest(int id) { return checkIsFinishQuest("collectretinue", id, true); }
void RoleQuestMgr::finishCollectRetinueQuest(int id) { finishQuest({"collectretinue", id, 1}); }

// A copy's quest names that copy: a condition for any copy does not count its runs.
bool RoleQuestMgr::checkFinishCopyQuest(int copyId) { return checkIsFinishQuest("finishcopy", copyId, false); }
void RoleQuestMgr::finishCopyQuest(int copyId, int count) { finishQuest({"finishcopy", copyId, count}); }

// A sweep shares the word of an ordinary run, so both serve the same conditions, again only those
// that name this copy. Its finish reports one run at a time, where finishCopyQuest takes the count
// from its caller.
bool RoleQuestMgr::checkFinishSweepQuest(int copyId) { return checkIsFinishQuest("finishcopy", copyId, false); }
void RoleQuestMgr::finishCopySweepQuest(int copyId) { finishQuest({"finishcopy", copyId, 1}); }

bool RoleQuestMgr::checkCopyStarQuest(int copyId) { return checkIsFinishQuest("copystar", copyId, true); }
// The last field carries the stars reached, not a number of runs.
void RoleQuestMgr::finishCopyStarQuest(int copyId, int stars) { finishQuest({"copystar", copyId, stars}); }

bool RoleQuestMgr::checkCopyComboQuest(int copyId) { return checkIsFinishQuest("copycombo", copyId, true); }
// As with the stars, the combo reached travels in the count field.
void RoleQuestMgr::finishCopyComboQuest(int copyId, int combo) { finishQuest({"copycombo", copyId, combo}); }

// Elite copies have a word of their own, so an elite run doesn't match a "finishcopy" condition
// even when the ids are equal.
bool RoleQuestMgr::checkFinishEliteCopyQuest(int copyId) {
  return checkIsFinishQuest("finishelitecopy", copyId, false);
}
void RoleQuestMgr::finishEliteCopyQuest(int copyId, int count) { finishQuest({"finishelitecopy", copyId, count}); }

bool RoleQuestMgr::checkArenaBattleQuest(int id) { return checkIsFinishQuest("arenabattle", id, true); }
void RoleQuestMgr::finishArenaQuest(int id) { finishQuest({"arenabattle", id, 1}); }

bool RoleQuestMgr::checkStudypassiveskillQuest(int skillId) {
  return checkIsFinishQuest("studypassiveskill", skillId, true);
}
void RoleQuestMgr::finishStudypassiveskillQuest(int skillId) { finishQuest({"studypassiveskill", skillId, 1}); }

bool RoleQuestMgr::checkConstellUpQuest(int constellationId) {
  return checkIsFinishQuest("constellupg", constellationId, true);
}
void RoleQuestMgr::finishConstelupgQuest(int constellationId) { finishQuest({"constellupg", constellationId, 1}); }

bool RoleQuestMgr::checkStudySkillQuest(int skillId) { return checkIsFinishQuest("studyskill", skillId, true); }
void RoleQuestMgr::finishStudySkillQuest(int skillId) { finishQuest({"studyskill", skillId, 1}); }

bool RoleQuestMgr::checkUpEquipQuest(int itemId) { return checkIsFinishQuest("upequip", itemId, true); }
// The count field holds the equipment's level here: item 40 at level 5 is reported as "upequip
// 40*5".
void RoleQuestMgr::finishUpEquipQuest(int itemId, int level) { finishQuest({"upequip", itemId, level}); }

bool RoleQuestMgr::checkPetevolutionQuest() { return checkIsFinishQuest("petevolution", kNoTarget, true); }
// Reports -1 as the target, not the kNoTarget that the check passes: two evolutions become
// "petevolution -1*2", which has the id of a condition for any target.
void RoleQuestMgr::finishPetevolutionQuest(int count) { finishQuest({"petevolution", kAnyTarget, count}); }

bool RoleQuestMgr::checkFashionCollectMaterialQuest() {
  return checkIsFinishQuest("fashioncollectmaterial", kNoTarget, true);
}
void RoleQuestMgr::finishFashionCollectMaterialQuest(int count) {
  finishQuest({"fashioncollectmaterial", kAnyTarget, count});
}

// The wave takes the place of the target id, so a condition can ask for one given wave or, with
// -1, for any.
bool RoleQuestMgr::checkFinishFamousHall(int wave) { return checkIsFinishQuest("finishfamoushall", wave, true); }
void RoleQuestMgr::finishFamousHallQuest(int wave, int count) { finishQuest({"finishfamoushall", wave, count}); }

bool RoleQuestMgr::checkFinishPetAdventure(int copyId) {
  return checkIsFinishQuest("finishpetadventure", copyId, true);
}
void RoleQuestMgr::finishPetAdventureQuest(int copyId, int count) {
  finishQuest({"finishpetadventure", copyId, count});
}

bool RoleQuestMgr::checkEnterPetCampQuest(int sceneId) { return checkIsFinishQuest("enterpetcamp", sceneId, true); }
// The finish half of the pair, though its name lacks the word: it records progress and refreshes
// the display like the others. The same holds for enterFriendCopyQuest.
void RoleQuestMgr::enterPetCampQuest(int sceneId, int count) { finishQuest({"enterpetcamp", sceneId, count}); }

bool RoleQuestMgr::checkEnterFriendCopyQuest(int sceneId) {
  return checkIsFinishQuest("enterfriendcopy", sceneId, true);
}
void RoleQuestMgr::enterFriendCopyQuest(int sceneId, int count) { finishQuest({"enterfriendcopy", sceneId, count}); }
