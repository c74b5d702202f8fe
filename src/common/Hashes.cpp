#include "common/Hashes.h"

#include <mbedtls/md.h>

#include <algorithm>
#include <fstream>
#include <new>

#include <fmt/core.h>

#include "common/Encodings.h"
#include "engine/files/FileUtils.h"

namespace {

const mbedtls_md_info_t* infoOf(Digest::Algorithm algorithm) {
  switch (algorithm) {
    case Digest::Algorithm::Md5: return mbedtls_md_info_from_type(MBEDTLS_MD_MD5);
    case Digest::Algorithm::Sha1: return mbedtls_md_info_from_type(MBEDTLS_MD_SHA1);
    default: return mbedtls_md_info_from_type(MBEDTLS_MD_SHA256);
  }
}

const unsigned char* bytesOf(const void* data) { return static_cast<const unsigned char*>(data); }

}  // namespace

struct Digest::Context {
  explicit Context(const mbedtls_md_info_t* algorithm) : info(algorithm) {
    mbedtls_md_init(&state);
    if (mbedtls_md_setup(&state, info, 0) != 0) throw std::bad_alloc();
    mbedtls_md_starts(&state);
  }
  ~Context() { mbedtls_md_free(&state); }
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  const mbedtls_md_info_t* info;
  mbedtls_md_context_t state;
};

Digest::Digest(Algorithm algorithm) : mContext(std::make_unique<Context>(infoOf(algorithm))) {}
Digest::Digest(Digest&&) noexcept = default;
Digest& Digest::operator=(Digest&&) noexcept = default;
Digest::~Digest() = default;

void Digest::add(const void* data, std::size_t size) { mbedtls_md_update(&mContext->state, bytesOf(data), size); }

std::string Digest::result() const {
  Context copy(mContext->info);
  mbedtls_md_clone(&copy.state, &mContext->state);
  unsigned char bytes[MBEDTLS_MD_MAX_SIZE];
  mbedtls_md_finish(&copy.state, bytes);
  return {bytes, bytes + mbedtls_md_get_size(copy.info)};
}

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
  mbedtls_md_hmac(infoOf(Digest::Algorithm::Sha1), bytesOf(key.data()), key.size(), bytesOf(text.data()), text.size(),
                  digest);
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
