/*
 * Checks message classes against wire bytes and printed text that are spelled out by hand. Hex
 * text becomes a ByteArray that decode reads, then the fields or tostring() are compared, and many
 * tests also encode the message again and compare the bytes. Later tests cut the body or the room
 * short: coding then throws a text, which thrownBy returns, and the buffer must stand after the
 * last field coded whole. A ByteArray laid over given memory keeps to that size, while a default
 * one makes room as it is written. The tests share no state, so their order does not matter.
 */
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "protocol/Wire.h"
#include "protocol/messages/Account.h"
#include "protocol/messages/Chat.h"
#include "protocol/messages/Friend.h"
#include "protocol/messages/Quest.h"
#include "protocol/messages/Ranking.h"
#include "protocol/messages/Sync.h"
#include "protocol/messages/TreasureFight.h"
#include "protocol/messages/WakeBoss.h"

using test::bytes;
using test::thrownBy;
using test::written;

namespace {

// Takes the body by value, so that callers can pass a constant or a temporary and the buffer still
// gets writable bytes, which last until decoding ends.
void decode(Message& message, std::string body) {
  ByteArray in(body.data(), static_cast<int>(body.size()));
  message.decode(in);
}

// A plain function per class, so that a table of cases can hold its address. The caller owns the
// result.
template <class Class>
Message* make() {
  return new Class;
}

/// Decodes the body, and expects that the same bytes are written again.
template <class Class>
Class roundTrip(std::string_view hex) {
  Class message;
  decode(message, bytes(hex));
  ByteArray out;
  message.encode(out);
  // An expectation rather than an assertion, since a function that returns a value cannot use
  // gtest's fatal checks; the caller gets the message even when the bytes differ.
  EXPECT_EQ(written(out), bytes(hex)) << message.PacketName();
  return message;
}

}  // namespace

// Numbers are little-endian: 01000000 02000000 read as eight bytes gives 0x200000001. A blob or
// string is a four-byte count and then its raw bytes, with no padding, so the next field may start
// at an odd offset.
TEST(Message, NumbersStringsAndBlobs) {
  const auto voice = roundTrip<ack_get_voice_chat_data>(
      "ffffffff 0100000002000000 03000000 007fff 02000000 04000000 68270069 00000000 09000000");
  EXPECT_EQ(voice.errorCode, -1);
  EXPECT_EQ(voice.voiceId, 0x200000001);
  EXPECT_EQ(voice.voiceData, (Blob{0, 127, 255}));
  EXPECT_EQ(voice.senderId, 9);
  using namespace std::string_literals;
  // The string holds a quote and a zero byte, and tostring() escapes neither. The s suffix keeps
  // the expected text whole, where a plain literal would end at the zero.
  EXPECT_EQ(voice.tostring(), "ack_get_voice_chat_data{-1,8589934593,[0,127,255,],2,'h'\0i',0,9,}"s);

  const auto stop = roundTrip<req_sync_stop>("03000000 0000c03f 000000c0");
  EXPECT_EQ(stop.x, 1.5f);
  EXPECT_EQ(stop.y, -2.0f);
}

// A list is its count followed by its elements, so the empty second list takes just four zero
// bytes. A text within a list carries a count of its own.
TEST(Message, VectorsOfNumbersAndStrings) {
  const auto lists = roundTrip<ack_checkCrossServiceRankListOpen>(
      "02000000 01000000 02000000  00000000  01000000 07000000  02000000 01000000 61 03000000 622063");
  EXPECT_EQ(lists.tostring(), "ack_checkCrossServiceRankListOpen{[1,2,],[],[7,],[a,b c,],}");
}

