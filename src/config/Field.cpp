/*
 * Turns the text of a table field into words, numbers, flags, ranges and lists. Most numbers come
 * from readNumber, which returns the nearest value along with whether it is exact. The methods
 * with a fallback use it unless the value is exact, while atoi, atof and strtod take the nearest
 * value regardless. split makes fields of the parts, and the FieldList methods read each of them
 * in the same way.
 */
#include "config/Field.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <type_traits>

#include "common/Saturating.h"
#include "common/Utils.h"

namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";

std::string_view skipBlanks(std::string_view text) {
  // For a text of blanks only, the search gives npos, which substr would reject with an exception;
  // the minimum turns it into an empty rest.
  return text.substr(std::min(text.find_first_not_of(kBlanks), text.size()));
}

template <typename T>
struct Number {
  // Stays 0 when the text does not begin with a number.
  T nearest = 0;
  bool exact = false;

  T valueOr(T fallback) const { return exact ? nearest : fallback; }
};

/// The decimal number at the start of `text`, whatever the locale.
template <typename T>
Number<T> readNumber(std::string_view text) {
  text = skipBlanks(text);
  const bool negative = text.starts_with('-');
  const std::size_t digits = negative || text.starts_with('+') ? 1 : 0;
  // The first digit or point must come right after the optional sign, so "+-5" and an empty text
  // are refused. What follows the number does not matter: "12abc" reads as 12.
  if (text.find_first_of("0123456789.") != digits) return {};  // also keeps out "inf" and "nan"
  // std::from_chars accepts a minus sign but no plus sign.
  if (!negative) text.remove_prefix(digits);

  T value = 0;
  const auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc::result_out_of_range) return {value, error == std::errc()};

  if constexpr (std::is_floating_point_v<T>) {
    // The error is the same for too large and too small, so the size is read again with strtold.
    // As a float, "1e-60" counts as an exact 0.
    const bool tooSmall = std::abs(std::strtold(std::string(text.data(), last).c_str(), nullptr)) < 1;
    if (tooSmall) return {0, true};
  }
  // For "99999999999", atoi gives 2147483647 and integer gives its fallback. It has to be
  // lowest(), because min() of a floating-point type is its smallest positive value.
  return {negative ? std::numeric_limits<T>::lowest() : std::numeric_limits<T>::max(), false};
}

// The element type follows from what `read` returns. Each item yields one value, even an
// unreadable one, so positions in the result match those in the list.
template <typename Read>
auto readAll(const FieldList& items, Read read) {
  std::vector<decltype(read(Field()))> values;
  values.reserve(items.size());
  for (const Field item : items) values.push_back(read(item));
  return values;
}

}  // namespace

std::string Field::word(std::string_view fallback) const {
  const std::string_view rest = skipBlanks(mText);
  // The fallback is returned whole, even if it contains blanks.
  return std::string(rest.empty() ? fallback : rest.substr(0, rest.find_first_of(kBlanks)));
}

int Field::integer(int fallback) const { return readNumber<int>(mText).valueOr(fallback); }
float Field::real(float fallback) const { return readNumber<float>(mText).valueOr(fallback); }
double Field::precise(double fallback) const { return readNumber<double>(mText).valueOr(fallback); }

bool Field::flag(bool fallback) const {
  // -1 is neither flag value, so an unreadable field ends at the fallback, as does a number like
  // 2.
  const int number = integer(-1);
  return number == 0 || number == 1 ? number == 1 : fallback;
}

int Field::atoi() const { return readNumber<int>(mText).nearest; }
float Field::atof() const { return readNumber<float>(mText).nearest; }
double Field::strtod() const { return readNumber<double>(mText).nearest; }

// Unlike integer, this takes the whole text or nothing: "12 " gives the fallback here and 12
// there. Numbers that are too long wrap instead of being refused.
int Field::strict(int fallback) const { return Utils::safe_atoi(mText, fallback); }

int Field::date() const { return empty() ? -1 : saturatedInt(static_cast<double>(Utils::parseDate(text()))); }

IntRange Field::range(std::string_view separators) const {
  // Anything but exactly two parts gives a default IntRange; a part that is no number counts as 0.
  const FieldList ends = split(separators);
  return ends.size() == 2 ? IntRange{ends[0].atoi(), ends[1].atoi()} : IntRange{};
}

FieldList Field::split(std::string_view separators, EmptyItems empties) const {
  std::vector<Field> items;
  // With Keep, "a,,b" gives three items, otherwise two. A separator at the very end adds no empty
  // item in either case, because the loop stops once `start` reaches the size.
  for (std::size_t start = 0; start < mText.size();) {
    const std::size_t end = std::min(mText.find_first_of(separators, start), mText.size());
    if (end > start || empties == EmptyItems::Keep) items.emplace_back(mText.substr(start, end - start));
    start = end + 1;
  }
  return FieldList(std::move(items));
}

std::vector<std::string> FieldList::texts() const {
  return readAll(*this, [](Field item) { return item.text(); });
}

// An item that cannot be read becomes `fallback` and is not dropped.
std::vector<int> FieldList::stricts(int fallback) const {
  return readAll(*this, [fallback](Field item) { return item.strict(fallback); });
}

std::vector<int> FieldList::atois() const {
  return readAll(*this, [](Field item) { return item.atoi(); });
}

std::vector<float> FieldList::atofs() const {
  return readAll(*this, [](Field item) { return item.atof(); });
}

std::vector<double> FieldList::strtods() const {
  return readAll(*this, [](Field item) { return item.strtod(); });
}
