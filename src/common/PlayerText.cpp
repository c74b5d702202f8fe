#include "common/PlayerText.h"

#include <algorithm>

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
  return character == U'\u00AD' || character == U'\u034F' || character == U'\u180E' ||
         (character >= U'\u200B' && character <= U'\u200F') || (character >= U'\u202A' && character <= U'\u202E') ||
         (character >= U'\u2060' && character <= U'\u206F') || character == U'\uFEFF';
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

char32_t foldedCharacter(char32_t character) {
  constexpr char32_t kFullWidthFirst = U'\uFF01';
  constexpr char32_t kFullWidthLast = U'\uFF5E';
  if (character >= kFullWidthFirst && character <= kFullWidthLast) character -= kFullWidthFirst - U'!';
  if (character == U'\u3000') character = U' ';
  if (character >= U'A' && character <= U'Z') character += U'a' - U'A';
  return character;
}

}  // namespace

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

std::string folded(std::string_view text, std::vector<std::pair<std::size_t, std::size_t>>* origins) {
  std::string result;
  if (origins) origins->clear();
  forEachCharacter(text, [&](char32_t character, std::size_t first, std::size_t end) {
    if (isInvisible(character)) return;
    utf8::unchecked::append(foldedCharacter(character), std::back_inserter(result));
    if (origins) origins->resize(result.size(), {first, end});
  });
  return result;
}

}  // namespace playertext
