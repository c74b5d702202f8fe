// The quest book: the quest list at login, accepting, giving up and handing in with the rewards. The client counts
// the progress; this mirrors what it can see (talks and won runs) for the next login.

#include "practice_server/features/Quest.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "config/Cfgable.h"
#include "config/Table.h"
#include "config/role/ItemCfg.h"
#include "config/role/RoleTpltCfg.h"
#include "config/world/SceneCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/features/Days.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Welfare.h"
#include "protocol/ErrorCode.h"
#include "protocol/messages/Quest.h"

namespace practice {
namespace {

constexpr int kMainLine = 1;
constexpr int kSide = 2;
constexpr int kDaily = 3;
/// The daily quests that a hero may take in a day, as the daily task screen counts them.
constexpr int kDailyQuestsADay = 10;
/// The daily quests' type in the daily schedule.
constexpr int kDailyQuestSchedule = 4;
/// The file of the items that are tickets: passes, nets and the like.
constexpr std::string_view kTicketFile = "ticket";

/// What the server needs of a row of "quests.ini".
struct QuestRow {
  int type = 0;
  int minLvl = 0;
  int maxLvl = 0;
  int preQuestId = 0;
  std::vector<std::string> conditions;
  std::string rewards;
  std::vector<std::string> jobRewards;  ///< by job, 0 to 3
};

std::map<int, QuestRow> readQuests(const std::string& path) {
  std::map<int, QuestRow> read;
  for (const Section& row : Table(path)) {
    QuestRow& quest = read[row.integer("questId")];
    quest = {row.integer("type"),
             row.integer("minLvl"),
             row.integer("maxLvl"),
             row.integer("preQuestId"),
             row.list("conditions").texts(),
             row.text("rewards"),
             {}};
    for (const char* key : {"warrior_rewards", "mage_rewards", "assassin_rewards", "eragon_rewards"}) {
      quest.jobRewards.push_back(row.text(key));
    }
  }
  return read;
}

/// Each table file is read once; a server given other content reads its own.
const std::map<int, QuestRow>& quests() {
  static std::mutex guard;
  static std::map<std::string, std::map<int, QuestRow>> byFile;
  const std::string path = Cfgable::getFullFilePath("quests.ini");
  const std::scoped_lock lock(guard);
  auto [read, isNew] = byFile.try_emplace(path);
  if (isNew) read->second = readQuests(path);
  return read->second;
}

const QuestRow* questOf(int id) {
  const auto found = quests().find(id);
  return found == quests().end() ? nullptr : &found->second;
}

/// "doing": counters by quest id; "finished": ids.
Json::Value& bookOf(Character& character) { return character.saved["quests"]; }

bool hasFinished(Character& character, int id) {
  for (const Json::Value& finished : bookOf(character)["finished"]) {
    if (finished.asInt() == id) return true;
  }
  return false;
}

std::string key(int id) { return std::to_string(id); }

/// The condition's word, target and count ("finishcopy 503001*1"); the count is 1 when missing.
struct Condition {
  std::string word;
  int target = 0;
  int count = 1;
};

Condition conditionOf(const std::string& text) {
  const FieldList parts = Field(text).split(" *");
  return {parts[0].text(), parts[1].atoi(), parts.size() > 2 ? parts[2].atoi() : 1};
}

bool matches(const Condition& condition, const std::string& word, int target, bool anyTarget) {
  return condition.word == word && (condition.target == target || (anyTarget && condition.target == -1));
}

int refusal(Character& character, int id);
void startQuest(Character& character, int id);

bool waitsFor(const QuestRow& quest, const std::string& word, int target, bool anyTarget) {
  return std::any_of(quest.conditions.begin(), quest.conditions.end(),
                     [&](auto& text) { return matches(conditionOf(text), word, target, anyTarget); });
}

/// What the client's check asks before it counts an event: whether a quest under way waits for it. Like the client,
/// this takes on a quest on offer that waits for it, without being asked.
bool checkWaiting(Character& character, const std::string& word, int target, bool anyTarget) {
  bool waited = false;
  for (const std::string& id : bookOf(character)["doing"].getMemberNames()) {
    const QuestRow* quest = questOf(Field(id).atoi());
    waited = waited || (quest && waitsFor(*quest, word, target, anyTarget));
  }
  for (const auto& [id, quest] : quests()) {
    if (!waitsFor(quest, word, target, anyTarget) || quest.type == kDaily || refusal(character, id) != 0) continue;
    startQuest(character, id);
    waited = true;
  }
  return waited;
}

/// Applies what the client would to the counters of every quest under way with a condition for this target or for
/// any target (-1).
void advance(Character& character, const std::string& word, int target, int amount) {
  Json::Value& doing = bookOf(character)["doing"];
  for (const std::string& id : doing.getMemberNames()) {
    const QuestRow* quest = questOf(Field(id).atoi());
    if (!quest) continue;
    for (Json::ArrayIndex i = 0; i < quest->conditions.size(); ++i) {
      const Condition condition = conditionOf(quest->conditions[i]);
      if (!matches(condition, word, target, true)) continue;
      Json::Value& counter = doing[id][i];
      if (word == "dialog") {
        counter = amount;
      } else if (word == "copystar" || word == "copycombo") {
        if (amount >= condition.count) counter = condition.count;
      } else {
        counter = std::min(counter.asInt() + amount, condition.count);
      }
    }
  }
}

/// Whether the quest could be taken on, but for the hero's level: it is neither under way nor done (a daily quest
/// comes again), and the quest before it is done.
bool openBarTheLevel(Character& character, int id, const QuestRow& quest) {
  if (bookOf(character)["doing"].isMember(key(id))) return false;
  if (quest.type != kDaily && hasFinished(character, id)) return false;
  return quest.preQuestId == 0 || hasFinished(character, quest.preQuestId);
}

int refusal(Character& character, int id) {
  const QuestRow* quest = questOf(id);
  if (!quest || !openBarTheLevel(character, id, *quest)) return ErrorCode::Refused;
  if (character.level < quest->minLvl || character.level > quest->maxLvl) return ErrorCode::LevelTooLow;
  return 0;
}

void startQuest(Character& character, int id) {
  Json::Value& counters = bookOf(character)["doing"][key(id)] = Json::arrayValue;
  for (std::size_t i = 0; i < questOf(id)->conditions.size(); ++i) counters.append(0);
}

bool hasDailyUnderWay(Json::Value& book) {
  for (const std::string& id : book["doing"].getMemberNames()) {
    if (const QuestRow* quest = questOf(Field(id).atoi()); quest && quest->type == kDaily) return true;
  }
  return false;
}

void listQuests(Session& session, const req_getQuests&) {
  Json::Value& book = bookOf(session.character());
  ack_getQuests answer;
  answer.dailyCount = book["daily"].asInt();
  for (const std::string& id : book["doing"].getMemberNames()) {
    obj_questProgress& quest = answer.quests.emplace_back();
    quest.questId = Field(id).atoi();
    for (const Json::Value& counter : book["doing"][id]) quest.progress.push_back(counter.asInt());
  }
  for (const Json::Value& id : book["finished"]) answer.finishedQuestIds.push_back(id.asInt());
  session.send(answer);
  offerDailyQuest(session);
}

void accept(Session& session, const req_recvQuest& request) {
  Character& character = session.character();
  ack_recvQuest answer;
  answer.questId = request.quest_id;
  answer.errorCode = refusal(character, request.quest_id);
  if (answer.errorCode == 0) {
    startQuest(character, request.quest_id);
    Json::Value& daily = bookOf(character)["daily"];
    if (questOf(request.quest_id)->type == kDaily) daily = daily.asInt() + 1;
  }
  session.send(answer);
}

void giveUp(Session& session, const req_giveupQuest& request) {
  ack_giveupQuest answer;
  answer.questId = request.quest_id;
  Json::Value removed;
  answer.errorCode =
      bookOf(session.character())["doing"].removeMember(key(request.quest_id), &removed) ? 0 : ErrorCode::Refused;
  session.send(answer);
  // A daily quest given up makes way for the next, which the Elder has at once, as after a hand-in.
  if (const QuestRow* quest = questOf(request.quest_id); answer.errorCode == 0 && quest && quest->type == kDaily) {
    offerDailyQuest(session);
  }
}

std::string rewardsOf(const QuestRow& quest, const Character& character) {
  const RoleTpltCfg* tplt = RoleTpltCfg::getCfg(character.roleType);
  const int job = tplt ? static_cast<int>(tplt->job) : -1;
  std::string rewards = quest.rewards;
  if (job >= 0 && job < std::ssize(quest.jobRewards) && !quest.jobRewards[job].empty()) {
    rewards += (rewards.empty() ? "" : ";") + quest.jobRewards[job];
  }
  return rewards;
}

/// Whether the client may have taken the quest on by itself: it does so, without a request, for a quest on offer that
/// waits for something the player has just done, and not every such event comes to this server. The levels bound what
/// is offered, not what ends: the hero may have passed the top one since, and as a level never falls, one under the
/// first cannot have been in them.
bool takenOnByTheClient(Character& character, int id, const QuestRow& quest) {
  return quest.type != kDaily && openBarTheLevel(character, id, quest) && character.level >= quest.minLvl;
}

/// The client says when a quest is done; this only checks that it is under way, or on offer, and pays.
void handIn(Session& session, const req_finishQuest& request) {
  Character& character = session.character();
  Json::Value& book = bookOf(character);
  ack_finishQuest answer;
  answer.questId = request.quest_id;
  const QuestRow* quest = questOf(request.quest_id);
  if (quest && takenOnByTheClient(character, request.quest_id, *quest)) startQuest(character, request.quest_id);
  if (!quest || !book["doing"].isMember(key(request.quest_id))) {
    answer.errorCode = ErrorCode::Refused;
  } else if (!giveReward(session, rewardsOf(*quest, character))) {
    answer.errorCode = ErrorCode::BagFull;
  } else {
    Json::Value removed;
    book["doing"].removeMember(key(request.quest_id), &removed);
    book["finished"].append(request.quest_id);
  }
  session.send(answer);
  if (answer.errorCode != 0 || quest->type != kDaily) return;
  countScheduleActivity(session, kDailyQuestSchedule);
  offerDailyQuest(session);
}

/// A new day: the day's count of daily quests starts again, and the Elder has the first of them. One still under way
/// from the day before goes on as the new day's first, so that the count shows it.
void beginDailyQuests(Session& session) {
  Json::Value& book = bookOf(session.character());
  book["daily"] = hasDailyUnderWay(book) ? 1 : 0;
  notify_syn_dailycount notice;
  notice.dailyCount = book["daily"].asInt();
  notice.refreshTimes = dailyQuestResets(session.character());
  session.send(notice);
  offerDailyQuest(session);
}

void offerOnLevelUp(Session& session, int, int) { offerDailyQuest(session); }

void talk(Session& session, const req_dialog& request) {
  advance(session.character(), "dialog", request.npcId, request.count);
}

const Feature feature([](Routes& routes) {
  routes.on(listQuests);
  routes.on(accept);
  routes.on(giveUp);
  routes.on(handIn);
  routes.on(talk);
  routes.onNewDay.push_back(beginDailyQuests);
  routes.onLevelUp.push_back(offerOnLevelUp);
});

}  // namespace

namespace {

/// `rated` is false for a sweep, whose stars and combo no quest counts.
void recordRun(Character& character, int sceneId, bool rated, int stars, int maxCombo) {
  const SceneCfgDef* copy = SceneCfg::getCfg(sceneId);
  // A run of this copy counts for a quest of any copy only when the check finds a quest that waits for it; then, as
  // in the client, it counts for every quest of the word that names this copy or any copy.
  const auto report = [&](const std::string& word, int amount, bool anyTarget) {
    if (checkWaiting(character, word, sceneId, anyTarget)) advance(character, word, sceneId, amount);
  };
  if (copy && copy->getSceneType() == SceneType::EliteCopy) {
    report("finishelitecopy", 1, false);
  } else if (copy && copy->getSceneType() == SceneType::NormalCopy) {
    report("finishcopy", 1, false);
    if (!rated) return;
    report("copystar", stars, true);
    report("copycombo", maxCombo, true);
  } else if (copy && copy->getSceneType() == SceneType::PetAdventure) {
    report("finishpetadventure", 1, false);
  }
}

}  // namespace

void recordQuestRun(Character& character, int sceneId, int stars, int maxCombo) {
  recordRun(character, sceneId, true, stars, maxCombo);
}

void recordQuestSweep(Character& character, int sceneId) { recordRun(character, sceneId, false, 0, 0); }

void offerDailyQuest(Session& session) {
  Character& character = session.character();
  Json::Value& book = bookOf(character);
  if (hasDailyUnderWay(book)) return;
  const int taken = book["daily"].asInt();
  if (taken >= kDailyQuestsADay) return;
  std::vector<int> open;
  for (const auto& [id, quest] : quests()) {
    if (quest.type == kDaily && refusal(character, id) == 0) open.push_back(id);
  }
  if (open.empty()) return;
  // The day's quests take turns, so that the next one is not the one just done.
  const int id = open[static_cast<std::size_t>(taken) % open.size()];
  startQuest(character, id);
  book["daily"] = taken + 1;
  notify_addQuest notice;
  notice.questIds = {id};
  session.send(notice);
}

void recordQuestDungeonEntry(Character& character) {
  // The client names no dungeon when it counts an entry, so only a quest for any dungeon (-1) waits for it.
  constexpr int kNoDungeon = -1;
  if (checkWaiting(character, "enterdungeon", kNoDungeon, true)) advance(character, "enterdungeon", kNoDungeon, 1);
}

void recordQuestFriendCopyEntry(Character& character, int sceneId) {
  if (checkWaiting(character, "enterfriendcopy", sceneId, true)) advance(character, "enterfriendcopy", sceneId, 1);
}

void recordQuestArenaBout(Character& character) {
  // The client counts only the guided first bout, by its own number 1.
  constexpr int kFirstBout = 1;
  if (checkWaiting(character, "arenabattle", kFirstBout, true)) advance(character, "arenabattle", kFirstBout, 1);
}

void recordQuestHallWave(Character& character, int wave) {
  if (checkWaiting(character, "finishfamoushall", wave, true)) advance(character, "finishfamoushall", wave, 1);
}

void finishTheMainLineBelow(Character& character, int level) {
  const auto next = [](int after) {
    for (const auto& [id, quest] : quests()) {
      if (quest.type == kMainLine && quest.preQuestId == after) return id;
    }
    return 0;
  };
  // Each step finishes a quest or ends, so a chain that comes round again ends within the table's size.
  int id = next(0);
  for (std::size_t step = 0; step < quests().size() && id != 0 && questOf(id)->minLvl < level; ++step) {
    if (!hasFinished(character, id)) bookOf(character)["finished"].append(id);
    id = next(id);
  }
}

void finishTheSideQuestsBelow(Character& character, int level) {
  // A pass finishes every quest that the last one opened, so as many passes as the table has quests finish any chain.
  for (std::size_t pass = 0; pass < quests().size(); ++pass) {
    bool finishedOne = false;
    for (const auto& [id, quest] : quests()) {
      if (quest.type != kSide || quest.minLvl >= level || hasFinished(character, id)) continue;
      if (quest.preQuestId != 0 && !hasFinished(character, quest.preQuestId)) continue;
      bookOf(character)["finished"].append(id);
      finishedOne = true;
    }
    if (!finishedOne) return;
  }
}

std::vector<std::string> rewardsOfFinishedQuests(const Character& character) {
  std::vector<std::string> rewards;
  for (const Json::Value& id : character.saved["quests"]["finished"]) {
    if (const QuestRow* quest = questOf(id.asInt())) rewards.push_back(rewardsOf(*quest, character));
  }
  return rewards;
}

std::vector<ItemGroup> ticketsOfFinishedQuests(const Character& character) {
  std::vector<ItemGroup> tickets;
  for (const std::string& reward : rewardsOfFinishedQuests(character)) {
    for (const ItemGroup& item : rewardContentsOf(reward).items) {
      const ItemCfgDef* row = ItemCfg::getCfg(item.itemId);
      if (row && row->fileName == kTicketFile) tickets.push_back(item);
    }
  }
  return tickets;
}

}  // namespace practice
