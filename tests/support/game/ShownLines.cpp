#include "support/game/ShownLines.h"

#include <iterator>

#include <utf8cpp/utf8.h>

#include "engine/text/SystemFont.h"
#include "engine/text/TextLayout.h"
#include "support/game/TextFit.h"

namespace test {

std::string asRead(std::string text) {
  static constexpr std::string_view kNoBreakSpace = "\u00a0";
  for (std::size_t at = text.find(kNoBreakSpace); at != std::string::npos; at = text.find(kNoBreakSpace, at)) {
    text.replace(at, kNoBreakSpace.size(), " ");
  }
  return text;
}

// The label keeps only the count of its lines once it has drawn them, so they are cut again here as it cut them: by
// the same breaking, at the size that its fit set it in, which may be below its font's.
std::vector<std::string> shownLinesOf(const engine::Label& label) {
  engine::SystemFont& font = engine::SystemFont::get(label.getFontName(), setSizeOf(label));
  std::vector<std::string> lines;
  for (const engine::TextLine& line : engine::breakLines(
           label.getString(), label.getDimensions().width,
           [&font](char32_t previous, char32_t next) { return static_cast<float>(font.advance(previous, next)); })) {
    std::string text;
    utf8::utf32to8(line.characters.begin(), line.characters.end(), std::back_inserter(text));
    lines.push_back(asRead(std::move(text)));
  }
  return lines;
}

}  // namespace test
