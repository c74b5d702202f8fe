/*
 * Holds one key for the whole program and deciphers buffers or whole files with it, block by
 * block. The key has to be set first, because decryption uses whatever sKey holds at that moment.
 */
#include "config/CryptUtils.h"

#include <mbedtls/aes.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

#include "engine/base/Diagnostics.h"

// Has kKeySize bytes from the start, and setKey accepts no other length, so decryptBuf can pass
// its data on without a check.
std::string CryptUtils::sKey(kKeySize, '\0');

bool CryptUtils::setKey(std::string_view key) {
  if (key.size() != kKeySize) return false;
  sKey = key;
  return true;
}

bool CryptUtils::loadKey(const std::string& path) {
  std::string key;
  // Reading stops at white space, so a line end after the key does no harm. A missing file leaves
  // the key empty, and setKey refuses it.
  std::ifstream(path) >> key;
  return setKey(key);
}

std::vector<unsigned char> CryptUtils::decryptBuf(const unsigned char* bytes, std::size_t length) {
  mbedtls_aes_context aes;
  mbedtls_aes_init(&aes);
  mbedtls_aes_setkey_dec(&aes, reinterpret_cast<const unsigned char*>(sKey.data()), kKeySize * 8);

  std::vector<unsigned char> text;
  text.reserve(length);
  for (std::size_t at = 0; at < length; at += kCCBlockSizeAES128) {
    std::array<unsigned char, kCCBlockSizeAES128> in{};
    std::array<unsigned char, kCCBlockSizeAES128> out{};
    // With a length of 20, the second block gets 4 bytes and keeps 12 zeros.
    std::copy_n(bytes + at, std::min(in.size(), length - at), in.data());
    if (mbedtls_aes_crypt_ecb(&aes, MBEDTLS_AES_DECRYPT, in.data(), out.data()) != 0) {
      fmt::print("{}: Crypto error processing file\n", "");
    }
    text.insert(text.end(), out.data(), out.data() + getBuffSize(out.data()));
  }
  mbedtls_aes_free(&aes);
  return text;
}

std::vector<unsigned char> CryptUtils::decryptFile(const std::string& path) {
  const std::ifstream file(path, std::ios::binary);
  if (!file) {
    engine::reportFault("{}: Can't open input file", path);
    return {};
  }
  std::ostringstream whole;
  whole << file.rdbuf();
  // The view points into `whole`, which must therefore outlive the call below.
  const std::string_view bytes = whole.view();
  return decryptBuf(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

int CryptUtils::getBuffSize(const unsigned char* bytes, std::size_t limit) {
  return static_cast<int>(std::find(bytes, bytes + limit, 0) - bytes);
}
