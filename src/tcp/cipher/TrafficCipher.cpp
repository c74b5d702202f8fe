/*
 * Enciphers frame contents in two layers, a rolling four-byte XOR and RC5, both keyed by Connect
 * from one text. The client applies the XOR first and RC5 second, and the server undoes them in
 * the opposite order. After a frame the rolling word is replaced by one derived from itself, so a
 * skipped or repeated frame puts the ends out of step. The separate table-driven path works on a
 * copy in mWorkBuffer.
 */
#include "tcp/cipher/TrafficCipher.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "common/Format.h"
#include "common/Hashes.h"

namespace {

constexpr int kWordSize = 4;

std::string sKeyTemplate = "sid=%d&session=%d&seconds=%d&microsecs=%d";

}  // namespace

void setEncryptKeyTemplate(std::string keyTemplate) { sKeyTemplate = std::move(keyTemplate); }

std::string genEncryptKey(int serverId, int sessionId, int seconds, int microseconds) {
  return Utils::makeStr(sKeyTemplate, serverId, sessionId, seconds, microseconds);
}

void dumpBin(const void* data, int length) {
  std::string digits;
  for (int i = 0; i < length; ++i) digits += fmt::format("{:02x}", static_cast<const unsigned char*>(data)[i]);
  fmt::print("dump bin {}\n", digits);
}

void TrafficCipher::Connect(const std::string& keyText) {
  setRollingWordFrom(keyText);
  mRc5.RC5_SetPWD(keyText);
}

void TrafficCipher::applyRollingWord(void* content, unsigned short length) {
  auto* const bytes = static_cast<char*>(content);
  // A content of 10 bytes has its first 8 changed; the last 2 stay.
  for (int i = 0; i < length - length % kWordSize; ++i) bytes[i] ^= mRollingWord[i % kWordSize];
  // Advances even when the content is too short to hold a whole word; the other end does the same.
  setRollingWordFrom(mRollingWord);
}

void TrafficCipher::setRollingWordFrom(const std::string& seed) { mRollingWord = md5(seed).substr(0, kWordSize); }

void ClientEncrypt::SendEncrypt(void* content, unsigned short length) {
  applyRollingWord(content, length);
  mRc5.RC5_Encrypt(content, length);
}

unsigned short ClientEncrypt::RecvDecrypt(const void* frame, unsigned short length, unsigned char*& out,
                                          unsigned short& outLength) {
  const auto* const bytes = static_cast<const unsigned char*>(frame);
  TableCipher::checkHeader(bytes, length);
  mWorkBuffer.assign(bytes, bytes + length);
  const int plainLength = CrevasseBuffer(mWorkBuffer.data(), length);
  // Points into the work buffer, so it holds until the next call that refills it. checkHeader has
  // ensured at least kCommandEnd bytes.
  out = mWorkBuffer.data() + TableCipher::kCommandEnd;
  outLength = static_cast<unsigned short>(std::max(0, plainLength - TableCipher::kCommandEnd));
  return outLength;
}

bool ServerEncrypt::RecvDecrypt(void* content, unsigned short length) {
  // Leaves before the rolling word moves, so a refused call does not count as a frame.
  if (!mRc5.RC5_Decrypt(content, length)) return false;
  applyRollingWord(content, length);
  return true;
}

void ServerEncrypt::SendEncrypt(const void* data, unsigned short length, unsigned char*& out,
                                unsigned short& outLength) {
  TableCipher::checkSize(TableCipher::kCommandEnd + length);
  mWorkBuffer.assign(TableCipher::kCommandEnd + length, 0);
  std::copy_n(static_cast<const unsigned char*>(data), length, mWorkBuffer.begin() + TableCipher::kCommandEnd);
  out = mWorkBuffer.data();
  outLength = EncryptBuffer(out, static_cast<unsigned short>(mWorkBuffer.size()));
}
