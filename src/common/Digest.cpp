#include "common/Digest.h"

#include <mbedtls/md.h>

#include <cstdlib>

namespace {

const mbedtls_md_info_t& infoOf(Digest::Algorithm algorithm) {
  switch (algorithm) {
    case Digest::Algorithm::Md5: return *mbedtls_md_info_from_type(MBEDTLS_MD_MD5);
    case Digest::Algorithm::Sha1: return *mbedtls_md_info_from_type(MBEDTLS_MD_SHA1);
    case Digest::Algorithm::Sha256: break;
  }
  return *mbedtls_md_info_from_type(MBEDTLS_MD_SHA256);
}

/// The calls below fail only for a bad context or when memory runs out, neither of which the game can go on from.
void check(int status) {
  if (status != 0) std::abort();
}

}  // namespace

struct Digest::Context {
  explicit Context(const mbedtls_md_info_t& algorithm) : info(algorithm) {
    mbedtls_md_init(&md);
    check(mbedtls_md_setup(&md, &info, 0));
  }
  Context(const Context& other) : Context(other.info) { check(mbedtls_md_clone(&md, &other.md)); }
  Context& operator=(const Context&) = delete;
  ~Context() { mbedtls_md_free(&md); }

  const mbedtls_md_info_t& info;
  mbedtls_md_context_t md;
};

Digest::Digest(Algorithm algorithm) : mContext(std::make_unique<Context>(infoOf(algorithm))) {
  check(mbedtls_md_starts(&mContext->md));
}

Digest::Digest(const Digest& other) : mContext(std::make_unique<Context>(*other.mContext)) {}

Digest& Digest::operator=(const Digest& other) {
  if (this != &other) mContext = std::make_unique<Context>(*other.mContext);
  return *this;
}

Digest::Digest(Digest&& other) noexcept = default;
Digest& Digest::operator=(Digest&& other) noexcept = default;
Digest::~Digest() = default;

void Digest::add(const void* data, std::size_t size) {
  if (size != 0) check(mbedtls_md_update(&mContext->md, static_cast<const unsigned char*>(data), size));
}

std::string Digest::result() const {
  Context finished(*mContext);  // so that more bytes may follow in this one
  std::string digest(mbedtls_md_get_size(&finished.info), '\0');
  check(mbedtls_md_finish(&finished.md, reinterpret_cast<unsigned char*>(digest.data())));
  return digest;
}

std::string Digest::hmac(Algorithm algorithm, std::string_view key, std::string_view text) {
  const mbedtls_md_info_t& info = infoOf(algorithm);
  std::string digest(mbedtls_md_get_size(&info), '\0');
  check(mbedtls_md_hmac(&info, reinterpret_cast<const unsigned char*>(key.data()), key.size(),
                        reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                        reinterpret_cast<unsigned char*>(digest.data())));
  return digest;
}
