#include "common/WordMatchManager.h"

#include <algorithm>
#include <deque>

#include <utf8cpp/utf8.h>

#include "common/PlayerText.h"

void MultiKeywordMatch::addKeyword(std::string_view word) {
  if (mCompiled) return;
  int state = kRoot;
  for (const char byte : word) {
    const auto [edge, isNew] = mStates[state].next.try_emplace(byte, static_cast<int>(mStates.size()));
    state = edge->second;
    if (isNew) mStates.emplace_back();
  }
  mStates[state].wordLength = static_cast<int>(word.size());
}

void MultiKeywordMatch::generate() {
  if (mCompiled) return;
  mCompiled = true;

  // Breadth first, so that the links of every shorter prefix are known.
  for (std::deque<int> open{kRoot}; !open.empty(); open.pop_front()) {
    const int parent = open.front();
    for (const auto& [byte, child] : mStates[parent].next) {
      const int suffix = parent == kRoot ? kRoot : step(mStates[parent].longestSuffix, byte);
      mStates[child].longestSuffix = suffix;
      mStates[child].longestWordSuffix = mStates[suffix].wordLength > 0 ? suffix : mStates[suffix].longestWordSuffix;
      open.push_back(child);
    }
  }
}

bool MultiKeywordMatch::match(std::string_view text, std::vector<MatchResult>& out) const {
  if (text.empty()) return false;
  out.clear();
  if (!mCompiled) return false;
  int state = kRoot;
  int position = 0;
  for (const char byte : text) {
    state = step(state, byte);
    ++position;
    for (int found = state; found != kRoot; found = mStates[found].longestWordSuffix) {
      if (mStates[found].wordLength > 0) out.push_back({position, mStates[found].wordLength});
    }
  }
  return !out.empty();
}

int MultiKeywordMatch::step(int state, char byte) const {
  for (;; state = mStates[state].longestSuffix) {
    const auto edge = mStates[state].next.find(byte);
    if (edge != mStates[state].next.end()) return edge->second;
    if (state == kRoot) return kRoot;
  }
}

MultiKeywordMatch WordMatchManager::mWordMatch;

void WordMatchManager::preloadwordMatch(const std::vector<std::string>& words) {
  mWordMatch = MultiKeywordMatch();
  for (const std::string& word : words) {
    std::string letters = playertext::folded(word);
    std::erase(letters, ' ');  // as the texts are compared
    mWordMatch.addKeyword(letters);
  }
  mWordMatch.generate();
}

namespace {

bool isContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

/// The character of `text` that begins at `at`, and where the next begins; a byte that is not UTF-8 is a letter.
char32_t characterAt(std::string_view text, std::size_t at, std::size_t* next = nullptr) {
  auto each = text.begin() + static_cast<std::ptrdiff_t>(at);
  char32_t character = U'\uFFFD';
  try {
    character = utf8::next(each, text.end());
  } catch (const utf8::exception&) {
    each = text.begin() + static_cast<std::ptrdiff_t>(at) + 1;
  }
  if (next) *next = static_cast<std::size_t>(each - text.begin());
  return character;
}

/// Where the character before the one at `at` (above 0) begins.
std::size_t characterBefore(std::string_view text, std::size_t at) {
  std::size_t before = at - 1;
  while (before > 0 && isContinuation(text[before])) --before;
  return before;
}

/// An apostrophe between two letters is inside a word ("that's"); at a word's edge it is a quotation mark.
bool isApostrophe(char32_t character) { return character == U'\'' || character == U'\u2019'; }

/// Whether a word of the text may begin at `first`: at the start, or after a character that belongs to no word.
bool beginsAWord(std::string_view text, std::size_t first) {
  if (first == 0) return true;
  const std::size_t before = characterBefore(text, first);
  const char32_t character = characterAt(text, before);
  if (isApostrophe(character))
    return before == 0 || !playertext::isWordCharacter(characterAt(text, characterBefore(text, before)));
  return !playertext::isWordCharacter(character);
}

/// Whether a word of the text may end at `end`: at the end, or before a character that belongs to no word.
bool endsAWord(std::string_view text, std::size_t end) {
  if (end == text.size()) return true;
  std::size_t next = end;
  const char32_t character = characterAt(text, end, &next);
  if (isApostrophe(character)) return next == text.size() || !playertext::isWordCharacter(characterAt(text, next));
  return !playertext::isWordCharacter(character);
}

}  // namespace

bool WordMatchManager::match(std::string_view text, std::vector<MatchResult>& out) {
  if (text.empty()) return false;
  std::vector<std::pair<std::size_t, std::size_t>> origins;
  const std::string folded = playertext::folded(text, &origins);

  // Blanks do not part a word's letters either ("gold seller"), but a word found across a blank must begin and end
  // where words of the text do, so that the end of one ordinary word and the start of the next make no word.
  std::string joined;
  std::vector<std::pair<std::size_t, std::size_t>> joinedOrigins;
  std::vector<bool> afterBlank;
  bool blank = false;
  for (std::size_t at = 0; at < folded.size(); ++at) {
    if (folded[at] == ' ') {
      blank = !joined.empty();
      continue;
    }
    joined.push_back(folded[at]);
    joinedOrigins.push_back(origins[at]);
    afterBlank.push_back(blank);
    blank = false;
  }

  std::vector<MatchResult> found;
  mWordMatch.match(joined, found);
  out.clear();
  for (const MatchResult& each : found) {
    const auto firstByte = static_cast<std::ptrdiff_t>(each.position - each.length);
    const auto lastByte = static_cast<std::ptrdiff_t>(each.position - 1);
    // Back to the bytes of the text, whole characters, with what was invisible or blank between them.
    const std::size_t first = joinedOrigins[static_cast<std::size_t>(firstByte)].first;
    const std::size_t end = joinedOrigins[static_cast<std::size_t>(lastByte)].second;
    const auto insideEnd = afterBlank.begin() + lastByte + 1;
    const bool acrossBlank = std::find(afterBlank.begin() + firstByte + 1, insideEnd, true) != insideEnd;
    if (!acrossBlank || (beginsAWord(text, first) && endsAWord(text, end))) {
      out.push_back({static_cast<int>(end), static_cast<int>(end - first)});
    }
  }
  return !out.empty();
}
