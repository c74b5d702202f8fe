#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// One occurrence of a word: the `length` bytes that end just before `position`.
struct MatchResult {
  bool operator==(const MatchResult&) const = default;

  int position = 0;
  int length = 0;
};

/// Finds every occurrence of many words in one pass over a text, byte for byte (Aho-Corasick).
class MultiKeywordMatch {
 public:
  /// Empty words, and words that come after generate, are ignored.
  void addKeyword(std::string_view word);

  /// Compiles the words, once. Until then nothing matches.
  void generate();

  /// `out` becomes all occurrences, overlapping ones included, by their ends and then longest first. True if any.
  /// An empty text, in which there is nothing to look for, leaves `out` as it was.
  bool match(std::string_view text, std::vector<MatchResult>& out) const;

 private:
  static constexpr int kRoot = 0;

  /// A prefix of some word. Its links lead to states for proper suffixes of itself.
  struct State {
    std::map<char, int> next;
    int wordLength = 0;  // 0 unless the prefix is a whole word
    int longestSuffix = kRoot;
    int longestWordSuffix = kRoot;
  };

  int step(int state, char byte) const;

  std::vector<State> mStates{1};
  bool mCompiled = false;
};

/// The filter of forbidden words for chat lines and names. It sees through case, width, invisible characters,
/// combining marks, Latin lookalikes in a mixed word, and blanks between a word's letters where the word so spelt
/// begins and ends as the text's words do; it gives each match as the bytes of the text that it covers. Main thread.
class WordMatchManager {
 public:
  WordMatchManager() = delete;

  /// Replaces the filter with one for `words`, the list of WordStockCfg::getWordStockData.
  static void preloadwordMatch(const std::vector<std::string>& words);

  static bool match(std::string_view text, std::vector<MatchResult>& out);

 private:
  static MultiKeywordMatch mWordMatch;
};
