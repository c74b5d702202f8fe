#include "protocol/Catalogue.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <tuple>

#include <gtest/gtest.h>

#include "protocol/FieldVisitor.h"
#include "protocol/Wire.h"

using test::thrownBy;
using test::written;

namespace {

/// Gives every field a value of its own, and every vector two elements.
class Filler final : public FieldVisitor {
 public:
  static constexpr const char* kSecret = "hush";

  void field(const char*, int& value) override { value = ++mNext; }
  void field(const char*, std::int64_t& value) override { value = ++mNext * -0x100000001; }
  void field(const char*, float& value) override { value = static_cast<float>(++mNext) + 0.5f; }
  void field(const char* name, std::string& value) override { value = name; }
  void field(const char*, Blob& value) override { value = {0, 255}; }
  void field(const char*, std::vector<int>& values) override { values = {++mNext, ++mNext}; }
  void field(const char* name, std::vector<std::string>& values) override { values = {name, ""}; }
  void secret(const char*, std::string& value) override { value = kSecret; }

  void field(const char*, RecordList& list) override {
    list.resize(2);
    list.visit(0, *this);  // the second stays empty, the shortest that a record can be
  }

 private:
  int mNext = 0;
};

/// Where each field ends on the wire, and each count and element of a vector: the places at which a write that runs
/// out of room may stop. A read that runs out of bytes may also stop after the count of a text that it cannot hold.
class FieldEnds final : public FieldVisitor {
 public:
  enum Stops { kWrite, kRead };

  explicit FieldEnds(Stops stops) : mStops(stops) {}

  std::vector<std::size_t> ends{0};

  void field(const char*, int&) override { add(4); }
  void field(const char*, std::int64_t&) override { add(8); }
  void field(const char*, float&) override { add(4); }
  void field(const char*, std::string& value) override { counted(value.size()); }
  void field(const char*, Blob& value) override { counted(value.size()); }
  void field(const char*, std::vector<int>& values) override {
    add(4);
    for (std::size_t i = 0; i < values.size(); ++i) add(4);
  }
  void field(const char*, std::vector<std::string>& values) override {
    add(4);
    for (const std::string& value : values) counted(value.size());
  }
  void field(const char*, RecordList& list) override {
    add(4);
    for (std::size_t i = 0; i < list.size(); ++i) list.visit(i, *this);
  }

 private:
  void add(std::size_t size) { ends.push_back(ends.back() + size); }
  void counted(std::size_t size) {
    if (mStops == kRead) {
      add(4);
      add(size);
    } else {
      add(4 + size);
    }
  }

  Stops mStops;
};

/// The last place at or before `size` at which coding may stop.
std::size_t lastStop(const FieldEnds& fields, std::size_t size) {
  return *std::prev(std::upper_bound(fields.ends.begin(), fields.ends.end(), size));
}

std::unique_ptr<Message> filled(const MessageInfo& info) {
  std::unique_ptr<Message> message = info.create();
  Filler filler;
  message->visitFields(filler);
  return message;
}

std::string bodyOf(const Message& message) {
  ByteArray out;
  message.encode(out);
  return written(out);
}

}  // namespace

TEST(Catalogue, EveryClassSurvivesARoundTripAndRefusesAShortBody) {
  for (const MessageInfo& info : allMessages()) {
    SCOPED_TRACE(info.name);
    const auto sent = filled(info);
    std::string body = bodyOf(*sent);
    const int size = static_cast<int>(body.size());

    const auto received = info.create();
    ByteArray in(body.data(), size);
    received->decode(in);
    ASSERT_EQ(in.readable(), 0);
    ASSERT_EQ(received->tostring(), sent->tostring());
    ASSERT_EQ(bodyOf(*received), body);
    ByteArray twice;  // the second after the first, where the buffer does not start
    sent->encode(twice);
    sent->encode(twice);
    ASSERT_EQ(written(twice), body + body);

    // A body cut short is read up to the last field that it holds whole, or to the count of a text that it cuts.
    FieldEnds stops(FieldEnds::kRead);
    sent->visitFields(stops);
    for (const int length : {size - 1, size / 2, size / 3}) {
      if (length < 0 || length == size) continue;
      SCOPED_TRACE(length);
      ByteArray cut(body.data(), length);
      ASSERT_NE(thrownBy([&] { info.create()->decode(cut); }), "nothing");
      ASSERT_EQ(cut.rd_ptr() - cut.base(), lastStop(stops, length));
    }
  }
}

TEST(Catalogue, EveryClassFillsARoomOfItsSizeAndStopsAtAFieldBoundaryInLess) {
  for (const MessageInfo& info : allMessages()) {
    SCOPED_TRACE(info.name);
    const auto message = filled(info);
    const std::string body = bodyOf(*message);
    const int size = static_cast<int>(body.size());

    // Behind the room, bytes that no write may touch.
    std::string storage = std::string(size, '-') + "guard";
    ByteArray exact(storage.data(), size);
    message->encode(exact);
    ASSERT_EQ(written(exact), body);
    ASSERT_EQ(storage.substr(size), "guard");

    // Rooms that end inside the last field, and inside earlier ones.
    FieldEnds fields(FieldEnds::kWrite);
    message->visitFields(fields);
    for (const int room : {size - 1, size / 2, size / 3}) {
      if (room < 0 || room == size) continue;
      SCOPED_TRACE(room);
      storage = std::string(room, '-') + "guard";
      ByteArray tooSmall(storage.data(), room);
      ASSERT_EQ(thrownBy([&] { message->encode(tooSmall); }), "write out");
      const std::string part = written(tooSmall);
      ASSERT_EQ(part.size(), lastStop(fields, room));
      ASSERT_EQ(part, body.substr(0, part.size()));
      ASSERT_EQ(storage.substr(room), "guard");
    }
  }
}