// Nothing on the wire marks where a record ends. The first runs through its two texts, and the
// second starts at the next byte, so one misread count would shift all that follows.
TEST(Message, EachRecordOfAVectorKeepsToItsOwnBytes) {
  const auto answer = roundTrip<ack_treasurecopy_get_manors>(
      "02000000  04000000 09000000 02000000 01000000 6e 01000000 73  05000000 00000000 00000000");
  EXPECT_EQ(answer.tostring(), "ack_treasurecopy_get_manors{[[4,9,[n,s,],],[5,0,[],],],}");
}

TEST(Message, ASecondBodyOverwritesSingleValuesAndAppendsToLists) {
  ack_checkCrossServiceRankListOpen lists;
  const std::string listsBody =
      bytes("02000000 01000000 02000000  00000000  01000000 07000000  02000000 01000000 61 03000000 622063");
  decode(lists, listsBody);
  decode(lists, listsBody);
  EXPECT_EQ(lists.tostring(), "ack_checkCrossServiceRankListOpen{[1,2,1,2,],[],[7,7,],[a,b c,a,b c,],}");

  ack_treasurecopy_get_manors manors;
  decode(manors, bytes("01000000  04000000 09000000 01000000 01000000 6e"));
  decode(manors, bytes("01000000  05000000 00000000 00000000"));
  EXPECT_EQ(manors.tostring(), "ack_treasurecopy_get_manors{[[4,9,[n,],],[5,0,[],],],}");

  // The second name has 15 characters, the longest that libstdc++ keeps inside the string object.
  // Both names must still be right after the list has grown.
  ack_getfriendlist friends;
  decode(friends,
         bytes("01000000 01000000  07000000 02000000 6162 00000000000000000000000000000000000000000000000000000000"));
  decode(friends, bytes("02000000 01000000  08000000 0f000000 6162636465666768696a6b6c6d6e6f "
                        "00000000000000000000000000000000000000000000000000000000"));
  EXPECT_EQ(friends.errorCode, 2);
  ASSERT_EQ(friends.friends.size(), 2u);
  EXPECT_EQ(friends.friends[0].name, "ab");
  EXPECT_EQ(friends.friends[1].name, "abcdefghijklmno");
}

TEST(Message, ASingleRecordHasNothingAroundIt) {
  const std::string record =
      "01000000 02000000 01000000 61 03000000 01000000 62 04000000 0500000000000000 06000000 07000000";
  const auto notice = roundTrip<syn_wake_boss_hp_and_rank>("00000000" + record + "0000000001000000 08000000");
  EXPECT_EQ(notice.tostring(), "syn_wake_boss_hp_and_rank{[],{[1,2,'a',3,'b',4,5,6,7,]}4294967296,8,}");

  // The record coded alone gives the same bytes as inside the notice: no count or length belongs
  // to it. Comparing what was written does not consume it, so the same buffer can then be read
  // from its start.
  ByteArray buffer;
  notice.self.encode(buffer);
  EXPECT_EQ(written(buffer), bytes(record));
  obj_wake_boss_role copy;
  copy.decode(buffer);
  EXPECT_EQ(copy.tostring(), "[1,2,'a',3,'b',4,5,6,7,]");
}

