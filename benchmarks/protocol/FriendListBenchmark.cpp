#include <algorithm>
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

// Each pass is a function apart, so that a profiler can count it alone.

/// As the receive thread does it: into a new message each time, whose destruction is measured too.
[[gnu::noinline]] void decodePass(const ByteArray& frame) {
  ByteArray in(frame.base(), frame.length());
  ack_getfriendlist answer;
  answer.decode(in);
  benchmark::DoNotOptimize(answer);
}

[[gnu::noinline]] void encodePass(const ack_getfriendlist& answer, const ByteArray& frame) {
  ByteArray out(frame.base(), frame.length());
  answer.encode(out);
}

void decodeFriendList(benchmark::State& state) {
  ByteArray frame;
  friendList().encode(frame);
  for (auto _ : state) decodePass(frame);
  state.SetBytesProcessed(state.iterations() * frame.length());
}
BENCHMARK(decodeFriendList);

void encodeFriendList(benchmark::State& state) {
  const ack_getfriendlist answer = friendList();
  ByteArray frame;
  answer.encode(frame);
  for (auto _ : state) {
    encodePass(answer, frame);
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

[[gnu::noinline]] char* writeByHand(const ack_getfriendlist& answer, char* at) {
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

const char* take(const char* at, int& to) {
  std::memcpy(&to, at, sizeof to);
  return at + sizeof to;
}

/// Reads with bounds checks, the numbers between two texts checked at once; false when the bytes run out.
[[gnu::noinline]] bool readByHand(const char* at, const char* end, ack_getfriendlist& answer) {
  constexpr std::size_t kHead = 2 * sizeof(std::int32_t);  // a friend's number and the length of its name
  constexpr std::size_t kTail = 7 * sizeof(std::int32_t);  // its numbers after the name
  int count = 0;
  if (static_cast<std::size_t>(end - at) < kHead) return false;
  at = take(at, answer.errorCode);
  at = take(at, count);
  if (count < 0) return false;
  answer.friends.reserve(std::min<std::size_t>(count, (end - at) / (kHead + kTail)));
  for (int i = 0; i < count; ++i) {
    int length = 0;
    if (static_cast<std::size_t>(end - at) < kHead) return false;
    obj_friendRoleinfo& role = answer.friends.emplace_back();
    at = take(at, role.roleId);
    at = take(at, length);
    if (length < 0 || static_cast<std::size_t>(end - at) < length + kTail) return false;
    role.name.append(at, length);
    at += length;
    at = take(at, role.level);
    at = take(at, role.templateId);
    at = take(at, role.online);
    at = take(at, role.intimacy);
    at = take(at, role.battleForce);
    at = take(at, role.cityState);
    at = take(at, role.robot);
  }
  return true;
}

/// Into a new message each time, as the decoder's pass. False when the bytes ran out.
[[gnu::noinline]] bool decodePassByHand(const ByteArray& frame) {
  ack_getfriendlist answer;
  const bool read = readByHand(frame.base(), frame.base() + frame.length(), answer);
  benchmark::DoNotOptimize(answer);
  return read;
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
  ack_getfriendlist read;
  if (!readByHand(frame.base(), frame.base() + frame.length(), read) || read.tostring() != friendList().tostring()) {
    state.SkipWithError("the loop reads another message than the one written");
  }
  for (auto _ : state) {
    if (!decodePassByHand(frame)) state.SkipWithError("the bytes ran out");
  }
  state.SetBytesProcessed(state.iterations() * frame.length());
}
BENCHMARK(decodeFriendListFloor);

}  // namespace
