#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// A text whose editing operations change it in place and return it. Indexes count bytes; -1 means "not found".
class String {
 public:
  String() = default;
  String(const char* text) : mText(text ? text : "") {}
  String(std::string text) : mText(std::move(text)) {}

  const std::string& str() const { return mText; }
  operator std::string_view() const { return mText; }

  String& setString(std::string_view text);
  String& appendString(std::string_view text);

  String& concat(std::string_view text) { return appendString(text); }
  String& concat(const char* text) { return appendString(text); }
  /// Appends what valueOf makes of `value`.
  template <typename T>
  requires std::is_arithmetic_v<T> String& concat(T value) { return appendString(String().valueOf(value)); }

  /// Sets the text to a value. A double has six decimals; a float loses those that are trailing zeros.
  String& valueOf(bool value);
  String& valueOf(char value);
  String& valueOf(int value);
  String& valueOf(long value);
  String& valueOf(double value);
  String& valueOf(float value);

  /// The byte from 0 to 255; 0 outside the text.
  int charAt(int index) const;
  bool isEmpty() const { return mText.empty(); }
  bool equals(std::string_view other) const { return mText == other; }
  bool operator==(const String&) const = default;

  int indexOf(std::string_view part) const;
  bool contains(std::string_view part) const { return indexOf(part) >= 0; }
  /// How often `part` can be removed, counting occurrences that a removal brings together.
  int getCount(std::string_view part) const;
  /// The place of the last of the occurrences that getCount counts.
  int lastIndexOf(std::string_view part) const;

  /// Replaces until `from` no longer occurs; just once over the text when `to` contains it.
  String& replace(std::string_view from, std::string_view to);
  String& replaceFirst(std::string_view from, std::string_view to);
  String& replaceLast(std::string_view from, std::string_view to);

  /// Keeps the bytes from `from` up to `to`; to the end when `to` is smaller.
  String& substring(int from, int to = -1);

  /// These remove blanks, and no other white space.
  String& ltrim();
  String& rtrim();
  String& trim();

  /// Unlike StringTokenizer, always ends with the piece after the last separator, even an empty one.
  std::vector<String> split(std::string_view separator) const;

  /// These trim the text first. A number is digits with at most one "." and one "-"; anything else converts to 0.
  bool isNumber();
  int toInt();
  float toFloat();

 private:
  std::string mText;
};
