#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

class ByteArray;

/// How the generated messages are coded: each class lists its fields once, as data (the kind of each and its place in
/// the object), and one reader and one writer, shared by every class (Message's encode and decode), walk that list.
/// The messages' code is thus one small loop over small tables instead of a function of each class's own, which keeps
/// the library small and the processor's instruction cache warm whichever messages arrive. A message that holds more
/// than numbers is written by code of its own (Coders.h), which leaves a room too small to the walk. Included by the
/// generated sources and the codec only.
namespace codec {

/// What a class holds at one place. A part of a layout is of the same kinds but for the single numbers: numbers that
/// follow one another both on the wire and in the object are one part, `Numbers`, copied at once.
enum class Kind : std::uint8_t {
  I32,         ///< int
  I64,         ///< std::int64_t
  F32,         ///< float
  Numbers,     ///< in a part only: a run of the three above
  Text,        ///< std::string
  Bytes,       ///< Blob
  NumberList,  ///< std::vector<int>
  TextList,    ///< std::vector<std::string>
  Record,      ///< a record held singly, its fields with nothing around them
  Records,     ///< a std::vector of a record
};

/// The coders of one record class. A record is coded by code of its own, compiled from its field list (Coders.h):
/// a message may hold a hundred of them in a list, which a walk of the record's layout would make dearer. They code at
/// the buffer's position and move it on, as ByteArray's own calls do.
struct RecordCoder {
  void (*encode)(const void* record, ByteArray& out);
  void (*decode)(void* record, ByteArray& in);
  void (*encodeList)(const void* vector, ByteArray& out);
  void (*decodeList)(void* vector, ByteArray& in);
};

/// One field of a class, in wire order, as the generator lists it.
struct Field {
  Kind kind;
  std::uint32_t offset;                 ///< from the start of the object
  const RecordCoder* record = nullptr;  ///< of a Record or Records
};

/// One step of the coders' walk: a field, or a run of numbers.
struct Part {
  Kind kind;
  std::uint16_t first;   ///< the part's first field
  std::uint16_t fields;  ///< how many fields it covers
  /// Numbers of 16 bytes or fewer: where their second and third words start, copied as four words that overlap when
  /// there are fewer (0, 4 or 8, and 0, 4 or 8); the fourth starts 4 bytes before the end.
  std::uint8_t second;
  std::uint8_t third;
  std::uint32_t offset;
  std::uint32_t size;  ///< Numbers: the bytes of the run
  const RecordCoder* record;
};

/// A class's name, its fields and the parts that the coders walk. Most classes open with numbers, and two thirds of
/// them hold nothing else: that run is `head`, copied before any part is asked its kind, and `parts` are those after
/// it.
struct Layout {
  Part head;  ///< Numbers, of 0 bytes when the class opens with another kind or has no fields
  const Part* parts;
  std::uint32_t partCount;
  const Field* fields;
  const char* className;
};

/// Copies a text's bytes. Most texts are short, and a copy of a length known only now would be a call: up to 16 bytes
/// they are copied by two moves of 8, 4 or 1 byte that overlap, and never from or to a byte outside them.
[[gnu::always_inline]] inline void copyBytes(char* to, const char* from, std::size_t count) {
  const auto copyEnds = [to, from, count]<std::size_t kSize>() {
    char head[kSize];
    char tail[kSize];
    std::memcpy(head, from, kSize);
    std::memcpy(tail, from + count - kSize, kSize);
    std::memcpy(to, head, kSize);
    std::memcpy(to + count - kSize, tail, kSize);
  };
  if (count >= 8) {
    if (count > 16) {
      std::memcpy(to, from, count);
    } else {
      copyEnds.operator()<8>();
    }
  } else if (count >= 4) {
    copyEnds.operator()<4>();
  } else if (count > 0) {
    copyEnds.operator()<1>();
    to[count / 2] = from[count / 2];  // the middle one of three
  }
}

constexpr std::uint32_t widthOf(Kind kind) { return kind == Kind::I64 ? 8 : 4; }
constexpr bool isNumber(Kind kind) { return kind == Kind::I32 || kind == Kind::I64 || kind == Kind::F32; }

/// Whether field `i` carries on the run of numbers before it, in the object as on the wire.
template <std::size_t N>
constexpr bool joinsRun(const Field (&fields)[N], std::size_t i) {
  return i > 0 && isNumber(fields[i].kind) && isNumber(fields[i - 1].kind) &&
         fields[i].offset == fields[i - 1].offset + widthOf(fields[i - 1].kind);
}

template <std::size_t N>
constexpr std::size_t partCount(const Field (&fields)[N]) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < N; ++i) count += !joinsRun(fields, i);
  return count;
}

template <std::size_t Count, std::size_t N>
constexpr std::array<Part, Count> partsOf(const Field (&fields)[N]) {
  static_assert(N < 0x10000, "a class of more than 65,535 fields");
  std::array<Part, Count> parts{};
  std::size_t next = 0;
  for (std::size_t i = 0; i < N; ++i) {
    const Field& field = fields[i];
    if (joinsRun(fields, i)) {
      Part& run = parts[next - 1];
      ++run.fields;
      run.size += widthOf(field.kind);
      continue;
    }
    const bool number = isNumber(field.kind);
    parts[next++] = {number ? Kind::Numbers : field.kind,
                     static_cast<std::uint16_t>(i),
                     1,
                     0,
                     0,
                     field.offset,
                     number ? widthOf(field.kind) : 0,
                     field.record};
  }
  for (Part& part : parts) {
    if (part.kind != Kind::Numbers || part.size > 16) continue;
    const std::uint32_t last = part.size - 4;
    part.second = static_cast<std::uint8_t>(last < 4 ? last : 4);
    part.third = static_cast<std::uint8_t>(last < 8 ? last : 8);
  }
  return parts;
}

/// The layout of class `className`, whose parts, the first field's among them, are `parts`.
template <std::size_t Count>
constexpr Layout layoutOf(const char* className, const std::array<Part, Count>& parts, const Field* fields) {
  const bool opens = Count > 0 && parts[0].kind == Kind::Numbers;
  return {opens ? parts[0] : Part{Kind::Numbers, 0, 0, 0, 0, 0, 0, nullptr}, parts.data() + opens,
          static_cast<std::uint32_t>(Count - opens), fields, className};
}

// Message's encode and decode walk a class's layout (Layout.cpp). Any thread.
//
// Encoding writes the fields at the buffer's write position and moves it on. When they do not fit, the fields that fit
// whole are written, ByteArray::kWriteOut is thrown, and the buffer stands after the last of them.
//
// Decoding reads them from the buffer's read position and moves it on. It overwrites single values and appends to
// vectors; a count of zero or less appends nothing. Reads are bounded by the buffer's capacity. When the bytes run out
// it throws ByteArray's text; the fields read whole keep their values, and the buffer stands after the last of them
// (after the count of a text that is cut).

}  // namespace codec
