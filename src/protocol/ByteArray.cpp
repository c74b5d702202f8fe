#include "protocol/ByteArray.h"

#include <cstdio>

namespace {

constexpr int kCountSize = sizeof(std::int32_t);
constexpr int kUnitSize = sizeof(char16_t);
constexpr char16_t kReplacementCharacter = 0xFFFD;
constexpr int kBytesPerPrintedLine = 10;

}  // namespace

ByteArray::ByteArray(char* data, int size)
    : mOwned(data ? nullptr : std::make_unique<char[]>(kOwnedCapacity)),
      mBase(data ? data : mOwned.get()),
      mCapacity(data ? size : kOwnedCapacity) {}

ByteArray::~ByteArray() = default;

void ByteArray::fail(const char* text) { throw text; }

int ByteArray::copy(const char* source, int count) {
  if (count < 0 || count > space()) return -1;
  if (count > 0) std::memcpy(wr_ptr(), source, count);
  mWrite += count;
  return 0;
}

template <class Number>
void ByteArray::writeNumber(Number value) {
  if (copy(reinterpret_cast<const char*>(&value), sizeof value) != 0) fail(kWriteOut);
}

void ByteArray::writeCounted(const void* bytes, std::size_t count) {
  if (space() < kCountSize || count > static_cast<std::size_t>(space() - kCountSize)) fail(kWriteOut);
  write_int(static_cast<int>(count));
  copy(static_cast<const char*>(bytes), static_cast<int>(count));
}

void ByteArray::write_char(char value) { writeNumber(value); }

void ByteArray::write_int(int value) { writeNumber<std::int32_t>(value); }

void ByteArray::write_int64(std::int64_t value) { writeNumber(value); }

void ByteArray::write_float(float value) { writeNumber(value); }

void ByteArray::write_string(std::string_view text) { writeCounted(text.data(), text.size()); }

void ByteArray::write_blob(const Blob& bytes) { writeCounted(bytes.data(), bytes.size()); }

void ByteArray::write_wstring(const std::wstring& text) {
  std::u16string units;
  for (const wchar_t character : text) {
    const auto unit = static_cast<char16_t>(character);
    units.push_back(static_cast<wchar_t>(unit) == character ? unit : kReplacementCharacter);
  }
  writeCounted(units.data(), units.size() * kUnitSize);
}

std::string ByteArray::read_string() { return std::string(read_string_view()); }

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
