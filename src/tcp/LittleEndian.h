#pragma once

#include <bit>
#include <cstring>

// Numbers travel as the processor stores them.
static_assert(std::endian::native == std::endian::little);

/// The number at `bytes`, which need not be aligned.
template <typename Number>
Number loadLittleEndian(const void* bytes) {
  Number value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

template <typename Number>
void storeLittleEndian(void* bytes, Number value) {
  std::memcpy(bytes, &value, sizeof value);
}
