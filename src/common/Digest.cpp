#include "common/Digest.h"

#include <algorithm>
#include <bit>

namespace {

using Word = std::uint32_t;
using State = std::array<Word, 8>;
using Schedule = std::array<Word, 80>;  // a block's 16 words, and room for those that SHA derives from them

constexpr State kMd5Start = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
constexpr State kSha1Start = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476, 0xc3d2e1f0};
constexpr State kSha256Start = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

// The sines of 1 to 64, as fractions of 2^32.
constexpr Word kMd5Sines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
constexpr int kMd5Rotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

constexpr Word kSha1Constants[4] = {0x5a827999, 0x6ed9eba1, 0x8f1bbcdc, 0xca62c1d6};

// The fractional parts of the cube roots of the first 64 primes.
constexpr Word kSha256Roots[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

Word choose(Word selector, Word ones, Word zeros) { return (selector & ones) | (~selector & zeros); }

Word majority(Word x, Word y, Word z) { return (x & y) | (x & z) | (y & z); }

State md5Rounds(State state, Schedule words) {
  for (int i = 0; i < 64; ++i) {
    const auto [a, b, c, d, e, f, g, h] = state;
    Word sum = a + kMd5Sines[i];
    switch (i / 16) {
      case 0: sum += choose(b, c, d) + words[i]; break;
      case 1: sum += choose(d, b, c) + words[(5 * i + 1) % 16]; break;
      case 2: sum += (b ^ c ^ d) + words[(3 * i + 5) % 16]; break;
      default: sum += (c ^ (b | ~d)) + words[7 * i % 16]; break;
    }
    state = {d, b + std::rotl(sum, kMd5Rotations[i / 16][i % 4]), b, c};
  }
  return state;
}

State sha1Rounds(State state, Schedule words) {
  for (int i = 0; i < 80; ++i) {
    if (i >= 16) words[i] = std::rotl(words[i - 3] ^ words[i - 8] ^ words[i - 14] ^ words[i - 16], 1);
    const auto [a, b, c, d, e, f, g, h] = state;
    Word mixed = b ^ c ^ d;
    if (i / 20 == 0) mixed = choose(b, c, d);
    if (i / 20 == 2) mixed = majority(b, c, d);
    state = {std::rotl(a, 5) + mixed + e + kSha1Constants[i / 20] + words[i], a, std::rotl(b, 30), c, d};
  }
  return state;
}

Word smallSigma(Word x, int first, int second, int shift) {
  return std::rotr(x, first) ^ std::rotr(x, second) ^ (x >> shift);
}

Word bigSigma(Word x, int first, int second, int third) {
  return std::rotr(x, first) ^ std::rotr(x, second) ^ std::rotr(x, third);
}

State sha256Rounds(State state, Schedule words) {
  for (int i = 0; i < 64; ++i) {
    if (i >= 16) {
      words[i] =
          words[i - 16] + smallSigma(words[i - 15], 7, 18, 3) + words[i - 7] + smallSigma(words[i - 2], 17, 19, 10);
    }
    const auto [a, b, c, d, e, f, g, h] = state;
    const Word first = h + bigSigma(e, 6, 11, 25) + choose(e, f, g) + kSha256Roots[i] + words[i];
    const Word second = bigSigma(a, 2, 13, 22) + majority(a, b, c);
    state = {first + second, a, b, c, d + first, e, f, g};
  }
  return state;
}

struct Recipe {
  State start;
  State (*rounds)(State, Schedule);
  std::size_t resultSize;
  bool bigEndian;
};

const Recipe& recipeOf(Digest::Algorithm algorithm) {
  static constexpr Recipe kRecipes[] = {
      {kMd5Start, md5Rounds, 16, false},
      {kSha1Start, sha1Rounds, 20, true},
      {kSha256Start, sha256Rounds, 32, true},
  };
  return kRecipes[static_cast<int>(algorithm)];
}

}  // namespace

Digest::Digest(Algorithm algorithm) : mAlgorithm(algorithm), mState(recipeOf(algorithm).start) {}

void Digest::add(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  while (size > 0) {
    const std::size_t filled = mSize % kBlockSize;
    const std::size_t count = std::min(size, kBlockSize - filled);
    std::copy_n(bytes, count, mBlock.begin() + filled);
    bytes += count;
    size -= count;
    mSize += count;
    if (filled + count == kBlockSize) mixBlock();
  }
}

std::string Digest::result() const {
  // The message ends with a one bit, then zeros, and its length in bits at the very end of a block.
  std::string padding = "\x80";
  while ((mSize + padding.size() + sizeof mSize) % kBlockSize != 0) padding += '\0';
  for (std::size_t i = 0; i < sizeof mSize; ++i) padding += static_cast<char>((mSize * 8) >> shiftOf(i, sizeof mSize));
  Digest ended = *this;
  ended.add(padding.data(), padding.size());

  std::string bytes;
  for (std::size_t i = 0; i < recipeOf(mAlgorithm).resultSize; ++i) {
    bytes += static_cast<char>(ended.mState[i / 4] >> shiftOf(i % 4, 4));
  }
  return bytes;
}

std::size_t Digest::shiftOf(std::size_t index, std::size_t size) const {
  return 8 * (recipeOf(mAlgorithm).bigEndian ? size - 1 - index : index);
}

void Digest::mixBlock() {
  Schedule words{};
  for (std::size_t i = 0; i < kBlockSize; ++i) words[i / 4] |= Word{mBlock[i]} << shiftOf(i % 4, 4);
  const State mixed = recipeOf(mAlgorithm).rounds(mState, words);
  for (std::size_t i = 0; i < mState.size(); ++i) mState[i] += mixed[i];
}
