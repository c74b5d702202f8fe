#include <string>

#include <benchmark/benchmark.h>

#include "protocol/ByteArray.h"
#include "protocol/messages/Friend.h"

namespace {

constexpr int kFriends = 100;

ack_getfriendlist friendList() {
  ack_getfriendlist answer;
  for (int i = 0; i < kFriends; ++i) {
    answer.friends.push_back({.roleId = 1000 + i, .name = "Adventurer" + std::to_string(i), .level = i});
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

}  // namespace
