/*
 * Checks the two ciphers of the traffic by letting a client end and a server end work on the same
 * bytes. One is the keyed cipher, which changes content in place and keeps its length; the other
 * is the table cipher, which fills in a frame's header and may lengthen the frame. Both ends carry
 * state from one message to the next, so the messages of a test must be handled in the order in
 * which they were enciphered.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tcp/cipher/TrafficCipher.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Takes two digits a byte, so "0a10" gives 10 and 16. Text that is not hex makes std::stoi throw.
Bytes fromHex(const std::string& hex) {
  Bytes bytes;
  for (size_t i = 0; i < hex.size(); i += 2) bytes.push_back(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

// Catches only a thrown C string, which is how the ciphers report a bad frame; another exception
// passes through and fails the test. An empty result means that nothing was thrown.
template <typename Action>
std::string errorOf(Action action) {
  try {
    action();
  } catch (const char* text) {
    return text;
  }
  return "";
}

// The four spare bytes are room for the chain word that EncryptBuffer may add. Its return value is
// the true length, to which the frame is then cut.
Bytes tableFrame(ClientEncrypt& client, Bytes frame) {
  const size_t length = frame.size();
  frame.resize(length + 4);
  frame.resize(client.EncryptBuffer(frame.data(), length));
  return frame;
}

// The first two vectors have the same plain text but different results, as the cipher moves on
// with each message. The third has 23 bytes: five whole words are enciphered and the last three
// bytes stay as they were.
TEST(TrafficCipher, GivesTheServersVectorsAndReversesThem) {
  const std::pair<const char*, const char*> vectors[] = {
      {"000000000800000004000000", "701d9d4f8d7cb7c134656363"},
      {"000000000800000004000000", "610b68e53d73bfcd31663761"},
      {"000102030405060708090a0b0c0d0e0f10111213141516", "1ecd73f79bd6c9e08fc0f4539a8de03373237022141516"},
  };
  ClientEncrypt client;
  ServerEncrypt server;
  client.Connect(genEncryptKey(7, 4242, 1700000000, 123456));
  server.Connect("sid=7&session=4242&seconds=1700000000&microsecs=123456");
  for (const auto& [plain, enciphered] : vectors) {
    Bytes content = fromHex(plain);
    client.SendEncrypt(content.data(), content.size());
    EXPECT_EQ(content, fromHex(enciphered));
    EXPECT_TRUE(server.RecvDecrypt(content.data(), content.size()));
    EXPECT_EQ(content, fromHex(plain));
  }
}

TEST(TrafficCipher, AServerWithoutAKeyTouchesNothing) {
  Bytes content(12, 7);
  EXPECT_FALSE(ServerEncrypt().RecvDecrypt(content.data(), content.size()));
  EXPECT_EQ(content, Bytes(12, 7));
}

TEST(TableCipher, FramesOfEveryLengthStayInStep) {
  ClientEncrypt client;
  ServerEncrypt server;
  // The length 13 must stay first, as the check below expects four more bytes from that frame
  // alone. 300 needs the second byte of the length: 44 + 256 * 1.
  for (const size_t length : {13, 8, 9, 10, 11, 300, 12}) {
    Bytes plain(length);
    std::iota(plain.begin(), plain.end(), 0);
    Bytes frame = tableFrame(client, plain);
    ASSERT_EQ(frame.size(), length == 13 ? 17 : length) << "only the first frame carries the chain word";
    EXPECT_EQ(frame[0] + 256U * frame[1], frame.size());
    EXPECT_EQ(frame[3], 'A');
    // The first four bytes are the header, which the cipher writes over, so only what follows can
    // be compared with the plain text.
    EXPECT_FALSE(std::equal(plain.begin() + 4, plain.end(), frame.begin() + 4));

    ASSERT_EQ(server.CrevasseBuffer(frame.data(), frame.size()), length);
    EXPECT_TRUE(std::equal(plain.begin() + 4, plain.end(), frame.begin() + 4)) << length;
  }
}

TEST(TableCipher, RefusesDamagedFrames) {
  ClientEncrypt client;
  Bytes frame = tableFrame(client, Bytes(16, 1));
  unsigned char* out = nullptr;
  unsigned short outLength = 1;
  EXPECT_EQ(client.RecvDecrypt(frame.data(), 20, out, outLength), 0);
  EXPECT_EQ(errorOf([&] { client.RecvDecrypt(frame.data(), 7, out, outLength); }), "包大小有误");
  // The frame has 20 bytes and its header says so; a call with 19 contradicts the header.
  EXPECT_EQ(errorOf([&] { client.RecvDecrypt(frame.data(), 19, out, outLength); }), "包头有误");
  EXPECT_EQ(errorOf([&] { ServerEncrypt().CrevasseBuffer(frame.data(), 11); }), "数据包解密长度错误");
  frame[3] = 'B';
  EXPECT_EQ(errorOf([&] { client.RecvDecrypt(frame.data(), 20, out, outLength); }), "数据包版本错误");
  frame[19] ^= 1;
  // The version byte is still 'B' here, yet CrevasseBuffer reports the checksum, which the flipped
  // bit in the last byte has spoilt.
  EXPECT_EQ(errorOf([&] { ServerEncrypt().CrevasseBuffer(frame.data(), 20); }), "数据包效验码错误");
}

}  // namespace
