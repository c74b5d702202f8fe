// Also the screen manager's labels of coloured and wrapped text.

#include "uilogic/ColorText.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "common/StringTokenizer.h"
#include "common/Utf8.h"
#include "engine/widgets/EditBox.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"

using namespace engine;

namespace {

constexpr float kLineFontSize = 22;

/// Up to three numbers separated by commas. `read` works like strtod.
template <typename Read>
auto readNumbers(const std::string& text, Read read) {
  const char* next = text.c_str();
  char* end = nullptr;
  std::array<decltype(read(next, &end)), 3> numbers{};
  for (auto& number : numbers) {
    number = read(next, &end);
    if (end == next || *end != ',') break;
    next = end + 1;
  }
  return numbers;
}

int readInteger(const char* text, char** end) { return static_cast<int>(std::strtol(text, end, 10)); }

template <typename T>
T byName(std::string_view name, std::initializer_list<std::pair<std::string_view, T>> table, T other) {
  for (const auto& [key, value] : table) {
    if (key == name) return value;
  }
  return other;
}

/// How many square characters fit a line; at least one.
int charactersPerLine(float width, float fontSize) {
  constexpr float kMost = 1e6;
  return fontSize > 0 && width > fontSize ? static_cast<int>(std::min(width / fontSize, kMost)) : 1;
}

/// Sets segments one after the other, in lines. A line takes its budget of characters, and then as many more as its
/// width allows, because most characters are narrower than they are high.
class LineSetter {
 public:
  LineSetter(Node& container, float fontSize, float width)
      : mContainer(container), mFontSize(fontSize), mWidth(width), mBudget(charactersPerLine(width, fontSize)) {}

  void set(const ColorSegment& segment) {
    std::string rest = segment.text;
    while (mUsed + Utils::Utf8StringSize(rest) > mBudget) {
      if (mUsed < mBudget) rest = Utils::Utf8SubStr(rest, fillLine(rest, segment.color));
      ++mLine;
      mUsed = 0;
      mX = 0;
    }
    if (rest.empty()) return;
    mX += add(rest, segment.color).getContentSize().width;
    mUsed += Utils::Utf8StringSize(rest);
  }

  int lineCount() const { return mUsed > 0 ? mLine + 1 : mLine; }

 private:
  Label& add(const std::string& text, Color color) {
    return addLabel(mContainer, text, mFontSize, {mX, -mLine * mFontSize}, color, anchor::kLeft);
  }

  /// The number of characters that it took.
  int fillLine(const std::string& text, Color color) {
    const int length = Utils::Utf8StringSize(text);
    int taken = mBudget - mUsed;
    Label& label = add(Utils::Utf8SubStr(text, 0, taken), color);
    while (taken < length && mX + label.getContentSize().width < mWidth) {
      label.setString(Utils::Utf8SubStr(text, 0, ++taken));
    }
    return taken;
  }

  Node& mContainer;
  float mFontSize;
  float mWidth;
  int mBudget;
  int mLine = 0;
  int mUsed = 0;
  float mX = 0;
};

}  // namespace

Color getColor3B(const std::string& text) {
  const auto [red, green, blue] = readNumbers(text, readInteger);
  return {red, green, blue};
}

Point str2ccPoint(const std::string& text) {
  const auto numbers = readNumbers(text, readInteger);
  return {numbers[0], numbers[1]};
}

Size str2ccSzie(const std::string& text) {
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
    const bool colored = parts.size() == 2 || (parts.size() > 2 && extra == ExtraColors::Ignore);
    segments.push_back({parts[0], colored ? getColor3B(parts[1]) : color});
  }
  return segments;
}

std::string UIMgr::getPureString(const std::string& text) {
  std::string pure;
  for (const ColorSegment& segment : splitColorText(text, {})) pure += segment.text;
  return pure;
}

Node* UIMgr::createSomeColorLabel(const std::string& text, Color color, float* outWidth) {
  if (text.empty()) return nullptr;
  auto* row = make<Node>();
  float x = 0;
  for (const ColorSegment& segment : splitColorText(text, color)) {
    x += addLabel(*row, segment.text, kLineFontSize, {x, 0}, segment.color, anchor::kLeft).getContentSize().width;
  }
  if (outWidth) *outWidth = x;
  return row;
}

Node* UIMgr::createWrapLabel(const std::string& text, float fontSize, float width, Color color, float* outHeight) {
  const int perLine = charactersPerLine(width, fontSize);
  const int length = Utils::Utf8StringSize(text);
  const int lines = length <= perLine ? 1 : length / perLine + 1;
  auto* container = make<Node>();
  for (int line = 0; line < lines; ++line) {
    addLabel(*container, Utils::Utf8SubStr(text, static_cast<std::size_t>(line) * perLine, perLine), fontSize,
             {0, -line * fontSize}, color, anchor::kLeft);
  }
  if (outHeight) *outHeight = lines * fontSize;
  return container;
}

Node* UIMgr::createSomeColorWrapLabel(const std::string& text, float fontSize, float width, Color color,
                                      float* outHeight, float* outWidth) {
  const std::string shown = text.empty() ? " " : text;
  if (make<Label>(getPureString(shown), kUiFont, kLineFontSize)->getContentSize().width <= width) {
    if (outHeight) *outHeight = fontSize;
    return createSomeColorLabel(shown, color, outWidth);
  }

  auto* container = make<Node>();
  LineSetter setter(*container, fontSize, width);
  for (const ColorSegment& segment : splitColorText(shown, color, ExtraColors::Ignore)) setter.set(segment);
  if (outHeight) *outHeight = setter.lineCount() * fontSize;
  if (outWidth) *outWidth = width;
  return container;
}
