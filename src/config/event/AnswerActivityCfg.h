#pragma once

#include <map>
#include <string>
#include <vector>

struct Question {
  enum Difficulty { kEasy = 1, kHard = 2 };

  int id = 0;
  int answer = 0;  ///< the right choice, from 1
  int difficulty = kEasy;
  int score = 0;
  std::string desc;
  std::vector<std::string> selections;
};

/// The reward commands for a band of scores, both ends included.
struct ScoreItem {
  int minScore = 0;
  int maxScore = 0;
  std::string award;
};

/// The reward for taking the quiz on `totalday` days.
struct TotalawardItem {
  std::string award;
  int totalday = 0;
  std::string desc;
};

/// The daily quiz. An unknown id reads as an easy question with no text, choices or score.
class AnswerActivityCfg {
 public:
  static void load(const std::string& questionsPath, const std::string& settingsPath);
  static void loadQuestionsFile(const std::string& path);
  static void loadAnswerActivityFile(const std::string& path);

  static Question getQuestion(int id);
  static int getAnswer(int id) { return getQuestion(id).answer; }
  static bool isRightAnswer(int id, int choice) { return _all_questions_map.contains(id) && getAnswer(id) == choice; }
  static int getQuestionScore(int id) { return getQuestion(id).score; }
  static std::vector<std::string> getQuestion4Selection(int id) { return getQuestion(id).selections; }
  static std::vector<std::string> randomQuestion4Selection(int id);
  /// The number, from 1, that the choice with this text had before the shuffle; 0 for none.
  static int findOriginalSelection(int id, const std::string& text);

  /// A day's set: the easy questions, then the hard ones.
  static std::vector<int> getRandomQuestions();
  /// A question that is not among `used`, as hard as question `id`; 0 when none is left.
  static int chargeQuestion(int id, const std::vector<int>& used);
  static int changeEasyQuestion(const std::vector<int>& used);
  static int chargeHardQuestion(const std::vector<int>& used);
  /// The price of the change that follows `changes` earlier ones; changes are free when the table lists no price.
  static int getChangeQuestionCost(int changes);

  static std::string getScoreRewards(int score);
  /// `index` counts from 1.
  static TotalawardItem getTotalawardItem(int index);

  static inline int _easy_question_count = 0;
  static inline int _hard_question_count = 0;
  static inline int _max_questions_count = 0;
  static inline int _max_change_count = 0;
  static inline int _answer_time = 0;

 private:
  static inline std::map<int, Question> _all_questions_map;
  static inline std::vector<int> _easy_questions_id;
  static inline std::vector<int> _hard_questions_id;
  static inline std::vector<int> _cost_rmb;
  static inline std::vector<ScoreItem> _score_rewards;
  static inline std::map<int, TotalawardItem> _totalaward_map;
};
