#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// How the readers put what they read into a message's fields: a text is made once from its bytes, and a list takes
/// its storage once, for the elements that the bytes hold, and fills it as it takes it. Included by the readers only
/// (Layout.cpp and Coders.h).
#pragma GCC visibility push(hidden)
namespace codec {

/// Makes `text` a new string of the `count` bytes at `at`, for texts that the string cannot hold in itself. When
/// there is no memory for it, the exception goes on and `text` is an empty string.
[[gnu::noinline]] inline void makeLongText(std::string& text, const char* at, std::size_t count) {
  try {
    std::construct_at(&text, at, count);
  } catch (...) {
    std::construct_at(&text);
    throw;
  }
}

/// Makes `text` the string of the `count` bytes at `at`, of which at least `readable` may be read. The string
/// that it was is destroyed and a new one made in its place: a received text is nearly always empty before and short,
/// and making a string costs less than assigning to one, which must weigh what the string holds and its room first.
/// A short text, which a string holds in itself, is made of as many bytes as it can hold there, copied by two moves of
/// a known size, and then cut to its length: a copy of a length known only now would be a call.
[[gnu::always_inline]] inline void remakeText(std::string& text, const char* at, std::size_t count,
                                              std::size_t readable) {
  // The bytes that a string holds in itself. The compiler folds it, but not every compiler can make a string in a
  // constant expression.
  const std::size_t held = std::string().capacity();
  // Destroyed in each branch, next to the making, so that a string that held its text in itself is seen to keep its
  // place for it: the compiler then leaves the pointer to it as it is.
  if (count <= held && readable >= held) [[likely]] {
    std::destroy_at(&text);
    std::construct_at(&text, at, held);
    text.erase(count);
  } else {
    std::destroy_at(&text);
    makeLongText(text, at, count);
  }
}

/// The same, where the bytes that may be read end at `end`.
[[gnu::always_inline]] inline void remakeText(std::string& text, const char* at, std::size_t count, const char* end) {
  remakeText(text, at, count, static_cast<std::size_t>(end - at));
}

/// Numbers of 4 bytes as they lie on the wire, at any alignment, read one by one: a list can then be filled from them
/// in the pass that takes its storage. As much of an iterator as a vector asks of one that it can count.
class WireNumbers {
 public:
  using iterator_category = std::random_access_iterator_tag;
  using value_type = std::int32_t;
  using difference_type = std::ptrdiff_t;
  using pointer = const std::int32_t*;
  using reference = std::int32_t;  // read from the bytes

  explicit WireNumbers(const char* at) : mAt(at) {}

  std::int32_t operator*() const {
    std::int32_t value;
    std::memcpy(&value, mAt, sizeof value);
    return value;
  }
  WireNumbers& operator++() { return *this += 1; }
  WireNumbers& operator--() { return *this += -1; }
  WireNumbers& operator+=(difference_type count) {
    mAt += count * kSize;
    return *this;
  }
  friend WireNumbers operator+(WireNumbers at, difference_type count) { return at += count; }
  friend difference_type operator-(WireNumbers to, WireNumbers from) { return (to.mAt - from.mAt) / kSize; }
  friend bool operator==(WireNumbers, WireNumbers) = default;

 private:
  static constexpr difference_type kSize = sizeof(std::int32_t);

  const char* mAt;
};

/// Appends the `count` numbers at `from` to `values`: when its storage must grow, it grows once (to the size and at
/// least as much again), and the new storage is filled as it is taken.
inline void appendNumbers(std::vector<int>& values, const char* from, std::size_t count) {
  const WireNumbers first(from);
  const WireNumbers last = first + static_cast<std::ptrdiff_t>(count);
  if (values.empty()) {
    values = std::vector<int>(first, last);  // a received list is nearly always empty, and this is the short way
  } else {
    values.insert(values.end(), first, last);
  }
}

/// Makes `count` more records at the end of `records`, empty, all at once; the reader then reads each in its place.
/// An empty record is a few wide stores, and its numbers are then copied in runs: made from its values one by one, a
/// record would cost more.
template <class Record>
void appendRecords(std::vector<Record>& records, std::size_t count) {
  if (records.empty()) {
    records = std::vector<Record>(count);
  } else {
    records.resize(records.size() + count);
  }
}

}  // namespace codec
#pragma GCC visibility pop
