#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

/// Recognises INI text in one pass over bytes held in memory, and tells a receiver what it finds as views of them.
/// Values run to the end of their line, trailing blanks and comment signs included; there are no quotes or escapes.
/// Only blanks may stand between a key and its '=', line ends among them.
class IniParser {
 public:
  /// What a receiver is told.
  class Event {
   public:
    virtual void onSection(std::string_view name) = 0;
    /// A key and its value, in the section named last (or the unnamed one before any).
    virtual void onValue(std::string_view key, std::string_view value) = 0;
    /// A syntax error in the item that began on `line` (from 1); an item may cause several. True stops the parse.
    virtual bool onError(int line) = 0;

   protected:
    ~Event() = default;
  };

  /// Parses all of `text`, or up to an error at which the receiver asks to stop. `Receiver` has the calls of Event;
  /// a final class of its own is called directly, a value costing no call through a pointer.
  template <class Receiver>
  static void parse(std::string_view text, Receiver& event);
};

namespace ini_parsing {

// Not <cctype>: the classes must not depend on the locale.
inline bool isLetterOrDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
inline bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
inline bool isLineEnd(char c) { return c == '\n' || c == '\r'; }
inline bool isBlank(char c) { return isSpace(c) && !isLineEnd(c); }

inline const char* skipTo(const char* at, const char* last, auto ends) {
  while (at != last && !ends(*at)) ++at;
  return at;
}

constexpr std::size_t kWord = sizeof(std::uint64_t);
constexpr std::uint64_t kOnes = 0x0101010101010101;
constexpr std::uint64_t kTops = 0x8080808080808080;

/// The first byte from `at` on for which `ends` holds, or `last`. Eight bytes at a time, it looks for those below
/// `below` (a top bit is set in `candidates` for each, and perhaps for some after the first), and asks `ends` of the
/// first; every byte for which `ends` holds must lie below `below`, and `below` must be at most 128.
template <unsigned char below>
const char* skipToBelow(const char* at, const char* last, auto ends) {
  static_assert(below <= 128);
  if constexpr (std::endian::native != std::endian::little) return skipTo(at, last, ends);
  while (static_cast<std::size_t>(last - at) >= kWord) {
    std::uint64_t word;
    std::memcpy(&word, at, kWord);
    const std::uint64_t candidates = (word - kOnes * below) & ~word & kTops;
    if (candidates == 0) {
      at += kWord;
      continue;
    }
    // Little-endian: the lowest top bit set is that of the first byte below `below`.
    at += static_cast<unsigned>(std::countr_zero(candidates)) / 8;
    if (ends(*at)) return at;
    ++at;
  }
  return skipTo(at, last, ends);
}

/// The end of a key from `at` on: its '=' or the first space, or `last`. Eight bytes at a time, the bytes that may end
/// it (an '=' or one up to ' ') are marked exactly enough that the first mark is such a byte; it ends the key when it
/// is a space.
inline const char* skipToKeyEnd(const char* at, const char* last) {
  constexpr std::uint64_t kEquals = kOnes * '=';
  constexpr std::uint64_t kAboveSpace = kOnes * (' ' + 1);
  const auto ends = [](char k) { return k == '=' || isSpace(k); };
  if constexpr (std::endian::native != std::endian::little) return skipTo(at, last, ends);
  while (static_cast<std::size_t>(last - at) >= kWord) {
    std::uint64_t word;
    std::memcpy(&word, at, kWord);
    const std::uint64_t equals = word ^ kEquals;  // a zero byte where '=' was
    const std::uint64_t marks = (((equals - kOnes) & ~equals) | ((word - kAboveSpace) & ~word)) & kTops;
    if (marks == 0) {
      at += kWord;
      continue;
    }
    // The lowest mark of each kind is exact, so the lowest of both is the first byte of either kind.
    at += static_cast<unsigned>(std::countr_zero(marks)) / 8;
    if (ends(*at)) return at;
    ++at;  // a control byte that is no space
  }
  return skipTo(at, last, ends);
}

#ifdef __SSE2__
/// Most lines of a table are plain: a key, '=' and a value that starts at once, within the first sixteen bytes of the
/// line. Such a line is read from blocks of bytes: true, with `equals` at its '=' and `lineEnd` at its '\n' or '\r'
/// (or `last`). Any other line, false: it is read byte by byte.
inline bool readPlainLine(const char* at, const char* last, const char*& equals, const char*& lineEnd) {
  constexpr unsigned kBlock = sizeof(__m128i);
  if (last - at < static_cast<std::ptrdiff_t>(kBlock)) return false;
  const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  const auto where = [&block](char wanted) {
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8(wanted))));
  };
  // The bytes up to ' ', which hold the spaces, and the '='s; the first byte is the key's letter or digit.
  const __m128i low = _mm_cmpeq_epi8(_mm_min_epu8(block, _mm_set1_epi8(' ')), block);
  const unsigned keyEnds = (where('=') | static_cast<unsigned>(_mm_movemask_epi8(low))) & ~1u;
  const auto keyEnd = static_cast<unsigned>(std::countr_zero(keyEnds));
  // A space or another byte below it ends the key; blanks before a value are skipped.
  if (keyEnd + 1 >= kBlock || at[keyEnd] != '=' || isBlank(at[keyEnd + 1])) return false;
  equals = at + keyEnd;
  const unsigned lineEnds = (where('\n') | where('\r')) >> (keyEnd + 1) << (keyEnd + 1);
  lineEnd = lineEnds != 0 ? at + std::countr_zero(lineEnds) : skipToBelow<'\r' + 1>(at + kBlock, last, isLineEnd);
  return true;
}
#endif

}  // namespace ini_parsing

