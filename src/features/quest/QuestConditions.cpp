// Condition commands, "killmonster 5*10", and the progress counters that they drive.

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "common/Saturating.h"
#include "config/Field.h"
#include "features/quest/QuestMgr.h"

namespace {

// A word missing from this list moves no progress: both forms of UpdateQuestProgress return early
// for it. CheckQuestCanFinish does not consult the list.
constexpr std::string_view kConditionWords[] = {
    "killmonster",
    "entercopy",
    "finishcopy",
    "wincopy",
    "haveitem",
    "lvlup",
    "dialog",
    "upequip",
    "studyskill",
    "arenabattle",
    "copycombo",
    "copystar",
    "finishelitecopy",
    "constellupg",
    "studypassiveskill",
    "enterfriendcopy",
    "enterpetcamp",
    "finishpetadventure",
    "finishfamoushall",
    "fashioncollectmaterial",
    "petevolution",
    "baptizeequip",
    "collectretinue",
    "crossservicewarinspire",
    "uppetstage",
    "uppetstar",
    "compoundonefashion",
    "enterdungeon",
    "addfriends",
};

/// A command as "%s %d*%d" reads it: `read` says how many of word, first and second number it found.
struct Scanned {
  // Points into the scanned text, so it must not outlive that text.
  std::string_view word;
  std::array<int, 2> numbers{};
  int read = 0;
};

// The cast matters: isspace is undefined for negative values, which bytes above 127 become where
// char is signed.
bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

void skipBlanks(std::string_view text, std::size_t& at) {
  while (at < text.size() && isBlank(text[at])) ++at;
}

/// A number as %d reads it, after blanks. False for none, or for one beyond the range of int.
bool readNumber(std::string_view text, std::size_t& at, int& number) {
  skipBlanks(text, at);
  std::size_t start = at;
  // from_chars rejects a leading plus, which %d accepts, so it is stepped over here.
  if (start < text.size() && text[start] == '+') ++start;
  const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), number);
  if (error != std::errc()) return false;
  at = static_cast<std::size_t>(end - text.data());
  return true;
}

// "killmonster 5*10" gives read 3 with 5 and 10, "lvlup 30" gives read 2, a lone word 1 and blank
// text 0. The star must directly follow the first number: "killmonster 5 *10" stops at read 2.
Scanned scan(std::string_view text) {
  Scanned scanned;
  std::size_t at = 0;
  skipBlanks(text, at);
  const std::size_t start = at;
  while (at < text.size() && !isBlank(text[at])) ++at;
  if (at == start) return scanned;
  scanned.word = text.substr(start, at - start);
  scanned.read = 1;
  if (!readNumber(text, at, scanned.numbers[0])) return scanned;
  scanned.read = 2;
  if (at < text.size() && text[at] == '*' && readNumber(text, ++at, scanned.numbers[1])) scanned.read = 3;
  return scanned;
}

bool isConditionWord(std::string_view word) {
  return std::find(std::begin(kConditionWords), std::end(kConditionWords), word) != std::end(kConditionWords);
}

/// The count of a condition as progress caps it: 1 when it names none.
int cap(const Scanned& condition) { return condition.read == 3 ? condition.numbers[1] : 1; }

// A missing counter counts as 0, so a progress list shorter than the conditions is valid.
int counterAt(const std::vector<int>& counters, std::size_t index) {
  return index < counters.size() ? counters[index] : 0;
}

// Counters pair with conditions by index. The list is lengthened with zeros where needed and never
// shortened.
void applyTo(const Quest& quest, std::string_view word, int id, int amount, std::vector<int>& counters) {
  if (counters.size() < quest.conditions.size()) counters.resize(quest.conditions.size());
  for (std::size_t i = 0; i < quest.conditions.size(); ++i) {
    const Scanned condition = scan(quest.conditions[i]);
    if (condition.read < 2 || condition.word != word) continue;
    // An id of -1 in the condition matches any reported id, so "killmonster -1*10" counts every
    // monster.
    if (condition.numbers[0] != id && condition.numbers[0] != -1) continue;
    int& counter = counters[i];
    if (word == "dialog") {
      counter = amount;
    } else if (word == "copycombo" || word == "copystar") {
      // Results of single runs do not add up: for "copystar 7*3", 2 stars leave the counter alone,
      // while 3 or more set it to 3.
      if (amount >= cap(condition)) counter = cap(condition);
    } else {
      // For "killmonster 5*10", a counter of 8 and an amount of 4 end at 10, not 12.
      counter = std::min(saturatedSum(counter, amount), cap(condition));
    }
  }
}

}  // namespace

