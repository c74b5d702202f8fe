#include "protocol/Layout.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/ByteArray.h"
#include "protocol/Filling.h"
#include "protocol/Message.h"

namespace codec {
namespace {

constexpr std::size_t kCountSize = sizeof(std::int32_t);

// The fields are reached from the start of their object by the offsets that the generator took of them.

template <class Member>
const Member& member(const void* object, std::uint32_t offset) {
  return *reinterpret_cast<const Member*>(static_cast<const char*>(object) + offset);
}

template <class Member>
Member& member(void* object, std::uint32_t offset) {
  return *reinterpret_cast<Member*>(static_cast<char*>(object) + offset);
}

template <std::size_t kSize>
[[gnu::always_inline]] inline void copyBlock(char* to, const char* from) {
  char block[kSize];
  std::memcpy(block, from, kSize);
  std::memcpy(to, block, kSize);
}

/// Copies the run of numbers `part`, with no call: most runs are short, and so are the functions that copy them, which
/// then need no frame. A run of four numbers or fewer, nearly all of them, is four words at the places that the part
/// gives, which overlap for a shorter run, so that no branch asks its length; a longer one goes by 16 bytes.
[[gnu::always_inline]] inline void copyRun(void* to, const void* from, const Part& part) {
  auto* target = static_cast<char*>(to);
  const auto* source = static_cast<const char*>(from);
  const std::size_t size = part.size;
  if (size - 1 < 16) {
    const std::size_t second = part.second;
    const std::size_t third = part.third;
    copyBlock<4>(target, source);
    copyBlock<4>(target + second, source + second);
    copyBlock<4>(target + third, source + third);
    copyBlock<4>(target + size - 4, source + size - 4);
  } else if (size > 0) {
    // The blocks overlap at the end.
    for (std::size_t done = 0; done < size - 16; done += 16) copyBlock<16>(target + done, source + done);
    copyBlock<16>(target + size - 16, source + size - 16);
  }
}

std::size_t room(const char* at, const char* end) { return static_cast<std::size_t>(end - at); }

// Writing. Each part checks its room; the first that lacks it writes what fits of it, field by field, and throws.

/// Ends a write that ran out of room at `at`.
[[noreturn]] void stopWriting(ByteArray& out, const char* at) {
  out.wr_ptr(static_cast<int>(at - out.wr_ptr()));
  throw ByteArray::kWriteOut;
}

[[gnu::cold, noreturn]] void writeNumbersThatFit(const Layout& layout, const Part& part, const void* object, char* at,
                                                 const char* end, ByteArray& out) {
  for (std::uint32_t i = part.first; i < part.first + part.fields; ++i) {
    const Field& field = layout.fields[i];
    const std::uint32_t width = widthOf(field.kind);
    if (room(at, end) < width) break;
    std::memcpy(at, static_cast<const char*>(object) + field.offset, width);
    at += width;
  }
  stopWriting(out, at);
}

char* writeCount(std::size_t count, char* at, const char* end, ByteArray& out) {
  if (room(at, end) < kCountSize) [[unlikely]] {
    stopWriting(out, at);
  }
  const auto counted = static_cast<std::int32_t>(count);
  std::memcpy(at, &counted, kCountSize);
  return at + kCountSize;
}

char* writeCounted(const void* bytes, std::size_t count, char* at, const char* end, ByteArray& out) {
  const std::size_t left = room(at, end);
  if (left < kCountSize || count > left - kCountSize) [[unlikely]] {
    stopWriting(out, at);
  }
  const auto counted = static_cast<std::int32_t>(count);
  std::memcpy(at, &counted, kCountSize);
  copyBytes(at + kCountSize, static_cast<const char*>(bytes), count);
  return at + kCountSize + count;
}

[[gnu::noinline]] char* writeNumberList(const std::vector<int>& values, char* at, const char* end, ByteArray& out) {
  at = writeCount(values.size(), at, end, out);
  const std::size_t size = values.size() * sizeof(std::int32_t);
  if (room(at, end) < size) [[unlikely]] {
    // The numbers that fit, after the count.
    const std::size_t fit = room(at, end) / sizeof(std::int32_t);
    std::memcpy(at, values.data(), fit * sizeof(std::int32_t));
    stopWriting(out, at + fit * sizeof(std::int32_t));
  }
  if (size > 0) std::memcpy(at, values.data(), size);
  return at + size;
}

/// The kinds that few parts are of, out of the loop that the others take.
[[gnu::noinline]] char* writeOther(const Part& part, const void* object, char* at, const char* end, ByteArray& out) {
  const void* field = static_cast<const char*>(object) + part.offset;
  switch (part.kind) {
    case Kind::Bytes: {
      const auto& bytes = *static_cast<const Blob*>(field);
      return writeCounted(bytes.data(), bytes.size(), at, end, out);
    }
    case Kind::NumberList: return writeNumberList(*static_cast<const std::vector<int>*>(field), at, end, out);
    case Kind::TextList: {
      const auto& texts = *static_cast<const std::vector<std::string>*>(field);
      at = writeCount(texts.size(), at, end, out);
      for (const std::string& text : texts) at = writeCounted(text.data(), text.size(), at, end, out);
      return at;
    }
    case Kind::Record:
    case Kind::Records:
      // The record's own code writes at the buffer's position.
      out.wr_ptr(static_cast<int>(at - out.wr_ptr()));
      (part.kind == Kind::Record ? part.record->encode : part.record->encodeList)(field, out);
      return out.wr_ptr();
    default: return at;  // numbers and texts are the loop's
  }
}

[[gnu::always_inline]] inline char* writeNumbers(const Layout& layout, const Part& part, const void* object, char* at,
                                                 const char* end, ByteArray& out) {
  if (room(at, end) < part.size) [[unlikely]] {
    writeNumbersThatFit(layout, part, object, at, end, out);
  }
  copyRun(at, static_cast<const char*>(object) + part.offset, part);
  return at + part.size;
}

/// The parts after the head, from `at`; moves the buffer on to their end.
[[gnu::noinline]] void writeParts(const Layout& layout, const void* object, char* at, const char* end, ByteArray& out) {
  for (const Part *part = layout.parts, *last = part + layout.partCount; part != last; ++part) {
    if (part->kind == Kind::Numbers) {
      at = writeNumbers(layout, *part, object, at, end, out);
    } else if (part->kind == Kind::Text) {
      const auto& text = member<std::string>(object, part->offset);
      at = writeCounted(text.data(), text.size(), at, end, out);
    } else {
      at = writeOther(*part, object, at, end, out);
    }
  }
  out.wr_ptr(static_cast<int>(at - out.wr_ptr()));
}

/// A class's fields by its layout, the head first; moves the buffer on to their end.
[[gnu::noinline]] void writeAll(const Layout& layout, const void* object, ByteArray& out) {
  char* const at = writeNumbers(layout, layout.head, object, out.wr_ptr(), out.end(), out);
  if (layout.partCount == 0) {
    out.wr_ptr(static_cast<int>(layout.head.size));
    return;
  }
  writeParts(layout, object, at, out.end(), out);
}

// Reading, likewise: the first part whose bytes run out reads what it can whole and throws.

[[noreturn]] void stopReading(ByteArray& in, const char* at, const char* text) {
  in.rd_ptr(static_cast<int>(at - in.rd_ptr()));
  throw text;
}

[[gnu::cold, noreturn]] void readNumbersThatFit(const Layout& layout, const Part& part, void* object, const char* at,
                                                const char* end, ByteArray& in) {
  for (std::uint32_t i = part.first; i < part.first + part.fields; ++i) {
    const Field& field = layout.fields[i];
    const std::uint32_t width = widthOf(field.kind);
    if (room(at, end) < width) break;
    std::memcpy(static_cast<char*>(object) + field.offset, at, width);
    at += width;
  }
  stopReading(in, at, ByteArray::kReadOut);
}

const char* readCount(std::int32_t& count, const char* at, const char* end, ByteArray& in) {
  if (room(at, end) < kCountSize) [[unlikely]] {
    stopReading(in, at, ByteArray::kReadOut);
  }
  std::memcpy(&count, at, kCountSize);
  return at + kCountSize;
}

/// A counted string's bytes, as a view into the buffer.
const char* readCounted(std::string_view& bytes, const char* at, const char* end, ByteArray& in) {
  std::int32_t count = 0;
  at = readCount(count, at, end, in);
  if (static_cast<std::uint32_t>(count) > room(at, end)) [[unlikely]] {  // a negative count is as far out
    stopReading(in, at, ByteArray::kReadStringError);
  }
  bytes = {at, static_cast<std::size_t>(count)};
  return at + count;
}

/// Room for `count` more items of at least `size` bytes each, as far as the bytes left can hold them: the count is the
/// peer's word.
template <class Item>
void makeRoom(std::vector<Item>& values, std::int32_t count, std::size_t size, const char* at, const char* end) {
  const std::size_t needed = values.size() + std::min(static_cast<std::size_t>(count), room(at, end) / size);
  if (needed > values.capacity()) values.reserve(std::max(needed, 2 * values.capacity()));
}

[[gnu::noinline]] const char* readNumberList(std::vector<int>& values, const char* at, const char* end, ByteArray& in) {
  std::int32_t count = 0;
  at = readCount(count, at, end, in);
  if (count <= 0) return at;
  // The count is the peer's word: as many numbers as the bytes left hold whole are kept, and then the bytes run out.
  const std::size_t read = std::min(static_cast<std::size_t>(count), room(at, end) / sizeof(std::int32_t));
  appendNumbers(values, at, read);
  at += read * sizeof(std::int32_t);
  if (read < static_cast<std::size_t>(count)) stopReading(in, at, ByteArray::kReadOut);
  return at;
}

const char* readTextList(std::vector<std::string>& values, const char* at, const char* end, ByteArray& in) {
  std::int32_t count = 0;
  at = readCount(count, at, end, in);
  if (count <= 0) return at;
  makeRoom(values, count, kCountSize, at, end);
  for (std::int32_t left = count; left > 0; --left) {
    std::string_view text;
    at = readCounted(text, at, end, in);
    values.emplace_back(text);
  }
  return at;
}

[[gnu::noinline]] const char* readOther(const Part& part, void* object, const char* at, const char* end,
                                        ByteArray& in) {
  void* field = static_cast<char*>(object) + part.offset;
  switch (part.kind) {
    case Kind::Bytes: {
      std::string_view bytes;
      at = readCounted(bytes, at, end, in);
      static_cast<Blob*>(field)->assign(bytes.begin(), bytes.end());
      return at;
    }
    case Kind::NumberList: return readNumberList(*static_cast<std::vector<int>*>(field), at, end, in);
    case Kind::TextList: return readTextList(*static_cast<std::vector<std::string>*>(field), at, end, in);
    default: return at;  // numbers, texts and records are the loop's
  }
}

[[gnu::always_inline]] inline const char* readNumbers(const Layout& layout, const Part& part, void* object,
                                                      const char* at, const char* end, ByteArray& in) {
  if (room(at, end) < part.size) [[unlikely]] {
    readNumbersThatFit(layout, part, object, at, end, in);
  }
  copyRun(static_cast<char*>(object) + part.offset, at, part);
  return at + part.size;
}

[[gnu::noinline]] void readParts(const Layout& layout, void* object, const char* at, const char* end, ByteArray& in) {
  for (const Part *part = layout.parts, *last = part + layout.partCount; part != last; ++part) {
    if (part->kind == Kind::Numbers) {
      at = readNumbers(layout, *part, object, at, end, in);
    } else if (part->kind == Kind::Text) {
      std::string_view bytes;
      at = readCounted(bytes, at, end, in);
      remakeText(member<std::string>(object, part->offset), bytes.data(), bytes.size(), end);
    } else if (part->kind == Kind::Records || part->kind == Kind::Record) {
      // The record's own code reads at the buffer's position.
      in.rd_ptr(static_cast<int>(at - in.rd_ptr()));
      (part->kind == Kind::Records ? part->record->decodeList : part->record->decode)(
          static_cast<char*>(object) + part->offset, in);
      at = in.rd_ptr();
    } else {
      at = readOther(*part, object, at, end, in);
    }
  }
  in.rd_ptr(static_cast<int>(at - in.rd_ptr()));
}

}  // namespace
}  // namespace codec

