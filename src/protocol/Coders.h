#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "protocol/ByteArray.h"
#include "protocol/Filling.h"
#include "protocol/Layout.h"

/// The writer and the reader that the generated classes code their fields with. They are shown the fields in the
/// order of the class's one field list, the same that its visitFields shows any FieldVisitor, and they are called
/// directly rather than through FieldVisitor, so that a field costs no more than the bytes it moves. Included only by
/// the generated sources.
///
/// Hidden from other libraries, as the coders' instances are of no use to them: each record's instances are made in
/// every source that codes it, and a call to one that could be taken from another library would go through the
/// linkage table.
#pragma GCC visibility push(hidden)
namespace codec {

/// Shows `visitor` a run of numbers that follow one another on the wire, as `field` calls one after the other, unless
/// the visitor takes the run whole (the reader, which checks its room once).
template <class Visitor, class... Numbers>
void numbers(Visitor& visitor, const char* const (&names)[sizeof...(Numbers)], Numbers&... values) {
  if constexpr (requires { visitor.numbers(names, values...); }) {
    visitor.numbers(names, values...);
  } else {
    std::size_t next = 0;
    (visitor.field(names[next++], values), ...);
  }
}

/// Shows `visitor` a text that its class's next fields follow with at least `kBytesAfter` bytes on the wire, as
/// `field`, unless the visitor makes use of them (the unchecked writer, which may then copy past the text's end).
template <std::size_t kBytesAfter, class Visitor, class Text>
[[gnu::always_inline]] inline void textFollowedBy(Visitor& visitor, const char* name, Text& value) {
  if constexpr (requires { visitor.template textFollowedBy<kBytesAfter>(name, value); }) {
    visitor.template textFollowedBy<kBytesAfter>(name, value);
  } else {
    visitor.field(name, value);
  }
}

/// Whether numbers, members of one record, lie side by side in it in this order, as they do on the wire. Once the
/// record's field list is inlined, a constant.
template <class Last>
[[gnu::always_inline]] inline bool sideBySide(const Last&) {
  return true;
}

template <class First, class Second, class... Rest>
[[gnu::always_inline]] inline bool sideBySide(const First& first, const Second& second, const Rest&... rest) {
  return reinterpret_cast<const char*>(&second) == reinterpret_cast<const char*>(&first) + sizeof first &&
         sideBySide(second, rest...);
}

/// The bytes that a run of numbers takes on the wire.
template <class... Numbers>
constexpr std::size_t runSize = (sizeof(Numbers) + ...);

/// Whether a record holds numbers alone, so that it takes its kMinWireSize on the wire whatever its values: every
/// other kind of field owns memory, which a trivially copyable class cannot.
template <class Record>
constexpr bool holdsNumbersAlone = std::is_trivially_copyable_v<Record>;

/// Both keep their place in the buffer to themselves and hand it back when they end, also when an exception ends
/// them: a field that does not fit throws ByteArray's text, and the buffer then stands after the last field done
/// whole, as ByteArray's own calls leave it.
class Writer {
 public:
  explicit Writer(ByteArray& out) : mOut(out), mAt(out.wr_ptr()), mEnd(out.end()) {}
  ~Writer() { handBack(); }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  void field(const char*, const int& value) { number<std::int32_t>(value); }
  void field(const char*, const std::int64_t& value) { number(value); }
  void field(const char*, const float& value) { number(value); }
  void field(const char*, const std::string& value) { counted(value.data(), value.size()); }
  void field(const char*, const Blob& value) { counted(value.data(), value.size()); }
  void secret(const char*, const std::string& value) { counted(value.data(), value.size()); }

  void field(const char*, const std::vector<int>& values) {
    count(values.size());
    for (const int value : values) number<std::int32_t>(value);
  }

  void field(const char*, const std::vector<std::string>& values) {
    count(values.size());
    for (const std::string& value : values) counted(value.data(), value.size());
  }

  // A record's fields are written in place, from the field list of its own (generated RecordFields.h).

