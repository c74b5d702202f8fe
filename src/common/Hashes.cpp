#include "common/Hashes.h"

#include <algorithm>
#include <fstream>

#include <fmt/core.h>

#include "common/Encodings.h"
#include "engine/files/FileUtils.h"

MD5::MD5(std::string_view text) {
  update(text.data(), text.size());
  finalize();
}

void MD5::update(const void* data, std::size_t length) {
  if (!mFinalized) mDigest.add(data, length);
}

MD5& MD5::finalize() {
  mFinalized = true;
  return *this;
}

std::string MD5::hexdigest() const { return mFinalized ? hexOf(mDigest.result()) : std::string(); }

std::ostream& operator<<(std::ostream& stream, const MD5& digest) { return stream << digest.hexdigest(); }

std::string md5(std::string_view text) { return MD5(text).hexdigest(); }

std::string md5file(const std::string& path) { return md5(engine::FileUtils::read(path).value_or("")); }

void CSHA1::Reset() { *this = CSHA1(); }

void CSHA1::Update(const void* data, std::size_t length) { mDigest.add(data, length); }

bool CSHA1::HashFile(const char* path) {
  if (!path) return false;
  std::ifstream file(path, std::ios::binary);
  char chunk[8000];
  while (file) {
    file.read(chunk, sizeof chunk);
    Update(chunk, static_cast<std::size_t>(file.gcount()));
  }
  return file.eof();
}

void CSHA1::Final() { std::copy_n(mDigest.result().begin(), mHash.size(), mHash.begin()); }

void CSHA1::GetHash(unsigned char* out) const { std::copy(mHash.begin(), mHash.end(), out); }

std::string CSHA1::ReportHash(int kind) const {
  if (kind != kReportHex && kind != kReportDecimal) return "Error: Unknown report type!";
  std::string report;
  for (const unsigned byte : mHash) {
    if (!report.empty()) report += ' ';
    report += kind == kReportHex ? fmt::format("{:02X}", byte) : std::to_string(byte);
  }
  return report;
}

void CHMAC_SHA1::HMAC_SHA1(std::string_view text, std::string_view key, unsigned char* digest) {
  const std::string result = Digest::hmac(Digest::Algorithm::Sha1, key, text);
  std::copy(result.begin(), result.end(), digest);
}

void Sha256Calc_init(Sha256Calc* calc) { Sha256Calc_reset(calc); }

void Sha256Calc_reset(Sha256Calc* calc) { *calc = Sha256Calc(); }

int Sha256Calc_calculate(Sha256Calc* calc, const void* data, std::uint64_t length) {
  constexpr std::uint64_t kByteLimit = std::uint64_t{1} << 61;
  if (length >= kByteLimit - calc->byteCount) return kSha256TooLong;
  calc->byteCount += length;
  calc->state.add(data, length);
  std::copy_n(calc->state.result().begin(), calc->digest.size(), calc->digest.begin());
  return 0;
}

void Sha256Calc_calcBlock(Sha256Calc* calc, const void* block) {
  Sha256Calc_calculate(calc, block, Digest::kBlockSize);
}
