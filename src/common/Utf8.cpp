/*
 * Cuts UTF-8 text from the front, one character at a time, and classifies or converts what comes
 * off. The loops share one pattern: take shortens the caller's view and returns the removed bytes,
 * so a loop ends when the view is empty. The emoji tests and Utf8ToUtf16 go through decode, which
 * gives up on the first malformed character; counting and cutting never decode. The wide-string
 * conversions at the end leave everything to UTF8-CPP.
 */
#include "common/Utf8.h"

#include <utf8.h>

#include <bit>
#include <iterator>
#include <optional>
#include <stdexcept>

namespace Utils {
namespace {

constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kKeycap = 0x20E3;
// Emoji below kFirstSupplementary that lie outside the block 0x2100 to 0x27FF, which
// isSingleUtf8StringIsEmoji accepts as a whole.
constexpr std::u32string_view kScatteredEmoji =
    U"\u00A9\u00AE\u2934\u2935\u2B05\u2B06\u2B07\u2B1B\u2B1C\u2B50\u2B55\u3030\u303D\u3297\u3298\u3299";

/// Removes up to `count` characters from the front of `text` and returns them.
std::string_view take(std::string_view& text, std::size_t count) {
  auto it = text.begin();
  // The iterator stops at the end, so a `count` beyond the text, npos included, takes all that is
  // left.
  const std::string_view front = text.substr(0, MultIncUtf8StringIterator(it, text.end(), count));
  text.remove_prefix(front.size());
  return front;
}

// `character` must not be empty, since its first byte is read at once; decode ensures this by
// looping only while text remains.
std::optional<char32_t> decodeCharacter(std::string_view character) {
  const auto lead = static_cast<unsigned char>(character.front());
  const auto leadingOnes = static_cast<std::size_t>(std::countl_one(lead));
  // The leading one bits of the first byte give the length: none for ASCII, two to four for longer
  // forms. Exactly one marks a continuation byte, which cannot begin a character.
  if (leadingOnes == 1 || leadingOnes > 4 || character.size() != std::max<std::size_t>(leadingOnes, 1)) {
    return std::nullopt;
  }
  // The mask keeps the payload of the first byte, and each further byte adds six bits: E2 82 AC
  // gives 2, then 0x82, then 0x20AC.
  char32_t point = lead & (0x7F >> leadingOnes);
  for (const char byte : character.substr(1)) point = point << 6 | (byte & 0x3F);
  // Four bytes can carry values up to 0x1FFFFF, hence the upper bound. Surrogates are refused
  // because they are halves of UTF-16 pairs, not characters.
  if ((point >= kHighSurrogate && point <= kLastSurrogate) || point > kLastCodePoint) return std::nullopt;
  return point;
}

std::optional<std::u32string> decode(std::string_view text) {
  std::u32string points;
  while (!text.empty()) {
    const std::optional<char32_t> point = decodeCharacter(take(text, 1));
    if (!point) return std::nullopt;
    points += *point;
  }
  return points;
}

}  // namespace

// Each round removes at least one byte, so an empty result can only mean the end of the text.
int Utf8StringSize(std::string_view text) {
  int size = 0;
  while (!take(text, 1).empty()) ++size;
  return size;
}

std::string Utf8SubStr(std::string_view text, std::size_t start, std::size_t count) {
  // Called only to drop the first `start` characters; if there are fewer, nothing remains and the
  // result is empty.
  take(text, start);
  return std::string(take(text, count));
}

std::u16string Utf8ToUtf16(std::string_view text) {
  const std::optional<std::u32string> points = decode(text);
  if (!points) throw std::logic_error("not a UTF-8 string");
  std::u16string units;
  for (const char32_t point : *points) {
    if (point < kFirstSupplementary) {
      units += static_cast<char16_t>(point);
    } else {
      // For U+1F600 the offset 0xF600 shifted by ten is 0x3D, which gives 0xD83D; the low ten
      // bits, 0x200, give 0xDE00. The second half needs no subtraction, as 0x10000 has no low
      // bits.
      units += static_cast<char16_t>(kHighSurrogate + ((point - kFirstSupplementary) >> 10));
      units += static_cast<char16_t>(kLowSurrogate | (point & 0x3FF));
    }
  }
  return units;
}

bool isSingleUtf8StringIsEmoji(std::string_view character) {
  // Malformed bytes become an empty string here, and so count as no emoji.
  const std::u32string points = decode(character).value_or(U"");
  if (points.empty()) return false;
  const char32_t first = points.front();
  if (first >= kFirstSupplementary) return first >= 0x1D000 && first <= 0x1F77F;
  // Reached with two characters such as "1" and the keycap mark. The functions below pass one
  // character at a time, so this case serves direct callers.
  if (points.size() > 1) return points[1] == kKeycap;
  return (first >= 0x2100 && first <= 0x27FF) || kScatteredEmoji.find(first) != std::u32string_view::npos;
}

bool isUtf8StringContainEmoji(std::string_view text) {
  while (!text.empty()) {
    if (isSingleUtf8StringIsEmoji(take(text, 1))) return true;
  }
  return false;
}

void separationEmojiFromUtf8String(std::string_view text, std::vector<std::string>& runs, std::vector<int>& flags) {
  std::optional<bool> runIsEmoji;
  while (!text.empty()) {
    const std::string_view character = take(text, 1);
    const bool isEmoji = isSingleUtf8StringIsEmoji(character);
    // An empty optional differs from both values, so the first character always opens a run, and
    // runs.back() is never one from an earlier call. Malformed bytes join the runs flagged 0, so
    // the new runs joined together give the text again.
    if (runIsEmoji != isEmoji) {
      runs.emplace_back();
      flags.push_back(isEmoji ? 1 : 0);
      runIsEmoji = isEmoji;
    }
    runs.back() += character;
  }
}

std::wstring s2ws(std::string_view text) {
  std::wstring units;
  utf8::utf8to16(text.begin(), text.end(), std::back_inserter(units));
  return units;
}

std::string ws2s(std::wstring_view text) {
  std::string bytes;
  utf8::utf16to8(text.begin(), text.end(), std::back_inserter(bytes));
  return bytes;
}

}  // namespace Utils
