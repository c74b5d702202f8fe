/*
 * Replaces text in byte strings in place and matches whole texts against wildcard patterns.
 */
#include "common/TextSearch.h"

#include <optional>

bool find_first_and_replace(std::string& text, std::string_view what, std::string_view with) {
  const std::size_t at = text.find(what);
  if (at == std::string::npos) return false;
  text.replace(at, what.size(), with);
  return true;
}

std::string find_and_replace_all(std::string& text, std::string_view what, std::string_view with) {
  // An empty `what` would be found again after each insertion, without end.
  if (what.empty()) return text;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
  return text;
}

int find_and_replace(std::string& text, std::initializer_list<std::string_view> values) {
  int replaced = 0;
  for (const std::string_view value : values) {
    // Each search starts at the front, so a value that itself contains the mark is filled by the
    // next value.
    if (find_first_and_replace(text, "{:str:}", value)) ++replaced;
  }
  return replaced;
}

std::string str_cat(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (const std::string_view piece : pieces) text += piece;
  return text;
}

bool SafeFNMatch(std::string_view pattern, std::string_view text) {
  // Only the latest star ever needs to take more text, which keeps a hostile pattern from taking exponential time.
  std::optional<std::string_view> afterStar;
  std::string_view retry;
  while (!text.empty()) {
    if (pattern.starts_with('*')) {
      pattern.remove_prefix(1);
      afterStar = pattern;
      retry = text;
    } else if (pattern.starts_with('?') || pattern.starts_with(text.front())) {
      pattern.remove_prefix(1);
      text.remove_prefix(1);
    } else if (afterStar) {
      // The star takes one more byte and matching resumes behind it. With "*ab" on "aab", the
      // first try fails at the second "a"; the retry starts there and matches "ab".
      retry.remove_prefix(1);
      pattern = *afterStar;
      text = retry;
    } else {
      return false;
    }
  }
  return pattern.empty() || pattern == "*";
}
