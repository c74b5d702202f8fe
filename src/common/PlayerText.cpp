#include "common/PlayerText.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <utility>

#include <utf8cpp/utf8.h>

#include "common/StringTokenizer.h"

namespace playertext {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

bool isControl(char32_t character) {
  return character < U' ' || (character >= U'\x7f' && character <= U'\x9f') || character == U'\u2028' ||
         character == U'\u2029';
}

/// Those that draw nothing and may hide a word or turn its direction: zero widths, joiners, direction marks.
bool isInvisible(char32_t character) {
  return character == U'\u00AD' || character == U'\u034F' || character == U'\u061C' || character == U'\u180E' ||
         (character >= U'\u200B' && character <= U'\u200F') || (character >= U'\u202A' && character <= U'\u202E') ||
         (character >= U'\u2060' && character <= U'\u206F') || character == U'\uFEFF';
}

/// Marks that combine with the letter before them: accents, and the marks that only cover a word's letters.
bool isCombiningMark(char32_t character) {
  return (character >= U'\u0300' && character <= U'\u036F') || (character >= U'\u1AB0' && character <= U'\u1AFF') ||
         (character >= U'\u1DC0' && character <= U'\u1DFF') || (character >= U'\u20D0' && character <= U'\u20FF') ||
         (character >= U'\uFE20' && character <= U'\uFE2F');
}

bool isCyrillicOrGreek(char32_t character) { return character >= U'\u0370' && character <= U'\u04FF'; }

/// The Latin letter that a Cyrillic or Greek one looks like, or 0.
char latinLookalike(char32_t character) {
  // Small and capital letters whose shapes are those of a Latin letter; the capitals fold to the small Latin one.
  static constexpr std::pair<char32_t, char> kLookalikes[] = {
      {U'\u0391', 'a'}, {U'\u0392', 'b'}, {U'\u0395', 'e'}, {U'\u0396', 'z'}, {U'\u0397', 'h'}, {U'\u0399', 'i'},
      {U'\u039A', 'k'}, {U'\u039C', 'm'}, {U'\u039D', 'n'}, {U'\u039F', 'o'}, {U'\u03A1', 'p'}, {U'\u03A4', 't'},
      {U'\u03A5', 'y'}, {U'\u03A7', 'x'}, {U'\u03B1', 'a'}, {U'\u03B5', 'e'}, {U'\u03B9', 'i'}, {U'\u03BA', 'k'},
      {U'\u03BD', 'v'}, {U'\u03BF', 'o'}, {U'\u03C1', 'p'}, {U'\u03C4', 't'}, {U'\u03C5', 'u'}, {U'\u03C7', 'x'},
      {U'\u0405', 's'}, {U'\u0406', 'i'}, {U'\u0408', 'j'}, {U'\u0410', 'a'}, {U'\u0412', 'b'}, {U'\u0415', 'e'},
      {U'\u041A', 'k'}, {U'\u041C', 'm'}, {U'\u041D', 'h'}, {U'\u041E', 'o'}, {U'\u0420', 'p'}, {U'\u0421', 'c'},
      {U'\u0422', 't'}, {U'\u0423', 'y'}, {U'\u0425', 'x'}, {U'\u0430', 'a'}, {U'\u0435', 'e'}, {U'\u043E', 'o'},
      {U'\u0440', 'p'}, {U'\u0441', 'c'}, {U'\u0443', 'y'}, {U'\u0445', 'x'}, {U'\u0455', 's'}, {U'\u0456', 'i'},
      {U'\u0458', 'j'}, {U'\u04BB', 'h'}, {U'\u0501', 'd'}};
  const auto found = std::ranges::find(kLookalikes, character, &std::pair<char32_t, char>::first);
  return found == std::end(kLookalikes) ? 0 : found->second;
}

bool isLatinLetter(char32_t character) {
  return (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z') ||
         (character >= U'\uFF21' && character <= U'\uFF3A') || (character >= U'\uFF41' && character <= U'\uFF5A');
}

/// Calls `each(character, first, end)` for each character of `text`, the replacement sign for a byte that is not UTF-8.
template <typename Each>
void forEachCharacter(std::string_view text, Each each) {
  auto next = text.begin();
  while (next != text.end()) {
    const auto first = next;
    char32_t character = kReplacement;
    try {
      character = utf8::next(next, text.end());
    } catch (const utf8::exception&) {
      next = first + 1;
    }
    each(character, static_cast<std::size_t>(first - text.begin()), static_cast<std::size_t>(next - text.begin()));
  }
}

/// The words of marked-up text without its marks and colours. The marks may still form where two segments meet.
std::string withoutColors(std::string_view text) {
  if (text.find(Utils::sLabelSplitStr) == std::string_view::npos &&
      text.find(Utils::sContentColorSplitStr) == std::string_view::npos) {
    return std::string(text);
  }
  std::string words;
  for (const std::string& segment : StringTokenizer(text, Utils::sLabelSplitStr, 0, false)) {
    words += segment.substr(0, segment.find(Utils::sContentColorSplitStr));
  }
  return words;
}

/// The marks that remain become a replacement sign each: that cannot make a new mark, as it is in neither.
void breakMarks(std::string& text) {
  for (const std::string_view mark : {Utils::sLabelSplitStr, Utils::sContentColorSplitStr}) {
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
      text.replace(at, mark.size(), "\uFFFD");
    }
  }
}

char32_t foldedWidthAndCase(char32_t character) {
  constexpr char32_t kFullWidthFirst = U'\uFF01';
  constexpr char32_t kFullWidthLast = U'\uFF5E';
  if (character >= kFullWidthFirst && character <= kFullWidthLast) character -= kFullWidthFirst - U'!';
  // The blanks of other widths read as the ordinary one.
  if (character == U'\u00A0' || character == U'\u3000' || character == U'\u202F' || character == U'\u205F' ||
      (character >= U'\u2000' && character <= U'\u200A')) {
    character = U' ';
  }
  if (character >= U'A' && character <= U'Z') character += U'a' - U'A';
  return character;
}

}  // namespace