TEST(Catalogue, EveryClassWritesWhatTheSharedWalkWritesInEveryRoom) {
  // A class that holds more than numbers has a writer of its own, which leaves a room too small to the walk of its
  // layout: in each room the two must write the same bytes and throw alike.
  const auto writeInto = [](int room, auto&& encode) {
    std::string storage = std::string(room, '-') + "guard";
    ByteArray out(storage.data(), room);
    const std::string thrown = thrownBy([&] { encode(out); });
    return std::make_tuple(thrown, written(out), storage.substr(room));
  };
  for (const MessageInfo& info : allMessages()) {
    SCOPED_TRACE(info.name);
    const auto message = filled(info);
    const int size = static_cast<int>(bodyOf(*message).size());
    for (int room = 0; room <= size; ++room) {
      SCOPED_TRACE(room);
      ASSERT_EQ(writeInto(room, [&](ByteArray& out) { message->encode(out); }),
                writeInto(room, [&](ByteArray& out) { message->encodeByLayout(out); }));
    }
  }
}

namespace {

/// Whether the client handles each message of the schema, by name, read from the schema's files as they stand.
std::map<std::string, bool> messagesOfTheSchema() {
  static const std::regex head(R"(^(\d+)/(\d+) ([A-Za-z]\w*)(?: \((unhandled|to server)\))?(:.*)?$)");
  std::map<std::string, bool> handled;
  for (const auto& file : std::filesystem::directory_iterator(ZORQ_SCHEMA_DIR "/messages")) {
    std::ifstream in(file.path());
    for (std::string line; std::getline(in, line);) {
      line = line.substr(0, line.find('#'));
      line.erase(line.find_last_not_of(' ') + 1);
      std::smatch match;
      if (!std::regex_match(line, match, head)) continue;
      const std::string name = match[3];
      const bool toServer = name.starts_with("req_") || match[4] == "to server";
      handled[name] = !toServer && match[4] != "unhandled";
    }
  }
  return handled;
}

}  // namespace

TEST(Catalogue, HoldsEveryMessageOfTheSchemaAndOnlyThose) {
  const std::map<std::string, bool> expected = messagesOfTheSchema();
  ASSERT_GT(expected.size(), 1000u);
  std::map<std::string, bool> held;
  for (const MessageInfo& info : allMessages()) {
    EXPECT_TRUE(held.emplace(info.name, info.handled).second) << info.name << " is in the catalogue twice";
  }
  for (const auto& [name, handled] : expected) {
    const auto found = held.find(name);
    if (found == held.end()) {
      ADD_FAILURE() << name << " is not in the catalogue";
    } else {
      EXPECT_EQ(found->second, handled) << name;
    }
  }
  for (const auto& [name, handled] : held) EXPECT_TRUE(expected.contains(name)) << name << " is in no schema";
}

TEST(Catalogue, EveryClassStartsEmptyUnderItsNameAndKey) {
  std::map<std::string, std::size_t> sizes;
  for (const MessageInfo& info : allMessages()) {
    const auto message = info.create();
    ASSERT_STREQ(message->PacketName(), info.name);
    ASSERT_EQ(message->key(), info.key()) << info.name;
    // The coders reach a message's fields by offsets from the start of its class.
    ASSERT_EQ(dynamic_cast<void*>(message.get()), message.get()) << info.name;
    const std::string body = bodyOf(*message);
    ASSERT_EQ(body, std::string(body.size(), '\0')) << info.name;
    sizes[info.name] = body.size();
  }
  EXPECT_EQ(sizes.at("req_guild_info"), 0u);
  EXPECT_EQ(sizes.at("notify_enter_city"), 84u);
  EXPECT_EQ(sizes.at("ack_begin_cspvp"), 268u);
}

TEST(Catalogue, NoTextShowsASecretOrAnUnmarkedCredential) {
  for (const MessageInfo& info : allMessages()) {
    const std::string text = filled(info)->tostring();
    const std::string values = text.substr(text.find('{'));  // a string that is not secret holds its field's name
    for (const char* word : {Filler::kSecret, "password", "token", "Token", "session", "secret", "Secret", "sign"}) {
      ASSERT_EQ(values.find(word), std::string::npos) << text;
    }
  }
}

TEST(Catalogue, TheDirectionSettlesASharedKey) {
  using enum MessageDirection;
  const auto nameOf = [](MessageDirection direction, int type, int id) {
    const MessageInfo* info = findMessage(direction, type, id);
    return info ? info->name : "none";
  };
  EXPECT_STREQ(nameOf(ToServer, 14, 78), "req_guild_chat");
  EXPECT_STREQ(nameOf(ToClient, 14, 78), "notify_guild_chat");
  EXPECT_STREQ(nameOf(ToClient, 76, 2), "notify_vientianeTower_copy_fresh");
  EXPECT_STREQ(nameOf(ToServer, 20, 10), "notify_role_release_triggerskill");
  EXPECT_STREQ(nameOf(ToClient, 20, 10), "none");
  EXPECT_STREQ(nameOf(ToClient, 0, 8 << 16 | 5), "none");
}
