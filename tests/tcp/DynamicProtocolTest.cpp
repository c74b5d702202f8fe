/*
 * Feeds message definitions as text to the parsers, which store them in a DynamicPacketLoader, and
 * then has the loader turn JSON into bytes and back. CyclemsgParser reads the records and
 * NetPacketParser the messages, and a record must be known before a message names it. The expected
 * bytes are spelled as little-endian words, beginning with the message's type and id.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/Json.h"
#include "support/Folders.h"
#include "tcp/Probe.h"
#include "tcp/dynamic/DynamicPacketLoader.h"
#include "tcp/dynamic/ProtocolParser.h"

namespace {

using test::words;

class DynamicProtocol : public testing::Test {
 protected:
  // Each call makes a new parser over the same loader, so definitions add up over the calls of one
  // test.
  template <typename Parser = NetPacketParser>
  bool parse(std::string_view text) {
    return Parser(&mLoader).parse(text.data(), text.data() + text.size());
  }

  // Gives no value when the loader refuses the message. The string is built from pointer and
  // length, as the bytes contain zeros.
  std::optional<std::string> encode(const char* name, std::string_view json) {
    Json::Value in;
    EXPECT_TRUE(qzJsonSafeParse(json, in));
    ByteArray out;
    if (!mLoader.encode(name, in, out)) return std::nullopt;
    return std::string(out.base(), out.length());
  }

  // The bytes come by value because ByteArray is given a writable pointer to them. An unknown
  // message gives no value, while content that ends too early throws a C string.
  std::optional<Json::Value> decode(std::string bytes) {
    ByteArray in(bytes.data(), bytes.size());
    std::string name;
    Json::Value out;
    return mLoader.decode(in, name, out) ? std::optional(out) : std::nullopt;
  }

  DynamicPacketLoader mLoader;
};

TEST_F(DynamicProtocol, EncodesWhatAFileDefines) {
  const test::TempDir dir;
  const std::string path = dir.write("messages.def", R"(#pragma once
      begin_msg(test_msg, 3, 7) // begin_msg(
        def_int(a); /* def_int(hidden) */
        def_str_arr(b)
      end_msg();)");
  ASSERT_TRUE(NetPacketParser(&mLoader).parse(path.c_str()));
  EXPECT_FALSE(NetPacketParser(&mLoader).parse((path + ".missing").c_str()));

  // Put together in place rather than as `words(...) + "x"`: GCC 12 under ThreadSanitizer at -O1 takes the move of that
  // temporary for a copy past its short buffer (-Warray-bounds), which is not so.
  std::string fiveAndX = words({3, 7, 5, 1, 1});
  fiveAndX += 'x';
  EXPECT_EQ(encode("test_msg", R"({"a": 5, "b": ["x"]})"), fiveAndX);
  // A JSON value of the wrong kind is no error: the text for a becomes 0 and the number for b an
  // empty array.
  EXPECT_EQ(encode("test_msg", R"({"a": "five", "b": 1})"), words({3, 7, 0, 0}));
  EXPECT_EQ(encode("other_msg", "{}"), std::nullopt);
}

TEST_F(DynamicProtocol, CodesRecordsWithTheLayoutTheyHadWhenNamed) {
  ASSERT_TRUE(parse<CyclemsgParser>("begin_cyclemsg(pet) def_int(id) def_float_arr(odds) end_cyclemsg()"));
  ASSERT_TRUE(parse("begin_msg(m, 1, 2) def_object(pet, best) def_object_arr(pet, all) def_int64(n) end_msg()"));
  // Defining pet again, now without fields, must not alter message m, which took the layout that
  // pet had when m was parsed.
  ASSERT_TRUE(parse<CyclemsgParser>("begin_cyclemsg(pet) end_cyclemsg()"));

  // After type and id, best is no object and gives id 0 and no odds. Then all has one record: id 9
  // and one odd, 1.0 as float bits. Last comes n, low word first: 1 + (1 << 21) * 2^32 = 2^53 + 1.
  const std::string bytes = words({1, 2, 0, 0, 1, 9, 1, 0x3f800000, 1, 1 << 21});
  EXPECT_EQ(encode("m", R"({"best": 3, "all": [{"id": 9, "odds": [1]}], "n": 9007199254740993})"), bytes);
  const Json::Value out = decode(bytes).value();
  EXPECT_EQ(out["all"][0]["id"].asInt(), 9);
  EXPECT_EQ(out["all"][0]["odds"][0].asDouble(), 1);
  // A double cannot hold 2^53 + 1, so the value reads as 2^53.
  EXPECT_EQ(out["n"].asDouble(), 0x1p53);
  EXPECT_THROW(decode(bytes.substr(0, bytes.size() - 1)), const char*);
  EXPECT_FALSE(decode(words({1, 3})));

  // The pet of this message is the empty one, whose records take no bytes. The end of the input
  // would therefore never stop a loop over the huge count, and decode has to refuse the count
  // itself.
  ASSERT_TRUE(parse("begin_msg(endless, 1, 4) def_object_arr(pet, all) end_msg()"));
  EXPECT_FALSE(decode(words({1, 4, 0x7fffffff})));
}

TEST_F(DynamicProtocol, AFieldOfUnknownTypeFailsOnlyEncoding) {
  ASSERT_TRUE(parse("begin_msg(m, 1, 2) def_string_arr(a) def_string(b) end_msg()"));
  EXPECT_EQ(encode("m", "{}"), std::nullopt);
  // The unknown field a takes no bytes, so 4 is the length of b. Its four bytes are 'h' and three
  // zeros, and the text ends at the first zero.
  EXPECT_EQ(decode(words({1, 2, 4, 'h'})).value()["b"].asString(), "h");
}

TEST_F(DynamicProtocol, AParseStopsAtTheFirstMistakeAndKeepsFinishedBlocks) {
  for (const std::string broken : {"begin_msg(bad, 1, x) end_msg()", "begin_msg(bad, 1, 2) def_object(no, a) end_msg()",
                                   "begin_msg(bad, 1, 2) def_int(a)", "begin_msg(bad, 1, 2) def_int a end_msg()",
                                   "begin_cyclemsg(bad) end_cyclemsg()", "?"}) {
    // A fresh loader for each case, so that "good" must come from this very parse. The record
    // block is a mistake here because the default parser reads messages only.
    mLoader = {};
    EXPECT_FALSE(parse("begin_msg(good, 5, 6) end_msg() " + broken)) << broken;
    EXPECT_NE(mLoader.getNetPacket(5, 6), nullptr);
    EXPECT_EQ(mLoader.getNetPacket("bad"), nullptr);
  }
}

}  // namespace
