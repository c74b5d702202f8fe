/*
 * Splits packed lists into tokens, converts tokens to numbers and builds the table of ASCII
 * properties that trimming looks up. The constructor chooses one of two splitters, which fills the
 * token list once; after that the list is only read. The free functions make a temporary tokenizer
 * and copy or convert its tokens.
 */
#include "common/StringTokenizer.h"

#include <algorithm>
#include <cstdlib>

#include "common/Utils.h"

namespace Utils {
namespace {

constexpr int propertiesOf(int code) {
  const auto within = [code](char first, char last) { return code >= first && code <= last; };
  if (code == ' ') return kSpace | kPrintable;
  // These lie outside '!' to '~' as well, so they must be tested before the next line, which
  // leaves 0 to 8, 14 to 31 and 127 as plain control characters.
  if (within('\t', '\r')) return kControl | kSpace;
  if (!within('!', '~')) return kControl;

  // The letters a to f collect both marks: 'f' gets 256 + 512 + 16 + 32 + 64 = 880, while 'g' gets
  // 864.
  const int visible = kGraphic | kPrintable | (within('a', 'f') || within('A', 'F') ? kHexDigit : 0);
  if (within('0', '9')) return visible | kDigit | kHexDigit;
  if (within('a', 'z')) return visible | kLetter | kLowerCase;
  if (within('A', 'Z')) return visible | kLetter | kUpperCase;
  return visible | kPunctuation;
}

}  // namespace

// Computed at compile time, so static objects of other files can use it before main starts.
constinit const std::array<int, 128> CHARACTER_PROPERTIES = [] {
  std::array<int, 128> table{};
  for (int code = 0; code < 128; ++code) table[code] = propertiesOf(code);
  return table;
}();

}  // namespace Utils

namespace {

bool isSpace(char byte) {
  // Bytes from 128 up stay positive and fail the size test, so no part of a multi-byte UTF-8
  // character is taken for white space.
  const auto code = static_cast<unsigned char>(byte);
  return code < Utils::CHARACTER_PROPERTIES.size() && (Utils::CHARACTER_PROPERTIES[code] & Utils::kSpace) != 0;
}

}  // namespace

StringTokenizer::StringTokenizer(std::string_view text, std::string_view separators, int options, bool anyChar) {
  if (anyChar) {
    splitAtCharacters(text, separators, options);
  } else {
    // Only this mode ends the text at its first zero byte.
    splitAtString(text.substr(0, text.find('\0')), separators);
  }
}

const std::string& StringTokenizer::operator[](std::size_t index) const {
  // Static, because the caller receives a reference that must outlive the call.
  static const std::string none;
  return index < mTokens.size() ? mTokens[index] : none;
}

int StringTokenizer::integer(std::size_t index, int def) const { return Utils::safe_atoi((*this)[index], def); }

void StringTokenizer::splitAtCharacters(std::string_view text, std::string_view separators, int options) {
  const bool trim = (options & kTrim) != 0;
  while (!text.empty()) {
    while (trim && !text.empty() && isSpace(text.front())) text.remove_prefix(1);
    std::string_view token = text.substr(0, text.find_first_of(separators));
    // Skips the separator too; the minimum covers the last token, which has none after it. "a,b,"
    // leaves nothing after "b", so no third token is made.
    text.remove_prefix(std::min(token.size() + 1, text.size()));
    while (trim && !token.empty() && isSpace(token.back())) token.remove_suffix(1);
    // Tested after trimming, so with both options a token of white space is dropped as well.
    if (!token.empty() || (options & kIgnoreEmpty) == 0) mTokens.emplace_back(token);
  }
}

void StringTokenizer::splitAtString(std::string_view text, std::string_view separator) {
  // The body runs at least once, which gives an empty text its one empty token.
  do {
    // An empty separator would be found at 0 each time and the text would never shrink, so the
    // whole text becomes the token.
    const std::string_view token = separator.empty() ? text : text.substr(0, text.find(separator));
    mTokens.emplace_back(token);
    text.remove_prefix(std::min(token.size() + separator.size(), text.size()));
  } while (!text.empty());
}

std::vector<std::string> StrSpilt(std::string_view text, std::string_view separators) {
  return StringTokenizer(text, separators).tokens();
}

void strToNumVec(std::string_view text, std::string_view separators, std::vector<int>& out) {
  if (!text.empty()) strVecToNumVec(StringTokenizer(text, separators).tokens(), out);
}

void strToFloatVec(std::string_view text, std::string_view separators, std::vector<double>& out) {
  if (!text.empty()) strVecToFloatVec(StringTokenizer(text, separators).tokens(), out);
}

std::vector<int> strToNumVec(std::string_view text, std::string_view separators) {
  std::vector<int> numbers;
  strToNumVec(text, separators, numbers);
  return numbers;
}

std::vector<double> strToFloatVec(std::string_view text, std::string_view separators) {
  std::vector<double> numbers;
  strToFloatVec(text, separators, numbers);
  return numbers;
}

void strVecToNumVec(const std::vector<std::string>& in, std::vector<int>& out) {
  out.clear();
  // Every token adds a number, even one that does not convert, so positions in `out` match those
  // in `in`.
  for (const std::string& token : in) out.push_back(Utils::safe_atoi(token, 0));
}

void strVecToFloatVec(const std::vector<std::string>& in, std::vector<double>& out) {
  out.clear();
  // strtod stops at the first byte that does not fit, so "1.5x" gives 1.5.
  for (const std::string& token : in) out.push_back(std::strtod(token.c_str(), nullptr));
}
