#pragma once

#include <cstdint>

/// One direction of the older, table-driven scheme, which the game's traffic does not use.
///
/// A frame is a 16-bit length, a check byte, the version tag 'A' and the data. Each data byte is shifted by a running
/// step and substituted; the words are then chained by XOR. The first frame carries the chain's start at bytes 8 to 11.
/// Errors are raised as constant texts.
class TableCipher {
 public:
  static constexpr int kHeaderSize = 4;
  static constexpr int kCommandEnd = 8;  ///< the header and the first data word, which every frame has
  static constexpr int kMaxFrameSize = 32768;

  /// Enciphers in place and fills in the header. `frame` has room for four bytes beyond `length`. Returns the new
  /// length.
  unsigned short encrypt(unsigned char* frame, unsigned short length);

  /// Reverses encrypt(). Returns the new length.
  unsigned short decrypt(unsigned char* frame, unsigned short length);

  static void checkSize(int length);
  static void checkHeader(const unsigned char* frame, unsigned short length);

 private:
  enum class Direction { Encrypt, Decrypt };

  void chainWords(unsigned char* frame, int length, Direction direction);

  bool mIsFirstFrame = true;
  uint8_t mStep = 0;
  uint32_t mChainWord = 0;
};
