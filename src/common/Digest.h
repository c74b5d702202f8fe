#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

/// A running message digest, MD5, SHA-1 or SHA-256, computed by mbed TLS. It may be copied, and each copy goes on
/// from the bytes so far.
class Digest {
 public:
  enum class Algorithm { Md5, Sha1, Sha256 };
  /// The size of the block that each of them mixes at a time, which HMAC pads its key to.
  static constexpr std::size_t kBlockSize = 64;

  explicit Digest(Algorithm algorithm);
  Digest(const Digest& other);
  Digest& operator=(const Digest& other);
  Digest(Digest&& other) noexcept;
  Digest& operator=(Digest&& other) noexcept;
  ~Digest();

  void add(const void* data, std::size_t size);

  /// The raw digest of the bytes so far; more may follow.
  std::string result() const;

  /// The raw HMAC of `text` under `key` (RFC 2104).
  static std::string hmac(Algorithm algorithm, std::string_view key, std::string_view text);

 private:
  struct Context;
  std::unique_ptr<Context> mContext;
};
