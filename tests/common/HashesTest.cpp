/*
 * Compares the digests, the keyed hash and the text encodings with published test vectors, and
 * pins down what they do with missing files, oversized lengths and malformed text. The hash
 * objects carry state from call to call, so several tests feed one in pieces or go on using it
 * after a failure.
 */
#include "common/Hashes.h"

#include <gmock/gmock.h>

#include "common/Encodings.h"
#include "support/Folders.h"

namespace {

// Takes its length from the range, so plain arrays work and zero bytes are kept.
template <typename Bytes>
std::string hex(const Bytes& bytes) {
  return hexOf(std::string(std::begin(bytes), std::end(bytes)));
}

// 56 bytes, so that the padding needs a block of its own.
constexpr std::string_view kTwoBlocks = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";

TEST(Hashes, Md5MatchesRfc1321) {
  EXPECT_EQ(md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // This is the MD5 of no bytes at all: a missing file cannot be told from an empty one.
  EXPECT_EQ(md5file("missing"), "d41d8cd98f00b204e9800998ecf8427e");
  MD5 digest;
  // 80 bytes in tens: the seventh piece straddles the 64-byte block boundary.
  for (int i = 0; i < 8; ++i) digest.update("1234567890", 10);
  EXPECT_EQ(digest.hexdigest(), "");
  // Finalizing a second time changes nothing; before the first, the text is empty.
  EXPECT_EQ(digest.finalize().finalize().hexdigest(), "57edf4a22be3c955ac49da2e2107b67a");
}

TEST(Hashes, ShaMatchesFips180) {
  const test::TempDir dir;
  CSHA1 sha1;
  // The same object then hashes a real file correctly, so the failure left nothing behind.
  EXPECT_FALSE(sha1.HashFile("missing"));
  ASSERT_TRUE(sha1.HashFile(dir.write("file", kTwoBlocks).c_str()));
  sha1.Final();
  EXPECT_EQ(sha1.ReportHash(), "84 98 3E 44 1C 3B D2 6E BA AE 4A A1 F9 51 29 E5 E5 46 70 F1");

  Sha256Calc calc;
  Sha256Calc_calculate(&calc, kTwoBlocks.data(), 3);
  EXPECT_EQ(hex(calc.digest), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // With the 3 bytes already taken this makes 2^61 bytes, or 2^64 bits, one more than SHA-256's
  // 64-bit length field can hold. The refusal leaves the state alone, so the next call can
  // continue after "abc".
  EXPECT_EQ(Sha256Calc_calculate(&calc, "", (1ULL << 61) - 3), kSha256TooLong);
  Sha256Calc_calculate(&calc, kTwoBlocks.data() + 3, kTwoBlocks.size() - 3);
  EXPECT_EQ(hex(calc.digest), "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

TEST(Hashes, HmacMatchesRfc2202) {
  unsigned char digest[CSHA1::kDigestSize];
  CHMAC_SHA1::HMAC_SHA1("what do ya want for nothing?", "Jefe", digest);
  EXPECT_EQ(hex(digest), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
  CHMAC_SHA1::HMAC_SHA1("Test Using Larger Than Block-Size Key - Hash Key First", std::string(80, '\xAA'), digest);
  EXPECT_EQ(hex(digest), "aa4ae5e15272d00e95705637ce8a3b55ed402112");
}

TEST(Encodings, Base64MatchesRfc4648) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF", "+/8="}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(base64_encode(bytes), text);
    EXPECT_EQ(base64_decode(text), bytes);
  }
  // Decoding stops at the foreign character: "YW" holds one whole byte. Skipping the character
  // would give "ab".
  EXPECT_EQ(base64_decode("YW*I"), "a");
}

TEST(Encodings, QueryValuesArePercentEncoded) {
  EXPECT_EQ(UrlEncode("a b&é~-._"), "a+b%26%C3%A9~-._");
  EXPECT_EQ(UrlDecode("a+b%26%c3%A9"), "a b&é");
  // An escape that is cut short stays as it is written.
  EXPECT_EQ(UrlDecode("cut%4"), "cut%4");
}

}  // namespace
