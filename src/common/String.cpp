/*
 * Edits a text in place, with each editing method returning the object so that calls can be
 * chained. Counting and searching from the end work by removing occurrences from a copy, while the
 * number methods trim the text itself before they read it.
 */
#include "common/String.h"

#include <algorithm>
#include <cstdlib>

#include "common/TextSearch.h"
#include "common/Utils.h"

String& String::setString(std::string_view text) {
  mText = text;
  return *this;
}

String& String::appendString(std::string_view text) {
  mText += text;
  return *this;
}

String& String::valueOf(bool value) { return setString(value ? "true" : "false"); }

String& String::valueOf(char value) { return setString(value == '\0' ? std::string() : std::string(1, value)); }

String& String::valueOf(int value) { return setString(std::to_string(value)); }

String& String::valueOf(long value) { return setString(std::to_string(value)); }

String& String::valueOf(double value) { return setString(std::to_string(value)); }

String& String::valueOf(float value) {
  // Starts from six decimals: 1.5 gives "1.500000" and is cut to "1.5".
  valueOf(double{value});
  while (mText.ends_with('0')) mText.pop_back();
  // The dot stops the loop above, so 100 goes from "100.000000" to "100." and then to "100", never
  // to "1".
  if (mText.ends_with('.')) mText.pop_back();
  return *this;
}

int String::charAt(int index) const {
  // Without the cast, bytes above 127 would come out negative where char is signed.
  return index >= 0 && index < std::ssize(mText) ? static_cast<unsigned char>(mText[index]) : 0;
}

int String::indexOf(std::string_view part) const {
  const std::size_t at = mText.find(part);
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

int String::getCount(std::string_view part) const {
  // Guards the division below.
  if (part.empty()) return 0;
  return static_cast<int>((mText.size() - String(*this).replace(part, "").mText.size()) / part.size());
}

int String::lastIndexOf(std::string_view part) const {
  const int earlier = getCount(part) - 1;
  if (earlier < 0) return -1;
  String rest = *this;
  for (int removed = 0; removed < earlier; ++removed) rest.replaceFirst(part, "");
  // Each removal moved the rest forward by the length of `part`, which is added back here. For ","
  // in "a,b,c" one is removed, "ab,c" gives 2, and the result is 3.
  return rest.indexOf(part) + earlier * static_cast<int>(part.size());
}

String& String::replace(std::string_view from, std::string_view to) {
  // An empty `from` also lands here, and find_and_replace_all leaves the text alone. The other
  // branch starts over after each replacement, so two blanks replaced by one shrink a run of four
  // to a single blank.
  if (to.find(from) != std::string_view::npos) {  // searching again would never end
    find_and_replace_all(mText, from, to);
  } else {
    while (find_first_and_replace(mText, from, to)) continue;
  }
  return *this;
}

String& String::replaceFirst(std::string_view from, std::string_view to) {
  find_first_and_replace(mText, from, to);
  return *this;
}

String& String::replaceLast(std::string_view from, std::string_view to) {
  if (const int at = lastIndexOf(from); at >= 0) mText.replace(at, from.size(), to);
  return *this;
}

String& String::substring(int from, int to) {
  // substr throws when it starts beyond the end. `to` is compared with the clamped value, so from
  // -3 to 2 keeps the first two bytes.
  from = std::clamp(from, 0, static_cast<int>(mText.size()));
  return setString(mText.substr(from, to < from ? std::string::npos : to - from));
}

String& String::ltrim() {
  // A text of blanks only has no such position, and erasing up to npos empties it.
  mText.erase(0, mText.find_first_not_of(' '));
  return *this;
}

String& String::rtrim() {
  while (mText.ends_with(' ')) mText.pop_back();
  return *this;
}

String& String::trim() { return ltrim().rtrim(); }

std::vector<String> String::split(std::string_view separator) const {
  // An empty separator would be found at `start` each time, and the loop would never advance.
  if (separator.empty()) return {*this};
  std::vector<String> pieces;
  std::size_t start = 0;
  for (std::size_t end = 0; (end = mText.find(separator, start)) != std::string::npos; start = end + separator.size()) {
    pieces.emplace_back(mText.substr(start, end - start));
  }
  pieces.emplace_back(mText.substr(start));
  return pieces;
}

bool String::isNumber() {
  trim();
  return !mText.empty() && getCount(".") <= 1 && getCount("-") <= 1 &&
         mText.find_first_not_of("0123456789.-") == std::string::npos;
}

// isNumber runs first and trims. Only the part before the dot is converted, so "-3.9" is read as
// "-3".
int String::toInt() { return isNumber() ? Utils::safe_atoi(mText.substr(0, mText.find('.')), 0) : 0; }

float String::toFloat() { return isNumber() ? static_cast<float>(std::strtod(mText.c_str(), nullptr)) : 0; }
