// The chat of a crowded world, far faster than anyone reads it: a flood of world lines for half a minute, then one
// more line. The game may fall behind while it lasts, but not without bound: the last line is handled soon after the
// flood ends, and the memory stays what it was. It takes a minute of wall time, so the default run leaves it out.

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <utility>

#include <fmt/core.h>

#include "app/game/Game.h"
#include "common/Clock.h"
#include "config/system/ConnectionCfg.h"
#include "engine/scene/Director.h"
#include "features/social/ChatDataMgr.h"
#include "platform/desktop/Alert.h"
#include "protocol/messages/Chat.h"
#include "support/game/Journey.h"
#include "tcp/NetProxy.h"
#include "tcp/Tcp.h"

using test::Journey;
using Wall = std::chrono::steady_clock;

namespace {

constexpr int kLinesASecond = 10000;
constexpr std::chrono::seconds kFlood(30);
constexpr std::chrono::seconds kAllowedLag(1);
/// What the flood may add to the memory in use, beyond the chat's own short lists.
constexpr long kAllowedGrowthKb = 64 * 1024;
constexpr const char* kMarker = "the last line of the flood";

long residentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::atol(line.c_str() + 6);
  }
  return 0;
}

notify_worldchat lineSaying(const std::string& text, int number) {
  notify_worldchat line;
  line.senderId = 900000 + number % 50;
  line.senderName = "Talker" + std::to_string(number % 50);
  line.senderTemplateId = 1;
  line.senderLevel = 10;
  line.text = text;
  return line;
}

bool markerHandled() {
  ChatDataMgr::Lines* lines = ChatDataMgr::mCurrent->getChatDatasByType(kChannelWorld, 0);
  return lines && !lines->empty() && lines->back().content == kMarker;
}

/// What the game is doing when the last line is not the marker, for a failure to say.
std::string whyNotHandled() {
  const ChatDataMgr::Lines* lines =
      ChatDataMgr::mCurrent ? ChatDataMgr::mCurrent->getChatDatasByType(kChannelWorld, 0) : nullptr;
  const desktop::Alert* alert = desktop::Alert::front();
  return fmt::format("world lines {}, the last {}; messages waiting: {}; the game {}; alert: {}",
                     lines ? lines->size() : 0, lines && !lines->empty() ? '"' + lines->back().content + '"' : "none",
                     Tcp::hasPendingPackets() ? "yes" : "no", engine::Director::get().isPaused() ? "paused" : "running",
                     alert ? '"' + alert->getMessage() + '"' : "none");
}

TEST_F(Journey, FloodOfChatLinesLeavesTheGameCaughtUp) {
  enterTown();
  // The link's check finds a link dead when its answer is 15 s late, which a flood that a slow machine cannot read as
  // fast as it comes does (its own journeys show that rule): here it would end the flood with an alert of a lost link.
  // What is measured here is the chat's catching up.
  const int checked = std::exchange(LinkStateCheckCfg::mIsCheckON, 0);
  // From here on the frames follow the wall clock, as a player's do, and the server sends as fast as it is asked to.
  // The server keeps its timed round, whose clock notices tell the game that the link lives: without them a flood that
  // a slow machine stretches past the game's allowance for the clock's silence ends with an alert of a lost link.
  stage().setFrameHook([this](float seconds) {
    Clock::advance(std::chrono::microseconds(std::lround(seconds * 1e6)));
    server().server().tick();
  });
  const long before = residentKb();
  long most = before;

  std::atomic<bool> done = false;
  Wall::time_point floodEnded;
  std::thread flood([&] {
    const Wall::time_point start = Wall::now();
    const auto tick = std::chrono::milliseconds(10);
    int sent = 0;
    for (Wall::time_point next = start; next - start < kFlood; next += tick) {
      std::this_thread::sleep_until(next);
      const auto due = static_cast<int>((next - start + tick) * kLinesASecond / std::chrono::seconds(1));
      // A tick's lines under one hold of the server's lock: line by line, a flood that falls behind its schedule
      // takes the lock again at once, time after time, and keeps the server's session threads, which answer the game's
      // link check among others, waiting for it.
      server().withSession([&](practice::Session& session) {
        for (; sent < due; ++sent) {
          notify_worldchat line = lineSaying(fmt::format("line {} of the flood", sent), sent);
          session.send(line);
        }
      });
    }
    floodEnded = Wall::now();
    server().push(lineSaying(kMarker, sent));
    done = true;
  });

  Wall::time_point nextFrame = Wall::now();
  const Wall::time_point giveUp = nextFrame + kFlood + std::chrono::minutes(4);
  while (!(done && markerHandled()) && Wall::now() < giveUp) {
    stage().step();
    most = std::max(most, residentKb());
    nextFrame = std::max(nextFrame + std::chrono::milliseconds(25), Wall::now() - std::chrono::milliseconds(25));
    std::this_thread::sleep_until(nextFrame);
  }
  const Wall::time_point handled = Wall::now();
  flood.join();

  const auto lag = std::chrono::duration_cast<std::chrono::milliseconds>(handled - floodEnded);
  std::cout << fmt::format(
      "{} lines a second for {} s, {} frames received: the last handled {} ms after the flood; "
      "resident memory {} MB before, {} MB at most\n",
      kLinesASecond, kFlood.count(), Tcp::mNetProxy.statistics().framesReceived.load(), lag.count(), before / 1024,
      most / 1024);
  LinkStateCheckCfg::mIsCheckON = checked;
  EXPECT_TRUE(markerHandled()) << whyNotHandled();
  EXPECT_LE(lag, kAllowedLag);
  EXPECT_LE(most - before, kAllowedGrowthKb);
}

}  // namespace
