#include "engine/text/TextLayout.h"

#include <cmath>

#include <utf8cpp/utf8.h>

namespace engine {
namespace {

std::u32string decode(std::string_view text) {
  std::u32string characters;
  for (auto next = text.begin(); next != text.end();) {
    const auto invalid = utf8::find_invalid(next, text.end());
    utf8::unchecked::utf8to32(next, invalid, std::back_inserter(characters));
    if (invalid == text.end()) break;
    characters += kReplacementCharacter;
    next = invalid + 1;
  }
  std::erase(characters, U'\r');
  return characters;
}

bool isCjk(char32_t character) {
  constexpr char32_t kFirstCjk = 0x2E80;
  return character >= kFirstCjk;
}

bool mayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst = U" ,.!?:;)，。、！？：；）」』】》";
  if (kNeverFirst.find(after) != std::u32string_view::npos) return false;
  return before == U' ' || before == U'-' || isCjk(before) || isCjk(after);
}

TextLine measure(std::u32string_view characters, const Advance& advance) {
  TextLine line{std::u32string(characters)};
  char32_t previous = 0;
  for (const char32_t character : characters) {
    line.width += advance(previous, character);
    previous = character;
  }
  return line;
}

struct Fitting {
  std::size_t count;  ///< at least one
  bool breaksWord;
};

/// How many characters of a paragraph go on its first line. Spaces may hang over the end.
Fitting countFitting(std::u32string_view paragraph, float maxWidth, const Advance& advance) {
  float width = 0;
  std::size_t lastBreak = 0;
  for (std::size_t i = 0; i < paragraph.size(); ++i) {
    const char32_t previous = i > 0 ? paragraph[i - 1] : 0;
    if (i > 0 && mayBreakBetween(previous, paragraph[i])) lastBreak = i;
    width += advance(previous, paragraph[i]);
    if (width > maxWidth && i > 0 && paragraph[i] != U' ')
      return lastBreak > 0 ? Fitting{lastBreak, false} : Fitting{i, true};
  }
  return {paragraph.size(), false};
}

void addParagraph(std::u32string_view paragraph, float maxWidth, const Advance& advance, std::vector<TextLine>& lines) {
  do {
    const Fitting fitting =
        maxWidth > 0 ? countFitting(paragraph, maxWidth, advance) : Fitting{paragraph.size(), false};
    std::u32string_view line = paragraph.substr(0, fitting.count);
    paragraph.remove_prefix(fitting.count);
    while (!paragraph.empty() && line.ends_with(U' ')) line.remove_suffix(1);
    lines.push_back(measure(line, advance));
    lines.back().breaksWord = fitting.breaksWord;
  } while (!paragraph.empty());
}

}  // namespace

std::vector<TextLine> breakLines(std::string_view text, float maxWidth, const Advance& advance) {
  std::vector<TextLine> lines;
  const std::u32string characters = decode(text);
  for (std::u32string_view rest = characters; !rest.empty();) {
    const std::u32string_view paragraph = rest.substr(0, rest.find(U'\n'));
    addParagraph(paragraph, maxWidth, advance, lines);
    rest.remove_prefix(std::min(paragraph.size() + 1, rest.size()));
  }
  return lines;
}

float indentFor(Align align, float room) {
  if (align == Align::Left || room < 0) return 0;
  return std::floor(align == Align::Center ? room / 2 : room);
}

}  // namespace engine