// The parts work at positions of their own, which they hand back when they end: a record's code, through the
// buffer's, and a part that stops, where it stops.
//
// A class of numbers alone, two thirds of them, is written from the head that the message keeps in its first bytes:
// a check and a copy, with no frame, no call and no read of the layout. Any other class goes on to the writer that the
// object names beside the head, in the same line: its own, which comes back to the walk of its layout when it finds
// the room too small, or, for a class of numbers that the object holds apart, the walk itself. Reading walks the
// layout for every class.

void Message::encode(ByteArray& out) const {
  using namespace codec;
  const Head head = mHead;
  if (head.size == Head::kWalk) {
    mWriter(*this, out);
    return;
  }
  char* const at = out.wr_ptr();
  if (room(at, out.end()) < head.size) [[unlikely]] {
    writeAll(*mLayout, this, out);
    return;
  }
  copyRun(at, reinterpret_cast<const char*>(this) + sizeof(Message),
          Part{Kind::Numbers, 0, 0, head.second, head.third, 0, head.size, nullptr});
  out.wr_ptr(head.size);
}

void Message::encodeByLayout(ByteArray& out) const { codec::writeAll(*mLayout, this, out); }

void Message::writeByLayout(const Message& message, ByteArray& out) { message.encodeByLayout(out); }

void Message::decode(ByteArray& in) {
  using namespace codec;
  const Layout& layout = *mLayout;
  const char* const at = readNumbers(layout, layout.head, this, in.rd_ptr(), in.end(), in);
  if (layout.partCount == 0) {
    in.rd_ptr(static_cast<int>(layout.head.size));
    return;
  }
  readParts(layout, this, at, in.end(), in);
}
