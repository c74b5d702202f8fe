#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

static_assert(std::endian::native == std::endian::little, "numbers travel as the processor stores them");

using Blob = std::vector<std::uint8_t>;

/// The binary codec: a flat buffer that never grows, with a read and a write position. Numbers are little-endian;
/// strings and blobs follow their 32-bit byte count.
///
/// Reads and writes are both bounded by the capacity. One that does not fit throws one of the three texts below as a
/// `const char*`, and writes no part of its field.
class ByteArray {
 public:
  static constexpr int kOwnedCapacity = 0x8000;

  static constexpr const char* kReadOut = "read out";
  static constexpr const char* kWriteOut = "write out";
  static constexpr const char* kReadStringError = "read string err";

  /// Works on the caller's `size` bytes at `data`, or, when `data` is null, on kOwnedCapacity bytes of its own.
  explicit ByteArray(char* data = nullptr, int size = 0);
  virtual ~ByteArray();
  ByteArray(const ByteArray&) = delete;
  ByteArray& operator=(const ByteArray&) = delete;

  char* base() const { return mBase; }
  char* end() const { return mBase + mCapacity; }
  char* rd_ptr() const { return mBase + mRead; }
  char* wr_ptr() const { return mBase + mWrite; }
  /// Move a position on, unchecked.
  void rd_ptr(int count) { mRead += count; }
  void wr_ptr(int count) { mWrite += count; }

  /// Bytes that can still be written.
  int space() const { return mCapacity - mWrite; }
  /// Bytes written and not yet read.
  int length() const { return mWrite - mRead; }
  /// Bytes that can still be read: those up to the capacity, written or not.
  int readable() const { return mCapacity - mRead; }

  /// Lowers the capacity to `size`, so that reads end with the bytes that matter. Positions past it come back to it:
  /// the coders take the room between a position and the capacity as a count.
  void truncate(int size) {
    mCapacity = std::clamp(size, 0, mCapacity);
    mRead = std::min(mRead, mCapacity);
    mWrite = std::min(mWrite, mCapacity);
  }

  /// Appends raw bytes. 0 on success; -1, with nothing changed, when they do not fit.
  int copy(const char* source, int count);

  void write_char(char value) { writeNumber(value); }
  void write_int(int value) { writeNumber<std::int32_t>(value); }
  void write_int64(std::int64_t value) { writeNumber(value); }
  void write_float(float value) { writeNumber(value); }
  void write_string(std::string_view text) { writeCounted(text.data(), text.size()); }
  void write_blob(const Blob& bytes) { writeCounted(bytes.data(), bytes.size()); }
  /// As 16-bit units; a character beyond them becomes U+FFFD.
  void write_wstring(const std::wstring& text);

  /// The byte as 0 to 255.
  int read_char() { return readNumber<std::uint8_t>(); }
  int read_int() { return readNumber<std::int32_t>(); }
  std::int64_t read_int64() { return readNumber<std::int64_t>(); }
  float read_float() { return readNumber<float>(); }
  std::string read_string() { return std::string(read_string_view()); }
  /// A counted string without a copy: the view points into the buffer.
  std::string_view read_string_view() { return readBytes(read_int()); }
  /// Exactly `count` raw bytes, with no count before them and no terminator after them.
  void read_string(char* destination, int count);
  Blob read_blob();
  std::wstring read_wstring();

  /// Dumps the written bytes (all of them when nothing was written) to standard output, ten to a line.
  void print() const;

 private:
  template <class Number>
  Number readNumber() {
    constexpr int kSize = sizeof(Number);
    if (readable() < kSize) fail(kReadOut);
    Number value;
    std::memcpy(&value, rd_ptr(), kSize);
    mRead += kSize;
    return value;
  }

  std::string_view readBytes(int count) {
    if (count < 0 || count > readable()) fail(kReadStringError);
    const std::string_view bytes(rd_ptr(), count);
    mRead += count;
    return bytes;
  }

  // The coding of every field comes here, so these stay in the header: called across the library, each would be a
  // call through its linkage table.
  template <class Number>
  void writeNumber(Number value) {
    constexpr int kSize = sizeof(Number);
    if (space() < kSize) fail(kWriteOut);
    std::memcpy(wr_ptr(), &value, kSize);
    mWrite += kSize;
  }

  void writeCounted(const void* bytes, std::size_t count) {
    constexpr int kCountSize = sizeof(std::int32_t);
    if (space() < kCountSize || count > static_cast<std::size_t>(space() - kCountSize)) fail(kWriteOut);
    const auto counted = static_cast<std::int32_t>(count);
    std::memcpy(wr_ptr(), &counted, kCountSize);
    if (count > 0) std::memcpy(wr_ptr() + kCountSize, bytes, count);
    mWrite += kCountSize + counted;
  }

  [[noreturn]] static void fail(const char* text);

  std::unique_ptr<char[]> mOwned;
  char* mBase;
  int mCapacity;
  int mRead = 0;
  int mWrite = 0;
};
