#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Utils {

/// The marks of coloured text, for whole-string mode: between segments, and between a segment's text and its colour.
inline constexpr char sLabelSplitStr[] = "╟╬╡";
inline constexpr char sContentColorSplitStr[] = "╩╨╧";

enum CharacterProperty {
  kControl = 1,
  kSpace = 2,
  kPunctuation = 4,
  kDigit = 8,
  kHexDigit = 16,
  kLetter = 32,
  kLowerCase = 64,
  kUpperCase = 128,
  kGraphic = 256,
  kPrintable = 512,
};

/// The CharacterProperty bits of each ASCII character, whatever the locale.
extern const std::array<int, 128> CHARACTER_PROPERTIES;

}  // namespace Utils

/// The tokens of a list packed into one string. Separators in a row give empty tokens, and so does one at the start;
/// one at the very end does not.
class StringTokenizer {
 public:
  enum Option { kIgnoreEmpty = 1, kTrim = 2 };

  /// With `anyChar`, each byte of `separators` ends a token, and an empty text has no tokens. Without it only the
  /// whole of `separators` does, `options` are ignored, and an empty text is one empty token.
  StringTokenizer(std::string_view text, std::string_view separators, int options = 0, bool anyChar = true);

  std::size_t count() const { return mTokens.size(); }
  std::size_t size() const { return mTokens.size(); }
  bool empty() const { return mTokens.empty(); }

  /// The token at `index`; empty when the list is shorter.
  const std::string& operator[](std::size_t index) const;

  /// The token at `index` read with Utils::safe_atoi.
  int integer(std::size_t index, int def = 0) const;

  const std::vector<std::string>& tokens() const { return mTokens; }
  auto begin() const { return mTokens.begin(); }
  auto end() const { return mTokens.end(); }

 private:
  void splitAtCharacters(std::string_view text, std::string_view separators, int options);
  void splitAtString(std::string_view text, std::string_view separator);

  std::vector<std::string> mTokens;
};

/// The tokens between any of the bytes of `separators`.
std::vector<std::string> StrSpilt(std::string_view text, std::string_view separators);

/// The tokens as numbers; one that is no number gives 0. An empty text leaves `out` as it is.
void strToNumVec(std::string_view text, std::string_view separators, std::vector<int>& out);
void strToFloatVec(std::string_view text, std::string_view separators, std::vector<double>& out);
std::vector<int> strToNumVec(std::string_view text, std::string_view separators);
std::vector<double> strToFloatVec(std::string_view text, std::string_view separators);

/// `out` becomes the numbers of `in`.
void strVecToNumVec(const std::vector<std::string>& in, std::vector<int>& out);
void strVecToFloatVec(const std::vector<std::string>& in, std::vector<double>& out);
