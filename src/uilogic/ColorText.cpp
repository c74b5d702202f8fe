// Also the screen manager's labels of coloured and wrapped text.

#include "uilogic/ColorText.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include <utf8cpp/utf8.h>

#include "common/StringTokenizer.h"
#include "engine/text/SystemFont.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/EditBox.h"
#include "graph/Kit.h"
#include "uilogic/UIMgr.h"

using namespace engine;

namespace {

// The font size of a coloured row when the caller gives none.
constexpr float kLineFontSize = 22;

/// Up to three numbers separated by commas. `read` works like strtod.
template <typename Read>
auto readNumbers(const std::string& text, Read read) {
  const char* next = text.c_str();
  char* end = nullptr;
  // decltype takes the element type from `read` without calling it: int for readInteger, float for
  // strtof.
  std::array<decltype(read(next, &end)), 3> numbers{};
  for (auto& number : numbers) {
    // "255,128" yields 255 and 128, ends at the terminator and leaves the third number 0. A place
    // without a number, as in ",5", stops the reading there, so what follows stays 0 as well.
    number = read(next, &end);
    if (end == next || *end != ',') break;
    next = end + 1;
  }
  return numbers;
}

int readInteger(const char* text, char** end) { return static_cast<int>(std::strtol(text, end, 10)); }

template <typename T>
T byName(std::string_view name, std::initializer_list<std::pair<std::string_view, T>> table, T other) {
  // The comparison is exact, case included; an unlisted name falls through to `other`.
  for (const auto& [key, value] : table) {
    if (key == name) return value;
  }
  return other;
}

/// Sets coloured segments in lines of a width, in one pass over their characters: each line gets a label for each
/// segment that it holds a part of. The spaces where a line breaks stay at its end, so nothing of the text is lost.
class LineSetter {
 public:
  // Keeps a reference to `segments`, which must outlive the setter. Characters are counted as code
  // points, not bytes, and the ends add up: "ab" and "cde" give 2 and 5.
  LineSetter(const std::vector<ColorSegment>& segments, float fontSize) : mSegments(segments), mFontSize(fontSize) {
    for (const ColorSegment& segment : segments) {
      mCharacters += decodeText(segment.text);
      mSegmentEnds.push_back(mCharacters.size());
    }
  }

  /// The lines, within `width` where the text allows; no width leaves a character a line.
  std::vector<LineSpan> lines(float width) const {
    SystemFont& font = SystemFont::get(kUiFont, mFontSize);
    // The width is held at 1 or more. An advance depends on the previous character too, so the
    // font is asked about pairs.
    return breakSpans(mCharacters, std::max(width, 1.f), [&font](char32_t previous, char32_t character) {
      return static_cast<float>(font.advance(previous, character));
    });
  }

  void set(Node& container, const std::vector<LineSpan>& lines) const {
    // Carried across the lines, since positions grow from one line to the next. The inner loop
    // also passes empty segments, whose end equals the one before.
    std::size_t segment = 0;
    for (std::size_t line = 0; line < lines.size(); ++line) {
      float x = 0;
      for (std::size_t at = lines[line].begin; at < lines[line].end;) {
        while (mSegmentEnds[segment] <= at) ++segment;
        const std::size_t end = std::min(lines[line].end, mSegmentEnds[segment]);
        std::string piece;
        utf8::unchecked::utf32to8(mCharacters.begin() + static_cast<std::ptrdiff_t>(at),
                                  mCharacters.begin() + static_cast<std::ptrdiff_t>(end), std::back_inserter(piece));
        // x moves on by the label's own width, so the next piece joins on. Lines step down by the
        // font size: at size 20 the third stands at -40.
        x += addLabel(container, piece, mFontSize, {x, -static_cast<float>(line) * mFontSize}, mSegments[segment].color,
                      anchor::kLeft)
                 .getContentSize()
                 .width;
        at = end;
      }
    }
  }

 private:
  const std::vector<ColorSegment>& mSegments;
  float mFontSize;
  std::u32string mCharacters;
  std::vector<std::size_t> mSegmentEnds;  // where each segment's characters end
};

// Takes finished lines, so a caller that had to count them does not break the text twice. Three
// lines of size 22 give a height of 66.
Node* setLines(const LineSetter& setter, const std::vector<LineSpan>& lines, float fontSize, float* outHeight) {
  auto* container = make<Node>();
  setter.set(*container, lines);
  if (outHeight) *outHeight = static_cast<float>(lines.size()) * fontSize;
  return container;
}

Node* setLines(const std::vector<ColorSegment>& segments, float fontSize, float width, float* outHeight) {
  const LineSetter setter(segments, fontSize);
  return setLines(setter, setter.lines(width), fontSize, outHeight);
}

}  // namespace

Color getColor3B(const std::string& text) {
  // Missing parts are 0: "255,128" is red 255, green 128, blue 0, and a text without numbers gives
  // three zeros.
  const auto [red, green, blue] = readNumbers(text, readInteger);
  return {red, green, blue};
}