  template <class Record>
  void record(const char*, const Record& value) {
    fieldsOf(const_cast<Record&>(value), *this);
  }

  template <class Record>
  void records(const char*, const std::vector<Record>& values) {
    count(values.size());
    for (const Record& value : values) fieldsOf(const_cast<Record&>(value), *this);
  }

 private:
  static constexpr std::size_t kCountSize = sizeof(std::int32_t);

  void handBack() { mOut.wr_ptr(static_cast<int>(mAt - mOut.wr_ptr())); }

  template <class Number>
  void number(Number value) {
    if (static_cast<std::size_t>(mEnd - mAt) < sizeof value) throw ByteArray::kWriteOut;
    std::memcpy(mAt, &value, sizeof value);
    mAt += sizeof value;
  }

  void count(std::size_t count) { number(static_cast<std::int32_t>(count)); }

  void counted(const void* bytes, std::size_t count) {
    const auto room = static_cast<std::size_t>(mEnd - mAt);
    if (room < kCountSize || count > room - kCountSize) throw ByteArray::kWriteOut;
    const auto counted = static_cast<std::int32_t>(count);
    std::memcpy(mAt, &counted, kCountSize);
    if (count > 0) std::memcpy(mAt + kCountSize, bytes, count);
    mAt += kCountSize + count;
  }

  ByteArray& mOut;
  char* mAt;
  char* mEnd;
};

/// Counts the bytes that a class's fields take on the wire; for a class of numbers alone the count is a constant.
class SizeCounter {
 public:
  void field(const char*, const int&) { mSize += sizeof(std::int32_t); }
  void field(const char*, const std::int64_t&) { mSize += sizeof(std::int64_t); }
  void field(const char*, const float&) { mSize += sizeof(float); }
  void field(const char*, const std::string& value) { mSize += kCountSize + value.size(); }
  void field(const char*, const Blob& value) { mSize += kCountSize + value.size(); }
  void secret(const char*, const std::string& value) { mSize += kCountSize + value.size(); }
  void field(const char*, const std::vector<int>& values) {
    mSize += kCountSize + values.size() * sizeof(std::int32_t);
  }
  void field(const char*, const std::vector<std::string>& values) {
    mSize += kCountSize;
    for (const std::string& value : values) mSize += kCountSize + value.size();
  }
  template <class Record>
  void record(const char*, const Record& value) {
    fieldsOf(const_cast<Record&>(value), *this);
  }
  template <class Record>
  void records(const char*, const std::vector<Record>& values) {
    mSize += kCountSize;
    if constexpr (holdsNumbersAlone<Record>) {
      mSize += values.size() * Record::kMinWireSize;
    } else {
      mSize += sizeOf(values);
    }
  }

  std::size_t size() const { return mSize; }

 protected:
  static constexpr std::size_t kCountSize = sizeof(std::int32_t);

  void add(std::size_t size) { mSize += size; }

 private:
  /// Code of each record's own, shared by the messages that hold a list of it, which then stay short.
  template <class Record>
  [[gnu::noinline, gnu::hot]] static std::size_t sizeOf(const std::vector<Record>& values) {
    SizeCounter counter;
    for (const Record& value : values) fieldsOf(const_cast<Record&>(value), counter);
    return counter.size();
  }

  std::size_t mSize = 0;
};

/// Writes fields whose room has been counted and found, with no check of its own; the same bytes as Writer.
class UncheckedWriter {
 public:
  explicit UncheckedWriter(char* at) : mAt(at) {}

  char* at() const { return mAt; }

  void field(const char*, const int& value) { number<std::int32_t>(value); }
  void field(const char*, const std::int64_t& value) { number(value); }
  void field(const char*, const float& value) { number(value); }
  void field(const char*, const std::string& value) { counted(value.data(), value.size()); }
  void field(const char*, const Blob& value) { counted(value.data(), value.size()); }
  void secret(const char*, const std::string& value) { counted(value.data(), value.size()); }

