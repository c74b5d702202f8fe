/*
 * Cuts UTF-8 text into lines that fit a width. The text is decoded, cut into index ranges in one
 * pass, and each range is then trimmed and measured for the caller. All widths come from the
 * caller's `Advance` function, so nothing here depends on a font. A wrapped line and one ended by
 * a line feed are told apart by whether the next range starts right where the last one ended.
 */
#include "engine/text/TextLayout.h"

#include <cmath>
#include <mutex>

#include <linebreak.h>
#include <utf8cpp/utf8.h>

namespace engine {
namespace {

/// Where a line may end after each character, by the Unicode rules: LINEBREAK_ALLOWBREAK and the rest.
std::string breakChances(std::u32string_view characters) {
  // The library's tables are set up once, even if several threads lay out their first text
  // together.
  static std::once_flag tablesReady;
  std::call_once(tablesReady, init_linebreak);
  std::string chances(characters.size(), LINEBREAK_NOBREAK);
  static_assert(sizeof(char32_t) == sizeof(utf32_t));
  // The library reads the characters through its own type of the same size.
  set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(characters.data()), characters.size(), nullptr,  // NOLINT
                       chances.data());
  return chances;
}

/// The characters that the library ends a line after, whatever follows.
bool endsLine(char32_t character) {
  return character == U'\n' || character == U'\v' || character == U'\f' || character == U'\u0085' ||
         character == U'\u2028' || character == U'\u2029';
}

bool isSpace(char32_t character) { return character == U' ' || character == U'\u3000'; }

// Starts with no previous character, so the first one gets no kerning, as at the start of a line.
float widthOf(std::u32string_view characters, const Advance& advance) {
  float width = 0;
  char32_t previous = 0;
  for (const char32_t character : characters) {
    width += advance(previous, character);
    previous = character;
  }
  return width;
}

}  // namespace

std::u32string decodeText(std::string_view text) {
  std::u32string characters;
  characters.reserve(text.size());
  for (auto next = text.begin(); next != text.end();) {
    const auto invalid = utf8::find_invalid(next, text.end());
    utf8::unchecked::utf8to32(next, invalid, std::back_inserter(characters));
    if (invalid == text.end()) break;
    characters += kReplacementCharacter;
    // Only one byte is skipped, so decoding resumes at the next one: a, a stray 0xFF and b give a,
    // the replacement sign and b.
    next = invalid + 1;
  }
  // This makes a carriage return with a line feed count as one line end.
  std::erase(characters, U'\r');
  return characters;
}

std::vector<LineSpan> breakSpans(std::u32string_view characters, float maxWidth, const Advance& advance) {
  std::vector<LineSpan> lines;
  if (characters.empty()) return lines;
  const std::string chances = maxWidth > 0 ? breakChances(characters) : std::string();

  std::size_t begin = 0;
  std::size_t lastChance = 0;  // where the line may end, past `begin`; 0 for nowhere yet
  float width = 0;
  char32_t previous = 0;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const char32_t character = characters[i];
    if (endsLine(character)) {
      // The range leaves out the line feed, and the next one starts after it. Two line feeds in a
      // row give an empty line.
      lines.push_back({begin, i});
      begin = i + 1;
      lastChance = 0;
      width = 0;
      previous = 0;
      continue;
    }
    if (maxWidth <= 0) continue;
    // The entry of a character tells about the place after it, so the one for `i - 1` decides
    // whether a line may start at `i`.
    if (i > begin && chances[i - 1] == LINEBREAK_ALLOWBREAK) lastChance = i;
    width += advance(previous, character);
    previous = character;
    // The first character of a line is accepted however wide it is, so every line makes progress.
    // Spaces may hang over the edge.
    if (width <= maxWidth || i == begin || isSpace(character)) continue;

    const bool breaksWord = lastChance <= begin;
    const std::size_t end = breaksWord ? i : lastChance;
    lines.push_back({begin, end, breaksWord});
    begin = end;
    lastChance = 0;
    // The characters since the break move to the new line and are measured afresh. With advances
    // of 1 and a limit of 5, "ab cdef" overflows at the e: the line ends after the space, and the
    // new one already holds "cde", with a width of 3.
    width = widthOf(characters.substr(begin, i + 1 - begin), advance);
    previous = character;
  }
  // Nothing is added after a final line feed, so "a" with a line feed is one line.
  if (begin < characters.size()) lines.push_back({begin, characters.size()});
  return lines;
}

std::vector<TextLine> breakLines(std::string_view text, float maxWidth, const Advance& advance) {
  const std::u32string characters = decodeText(text);
  const std::vector<LineSpan> spans = breakSpans(characters, maxWidth, advance);
  std::vector<TextLine> lines;
  lines.reserve(spans.size());
  for (std::size_t i = 0; i < spans.size(); ++i) {
    std::u32string_view line(characters.data() + spans[i].begin, spans[i].end - spans[i].begin);
    // Ranges that touch were cut by the width, and their trailing spaces go. After a line feed
    // there is a gap of one, and the spaces stay and count in the width.
    const bool brokenByWidth = i + 1 < spans.size() && spans[i + 1].begin == spans[i].end;
    while (brokenByWidth && !line.empty() && isSpace(line.back())) line.remove_suffix(1);
    lines.push_back({std::u32string(line), widthOf(line, advance), spans[i].breaksWord});
  }
  return lines;
}

// A line wider than its box starts at the left edge whatever the alignment. Centring with 7 to
// spare indents by 3.
float indentFor(Align align, float room) {
  if (align == Align::Left || room < 0) return 0;
  return std::floor(align == Align::Center ? room / 2 : room);
}

}  // namespace engine
