#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// Deciphers tables and tile maps: AES-256 in ECB mode over text that is filled up to whole blocks with zero bytes.
/// Nothing detects a wrong key. Any thread, once the key is set.
class CryptUtils {
 public:
  static constexpr std::size_t kCCBlockSizeAES128 = 16;
  static constexpr std::size_t kKeySize = 32;

  /// Call before the first decryption. False, and nothing changes, unless `key` has kKeySize bytes.
  static bool setKey(std::string_view key);

  /// Sets the key from the first word of a file. False when the file is missing or holds no key.
  static bool loadKey(const std::string& path);

  static const std::string& key() { return sKey; }

  /// The plain text: each block up to its first zero byte. A short last block is completed with zeros.
  static std::vector<unsigned char> decryptBuf(const unsigned char* bytes, std::size_t length);

  /// Empty, with a reported fault, when the file cannot be opened.
  static std::vector<unsigned char> decryptFile(const std::string& path);

  /// The number of bytes before the first zero byte, looking at no more than `limit`.
  static int getBuffSize(const unsigned char* bytes, std::size_t limit = kCCBlockSizeAES128);

 private:
  static std::string sKey;
};
