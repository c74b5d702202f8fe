#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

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

// The floors: the same bytes by a straight loop written for this one message, writing and reading with the bounds
// checked, the read into a new message. A friend's seven numbers after its name lie side by side in the record as on
// the wire, and are copied at once (the setup below checks the bytes and the records against the codec's); a name is
// copied as the 16 bytes that start it, which a string always holds, and the numbers after it then written over the
// rest, so that a short name costs no call.

constexpr std::size_t kHead = 2 * sizeof(std::int32_t);  // a friend's number and the length of its name
constexpr std::size_t kTail = 7 * sizeof(std::int32_t);  // its numbers after the name
constexpr std::size_t kShortName = 16;                   // the bytes that a string keeps room for, at least

char* put(char* at, std::int32_t value) {
  std::memcpy(at, &value, sizeof value);
  return at + sizeof value;
}

/// Writes with the room checked once for the head and once a friend, as each friend's size is known, the friends
/// counted down and each one's size taken from the room; null when the room runs out.
[[gnu::noinline]] char* writeByHand(const ack_getfriendlist& answer, char* at, const char* end) {
  auto room = static_cast<std::size_t>(end - at);
  if (room < kHead) return nullptr;
  room -= kHead;
  at = put(at, answer.errorCode);
  at = put(at, static_cast<std::int32_t>(answer.friends.size()));
  const obj_friendRoleinfo* role = answer.friends.data();
  for (std::size_t left = answer.friends.size(); left > 0; --left, ++role) {
    const std::size_t length = role->name.size();
    const std::size_t size = kHead + length + kTail;
    if (room < size) return nullptr;
    room -= size;
    at = put(at, role->roleId);
    at = put(at, static_cast<std::int32_t>(length));
    if (length <= kShortName) {
      std::memcpy(at, role->name.data(), kShortName);  // the numbers after the name take more room than the rest
    } else {
      std::memcpy(at, role->name.data(), length);
    }
    at += length;
    std::memcpy(at, &role->level, kTail);
    at += kTail;
  }
  return at;
}

/// Reads with bounds checks, two a friend (its head, then its name and numbers at once), into records made empty
/// together; false when the bytes run out.
[[gnu::noinline]] bool readByHand(const char* at, const char* end, ack_getfriendlist& answer) {
  if (static_cast<std::size_t>(end - at) < kHead) return false;
  std::int32_t count = 0;
  std::memcpy(&answer.errorCode, at, sizeof(std::int32_t));
  std::memcpy(&count, at + sizeof(std::int32_t), sizeof count);
  at += kHead;
  if (count < 0 || static_cast<std::size_t>(count) > static_cast<std::size_t>(end - at) / (kHead + kTail)) {
    return false;
  }
  answer.friends = std::vector<obj_friendRoleinfo>(count);
  const std::size_t held = std::string().capacity();
  for (obj_friendRoleinfo& role : answer.friends) {
    std::int32_t length = 0;
    if (static_cast<std::size_t>(end - at) < kHead) return false;
    std::memcpy(&role.roleId, at, sizeof(std::int32_t));
    std::memcpy(&length, at + sizeof(std::int32_t), sizeof length);
    at += kHead;
    // A negative length is as far out as one beyond the bytes.
    if (static_cast<std::size_t>(static_cast<std::uint32_t>(length)) + kTail > static_cast<std::size_t>(end - at)) {
      return false;
    }
    if (static_cast<std::size_t>(length) <= held) {  // the numbers after it leave room to read as many as it holds
      std::destroy_at(&role.name);
      std::construct_at(&role.name, at, held);
      role.name.erase(length);
    } else {
      role.name.assign(at, length);
    }
    at += length;
    std::memcpy(&role.level, at, kTail);
    at += kTail;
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
  if (writeByHand(answer, bytes.data(), bytes.data() + bytes.size()) != bytes.data() + bytes.size() ||
      bytes != std::string_view(frame.base(), frame.length())) {
    state.SkipWithError("the loop writes other bytes than the encoder");
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(writeByHand(answer, bytes.data(), bytes.data() + bytes.size()));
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
