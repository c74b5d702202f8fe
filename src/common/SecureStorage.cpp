/*
 * Encrypts texts under a key kept in a file, and decrypts them again. Protecting loads the key or
 * makes one, seals the secret and writes mark and base64; revealing goes the same way back. A
 * cipher object lives for one call and owns the library's context. Failures travel as empty
 * optionals, which reveal turns into an empty text.
 */
#include "common/SecureStorage.h"

#include <mbedtls/gcm.h>
#include <sys/random.h>

#include "common/Encodings.h"
#include "engine/files/FileUtils.h"

namespace SecureStorage {
namespace {

using engine::FileUtils;

// A protected text is the mark, then the base64 of nonce, tag and ciphertext.
constexpr std::string_view kMark = "$aes-gcm$";
constexpr std::size_t kKeySize = 32;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
constexpr std::size_t kHeaderSize = kNonceSize + kTagSize;

const unsigned char* bytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* bufferOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

class Cipher {
 public:
  // `key` must hold kKeySize bytes, since that many are read whatever its length; storedKey and
  // newKey both ensure it.
  explicit Cipher(std::string_view key) {
    mbedtls_gcm_init(&mContext);
    mKeyed = mbedtls_gcm_setkey(&mContext, MBEDTLS_CIPHER_ID_AES, bytesOf(key), kKeySize * 8) == 0;
  }
  ~Cipher() { mbedtls_gcm_free(&mContext); }
  Cipher(const Cipher&) = delete;
  Cipher& operator=(const Cipher&) = delete;

  std::optional<std::string> seal(std::string_view secret) {
    // Nonce at 0, tag at 12, ciphertext from 28: a secret of 5 bytes makes a box of 33.
    std::string box(kHeaderSize + secret.size(), '\0');
    unsigned char* nonce = bufferOf(box);
    // The order matters: the nonce must be filled before encryption uses it. It is drawn anew each
    // time because GCM must not repeat one under the same key.
    const bool sealed =
        mKeyed && ::getentropy(nonce, kNonceSize) == 0 &&
        mbedtls_gcm_crypt_and_tag(&mContext, MBEDTLS_GCM_ENCRYPT, secret.size(), nonce, kNonceSize, nullptr, 0,
                                  bytesOf(secret), nonce + kHeaderSize, kTagSize, nonce + kNonceSize) == 0;
    return sealed ? std::optional(box) : std::nullopt;
  }

  std::optional<std::string> open(std::string_view box) {
    // Checked before the subtraction below, which would wrap around for a shorter box.
    if (!mKeyed || box.size() < kHeaderSize) return std::nullopt;
    std::string secret(box.size() - kHeaderSize, '\0');
    const unsigned char* nonce = bytesOf(box);
    const bool opened =
        mbedtls_gcm_auth_decrypt(&mContext, secret.size(), nonce, kNonceSize, nullptr, 0, nonce + kNonceSize, kTagSize,
                                 nonce + kHeaderSize, bufferOf(secret)) == 0;
    return opened ? std::optional(secret) : std::nullopt;
  }

 private:
  mbedtls_gcm_context mContext;
  bool mKeyed = false;
};

std::string keyPath() { return FileUtils::writablePath() + "secure.key"; }

// A key file of the wrong length counts as none, and protect then replaces it.
std::optional<std::string> storedKey() {
  auto key = FileUtils::read(keyPath());
  return key && key->size() == kKeySize ? key : std::nullopt;
}

std::optional<std::string> newKey() {
  std::string key(kKeySize, '\0');
  if (::getentropy(key.data(), key.size()) != 0) return std::nullopt;
  // A key that could not be written is not used, because nothing sealed with it could be opened
  // later.
  if (!FileUtils::writeAtomically(keyPath(), key, FileUtils::Access::OwnerOnly)) return std::nullopt;
  return key;
}

}  // namespace

std::optional<std::string> protect(std::string_view secret) {
  std::optional<std::string> key = storedKey();
  if (!key) key = newKey();
  const std::optional<std::string> box = key ? Cipher(*key).seal(secret) : std::nullopt;
  if (!box) return std::nullopt;
  return std::string(kMark) + base64_encode(*box);
}

std::string reveal(std::string_view stored) {
  if (!stored.starts_with(kMark)) return std::string(stored);
  // No key is made here, since a new one could not open a text sealed earlier.
  const std::optional<std::string> key = storedKey();
  return key ? Cipher(*key).open(base64_decode(stored.substr(kMark.size()))).value_or("") : "";
}

}  // namespace SecureStorage
