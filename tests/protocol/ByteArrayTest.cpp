#include "protocol/ByteArray.h"

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "protocol/Wire.h"

using test::bytes;
using test::thrownBy;
using test::written;

TEST(ByteArray, WritesAndReadsEveryForm) {
  ByteArray buffer;
  buffer.write_char('\x80');
  buffer.write_int(0x01020304);
  buffer.write_int64(-2);
  buffer.write_float(1.0f);
  buffer.write_float(-0.0f);
  buffer.write_string(std::string("a\0b", 3));
  buffer.write_string("");
  buffer.write_blob({0, 255});
  buffer.write_wstring(L"A\u4E2D\U0001F600");
  ASSERT_EQ(buffer.copy("xy", 2), 0);

  EXPECT_EQ(written(buffer), bytes("80 04030201 feffffffffffffff 0000803f 00000080 03000000 610062 00000000"
                                   "02000000 00ff 06000000 4100 2d4e fdff 7879"));

  EXPECT_EQ(buffer.read_char(), 128);
  EXPECT_EQ(buffer.read_int(), 0x01020304);
  EXPECT_EQ(buffer.read_int64(), -2);
  EXPECT_EQ(buffer.read_float(), 1.0f);
  EXPECT_TRUE(std::signbit(buffer.read_float()));
  EXPECT_EQ(buffer.read_string(), std::string("a\0b", 3));
  EXPECT_EQ(buffer.read_string(), "");
  EXPECT_EQ(buffer.read_blob(), (Blob{0, 255}));
  EXPECT_EQ(buffer.read_wstring(), L"A\u4E2D\uFFFD");
  char raw[] = "---";
  buffer.read_string(raw, 2);
  EXPECT_STREQ(raw, "xy-");
  EXPECT_EQ(buffer.length(), 0);
}

TEST(ByteArray, AReadPastTheEndThrowsAndTakesAtMostTheCount) {
  char sink[8];
  const struct {
    const char* frame;
    std::function<void(ByteArray&)> read;
    const char* thrown;
    int taken;
  } cases[] = {
      {"", &ByteArray::read_char, "read out", 0},
      {"010203", &ByteArray::read_int, "read out", 0},
      {"010203", &ByteArray::read_float, "read out", 0},
      {"01020304050607", &ByteArray::read_int64, "read out", 0},
      {"010000", &ByteArray::read_blob, "read out", 0},
      {"02000000 61", [](ByteArray& in) { in.read_string(); }, "read string err", 4},
      {"ffffffff 61", [](ByteArray& in) { in.read_string(); }, "read string err", 4},
      {"ffffff7f 61", &ByteArray::read_blob, "read string err", 4},
      {"04000000 6100", &ByteArray::read_wstring, "read string err", 4},
      {"6162", [&](ByteArray& in) { in.read_string(sink, 3); }, "read string err", 0},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.frame);
    std::string frame = bytes(each.frame);
    ByteArray in(frame.data(), static_cast<int>(frame.size()));
    EXPECT_EQ(thrownBy([&] { each.read(in); }), each.thrown);
    EXPECT_EQ(in.rd_ptr() - in.base(), each.taken);
  }
}

TEST(ByteArray, AFieldIsWrittenWholeOrNotAtAll) {
  const struct {
    int size;
    std::function<void(ByteArray&)> write;
  } cases[] = {
      {1, [](ByteArray& out) { out.write_char('a'); }},      {4, [](ByteArray& out) { out.write_int(1); }},
      {8, [](ByteArray& out) { out.write_int64(1); }},       {4, [](ByteArray& out) { out.write_string(""); }},
      {7, [](ByteArray& out) { out.write_string("abc"); }},  {6, [](ByteArray& out) { out.write_blob({1, 2}); }},
      {8, [](ByteArray& out) { out.write_wstring(L"ab"); }},
  };
  for (const auto& each : cases) {
    std::string storage(each.size, '-');
    ByteArray tooSmall(storage.data(), each.size - 1);
    EXPECT_EQ(thrownBy([&] { each.write(tooSmall); }), "write out");
    EXPECT_EQ(tooSmall.length(), 0);
    EXPECT_EQ(storage, std::string(each.size, '-'));

    ByteArray exact(storage.data(), each.size);
    each.write(exact);
    EXPECT_EQ(exact.space(), 0);
    EXPECT_EQ(exact.copy("a", 1), -1);
  }
}

TEST(ByteArray, WithoutABufferItOwns32Kilobytes) {
  ByteArray buffer(nullptr, 5);
  for (int i = 0; i < 8192; ++i) buffer.write_int(i);
  EXPECT_EQ(thrownBy([&] { buffer.write_char(0); }), "write out");
}

TEST(ByteArray, PrintsWhatWasWrittenOrElseEverything) {
  std::string frame = bytes("0102030405060708090a0bff");
  ByteArray buffer(frame.data(), 12);
  testing::internal::CaptureStdout();
  buffer.print();
  buffer.wr_ptr(2);
  buffer.print();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "01 02 03 04 05 06 07 08 09 10 \n11 255 \n01 02 \n");
}
