/*
 * Loads the quest table from its ini file and answers lookups on it: one quest by id, the NPC and
 * dialog packed into its text fields, its shared rewards, and the quests that fit a role's level.
 * LoadFile fills one static map, and the lookups by id or level read that map, so they find
 * nothing until it has run. What a role has finished or is doing comes in as arguments; nothing
 * about a role is kept here.
 */
#include "features/quest/QuestMgr.h"

#include <algorithm>

#include "common/Saturating.h"
#include "config/LoadSteps.h"
#include "config/Table.h"

namespace {

const LoadSteps kSteps{{18, QuestMgr::LoadFile, "quests.ini"}};

bool contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

bool QuestMgr::LoadFile(const std::string& path) {
  // The map owns the quests, so this destroys them all: a pointer taken from FindQuest must not be
  // kept across a reload.
  _Quests.clear();
  for (const Section& row : Table(path)) {
    auto quest = std::make_unique<Quest>();
    quest->id = row.integer("questId");
    quest->name = row.localised("name");
    quest->type = row.integer("type");
    quest->minLvl = row.integer("minLvl");
    quest->maxLvl = row.integer("maxLvl");
    quest->pet_exp = row.integer("pet_exp");
    quest->preQuestId = row.integer("preQuestId");
    quest->getQuestNpc = row.text("getQuestNpc");
    quest->submitQuestNpc = row.text("submitQuestNpc");
    quest->describe = row.localised("describe");
    quest->questBeginDialog = row.text("questBeginDialog");
    quest->questEndDialog = row.text("questEndDialog");
    quest->getQuestStep = row.integer("getQuestStep");
    quest->finishQuestStep = row.integer("finishQuestStep");
    quest->conditions = row.list("conditions").texts();
    quest->rewards = row.list("rewards").texts();
    quest->warrior_rewards = row.list("warrior_rewards").texts();
    quest->mage_rewards = row.list("mage_rewards").texts();
    quest->assassin_rewards = row.list("assassin_rewards").texts();
    quest->eragon_rewards = row.list("eragon_rewards").texts();
    const int id = quest->id;
    _Quests.insert_or_assign(id, std::move(quest));
  }
  return true;
}

const Quest* QuestMgr::FindQuest(int id) {
  const auto found = _Quests.find(id);
  return found == _Quests.end() ? nullptr : found->second.get();
}

// With "12*340", npc becomes 12 and dialog 340. Callers preset their outputs, since these keep
// their old value whenever nothing is written.
void QuestMgr::GetDialog(const Quest& quest, bool submit, int* npc, int* dialog) {
  const FieldList pieces = Field(submit ? quest.submitQuestNpc : quest.getQuestNpc).split(" *");
  if (pieces.size() < 2) return;
  if (npc && !pieces[0].empty()) *npc = pieces[0].atoi();
  if (dialog && !pieces[1].empty()) *dialog = pieces[1].atoi();
}

void QuestMgr::GetRewords(const Quest& quest, int& exp, int& gold, int& batpoint, int* petExp,
                          std::map<int, int>* items) {
  batpoint = 0;
  // A repeated command replaces the earlier amount: "gold 50*3" followed by "gold 10*2" leaves 20,
  // not 170. The lists for single jobs are not read here.
  for (const std::string& reward : quest.rewards) {
    const FieldList parts = Field(reward).split(" *");
    const int a = parts[1].atoi();
    const int b = parts[2].atoi();
    if (parts[0] == "gold") {
      gold = saturatedProduct(a, b);
    } else if (parts[0] == "exp") {
      exp = saturatedProduct(a, b);
    } else if (parts[0] == "batpoint") {
      batpoint = saturatedProduct(a, b);
    } else if (parts[0] == "item" && items) {
      (*items)[a] = b;
    }
  }
  if (petExp) *petExp = quest.pet_exp;
}

void QuestMgr::GetAcceptableQuests(int level, const std::vector<int>& finished, const std::vector<int>& doing,
                                   std::vector<int>* acceptable, std::vector<int>* dailyAcceptable) {
  for (const auto& [id, quest] : _Quests) {
    const bool daily = quest->type == Quest::kDaily;
    if (level < quest->minLvl || level > quest->maxLvl) continue;
    // A daily quest stays on offer after it was finished; only being under way holds it back,
    // further down.
    if (!daily && contains(finished, id)) continue;
    if (quest->preQuestId != 0 && !contains(finished, quest->preQuestId)) continue;
    if (contains(doing, id)) continue;
    if (std::vector<int>* out = daily ? dailyAcceptable : acceptable) out->push_back(id);
  }
}

void QuestMgr::GetQuests(int level, const std::vector<int>& list, std::vector<int>* dailyOut,
                         std::vector<int>* otherOut) {
  for (const auto& [id, quest] : _Quests) {
    if (level < quest->minLvl || level > quest->maxLvl || contains(list, quest->preQuestId)) continue;
    // Without dailyOut, daily quests join otherOut, whereas GetAcceptableQuests drops them in that
    // case.
    std::vector<int>* out = quest->type == Quest::kDaily && dailyOut ? dailyOut : otherOut;
    if (out) out->push_back(id);
  }
}