bool IsCondition_cmd(std::string_view command) {
  const Scanned scanned = scan(command);
  return scanned.read >= 2 && isConditionWord(scanned.word);
}

// Tests only the first word and that a second exists; the second is not checked for being a
// number.
bool IsGm_cmd(std::string_view command) {
  const FieldList words = Field(command).split(" \t\n", EmptyItems::Skip);
  if (words.size() < 2) return false;
  return words[0] == "gold" || words[0] == "exp" || words[0] == "item";
}

void UpdateQuestProgress(std::string_view command, QuestProgress& progress) {
  if (!IsCondition_cmd(command)) return;
  const Scanned scanned = scan(command);
  // Here the second number is the amount to add: "killmonster 5*3" reports three kills,
  // "killmonster 5" one.
  UpdateQuestProgress(scanned.word, scanned.numbers[0], scanned.read == 3 ? scanned.numbers[1] : 1, progress);
}

void UpdateQuestProgress(std::string_view word, int id, int amount, QuestProgress& progress) {
  if (!isConditionWord(word)) return;
  for (const Quest* quest : QuestMgr::TypeQuests(word, id)) {
    // Quests of the table that are not in progress are passed over; this never starts one.
    if (const auto found = progress.find(quest->id); found != progress.end()) {
      applyTo(*quest, word, id, amount, found->second);
    }
  }
}

// Every condition must be met. One without a readable number blocks the quest for good, while a
// quest without conditions can finish at once.
bool CheckQuestCanFinish(const Quest& quest, const std::vector<int>& counters) {
  for (std::size_t i = 0; i < quest.conditions.size(); ++i) {
    const Scanned condition = scan(quest.conditions[i]);
    if (condition.read < 2) return false;
    const int required = condition.read == 3 ? condition.numbers[1] : condition.numbers[0];
    if (counterAt(counters, i) < required) return false;
  }
  return true;
}

std::vector<int> CheckCanFinishQuests(const QuestProgress& progress) {
  std::vector<int> ids;
  for (const auto& [id, counters] : progress) {
    const Quest* quest = QuestMgr::FindQuest(id);
    // An id that the quest table does not know is left out.
    if (quest && CheckQuestCanFinish(*quest, counters)) ids.push_back(id);
  }
  return ids;
}

// Scans the whole table and parses its conditions on each call. A quest is listed once even if
// several conditions match, and the pointers remain the table's.
std::vector<const Quest*> QuestMgr::TypeQuests(std::string_view word, int id) {
  std::vector<const Quest*> quests;
  for (const auto& [questId, quest] : _Quests) {
    const bool concerned = std::any_of(quest->conditions.begin(), quest->conditions.end(), [&](const auto& text) {
      const Scanned condition = scan(text);
      return condition.read >= 2 && condition.word == word &&
             (condition.numbers[0] == id || condition.numbers[0] == -1);
    });
    if (concerned) quests.push_back(quest.get());
  }
  return quests;
}

QuestCondition QuestMgr::readCondition(std::string_view text) {
  const FieldList pieces = Field(text).split(" *");
  QuestCondition condition{pieces[0].text(), pieces[1].atoi(), pieces[2].atoi()};
  // A short condition, "lvlup 30", has no third piece: the finish test takes its one number as the count.
  if (pieces.size() == 2) condition.count = condition.id;
  return condition;
}

void QuestMgr::GetConditions(const Quest& quest, std::vector<QuestCondition>& conditions) {
  conditions.clear();
  for (const std::string& text : quest.conditions) conditions.push_back(readCondition(text));
}

// Picks the first unmet condition in order. When all are met it falls back to the first condition
// and its counter. Without conditions, or with all met and no counters, both outputs stay
// untouched, so the caller must set them beforehand.
void QuestMgr::GetCurCondition(const Quest& quest, const std::vector<int>& counters, QuestCondition& condition,
                               int* current) {
  for (std::size_t i = 0; i < quest.conditions.size(); ++i) {
    QuestCondition read = readCondition(quest.conditions[i]);
    if (counterAt(counters, i) < read.count) {
      if (current) *current = counterAt(counters, i);
      condition = std::move(read);
      return;
    }
  }
  if (quest.conditions.empty() || counters.empty()) return;
  condition = readCondition(quest.conditions.front());
  if (current) *current = counters.front();
}
