/*
 * Holds the larger parts of the codec: setting up the buffer, raw copies, wide strings, blobs and
 * the dump. Reads go through the header's bounds checks and move the read position past their
 * field.
 */
#include "protocol/ByteArray.h"

#include <cstdio>

namespace {

constexpr int kUnitSize = sizeof(char16_t);
constexpr char16_t kReplacementCharacter = 0xFFFD;
constexpr int kBytesPerPrintedLine = 10;

}  // namespace

// The initializers rely on mOwned being declared before mBase. Without `data`, `size` is ignored.
ByteArray::ByteArray(char* data, int size)
    : mOwned(data ? nullptr : std::make_unique<char[]>(kOwnedCapacity)),
      mBase(data ? data : mOwned.get()),
      mCapacity(data ? size : kOwnedCapacity) {}

ByteArray::~ByteArray() = default;

void ByteArray::fail(const char* text) { throw text; }

int ByteArray::copy(const char* source, int count) {
  // Reports a misfit by its result, where the write functions throw.
  if (count < 0 || count > space()) return -1;
  if (count > 0) std::memcpy(wr_ptr(), source, count);
  mWrite += count;
  return 0;
}

void ByteArray::write_wstring(const std::wstring& text) {
  std::u16string units;
  for (const wchar_t character : text) {
    const auto unit = static_cast<char16_t>(character);
    // A character that changes in the cast did not fit: 0x1F600 would become 0xF600.
    units.push_back(static_cast<wchar_t>(unit) == character ? unit : kReplacementCharacter);
  }
  writeCounted(units.data(), units.size() * kUnitSize);
}

void ByteArray::read_string(char* destination, int count) {
  const std::string_view bytes = readBytes(count);
  bytes.copy(destination, bytes.size());
}

Blob ByteArray::read_blob() {
  const std::string_view bytes = read_string_view();
  return Blob(bytes.begin(), bytes.end());
}

std::wstring ByteArray::read_wstring() {
  const std::string_view bytes = read_string_view();
  // An odd last byte is dropped: 5 bytes give 2 units.
  std::u16string units(bytes.size() / kUnitSize, 0);
  std::memcpy(units.data(), bytes.data(), units.size() * kUnitSize);
  return std::wstring(units.begin(), units.end());
}

void ByteArray::print() const {
  const int count = mWrite == 0 ? mCapacity : mWrite;
  for (int i = 0; i < count; ++i) {
    std::printf("%02d ", static_cast<unsigned char>(mBase[i]));
    if ((i + 1) % kBytesPerPrintedLine == 0) std::printf("\n");
  }
  std::printf("\n");
}