  void field(const char*, const std::vector<int>& values) {
    number(static_cast<std::int32_t>(values.size()));
    if (!values.empty()) std::memcpy(mAt, values.data(), values.size() * sizeof(std::int32_t));
    mAt += values.size() * sizeof(std::int32_t);
  }

  void field(const char*, const std::vector<std::string>& values) {
    number(static_cast<std::int32_t>(values.size()));
    for (const std::string& value : values) counted(value.data(), value.size());
  }

  /// A text that the next fields follow with at least `kBytesAfter` bytes, which they write after it: a short one is
  /// copied as the 16 bytes that a string always holds (its own 15 and the terminator, or a block at least as long),
  /// with no test of its length but one, and its fields then write over what lies past its end.
  template <std::size_t kBytesAfter>
  void textFollowedBy(const char*, const std::string& value) {
    static_assert(kBytesAfter >= kShortText, "the fields after a text must write over the rest of its copy");
    const std::size_t count = value.size();
    number(static_cast<std::int32_t>(count));
    if (count <= kShortText) {
      std::memcpy(mAt, value.data(), kShortText);
    } else {
      std::memcpy(mAt, value.data(), count);
    }
    mAt += count;
  }

  /// A run of numbers, copied at once when it lies in the record as on the wire.
  template <class First, class... Rest>
  void numbers(const char* const (&)[1 + sizeof...(Rest)], const First& first, const Rest&... rest) {
    if (sideBySide(first, rest...)) {
      std::memcpy(mAt, &first, runSize<First, Rest...>);
      mAt += runSize<First, Rest...>;
    } else {
      number(first);
      (number(rest), ...);
    }
  }

  template <class Record>
  void record(const char*, const Record& value) {
    fieldsOf(const_cast<Record&>(value), *this);
  }

  template <class Record>
  void records(const char*, const std::vector<Record>& values) {
    number(static_cast<std::int32_t>(values.size()));
    mAt = put(mAt, values);
  }

 protected:
  void moveTo(char* at) { mAt = at; }

  static constexpr std::size_t kShortText = 16;

  template <class Number>
  void number(Number value) {
    std::memcpy(mAt, &value, sizeof value);
    mAt += sizeof value;
  }

  void counted(const void* bytes, std::size_t count) {
    number(static_cast<std::int32_t>(count));
    copyBytes(mAt, static_cast<const char*>(bytes), count);
    mAt += count;
  }

 private:
  /// As SizeCounter's, code of each record's own.
  template <class Record>
  [[gnu::noinline, gnu::hot]] static char* put(char* at, const std::vector<Record>& values) {
    UncheckedWriter writer(at);
    for (const Record& value : values) fieldsOf(const_cast<Record&>(value), writer);
    return writer.at();
  }

  char* mAt;
};

/// Counts a message's own bytes: its fields and the counts of its lists, with the records of a list whose size
/// depends on their values left out; RoomWriter checks the room for those one by one as it writes them.
class HeadCounter : public SizeCounter {
 public:
  template <class Record>
  void records(const char* name, const std::vector<Record>& values) {
    if constexpr (holdsNumbersAlone<Record>) {
      SizeCounter::records(name, values);
    } else {
      add(kCountSize);
    }
  }
};

/// Writes a message's own fields, as HeadCounter counts them, with no check, and the records of its lists that
/// HeadCounter left out each with the room checked as it comes: `budget` is the room beyond the message's own bytes.
/// A record that does not fit is not written, nor are the rest of its list, and fits() turns false.
class RoomWriter : public UncheckedWriter {
 public:
  RoomWriter(char* at, std::size_t budget) : UncheckedWriter(at), mBudget(budget) {}

  bool fits() const { return mFits; }

  template <class Record>
  void records(const char* name, const std::vector<Record>& values) {
    if constexpr (holdsNumbersAlone<Record>) {
      UncheckedWriter::records(name, values);
    } else {
      number(static_cast<std::int32_t>(values.size()));
      char* const from = at();
      char* const to = putInRoom(from, mBudget, values);
      if (to == nullptr) [[unlikely]] {
        mFits = false;
        return;
      }
      mBudget -= static_cast<std::size_t>(to - from);
      moveTo(to);
    }
  }

