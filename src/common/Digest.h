#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

/// A running message digest: MD5 (RFC 1321), SHA-1 or SHA-256 (FIPS 180-4). They differ in how they mix a block and in
/// byte order, and share the rest.
class Digest {
 public:
  enum class Algorithm { Md5, Sha1, Sha256 };
  static constexpr std::size_t kBlockSize = 64;

  explicit Digest(Algorithm algorithm);

  void add(const void* data, std::size_t size);

  /// The raw digest of the bytes so far; more may follow.
  std::string result() const;

 private:
  /// Where the byte at `index` of a number of `size` bytes stands in it, in bits.
  std::size_t shiftOf(std::size_t index, std::size_t size) const;
  void mixBlock();

  Algorithm mAlgorithm;
  std::array<std::uint32_t, 8> mState;
  std::array<unsigned char, kBlockSize> mBlock{};
  std::uint64_t mSize = 0;
};