Point str2ccPoint(const std::string& text) {
  // Whole numbers only: "1.5,2" reads 1, stops at the point because it is no comma, and gives {1,
  // 0}.
  const auto numbers = readNumbers(text, readInteger);
  return {numbers[0], numbers[1]};
}

Size str2ccSzie(const std::string& text) {
  // Reads fractions, so "1.5,2" gives {1.5, 2} here.
  const auto numbers = readNumbers(text, [](const char* from, char** end) { return std::strtof(from, end); });
  return {numbers[0], numbers[1]};
}

Color str2ccColor3B(std::string_view name) {
  return byName<Color>(name,
                       {{"ccWHITE", color::kWhite},
                        {"ccYELLOW", color::kYellow},
                        {"ccBLUE", color::kBlue},
                        {"ccGREEN", color::kGreen},
                        {"ccRED", color::kRed},
                        {"ccMAGENTA", color::kMagenta},
                        {"ccBLACK", color::kBlack},
                        {"ccORANGE", color::kOrange}},
                       color::kGrey);
}

InputMode str2EditBoxInputMode(std::string_view name) {
  return byName<InputMode>(name,
                           {{"kEditBoxInputModeEmailAddr", InputMode::EmailAddress},
                            {"kEditBoxInputModeNumeric", InputMode::Numeric},
                            {"kEditBoxInputModePhoneNumber", InputMode::PhoneNumber},
                            {"kEditBoxInputModeUrl", InputMode::Url},
                            {"kEditBoxInputModeDecimal", InputMode::Decimal},
                            {"kEditBoxInputModeSingleLine", InputMode::SingleLine}},
                           InputMode::Any);
}

InputFlag str2EditBoxInputFlag(std::string_view name) {
  return byName<InputFlag>(name,
                           {{"kEditBoxInputFlagPassword", InputFlag::Password},
                            {"kEditBoxInputFlagSensitive", InputFlag::Sensitive},
                            {"kEditBoxInputFlagInitialCapsWord", InputFlag::InitialCapsWord},
                            {"kEditBoxInputFlagInitialCapsSentence", InputFlag::InitialCapsSentence}},
                           InputFlag::InitialCapsAllCharacters);
}

std::vector<ColorSegment> splitColorText(const std::string& text, Color color, ExtraColors extra) {
  std::vector<ColorSegment> segments;
  if (text.empty()) return segments;
  for (const std::string& segment : StringTokenizer(text, Utils::sLabelSplitStr, 0, false)) {
    const StringTokenizer parts(segment, Utils::sContentColorSplitStr, 0, false);
    // With two parts the second is the colour. With more, Ignore still takes the second part and
    // drops the rest, while otherwise the default colour applies, as it does for a single part.
    // The text is the first part in each case.
    const bool colored = parts.size() == 2 || (parts.size() > 2 && extra == ExtraColors::Ignore);
    segments.push_back({parts[0], colored ? getColor3B(parts[1]) : color});
  }
  return segments;
}

std::string UIMgr::getPureString(const std::string& text) {
  std::string pure;
  // Colours do not reach the result, so a default one will do.
  for (const ColorSegment& segment : splitColorText(text, {})) pure += segment.text;
  return pure;
}

Node* UIMgr::createSomeColorLabel(const std::string& text, Color color, float* outWidth) {
  return createSomeColorLabel(text, color, kLineFontSize, outWidth);
}

Node* UIMgr::createSomeColorLabel(const std::string& text, Color color, float fontSize, float* outWidth) {
  // Empty text gives null and leaves outWidth as it was, so callers need to test the result.
  if (text.empty()) return nullptr;
  auto* row = make<Node>();
  float x = 0;
  for (const ColorSegment& segment : splitColorText(text, color)) {
    // A segment starts where the previous label ended, so x finishes as the width of the whole
    // row.
    x += addLabel(*row, segment.text, fontSize, {x, 0}, segment.color, anchor::kLeft).getContentSize().width;
  }
  if (outWidth) *outWidth = x;
  return row;
}

Node* UIMgr::createWrapLabel(const std::string& text, float fontSize, float width, Color color, float* outHeight) {
  // The text becomes one segment without being split, so separators and colour codes in it show as
  // plain text.
  return setLines({{text, color}}, fontSize, width, outHeight);
}

Node* UIMgr::createSomeColorWrapLabel(const std::string& text, float fontSize, float width, Color color,
                                      float* outHeight, float* outWidth) {
  // A blank takes the place of empty text, for which createSomeColorLabel would return null.
  const std::string shown = text.empty() ? " " : text;
  const std::vector<ColorSegment> segments = splitColorText(shown, color, ExtraColors::Ignore);
  const LineSetter setter(segments, fontSize);
  const std::vector<LineSpan> lines = setter.lines(width);
  // A single line is left to createSomeColorLabel, which reports the width it measured.
  if (lines.size() <= 1) {
    if (outHeight) *outHeight = fontSize;
    return createSomeColorLabel(shown, color, fontSize, outWidth);
  }
  // Several lines report the width they were given, not that of the widest line: two lines of size
  // 22 in a width of 300 give 300 and a height of 44.
  if (outWidth) *outWidth = width;
  return setLines(setter, lines, fontSize, outHeight);
}