 private:
  /// Null when a record does not fit in the `room` bytes at `at`. Counting the records down and taking each one's size
  /// from the room leave the loop fewer steps a record than walking to the list's end and working the room out from
  /// the place.
  template <class Record>
  [[gnu::noinline, gnu::hot]] static char* putInRoom(char* at, std::size_t room, const std::vector<Record>& values) {
    const Record* record = values.data();
    for (std::size_t left = values.size(); left > 0; --left, ++record) {
      auto& fields = const_cast<Record&>(*record);
      SizeCounter counter;
      fieldsOf(fields, counter);
      const std::size_t size = counter.size();
      if (size > room) [[unlikely]] {
        return nullptr;
      }
      room -= size;
      UncheckedWriter writer(at);
      fieldsOf(fields, writer);
      at = writer.at();
    }
    return at;
  }

  std::size_t mBudget;
  bool mFits = true;
};

template <class Fields>
[[gnu::cold, gnu::noinline]] void writeChecked(ByteArray& out, Fields fields) {
  Writer writer(out);
  fields(writer);
}

/// Writes the fields that `fields` shows a visitor, its records' included: their size is counted first, and when they
/// fit, they are written with no further check and the buffer moved on once. When they do not, Writer writes them,
/// and throws where it stops.
template <class Fields>
void write(ByteArray& out, Fields fields) {
  SizeCounter counter;
  fields(counter);
  const std::size_t size = counter.size();
  if (size > static_cast<std::size_t>(out.space())) [[unlikely]] {
    writeChecked(out, fields);
    return;
  }
  UncheckedWriter writer(out.wr_ptr());
  fields(writer);
  out.wr_ptr(static_cast<int>(size));
}

/// Writes the fields that `fields` shows a visitor when the room holds them all, and moves the buffer on once. The
/// message's own bytes are counted first and written with no check; a list's records whose size depends on their
/// values are checked one by one as they are written, in one pass over them. False, with the buffer's place
/// unchanged, when the room is too small (the room past it may then hold some of the bytes).
template <class Fields>
[[gnu::always_inline]] inline bool writeInRoom(ByteArray& out, const Fields& fields) {
  HeadCounter counter;
  fields(counter);
  const std::size_t head = counter.size();
  const auto space = static_cast<std::size_t>(out.space());
  if (head > space) return false;
  RoomWriter writer(out.wr_ptr(), space - head);
  fields(writer);
  if (!writer.fits()) [[unlikely]] {
    return false;
  }
  out.wr_ptr(static_cast<int>(writer.at() - out.wr_ptr()));
  return true;
}

/// Writes the count of `records` and each of them, its size counted and, when it fits, written with no further check:
/// one pass over the records. The first that does not fit is written by Writer, which throws where it stops.
template <class Record>
void writeRecords(ByteArray& out, const std::vector<Record>& records) {
  constexpr std::size_t kCountSize = sizeof(std::int32_t);
  char* at = out.wr_ptr();
  const char* const end = out.end();
  if (static_cast<std::size_t>(end - at) < kCountSize) [[unlikely]] {
    throw ByteArray::kWriteOut;
  }
  const auto count = static_cast<std::int32_t>(records.size());
  std::memcpy(at, &count, kCountSize);
  at += kCountSize;
  for (const Record& record : records) {
    auto& fields = const_cast<Record&>(record);
    SizeCounter counter;
    fieldsOf(fields, counter);
    if (counter.size() > static_cast<std::size_t>(end - at)) [[unlikely]] {
      out.wr_ptr(static_cast<int>(at - out.wr_ptr()));
      writeChecked(out, [&fields](auto& visitor) { fieldsOf(fields, visitor); });
    }
    UncheckedWriter writer(at);
    fieldsOf(fields, writer);
    at = writer.at();
  }
  out.wr_ptr(static_cast<int>(at - out.wr_ptr()));
}

/// Overwrites single values and appends to vectors; a count of zero or less appends nothing. Reads are bounded by
/// the buffer's capacity, as ByteArray's are.
class Reader {
 public:
  explicit Reader(ByteArray& in) : mIn(in), mAt(in.rd_ptr()), mEnd(in.end()) {}
  ~Reader() { handBack(); }
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  void field(const char*, int& value) { value = number<std::int32_t>(); }
  void field(const char*, std::int64_t& value) { value = number<std::int64_t>(); }
  void field(const char*, float& value) { value = number<float>(); }
  [[gnu::always_inline]] void field(const char*, std::string& value) {
    value.clear();  // a record's text that is cut short is left empty
    const std::string_view bytes = counted();
    remakeText(value, bytes.data(), bytes.size(), mEnd);
  }
  void field(const char*, Blob& value) {
    const std::string_view bytes = counted();
    value.assign(bytes.begin(), bytes.end());
  }
  void secret(const char* name, std::string& value) { field(name, value); }

