#pragma once

#include <memory>
#include <string_view>

union Symmetric_key;

/// RC5 with 32-bit words, 12 rounds and an 8-byte key, in ECB mode.
class RC5_Encrypt_Stream {
 public:
  RC5_Encrypt_Stream();
  ~RC5_Encrypt_Stream();

  /// Derives the key from the first eight characters of `keyText`.
  bool RC5_SetPWD(std::string_view keyText);

  /// Both work in place on every whole 8-byte block and leave the tail as it is. False, with nothing touched, for null
  /// data or before a key is set.
  bool RC5_Encrypt(void* data, unsigned int length) const;
  bool RC5_Decrypt(void* data, unsigned int length) const;

 private:
  std::unique_ptr<Symmetric_key> mSchedule;  ///< null until a key is set
};
