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

/// How far the pen moves for `character` when it follows `previous`, which is 0 at the start of a line.
using Advance = std::function<float(char32_t previous, char32_t character)>;

/// Cuts UTF-8 text into lines: at line feeds and, unless `maxWidth` is 0, where it grows too wide. It prefers to break
/// at spaces, after hyphens and around CJK characters, and breaks a word only when that is wider than a line.
/// An invalid byte becomes the replacement character. An empty text has no lines.
std::vector<TextLine> breakLines(std::string_view text, float maxWidth, const Advance& advance);

/// Where a line starts that leaves `room` of its box unused.
float indentFor(Align align, float room);

}  // namespace engine
