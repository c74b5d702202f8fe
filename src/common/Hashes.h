#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "common/Digest.h"

class MD5 {
 public:
  MD5() = default;
  /// The finalized digest of `text`.
  explicit MD5(std::string_view text);

  /// Ignored once finalized.
  void update(const void* data, std::size_t length);
  MD5& finalize();

  /// 32 lower-case hexadecimal digits; empty until finalized.
  std::string hexdigest() const;

 private:
  bool mFinalized = false;
  Digest mDigest{Digest::Algorithm::Md5};
};

std::ostream& operator<<(std::ostream& stream, const MD5& digest);

/// 32 lower-case hexadecimal digits.
std::string md5(std::string_view text);

/// The md5 of a file found through the search paths; one that cannot be read counts as empty.
std::string md5file(const std::string& path);

class CSHA1 {
 public:
  static constexpr std::size_t kDigestSize = 20;
  enum ReportKind { kReportHex, kReportDecimal };

  void Reset();
  void Update(const void* data, std::size_t length);
  /// Adds a whole file; false when it cannot be read.
  bool HashFile(const char* path);
  void Final();

  /// Copies the kDigestSize bytes that Final computed.
  void GetHash(unsigned char* out) const;
  /// The same bytes as numbers with blanks between them.
  std::string ReportHash(int kind = kReportHex) const;

 private:
  Digest mDigest{Digest::Algorithm::Sha1};
  std::array<unsigned char, kDigestSize> mHash{};
};

class CHMAC_SHA1 {
 public:
  /// Writes CSHA1::kDigestSize bytes to `digest`.
  static void HMAC_SHA1(std::string_view text, std::string_view key, unsigned char* digest);
};

/// A SHA-256 calculator whose `digest` is up to date after every Sha256Calc_calculate.
struct Sha256Calc {
  Digest state{Digest::Algorithm::Sha256};
  std::uint64_t byteCount = 0;
  std::array<unsigned char, 32> digest{};
};

inline constexpr int kSha256TooLong = 10;

void Sha256Calc_init(Sha256Calc* calc);
void Sha256Calc_reset(Sha256Calc* calc);

/// A calculator holds nothing that must be released.
inline void Sha256Calc_uninit(Sha256Calc*) {}

/// Appends bytes. 0, or kSha256TooLong when the total would reach 2^61 bytes; nothing is added then.
int Sha256Calc_calculate(Sha256Calc* calc, const void* data, std::uint64_t length);

/// Appends one whole block of Digest::kBlockSize bytes.
void Sha256Calc_calcBlock(Sha256Calc* calc, const void* block);