  void field(const char*, std::vector<int>& values) {
    const int count = number<std::int32_t>();
    if (count <= 0) return;
    // As many as the bytes left hold whole are kept, and then the bytes run out.
    const std::size_t read =
        std::min(static_cast<std::size_t>(count), static_cast<std::size_t>(mEnd - mAt) / sizeof(std::int32_t));
    appendNumbers(values, mAt, read);
    mAt += read * sizeof(std::int32_t);
    if (read < static_cast<std::size_t>(count)) throw ByteArray::kReadOut;
  }

  void field(const char*, std::vector<std::string>& values) {
    const int count = number<std::int32_t>();
    makeRoom(values, count, sizeof(std::int32_t));
    for (int left = count; left > 0; --left) values.emplace_back(counted());
  }

  /// A run of numbers: when the bytes left hold it whole, it is read with one check; when not, field by field, so
  /// that the read stops where it stopped before.
  template <class First, class... Rest>
  void numbers(const char* const (&)[1 + sizeof...(Rest)], First& first, Rest&... rest) {
    static_assert(((sizeof(First) == 4 || sizeof(First) == 8) && ... && (sizeof(Rest) == 4 || sizeof(Rest) == 8)),
                  "a number on the wire takes 4 or 8 bytes");
    constexpr std::size_t size = runSize<First, Rest...>;
    if (static_cast<std::size_t>(mEnd - mAt) < size) [[unlikely]] {
      mAt = numbersThatFit(mAt, mEnd, first, rest...);
      throw ByteArray::kReadOut;
    }
    if (sideBySide(first, rest...)) {
      std::memcpy(&first, mAt, size);
      mAt += size;
    } else {
      std::memcpy(&first, mAt, sizeof first);
      mAt += sizeof first;
      ((std::memcpy(&rest, mAt, sizeof rest), mAt += sizeof rest), ...);
    }
  }

  // As the writer, in place.

  template <class Record>
  void record(const char*, Record& value) {
    fieldsOf(value, *this);
  }

  template <class Record>
  void records(const char*, std::vector<Record>& values);

 private:
  /// Reads a record of a list that does not fit, made empty again, field by field to where the bytes run out. Out of
  /// the way of the code that reads the records that fit.
  template <class Record>
  [[gnu::cold, gnu::noinline]] void readCut(Record& record) {
    record = Record{};
    fieldsOf(record, *this);
  }

  void handBack() { mIn.rd_ptr(static_cast<int>(mAt - mIn.rd_ptr())); }

  /// Reads the numbers that fit whole and returns where they end. Static, so that no call is given the reader: its
  /// place then stays in a register.
  template <class... Numbers>
  [[gnu::cold, gnu::noinline]] static const char* numbersThatFit(const char* at, const char* end, Numbers&... values) {
    const auto take = [&at, end](auto& value) {
      if (static_cast<std::size_t>(end - at) < sizeof value) return false;
      std::memcpy(&value, at, sizeof value);
      at += sizeof value;
      return true;
    };
    (take(values) && ...);
    return at;
  }

