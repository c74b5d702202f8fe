/*
 * Enciphers and deciphers buffers in place with LibTomCrypt's single-block RC5 routines, eight
 * bytes at a time. RC5_SetPWD builds the schedule that both directions share. Until it succeeds,
 * the pointer is null and forEachBlock refuses the work.
 */
#include "tcp/cipher/RC5_Encrypt_Stream.h"

#include <algorithm>
#include <array>

#include <tomcrypt.h>

namespace {

constexpr size_t kKeySize = 8;
constexpr unsigned int kBlockSize = 8;
constexpr int kRounds = 12;

template <typename BlockOperation>
bool forEachBlock(void* data, unsigned int length, symmetric_key* schedule, BlockOperation operation) {
  if (data == nullptr || schedule == nullptr) return false;
  auto* block = static_cast<unsigned char*>(data);
  for (; length >= kBlockSize; length -= kBlockSize, block += kBlockSize) operation(block, block, schedule);
  return true;
}

}  // namespace

RC5_Encrypt_Stream::RC5_Encrypt_Stream() = default;
RC5_Encrypt_Stream::~RC5_Encrypt_Stream() = default;

bool RC5_Encrypt_Stream::RC5_SetPWD(std::string_view keyText) {
  std::array<unsigned char, kKeySize> key{};
  for (size_t i = 0; i < std::min(kKeySize, keyText.size()); ++i) {
    // The product is cut to its low byte: 'z' (122) at index 2 gives 366, stored as 110. Places
    // beyond a short text stay zero.
    key[i] = static_cast<unsigned char>(keyText[i] * (i + 1));
  }
  mSchedule = std::make_unique<symmetric_key>();
  // A failed setup leaves no key, not even the one set before.
  if (rc5_setup(key.data(), kKeySize, kRounds, mSchedule.get()) != CRYPT_OK) mSchedule.reset();
  return mSchedule != nullptr;
}

bool RC5_Encrypt_Stream::RC5_Encrypt(void* data, unsigned int length) const {
  return forEachBlock(data, length, mSchedule.get(), rc5_ecb_encrypt);
}

bool RC5_Encrypt_Stream::RC5_Decrypt(void* data, unsigned int length) const {
  return forEachBlock(data, length, mSchedule.get(), rc5_ecb_decrypt);
}