TEST(Message, FloatsShowSixDigits) {
  // Six significant digits, not six decimals: 99.99999 rounds up to 100, and a million turns to
  // exponent form. The sign of a negative zero is kept.
  const std::pair<float, std::string> cases[] = {
      {0.1f, "0.1"},      {3.14159274f, "3.14159"}, {100000.0f, "100000"}, {1000000.0f, "1e+06"},
      {99.99999f, "100"}, {0.0001f, "0.0001"},      {0.00001f, "1e-05"},   {-0.0f, "-0"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(obj_pos_info{.x = value}.tostring(), "[0,0," + text + ",0,0,0,]");
  }
}

TEST(Message, BuildWritesTheHeaderOfItsClassAndASecretGoesOnlyToTheWire) {
  req_login request;
  request.account = "al";
  request.passwordDigest = "pw";
  // Values that must not reach the wire: the header expected below holds no 99, and key() still
  // gives the key of the class.
  request.type = request.id = 99;
  ByteArray out;
  request.build(out);
  EXPECT_EQ(written(out), bytes("00000000 00000000 03000000 02000000 616c 02000000 7077"));
  EXPECT_EQ(request.key(), req_login::kKey);
  EXPECT_EQ(request.tostring(), "req_login{'al','***',}");
}

// A negative count uses up its four bytes and no more, so the list after it still reads as 7. The
// second body uses the lowest int, 0x80000000, which has no positive counterpart.
TEST(Message, NegativeCountsAreEmptyAndTrailingBytesIgnored) {
  ack_getQuests answer;
  decode(answer, bytes("00000000 02000000 ffffffff 01000000 07000000 abcdef"));
  EXPECT_EQ(answer.tostring(), "ack_getQuests{0,2,[],[7,],}");

  notify_sync_treasurefight_kill_npc notice;
  decode(notice, bytes("01000000 02000000 00000080 01000000 07000000"));
  EXPECT_EQ(notice.tostring(), "notify_sync_treasurefight_kill_npc{1,2,[],[7,],}");
}

TEST(Message, AHugeCountAllocatesNoMoreThanTheFrameHolds) {
  // The count claims 2147483647 elements, but 100 bytes hold four positions of 24 bytes, or 25 ids
  // of four. The limits on capacity show that room is reserved by the bytes at hand, not by the
  // count.
  const std::string body = bytes("ffffff7f") + std::string(100, '\0');

  notify_objects_pos positions;
  EXPECT_EQ(thrownBy([&] { decode(positions, body); }), "read out");
  EXPECT_EQ(positions.positions.size(), 4u);
  EXPECT_LE(positions.positions.capacity(), 5u);

  notify_addQuest quests;
  EXPECT_EQ(thrownBy([&] { decode(quests, body); }), "read out");
  EXPECT_EQ(quests.questIds.size(), 25u);
  EXPECT_LE(quests.questIds.capacity(), 50u);

  // A count with nothing after it, into an empty list.
  notify_addQuest none;
  EXPECT_EQ(thrownBy([&] { decode(none, bytes("01000000")); }), "read out");
  EXPECT_TRUE(none.questIds.empty());
}

TEST(Message, ACutBodyKeepsEachFieldCodedWholeAndTheBufferStandsAfterTheLast) {
  // The id and the first of two coordinates, then half of the second.
  std::string stopBody = bytes("03000000 0000c03f 0000");
  ByteArray stopIn(stopBody.data(), static_cast<int>(stopBody.size()));
  req_sync_stop stop;
  EXPECT_EQ(thrownBy([&] { stop.decode(stopIn); }), "read out");
  EXPECT_EQ(stop.syncId, 3);
  EXPECT_EQ(stop.x, 1.5f);
  EXPECT_EQ(stop.y, 0.0f);
  EXPECT_EQ(stopIn.rd_ptr() - stopIn.base(), 8);
  char stopRoom[10];
  ByteArray stopOut(stopRoom, sizeof stopRoom);
  EXPECT_EQ(thrownBy([&] { stop.encode(stopOut); }), "write out");
  EXPECT_EQ(written(stopOut), stopBody.substr(0, 8));

  // No ranking, then the record held singly, cut after its name.
  std::string noticeBody = bytes("00000000 01000000 02000000 01000000 61 0300");
  ByteArray noticeIn(noticeBody.data(), static_cast<int>(noticeBody.size()));
  syn_wake_boss_hp_and_rank notice;
  EXPECT_EQ(thrownBy([&] { notice.decode(noticeIn); }), "read out");
  // A record held singly keeps the fields read before the cut, unlike a record of a list, which is
  // dropped. The 17 bytes are the empty ranking's count (4), two numbers (8) and the name (4 + 1).
  EXPECT_EQ(notice.tostring(), "syn_wake_boss_hp_and_rank{[],{[1,2,'a',0,'',0,0,0,0,]}0,0,}");
  EXPECT_EQ(noticeIn.rd_ptr() - noticeIn.base(), 17);

  // Writing stops the same way, at the first field that does not fit.
  char room[19];
  ByteArray out(room, sizeof room);
  EXPECT_EQ(thrownBy([&] { notice.encode(out); }), "write out");
  EXPECT_EQ(written(out), noticeBody.substr(0, 17));
}

TEST(Message, ARecordOfAListCutInsideItsNumbersStopsAfterThoseThatFit) {
  ack_getfriendlist sent;
  sent.friends = {{.roleId = 7, .name = "a", .level = 3, .templateId = 4, .online = 1}, {.roleId = 8}};
  ByteArray whole;
  sent.encode(whole);
  // The error, the count, the first friend's id, name, level and template, and half of its online mark.
  constexpr int kCut = 4 + 4 + 4 + (4 + 1) + 4 + 4 + 2;
  // The cut at 27 bytes leaves two of the online mark's four, so the last whole field ends at 25.
  // Reading and writing must both stop there.
  constexpr int kWhole = kCut - 2;

  std::string body = written(whole).substr(0, kCut);
  ByteArray in(body.data(), kCut);
  ack_getfriendlist received;
  EXPECT_EQ(thrownBy([&] { received.decode(in); }), "read out");
  EXPECT_TRUE(received.friends.empty());  // a record read in part is not kept
  EXPECT_EQ(in.rd_ptr() - in.base(), kWhole);

  char room[kCut];
  ByteArray out(room, kCut);
  EXPECT_EQ(thrownBy([&] { sent.encode(out); }), "write out");
  EXPECT_EQ(written(out), written(whole).substr(0, kWhole));
}

TEST(Message, ATextBeforeARecordsNumbersIsWrittenWholeAtEveryLength) {
  // A short name is copied with the bytes that its string holds past it, which the numbers after it write over.
  std::string inABlock;
  inABlock.reserve(64);
  inABlock = "xy";
  const std::vector<std::string> names{
      "", "a", std::string(15, 'b'), std::string(16, 'c'), std::string(17, 'd'), std::string(40, 'e'), inABlock};
  // Copies the int as it lies in memory, which matches the wire's byte order on a little-endian
  // machine.
  const auto word = [](int value) {
    std::string bytes(sizeof value, '\0');
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
  };
  ack_getfriendlist sent;
  sent.errorCode = 5;
  std::string expected = word(5) + word(static_cast<int>(names.size()));
  for (int i = 0; i < static_cast<int>(names.size()); ++i) {
    // Spaces the friends' numbers 100 apart: friend 3 holds 300 to 307, so a number written in the
    // wrong place or under the wrong friend shows in the comparison.
    const int at = 100 * i;
    sent.friends.push_back({.roleId = at,
                            .name = names[i],
                            .level = at + 1,
                            .templateId = at + 2,
                            .online = at + 3,
                            .intimacy = at + 4,
                            .battleForce = at + 5,
                            .cityState = at + 6,
                            .robot = at + 7});
    expected += word(at) + word(static_cast<int>(names[i].size())) + names[i];
    for (int number = 1; number <= 7; ++number) expected += word(at + number);
  }

  // The room is exactly as long as the body, so a copy that runs past the last friend would damage
  // the guard.
  std::string storage = std::string(expected.size(), '-') + "guard";
  ByteArray out(storage.data(), static_cast<int>(expected.size()));
  sent.encode(out);
  EXPECT_EQ(written(out), expected);
  EXPECT_EQ(storage.substr(expected.size()), "guard");

  ack_getfriendlist received;
  decode(received, expected);
  EXPECT_EQ(received.tostring(), sent.tostring());
}

TEST(Message, ARecordOfAListThatDoesNotFitIsReadToWhereTheBytesRunOutAndDropped) {
  // In each body the list's second record does not fit, though the bytes left hold its fixed fields: a text or list
  // of it runs into the numbers after it, or past the end. It is read field by field as far as it goes, and dropped.
  const std::string friend7 = "07000000 02000000 6162" + std::string(56, '0');  // "ab" and seven zeroes
  const std::string tail = std::string(56, '0');
  struct Case {
    const char* what;
    Message* (*make)();
    std::string body;
    const char* thrown;
    // Where reading must stop, counted from the start of the body. For friends, 46 is the error
    // and count (8) plus the first record (38). In the first case the second record adds its id
    // and name length (8), the name (20) and two whole numbers (8); the last two bytes are half a
    // number and stay unread.
    int at;
    const char* text;
  };
  const Case cases[] = {
      {"a name that fits only without the numbers after it", make<ack_getfriendlist>,
       "00000000 02000000" + friend7 + "08000000 14000000" + std::string(40, '6') + tail.substr(0, 20), "read out",
       46 + 8 + 20 + 8, "ack_getfriendlist{0,[[7,'ab',0,0,0,0,0,0,0,],],}"},
      {"a negative name length", make<ack_getfriendlist>,
       "00000000 02000000" + friend7 + "08000000 ffffffff" + tail + "00000000", "read string err", 46 + 8,
       "ack_getfriendlist{0,[[7,'ab',0,0,0,0,0,0,0,],],}"},
      {"a name longer than a string holds in itself, whole", make<ack_getfriendlist>,
       "00000000 02000000" + friend7 + "08000000 14000000" + std::string(40, '6') + tail, "nothing", 46 + 8 + 20 + 28,
       "ack_getfriendlist{0,[[7,'ab',0,0,0,0,0,0,0,],[8,'ffffffffffffffffffff',0,0,0,0,0,0,0,],],}"},
      {"the second of two texts cut", make<ack_treasurecopy_get_manors>,
       "02000000  04000000 09000000 01000000 01000000 6e  05000000 00000000 02000000 01000000 61 05000000 6263",
       "read string err", 21 + 12 + 5 + 4, "ack_treasurecopy_get_manors{[[4,9,[n,],],],}"},
      {"more texts than the bytes hold", make<ack_treasurecopy_get_manors>,
       "02000000  04000000 09000000 01000000 01000000 6e  05000000 00000000 ffffff7f" + std::string(24, '0'),
       "read out", 21 + 12 + 12, "ack_treasurecopy_get_manors{[[4,9,[n,],],],}"},
      {"more numbers than the bytes hold", make<ack_getQuests>,
       "00000000 00000000 02000000  01000000 01000000 07000000  02000000 03000000 01000000 02000000", "read out",
       24 + 8 + 8, "ack_getQuests{0,0,[[1,[7,],],],[],}"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    std::string body = bytes(each.body);
    ByteArray in(body.data(), static_cast<int>(body.size()));
    const std::unique_ptr<Message> message(each.make());
    EXPECT_EQ(thrownBy([&] { message->decode(in); }), each.thrown);
    // The position counts the fields read of a dropped record too, so it can lie well past the
    // last record that the list keeps.
    EXPECT_EQ(in.rd_ptr() - in.base(), each.at);
    EXPECT_EQ(message->tostring(), each.text);
  }
}

TEST(Message, ABufferCutBelowWhatWasWrittenTakesNoMore) {
  ByteArray out;
  out.write_int(1);
  out.write_int(2);
  // Cuts off the second number and fixes the end at four bytes. The buffer made room for itself
  // until now, but must refuse even the first field of the message after this.
  out.truncate(4);
  req_sync_stop stop;
  EXPECT_EQ(thrownBy([&] { stop.encode(out); }), "write out");
  EXPECT_EQ(out.wr_ptr() - out.base(), 4);
  EXPECT_EQ(out.space(), 0);
}