bool isWordCharacter(char32_t character) {
  if (character <= U'\x7f') return std::isalnum(static_cast<int>(character)) != 0;
  // Latin-1's blank and signs, the general punctuation and its blanks, the CJK signs, and the full-width signs.
  constexpr std::pair<char32_t, char32_t> kNoWord[] = {
      {U'\u0080', U'\u00BF'}, {U'\u00D7', U'\u00D7'}, {U'\u00F7', U'\u00F7'}, {U'\u2000', U'\u206F'},
      {U'\u3000', U'\u303F'}, {U'\uFE30', U'\uFE6F'}, {U'\uFF01', U'\uFF0F'}, {U'\uFF1A', U'\uFF20'},
      {U'\uFF3B', U'\uFF40'}, {U'\uFF5B', U'\uFF65'}};
  return std::none_of(std::begin(kNoWord), std::end(kNoWord),
                      [&](const auto& range) { return character >= range.first && character <= range.second; });
}

std::string asText(std::string_view text, std::size_t most) {
  // Enough bytes for `most` characters, cut where a character begins: a flood of marks costs no more than that.
  std::size_t cut = std::min(text.size(), most * 4 + 64);
  while (cut > 0 && cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  std::string words = withoutColors(text.substr(0, cut));
  breakMarks(words);
  std::string shown;
  std::size_t count = 0;
  forEachCharacter(words, [&](char32_t character, std::size_t, std::size_t) {
    if (count >= most || isInvisible(character)) return;
    utf8::unchecked::append(isControl(character) ? U' ' : character, std::back_inserter(shown));
    ++count;
  });
  return shown;
}

bool hidesCharacters(std::string_view text) {
  bool hides = false;
  forEachCharacter(text,
                   [&](char32_t character, std::size_t, std::size_t) { hides = hides || isInvisible(character); });
  return hides;
}

std::string folded(std::string_view text, std::vector<std::pair<std::size_t, std::size_t>>* origins) {
  struct Character {
    char32_t value;
    std::size_t first;
    std::size_t end;
  };
  std::vector<Character> characters;
  forEachCharacter(text, [&](char32_t character, std::size_t first, std::size_t end) {
    if (!isInvisible(character) && !isCombiningMark(character)) characters.push_back({character, first, end});
  });

  // A Cyrillic or Greek letter reads as the Latin one it looks like only inside a word that has Latin letters too:
  // a word written wholly in one of those scripts is ordinary text, and stays as it is.
  for (auto word = characters.begin(); word != characters.end();) {
    const auto end =
        std::find_if(word, characters.end(), [](const Character& each) { return !isWordCharacter(each.value); });
    const auto has = [&](auto test) {
      return std::any_of(word, end, [&](const Character& each) { return test(each.value); });
    };
    if (has(isLatinLetter) && has(isCyrillicOrGreek)) {
      for (auto each = word; each != end; ++each) {
        if (const char latin = latinLookalike(each->value)) each->value = static_cast<char32_t>(latin);
      }
    }
    word = end == characters.end() ? end : end + 1;
  }

  std::string result;
  if (origins) origins->clear();
  for (const Character& each : characters) {
    utf8::unchecked::append(foldedWidthAndCase(each.value), std::back_inserter(result));
    if (origins) origins->resize(result.size(), {each.first, each.end});
  }
  return result;
}

}  // namespace playertext
