#pragma once

#include <string>
#include <string_view>

#include "protocol/ByteArray.h"

namespace test {

/// The bytes of a text like "0100 ff"; blanks are skipped.
inline std::string bytes(std::string_view hex) {
  std::string digits(hex);
  std::erase(digits, ' ');
  std::string result;
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    result += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
  }
  return result;
}

inline std::string written(const ByteArray& buffer) { return {buffer.base(), buffer.wr_ptr()}; }

/// The text that `action` throws, or "nothing".
template <class Action>
std::string thrownBy(Action action) {
  try {
    action();
  } catch (const char* text) {
    return text;
  }
  return "nothing";
}

}  // namespace test
