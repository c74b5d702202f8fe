#include "uilogic/widgets/LineBreaks.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/text/SystemFont.h"
#include "engine/text/TextLayout.h"

using namespace engine;

namespace {

/// How much narrower a wrapped label may grow to keep a figure with its word, or its last word company, at most, and
/// by how much at a time.
constexpr float kNarrowest = 0.6f;
constexpr float kNarrowingStep = 2;

bool isFigure(char32_t character) { return character >= U'0' && character <= U'9'; }
bool isSpace(char32_t character) { return character == U' ' || character == U'\u3000'; }
bool isLetter(char32_t character) {
  return (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z') || character > 0x7f;
}

/// Whether the last of `lines` holds one word that a line above could have given company: a text of more than one line
/// whose last line has no space, below a line that has one.
bool endsOnALoneWord(const std::vector<TextLine>& lines) {
  if (lines.size() < 2) return false;
  const auto words = [](const std::u32string& line) {
    const auto first = std::find_if_not(line.begin(), line.end(), isSpace);
    const auto last = std::find_if_not(line.rbegin(), line.rend(), isSpace).base();
    return first < last && std::any_of(first, last, isSpace);
  };
  return !words(lines.back().characters) && words(lines[lines.size() - 2].characters);
}

/// The lines that the label's text breaks into at `width`, in its font.
std::vector<TextLine> linesOf(const Label& label, float width) {
  SystemFont& font = SystemFont::get(label.getFontName(), label.getFontSize());
  return breakLines(label.getString(), width, [&font](char32_t previous, char32_t character) {
    return static_cast<float>(font.advance(previous, character));
  });
}

}  // namespace

bool leavesAWordAlone(const Label& label) {
  const float width = label.getDimensions().width;
  return width > 0 && endsOnALoneWord(linesOf(label, width));
}

void showTextBrokenWell(Label& label, const std::string& text, float width) {
  label.setDimensions({width, label.getDimensions().height});
  label.setString(text);
  breakTheLinesWell(label);
}

void breakTheLinesWell(Label& label) {
  const float asked = label.getDimensions().width;
  const float high = label.getDimensions().height;
  if (asked <= 0) return;
  const auto linesAt = [&label](float width) { return linesOf(label, width); };
  const auto partsAFigure = [](const std::vector<TextLine>& lines) {
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      const std::u32string& line = lines[i].characters;
      const std::u32string& next = lines[i + 1].characters;
      if (!line.empty() && !next.empty() && isFigure(line.back()) && isLetter(next.front())) return true;
    }
    return false;
  };
  const std::vector<TextLine> lines = linesAt(asked);
  const bool parts = partsAFigure(lines);
  if (!parts && !endsOnALoneWord(lines)) return;
  // The widest that parts none and ends on more than a word, in as many lines; else, where a figure is parted, the
  // widest that parts none, in as many lines if it can be, else in the fewest more, ending on more than a word if
  // that many can.
  std::optional<float> same;
  std::optional<std::pair<std::pair<std::size_t, bool>, float>> more;
  for (float width = asked - kNarrowingStep; width >= asked * kNarrowest; width -= kNarrowingStep) {
    const std::vector<TextLine> narrower = linesAt(width);
    if (partsAFigure(narrower)) continue;
    const bool lone = endsOnALoneWord(narrower);
    if (narrower.size() == lines.size()) {
      if (!lone) return label.setDimensions({width, high});
      if (!same) same = width;
    } else if (const std::pair rank{narrower.size(), lone}; !more || rank < more->first) {
      more = {rank, width};
    }
  }
  if (!parts) return;
  if (same) {
    label.setDimensions({*same, high});
  } else if (more) {
    label.setDimensions({more->second, high});
  }
}
