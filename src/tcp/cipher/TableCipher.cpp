/*
 * Enciphers frames with a byte substitution followed by a chain of XORed words, and undoes the two
 * in reverse order. The step, the chain word and the first-frame flag run on from frame to frame,
 * so both ends must handle the same frames in the same order. encrypt tests the size itself, while
 * decrypt leaves the version tag and the length field to checkHeader.
 */
#include "tcp/cipher/TableCipher.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>

#include "tcp/LittleEndian.h"

namespace {

constexpr int kCheckOffset = 2;
constexpr int kVersionOffset = 3;
constexpr unsigned char kVersion = 'A';
constexpr int kWordSize = 4;
constexpr uint8_t kStepGrowth = 3;

constexpr uint32_t kChainMultiplier = 0x2c9277b5;
constexpr uint32_t kChainAddend = 0x3b9ac9f1;
constexpr uint32_t kChainMask = 0x6d1e4b87;

using Table = std::array<uint8_t, 256>;

/// x(2x + 1) permutes the bytes, and so does adding a constant.
constexpr Table kSubstitution = [] {
  Table table{};
  for (size_t x = 0; x < table.size(); ++x) table[x] = static_cast<uint8_t>(x * (2 * x + 1) + 0x5b);
  return table;
}();

constexpr Table kInverseSubstitution = [] {
  Table table{};
  for (size_t x = 0; x < table.size(); ++x) table[kSubstitution[x]] = static_cast<uint8_t>(x);
  return table;
}();

uint32_t nextChainWord(uint32_t encryptedWord) {
  // The product wraps at 32 bits and its upper 16 bits are kept, so the two halves join without
  // overlap.
  const auto scramble = [](uint32_t half) { return (half * kChainMultiplier + kChainAddend) >> 16; };
  return (scramble(encryptedWord >> 16) << 16 | scramble(encryptedWord & 0xffff)) ^ kChainMask;
}

uint8_t sumOfData(const unsigned char* frame, int length) {
  return static_cast<uint8_t>(std::accumulate(frame + TableCipher::kHeaderSize, frame + length, 0));
}

}  // namespace

void TableCipher::checkSize(int length) {
  if (length < kCommandEnd || length > kMaxFrameSize) throw "包大小有误";
}

void TableCipher::checkHeader(const unsigned char* frame, unsigned short length) {
  checkSize(length);
  if (frame[kVersionOffset] != kVersion) throw "数据包版本错误";
  if (loadLittleEndian<uint16_t>(frame) != length) throw "包头有误";
}

unsigned short TableCipher::encrypt(unsigned char* frame, unsigned short length) {
  checkSize(length);
  // Taken over the plain data, so that sum and check byte cancel: a data sum of 0x1f0 has the low
  // byte 0xf0, and 0x10 is stored.
  frame[kCheckOffset] = static_cast<uint8_t>(-sumOfData(frame, length));
  frame[kVersionOffset] = kVersion;
  for (int i = kHeaderSize; i < length; ++i, mStep += kStepGrowth) {
    frame[i] = kSubstitution[static_cast<uint8_t>(frame[i] + mStep)];
  }

  const uint32_t chainStart = mChainWord;
  chainWords(frame, length, Direction::Encrypt);
  if (mIsFirstFrame) {
    // The start word goes in after the chaining and so travels as it is; a first frame of 12 bytes
    // leaves with 16.
    std::memmove(frame + kCommandEnd + kWordSize, frame + kCommandEnd, length - kCommandEnd);
    storeLittleEndian(frame + kCommandEnd, chainStart);
    length += kWordSize;
    mIsFirstFrame = false;
  }
  storeLittleEndian<uint16_t>(frame, length);
  return length;
}

unsigned short TableCipher::decrypt(unsigned char* frame, unsigned short length) {
  if (length < (mIsFirstFrame ? kCommandEnd + kWordSize : kHeaderSize)) throw "数据包解密长度错误";
  if (mIsFirstFrame) {
    mChainWord = loadLittleEndian<uint32_t>(frame + kCommandEnd);
    // Shortened first, so that the move counts just the bytes behind the start word: 16 becomes
    // 12, and four bytes move.
    length -= kWordSize;
    std::memmove(frame + kCommandEnd, frame + kCommandEnd + kWordSize, length - kCommandEnd);
    storeLittleEndian<uint16_t>(frame, length);
    mIsFirstFrame = false;
  }

  chainWords(frame, length, Direction::Decrypt);
  for (int i = kHeaderSize; i < length; ++i, mStep += kStepGrowth) {
    frame[i] = static_cast<uint8_t>(kInverseSubstitution[frame[i]] - mStep);
  }
  // By now the step and the chain word have moved past this frame, even when the check fails.
  if (static_cast<uint8_t>(frame[kCheckOffset] + sumOfData(frame, length)) != 0) throw "数据包效验码错误";
  return length;
}

void TableCipher::chainWords(unsigned char* frame, int length, Direction direction) {
  for (int offset = kHeaderSize; offset < length; offset += kWordSize) {
    // What fills up a short last word never travels, so it counts as zero on both sides, also once enciphered.
    const int size = std::min(kWordSize, length - offset);
    // Masks the bytes that are present: one byte left gives 0xffffffff >> 24, or 0xff.
    const uint32_t travelling = 0xffffffffU >> 8 * (kWordSize - size);

    uint32_t before = 0;
    std::memcpy(&before, frame + offset, size);
    const uint32_t after = (before ^ mChainWord) & travelling;
    std::memcpy(frame + offset, &after, size);
    // The chain feeds on the enciphered word, which both sides hold: the result when encrypting,
    // the input when decrypting.
    mChainWord = nextChainWord(direction == Direction::Encrypt ? after : before);
  }
}
