#include "common/WordMatchManager.h"

#include <deque>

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
  for (const std::string& word : words) mWordMatch.addKeyword(playertext::folded(word));
  mWordMatch.generate();
}

bool WordMatchManager::match(std::string_view text, std::vector<MatchResult>& out) {
  std::vector<std::pair<std::size_t, std::size_t>> origins;
  const std::string folded = playertext::folded(text, &origins);
  if (!mWordMatch.match(folded, out)) return false;
  // Back to the bytes of the text, whole characters, with what was invisible between them.
  for (MatchResult& found : out) {
    const std::size_t first = origins[static_cast<std::size_t>(found.position - found.length)].first;
    const std::size_t end = origins[static_cast<std::size_t>(found.position - 1)].second;
    found = {static_cast<int>(end), static_cast<int>(end - first)};
  }
  return true;
}
