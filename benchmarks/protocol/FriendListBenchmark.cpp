#include <cstring>
#include <string>

#include <benchmark/benchmark.h>

#include "protocol/ByteArray.h"
#include "protocol/messages/Friend.h"

namespace {

constexpr int kFriends = 100;

/// 100 friends with every field set.
ack_getfriendlist friendList() {
  ack_getfriendlist answer;
  answer.errorCode = 3;
  for (int i = 0; i < kFriends; ++i) {
    answer.friends.push_back({.roleId = 1000 + i,
                              .name = "Adventurer" + std::to_string(i),
                              .level = i,
                              .templateId = 2 + i % 4,
                              .online = i % 2,
                              .intimacy = 10 * i,
                              .battleForce = 5000 + 17 * i,
                              .cityState = 300 + i,
                              .robot = i % 3 == 0});
  }
  return answer;
}

/// As the receive thread does it: into a new message each time, whose destruction is measured too.
void decodeFriendList(benchmark::State& state) {
  ByteArray frame;
  friendList().encode(frame);
  for (auto _ : state) {
    ByteArray in(frame.base(), frame.length());
    ack_getfriendlist answer;
    answer.decode(in);
    benchmark::DoNotOptimize(answer);
  }
  state.SetBytesProcessed(state.iterations() * frame.length());
}
BENCHMARK(decodeFriendList);

void encodeFriendList(benchmark::State& state) {
  const ack_getfriendlist answer = friendList();
  ByteArray frame;
  answer.encode(frame);
  for (auto _ : state) {
    ByteArray out(frame.base(), frame.length());
    answer.encode(out);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * frame.length());
}
BENCHMARK(encodeFriendList);

// The floors: the same bytes by a straight loop written for this one message, each field put or read by itself,
// writing with no bounds to check and reading with them into a new message.

char* put(char* at, std::int32_t value) {
  std::memcpy(at, &value, sizeof value);
  return at + sizeof value;
}

char* writeByHand(const ack_getfriendlist& answer, char* at) {
  at = put(at, answer.errorCode);
  at = put(at, static_cast<std::int32_t>(answer.friends.size()));
  for (const obj_friendRoleinfo& role : answer.friends) {
    at = put(at, role.roleId);
    at = put(at, static_cast<std::int32_t>(role.name.size()));
    std::memcpy(at, role.name.data(), role.name.size());
    at += role.name.size();
    at = put(at, role.level);
    at = put(at, role.templateId);
    at = put(at, role.online);
    at = put(at, role.intimacy);
    at = put(at, role.battleForce);
    at = put(at, role.cityState);
    at = put(at, role.robot);
  }
  return at;
}

/// Reads with bounds checks; false when the bytes run out.
class HandReader {
 public:
  HandReader(const char* at, const char* end) : mAt(at), mEnd(end) {}

  bool number(int& value) {
    if (mEnd - mAt < 4) return false;
    std::memcpy(&value, mAt, sizeof value);
    mAt += sizeof value;
    return true;
  }

  bool text(std::string& value) {
    int count = 0;
    if (!number(count) || count < 0 || count > mEnd - mAt) return false;
    value.assign(mAt, count);
    mAt += count;
    return true;
  }

 private:
  const char* mAt;
  const char* mEnd;
};

bool readByHand(HandReader& in, ack_getfriendlist& answer) {
  int count = 0;
  if (!in.number(answer.errorCode) || !in.number(count) || count < 0) return false;
  answer.friends.resize(count);
  for (obj_friendRoleinfo& role : answer.friends) {
    if (!in.number(role.roleId) || !in.text(role.name) || !in.number(role.level) || !in.number(role.templateId) ||
        !in.number(role.online) || !in.number(role.intimacy) || !in.number(role.battleForce) ||
        !in.number(role.cityState) || !in.number(role.robot)) {
      return false;
    }
  }
  return true;
}

void encodeFriendListFloor(benchmark::State& state) {
  const ack_getfriendlist answer = friendList();
  ByteArray frame;
  answer.encode(frame);
  std::string bytes(frame.length(), '\0');
  if (writeByHand(answer, bytes.data()) != bytes.data() + bytes.size() ||
      bytes != std::string_view(frame.base(), frame.length())) {
    state.SkipWithError("the loop writes other bytes than the encoder");
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(writeByHand(answer, bytes.data()));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * frame.length());
}
BENCHMARK(encodeFriendListFloor);

void decodeFriendListFloor(benchmark::State& state) {
  ByteArray frame;
  friendList().encode(frame);
  for (auto _ : state) {
    HandReader in(frame.base(), frame.base() + frame.length());
    ack_getfriendlist answer;
    if (!readByHand(in, answer)) state.SkipWithError("the bytes ran out");
    benchmark::DoNotOptimize(answer);
  }
  state.SetBytesProcessed(state.iterations() * frame.length());
}
BENCHMARK(decodeFriendListFloor);

}  // namespace
