#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Text.h"

namespace engine {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

struct TextLine {
  std::u32string characters;
  float width = 0;
  /// The line ends inside a word that was wider than a whole line.
  bool breaksWord = false;
};

/// A line of a text that has been cut: characters [begin, end). The line feed that ends a line is in none; the spaces
/// at a line's end, which may hang over its edge, are in it.
struct LineSpan {
  std::size_t begin = 0;
  std::size_t end = 0;
  /// The line ends inside a word that was wider than a whole line.
  bool breaksWord = false;
};

/// How far the pen moves for `character` when it follows `previous`, which is 0 at the start of a line.
using Advance = std::function<float(char32_t previous, char32_t character)>;

/// The characters of UTF-8 text, without carriage returns. An invalid byte becomes the replacement character.
std::u32string decodeText(std::string_view text);

/// Cuts text into lines, in one pass: at line feeds and, unless `maxWidth` is 0, where it grows too wide. A line ends
/// where the Unicode line-breaking rules allow (after spaces and hyphens, around CJK characters, never before a
/// closing sign), and a word is broken only when it is wider than a line. Each character is measured once, or twice
/// when it moves to the next line. An empty text has no lines.
std::vector<LineSpan> breakSpans(std::u32string_view characters, float maxWidth, const Advance& advance);

/// The same, as the characters of each line without the spaces at its end where it was broken, and their width.
std::vector<TextLine> breakLines(std::string_view text, float maxWidth, const Advance& advance);

/// Where a line starts that leaves `room` of its box unused.
float indentFor(Align align, float room);

}  // namespace engine
