#include "config/event/AnswerActivityCfg.h"

#include <algorithm>

#include "common/Random.h"
#include "common/Saturating.h"
#include "config/RowStore.h"
#include "config/Table.h"

namespace {

template <typename T>
std::vector<T> shuffled(std::vector<T> items) {
  for (int i = 1; i < std::ssize(items); ++i) std::swap(items[i], items[Random::below(i + 1)]);
  return items;
}

std::vector<int> draw(const std::vector<int>& pool, int count) {
  std::vector<int> drawn = shuffled(pool);
  drawn.resize(std::clamp(count, 0, static_cast<int>(drawn.size())));
  return drawn;
}

int drawUnused(const std::vector<int>& pool, const std::vector<int>& used) {
  for (const int id : shuffled(pool)) {
    if (std::find(used.begin(), used.end(), id) == used.end()) return id;
  }
  return 0;
}

}  // namespace

void AnswerActivityCfg::load(const std::string& questionsPath, const std::string& settingsPath) {
  _all_questions_map.clear();
  _easy_questions_id.clear();
  _hard_questions_id.clear();
  _score_rewards.clear();
  _totalaward_map.clear();
  loadQuestionsFile(questionsPath);
  loadAnswerActivityFile(settingsPath);
}

void AnswerActivityCfg::loadQuestionsFile(const std::string& path) {
  for (const Section& row : Table(path)) {
    const Question question{
        .id = row.integer("id"),
        .answer = row.integer("answer"),
        .difficulty = row.integer("difficulty", Question::kEasy),
        .score = row.integer("score"),
        .desc = row.text("desc"),
        .selections = {row.text("select1"), row.text("select2"), row.text("select3"), row.text("select4")},
    };
    _all_questions_map.try_emplace(question.id, question);
    if (question.difficulty == Question::kEasy) _easy_questions_id.push_back(question.id);
    if (question.difficulty == Question::kHard) _hard_questions_id.push_back(question.id);
  }
}

void AnswerActivityCfg::loadAnswerActivityFile(const std::string& path) {
  const Table table(path);
  const Section root = table["root"];
  _cost_rmb = root.list("NeedRmb").atois();
  _easy_question_count = root.list("difficulty")[0].atoi();
  _hard_question_count = root.list("difficulty")[1].atoi();
  _max_questions_count = saturatedSum(_easy_question_count, _hard_question_count);
  _max_change_count = root.integer("ChangeNum");
  _answer_time = root.integer("countdown");

  const Section bands = table["award"];
  for (const std::string& band : bands.keys()) {
    const FieldList ends = Field(band).split("-");
    _score_rewards.push_back({ends[0].strict(), ends[1].strict(), bands.text(band)});
  }

  const Section totals = table["totalaward"];
  for (const std::string& key : totals.keys()) {
    const int index = Field(std::string_view(key).substr(key.find_last_not_of("0123456789") + 1)).strict();
    if (index < 1) continue;
    _totalaward_map[index] = {
        .award = totals.text(numbered("award", index)),
        .totalday = totals[numbered("totalday", index)].atoi(),
        .desc = totals.text(numbered("desc", index)),
    };
  }
}

Question AnswerActivityCfg::getQuestion(int id) { return valueAt(_all_questions_map, id); }

std::vector<std::string> AnswerActivityCfg::randomQuestion4Selection(int id) {
  return shuffled(getQuestion4Selection(id));
}

int AnswerActivityCfg::findOriginalSelection(int id, const std::string& text) {
  const std::vector<std::string> choices = getQuestion4Selection(id);
  const auto found = std::find(choices.begin(), choices.end(), text);
  return found == choices.end() ? 0 : static_cast<int>(found - choices.begin()) + 1;
}

std::vector<int> AnswerActivityCfg::getRandomQuestions() {
  std::vector<int> questions = draw(_easy_questions_id, _easy_question_count);
  for (const int id : draw(_hard_questions_id, _hard_question_count)) questions.push_back(id);
  return questions;
}

int AnswerActivityCfg::chargeQuestion(int id, const std::vector<int>& used) {
  switch (getQuestion(id).difficulty) {
    case Question::kEasy: return changeEasyQuestion(used);
    case Question::kHard: return chargeHardQuestion(used);
    default: return 0;
  }
}

int AnswerActivityCfg::changeEasyQuestion(const std::vector<int>& used) { return drawUnused(_easy_questions_id, used); }

int AnswerActivityCfg::chargeHardQuestion(const std::vector<int>& used) { return drawUnused(_hard_questions_id, used); }

int AnswerActivityCfg::getChangeQuestionCost(int changes) { return itemOrLast(_cost_rmb, changes); }

std::string AnswerActivityCfg::getScoreRewards(int score) {
  for (const ScoreItem& band : _score_rewards) {
    if (band.minScore <= score && score <= band.maxScore) return band.award;
  }
  return {};
}

TotalawardItem AnswerActivityCfg::getTotalawardItem(int index) { return valueAt(_totalaward_map, index); }