// Between items, anything but a section, a key or a comment is skipped. A section's name runs to its ']', line ends
// included; a key to a blank or '='. A line ends at '\n' or '\r', but only '\n' counts a line.
template <class Receiver>
void IniParser::parse(std::string_view text, Receiver& event) {
  using namespace ini_parsing;
  const char* at = text.data();
  const char* const last = at + text.size();
  int line = 1;
  while (at != last) {
    const char c = *at;
    const int itemLine = line;
    if (c == '[') {
      const char* name = at + 1;
      const auto* close = static_cast<const char*>(std::memchr(name, ']', static_cast<std::size_t>(last - name)));
      line += static_cast<int>(std::count(name, close ? close : last, '\n'));
      if (!close) {
        event.onError(itemLine);
        return;
      }
      event.onSection({name, close});
      at = close + 1;
    } else if (isLetterOrDigit(c)) {
#ifdef __SSE2__
      const char* equals = nullptr;
      const char* lineEnd = nullptr;
      if (readPlainLine(at, last, equals, lineEnd)) {
        event.onValue({at, equals}, {equals + 1, lineEnd});
        at = lineEnd;
        if (at != last && *at == '\n') {
          ++line;
          ++at;
        }
        continue;
      }
#endif
      const char* keyEnd = skipToKeyEnd(at + 1, last);
      const std::string_view key(at, static_cast<std::size_t>(keyEnd - at));
      for (at = keyEnd; at != last && *at != '='; ++at) {
        if (*at == '\n') {
          ++line;
        } else if (!isSpace(*at) && event.onError(itemLine)) {
          return;  // else the stray byte is skipped, and the key still waits for its '='
        }
      }
      if (at == last) {
        event.onError(itemLine);
        return;
      }
      const char* value = skipTo(at + 1, last, [](char v) { return !isBlank(v); });
      at = skipToBelow<'\r' + 1>(value, last, isLineEnd);
      event.onValue(key, {value, at});
      if (at != last && *at == '\n') {  // the common end of a line, taken here rather than by another turn
        ++line;
        ++at;
      }
    } else if (c == ';' || c == '#') {
      at = skipTo(at + 1, last, isLineEnd);
    } else {
      if (c == '\n') ++line;
      ++at;
    }
  }
}