  /// Room for `count` more items of at least `size` bytes each, as far as the bytes left can hold them: the count is
  /// the peer's word.
  template <class Item>
  void makeRoom(std::vector<Item>& values, int count, std::size_t size) {
    if (count <= 0) return;
    const auto fits = static_cast<std::size_t>(mEnd - mAt) / size;
    const std::size_t needed = values.size() + std::min(static_cast<std::size_t>(count), fits);
    if (needed > values.capacity()) values.reserve(std::max(needed, 2 * values.capacity()));
  }

  template <class Number>
  Number number() {
    Number value;
    if (static_cast<std::size_t>(mEnd - mAt) < sizeof value) throw ByteArray::kReadOut;
    std::memcpy(&value, mAt, sizeof value);
    mAt += sizeof value;
    return value;
  }

  std::string_view counted() {
    const int count = number<std::int32_t>();
    // A negative count is as far out as a count beyond the bytes.
    if (static_cast<std::uint32_t>(count) > static_cast<std::size_t>(mEnd - mAt)) throw ByteArray::kReadStringError;
    const std::string_view bytes(mAt, static_cast<std::size_t>(count));
    mAt += count;
    return bytes;
  }

  ByteArray& mIn;
  const char* mAt;
  const char* mEnd;
};

/// Reads one record of a list, once the bytes left are found to hold its fixed fields (its numbers and the counts of
/// its texts and lists, its kMinWireSize): those with no check of their own, and the bytes of each text or list
/// against what the fixed fields after it leave. When those do not fit, the record does not, and it throws Short,
/// after which Reader reads the record again, field by field, to where the bytes run out. The fixed bytes still to
/// come are counted down by constants, which the compiler folds once the record's field list is inlined, so that a
/// record of one text takes two checks.
class WholeRecordReader {
 public:
  struct Short {};

  WholeRecordReader(const char* at, const char* end, std::size_t fixed) : mAt(at), mEnd(end), mFixed(fixed) {}
  WholeRecordReader(const WholeRecordReader&) = delete;
  WholeRecordReader& operator=(const WholeRecordReader&) = delete;

  const char* at() const { return mAt; }

  void field(const char*, int& value) { take(value); }
  void field(const char*, std::int64_t& value) { take(value); }
  void field(const char*, float& value) { take(value); }
  // In the record's own code, as Reader's, so that the place stays in a register.
  [[gnu::always_inline]] void field(const char*, std::string& value) {
    const std::size_t count = counted();
    // A short text may be made of the bytes after it, up to the end; when the fixed fields after it are as many as a
    // string holds in itself, that needs no check.
    const std::size_t held = std::string().capacity();
    remakeText(value, mAt, count, mFixed >= held ? held : static_cast<std::size_t>(mEnd - mAt));
    mAt += count;
  }
  void field(const char*, Blob& value) {
    const std::size_t count = counted();
    value.assign(mAt, mAt + count);
    mAt += count;
  }
  void secret(const char* name, std::string& value) { field(name, value); }

  void field(const char*, std::vector<int>& values) {
    std::int32_t count = 0;
    take(count);
    if (count <= 0) return;
    const auto read = static_cast<std::size_t>(count);
    if (read > free() / sizeof(std::int32_t)) throw Short{};
    appendNumbers(values, mAt, read);
    mAt += read * sizeof(std::int32_t);
  }

  void field(const char*, std::vector<std::string>& values) {
    std::int32_t count = 0;
    take(count);
    if (count <= 0) return;
    // Each text takes its count besides its bytes, and neither is one of the fixed fields.
    if (static_cast<std::size_t>(count) > free() / kCountSize) throw Short{};
    values.reserve(values.size() + static_cast<std::size_t>(count));
    for (std::int32_t left = count; left > 0; --left) {
      if (free() < kCountSize) throw Short{};
      std::int32_t length = 0;
      std::memcpy(&length, mAt, kCountSize);
      mAt += kCountSize;
      if (static_cast<std::uint32_t>(length) > free()) throw Short{};  // a negative length is as far out
      values.emplace_back(mAt, static_cast<std::size_t>(length));
      mAt += length;
    }
  }

