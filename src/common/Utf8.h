#pragma once

// Counting and cutting UTF-8 text by characters, and finding emoji in it. A character is a byte together with the
// continuation bytes that follow it, so counting and cutting work on any bytes.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Utils {

int Utf8StringSize(std::string_view text);

/// Advances `it` by `count` characters, never beyond `end`, and returns the number of bytes passed.
template <typename Iterator>
std::size_t MultIncUtf8StringIterator(Iterator& it, const Iterator& end, std::size_t count) {
  const Iterator start = it;
  for (; count > 0 && it != end; --count) {
    ++it;
    while (it != end && (*it & 0xC0) == 0x80) ++it;
  }
  return static_cast<std::size_t>(it - start);
}

/// Up to `count` characters from character `start`.
std::string Utf8SubStr(std::string_view text, std::size_t start, std::size_t count = std::string::npos);

/// Throws std::logic_error for a text that is not UTF-8; overlong forms pass.
std::u16string Utf8ToUtf16(std::string_view text);

/// Whether one character, or one followed by the keycap mark, is an emoji. Bytes that are not UTF-8 are none.
bool isSingleUtf8StringIsEmoji(std::string_view character);

bool isUtf8StringContainEmoji(std::string_view text);

/// Appends the longest runs of emoji and of other characters to `runs`, and 1 or 0 for each to `flags`.
void separationEmojiFromUtf8String(std::string_view text, std::vector<std::string>& runs, std::vector<int>& flags);

/// Between UTF-8 and UTF-16 code units held in a wide string. Malformed text throws the errors of UTF8-CPP.
std::wstring s2ws(std::string_view text);
std::string ws2s(std::wstring_view text);

}  // namespace Utils
