#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

/// For an enumeration whose values count from 1 in the order of `words`: the value of `word`, else the value 0.
template <typename Enum, std::size_t Count>
Enum enumOfWord(const std::string_view (&words)[Count], std::string_view word) {
  const auto* const found = std::find(words, words + Count, word);
  return static_cast<Enum>(found == words + Count ? 0 : found - words + 1);
}
