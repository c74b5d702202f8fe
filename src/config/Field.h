#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class FieldList;

/// What a split does with the empty item between two separators. A separator at the very end never adds an item.
enum class EmptyItems { Keep, Skip };

/// Two numbers written "low-high"; both ends belong to it.
struct IntRange {
  int low = 0;
  int high = 0;

  bool contains(int value) const { return low <= value && value <= high; }
  bool operator==(const IntRange&) const = default;
};

/// A value of a table, or an item of such a value, with every way to read it. A view: the text must outlive it.
/// No reading fails; a missing field reads as an empty one.
class Field {
 public:
  Field() = default;
  explicit Field(std::string_view text) : mText(text) {}

  bool empty() const { return mText.empty(); }
  bool operator==(std::string_view text) const { return mText == text; }
  std::string_view view() const { return mText; }
  std::string text() const { return std::string(mText); }

  /// The first run of non-blank bytes.
  std::string word(std::string_view fallback = {}) const;

  /// As a stream reads: blanks before and anything after the number are ignored. `fallback` when there is no number
  /// or it is out of range.
  int integer(int fallback = 0) const;
  float real(float fallback = 0) const;
  double precise(double fallback = 0) const;

  /// The integers 0 and 1; `fallback` for anything else.
  bool flag(bool fallback = false) const;

  /// As atoi, strtof and strtod read: like a stream, but 0 when there is no number, and the nearest that fits when it
  /// is out of range.
  int atoi() const;
  float atof() const;
  double strtod() const;

  /// As Utils::safe_atoi reads: the whole text must be the number.
  int strict(int fallback = 0) const;

  /// Local time "%Y-%m-%d %H:%M:%S" in seconds since the epoch; -1 when empty. A date past 2038 gives the
  /// largest int, so that a window without a real end stays open.
  int date() const;

  /// Both ends as `atoi` reads them; 0-0 unless there are exactly two.
  IntRange range(std::string_view separators = "-") const;

  /// The items between any of the bytes of `separators`, not trimmed.
  FieldList split(std::string_view separators = ";", EmptyItems empties = EmptyItems::Keep) const;

 private:
  std::string_view mText;
};

/// The items of a list value. An item past the end is an empty field, so short lists read as 0 or "".
class FieldList {
 public:
  explicit FieldList(std::vector<Field> items) : mItems(std::move(items)) {}

  std::size_t size() const { return mItems.size(); }
  bool empty() const { return mItems.empty(); }
  Field operator[](std::size_t index) const { return index < mItems.size() ? mItems[index] : Field(); }
  const Field* begin() const { return mItems.data(); }
  const Field* end() const { return mItems.data() + mItems.size(); }

  /// Every item, read by the Field operation of the like name.
  std::vector<std::string> texts() const;
  std::vector<int> stricts(int fallback = 0) const;
  std::vector<int> atois() const;
  std::vector<float> atofs() const;
  std::vector<double> strtods() const;

 private:
  std::vector<Field> mItems;
};