  /// A run of numbers, copied at once when it lies in the record as on the wire.
  template <class First, class... Rest>
  void numbers(const char* const (&)[1 + sizeof...(Rest)], First& first, Rest&... rest) {
    if (sideBySide(first, rest...)) {
      constexpr std::size_t size = runSize<First, Rest...>;
      std::memcpy(&first, mAt, size);
      mAt += size;
      mFixed -= size;
    } else {
      take(first);
      (take(rest), ...);
    }
  }

 private:
  static constexpr std::size_t kCountSize = sizeof(std::int32_t);

  /// The bytes left that none of the fixed fields still to come takes.
  std::size_t free() const { return static_cast<std::size_t>(mEnd - mAt) - mFixed; }

  template <class Number>
  void take(Number& value) {
    std::memcpy(&value, mAt, sizeof value);
    mAt += sizeof value;
    mFixed -= sizeof value;
  }

  /// A text's count, when its bytes fit.
  std::size_t counted() {
    std::int32_t count = 0;
    take(count);
    if (static_cast<std::uint32_t>(count) > free()) [[unlikely]] {  // a negative count is as far out
      throw Short{};
    }
    return static_cast<std::size_t>(count);
  }

  const char* mAt;
  const char* mEnd;
  std::size_t mFixed;  ///< the bytes that the fixed fields still to come take
};

template <class Record>
void Reader::records(const char*, std::vector<Record>& values) {
  const int count = number<std::int32_t>();
  if (count <= 0) return;

  // The count is the peer's word. Records are made only for those that the frame can hold, and for the one whose
  // reading then fails, all at once; each is then read in its place.
  const auto fits = static_cast<std::size_t>(mEnd - mAt) / Record::kMinWireSize + 1;
  const std::size_t records = std::min(static_cast<std::size_t>(count), fits);
  const std::size_t held = values.size();
  appendRecords(values, records);
  Record* record = values.data() + held;
  try {
    // The place and the end are kept apart from the reader's, which the calls that make and free texts could change.
    const char* at = mAt;
    const char* const end = mEnd;
    for (Record* const last = record + records; record != last; ++record) {
      if (static_cast<std::size_t>(end - at) >= Record::kMinWireSize) [[likely]] {
        try {
          WholeRecordReader reader(at, end, Record::kMinWireSize);
          fieldsOf(*record, reader);
          at = reader.at();
          continue;
        } catch (const WholeRecordReader::Short&) {
          // read again below, field by field
        }
      }
      mAt = at;
      readCut(*record);  // it throws where the bytes run out
      at = mAt;
    }
    mAt = at;
  } catch (...) {
    values.resize(static_cast<std::size_t>(record - values.data()));  // the record read in part goes
    throw;
  }
}

/// The coders of a record class, from its field list (generated RecordFields.h), for the layouts of the messages that
/// hold it. Functions with names, not lambdas, so that every source that names them shares one copy.
template <class Record>
struct RecordCoderOf {
  using Records = std::vector<Record>;

  static void encode(const void* record, ByteArray& out) {
    auto& fields = *const_cast<Record*>(static_cast<const Record*>(record));
    write(out, [&fields](auto& visitor) { fieldsOf(fields, visitor); });
  }
  static void decode(void* record, ByteArray& in) {
    Reader reader(in);
    fieldsOf(*static_cast<Record*>(record), reader);
  }
  static void encodeList(const void* vector, ByteArray& out) {
    writeRecords(out, *static_cast<const Records*>(vector));
  }
  static void decodeList(void* vector, ByteArray& in) {
    Reader reader(in);
    reader.records("", *static_cast<Records*>(vector));
  }

  static constexpr RecordCoder kCoder{encode, decode, encodeList, decodeList};
};

}  // namespace codec
#pragma GCC visibility pop
