#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// One quest of "quests.ini". Lists are the key's text cut at ";", empty items kept.
struct Quest {
  int id = 0;
  std::string name;
  int type = 0;  ///< 1 the main line, 3 a daily quest, anything else an ordinary one
  int minLvl = 0;
  int maxLvl = 0;
  int preQuestId = 0;          ///< 0 for none
  std::string getQuestNpc;     ///< "npc*dialog" of the giver
  std::string submitQuestNpc;  ///< "npc*dialog" where it is handed in
  /// "word target*count", one progress counter each. Target -1 is any target.
  std::vector<std::string> conditions;
  std::string questBeginDialog;      ///< "copy*dialog*value": shown on entering that copy, or empty
  std::string questEndDialog;        ///< the same, on winning it
  std::vector<std::string> rewards;  ///< reward commands for every job
  std::string describe;
  std::vector<std::string> warrior_rewards;
  std::vector<std::string> mage_rewards;
  std::vector<std::string> assassin_rewards;
  std::vector<std::string> eragon_rewards;
  int getQuestStep = 0;     ///< guidance step on accepting; 0 for none
  int finishQuestStep = 0;  ///< guidance step on handing in; 0 for none
  int pet_exp = 0;

  static constexpr int kMainLine = 1;
  static constexpr int kOrdinary = 2;
  static constexpr int kDaily = 3;
};

/// A condition, read into its parts. A short one ("lvlup 30") has its one number as target and count.
struct QuestCondition {
  std::string word;
  int id = 0;     ///< the target; -1 for any
  int count = 0;  ///< how many it needs
};

/// The counters of the quests under way, by quest id: one per condition, in the order of the conditions.
using QuestProgress = std::map<int, std::vector<int>>;

/// Whether `command` reads as "word target*amount" or "word target", with a word that a condition may have.
bool IsCondition_cmd(std::string_view command);
/// Whether `command` is two words of which the first is "gold", "exp" or "item".
bool IsGm_cmd(std::string_view command);

/// Applies a progress command ("killmonster 5*3"; the amount is 1 when missing) to every quest in `progress` with a
/// matching condition. A counter list shorter than the quest's conditions grows with zeros first. Anything that is
/// not a condition command changes nothing.
void UpdateQuestProgress(std::string_view command, QuestProgress& progress);
void UpdateQuestProgress(std::string_view word, int id, int amount, QuestProgress& progress);

/// Whether each condition has reached its count. A missing counter counts as 0; a condition without a count cannot
/// be met.
bool CheckQuestCanFinish(const Quest& quest, const std::vector<int>& counters);
/// The ids of the quests in `progress` that can be handed in, in rising order. Ids without a quest are left out.
std::vector<int> CheckCanFinishQuests(const QuestProgress& progress);

/// The quest table, which the loading thread fills once; afterwards the main thread reads it.
class QuestMgr {
 public:
  /// Replaces the table with "quests.ini" at `path`, with its names and descriptions from "questsMultiLanguage.ini".
  /// Of two sections with one id, the one whose name sorts later wins.
  static bool LoadFile(const std::string& path);
  static const Quest* FindQuest(int id);
  /// Every quest, by rising id.
  static const std::map<int, std::unique_ptr<Quest>>& all() { return _Quests; }

  /// Reads the giver's (or, with `submit`, the hand-in) NPC and dialog. A null output, an empty piece or a text of
  /// one piece writes nothing.
  static void GetDialog(const Quest& quest, bool submit, int* npc, int* dialog);
  /// The shared rewards: gold, exp and batpoint are each a*b of their last command; gold and exp keep the caller's
  /// value without one, batpoint turns 0.
  static void GetRewords(const Quest& quest, int& exp, int& gold, int& batpoint, int* petExp = nullptr,
                         std::map<int, int>* items = nullptr);
  /// The quests that a role of `level` may take now, by rising id, daily ones apart. Null outputs drop theirs.
  static void GetAcceptableQuests(int level, const std::vector<int>& finished, const std::vector<int>& doing,
                                  std::vector<int>* acceptable, std::vector<int>* dailyAcceptable);
  /// An older selection: in the level range, with a prerequisite that is not in `list`.
  static void GetQuests(int level, const std::vector<int>& list, std::vector<int>* dailyOut,
                        std::vector<int>* otherOut);

  /// The quests with a condition of `word` for `id` or for any target (-1), by rising id.
  static std::vector<const Quest*> TypeQuests(std::string_view word, int id);
  /// Replaces `conditions` with those of the quest, in order.
  static void GetConditions(const Quest& quest, std::vector<QuestCondition>& conditions);
  /// The first condition whose counter is below its count; when all are met, the first, with the first counter.
  /// Writes nothing for a quest without conditions, or with all met and no counters.
  static void GetCurCondition(const Quest& quest, const std::vector<int>& counters, QuestCondition& condition,
                              int* current = nullptr);

  /// A condition in its parts; an unreadable piece is 0.
  static QuestCondition readCondition(std::string_view text);

 private:
  static inline std::map<int, std::unique_ptr<Quest>> _Quests;
};
