/*
 * Runs a GameSocket against a peer on a real loopback connection and checks framing, buffer limits
 * and the report of a break. A break is told in two ways: the socket's own callback fires during
 * the call that notices it, and a message waits in ThreadMessageHander until update() runs. Both
 * write to one string, so a test sees their number and order.
 */
#include "tcp/GameSocket.h"

#include <gtest/gtest.h>

#include "common/ThreadMessage.h"
#include "support/Await.h"
#include "tcp/Probe.h"
#include "tcp/ServerSide.h"

namespace {

using test::eventually;
using test::Probe;
using test::words;

class GameSocketTest : public testing::Test {
 protected:
  void SetUp() override {
    mSocket.setOnBreak([this] { mEvents += "flag "; });
    ThreadMessageHander::instance().setConnectionBrokenHandler([this] { mEvents += "message"; });
    connect();
  }

  // The handler outlives the fixture in a shared instance and holds its `this`, so it must be
  // taken out before the fixture goes.
  void TearDown() override { ThreadMessageHander::instance().setConnectionBrokenHandler(nullptr); }

  void connect() {
    ASSERT_TRUE(mSocket.create("127.0.0.1", mListener.port()));
    mPeer = mListener.accept();
  }

  // Polls until the callback has fired, as the peer's bytes or its close take time to arrive.
  // Taking the events out leaves the string empty for another break in the same test, and a broken
  // socket must receive nothing more.
  void expectBreakBy(const std::function<void()>& poll) {
    EXPECT_TRUE(eventually([&] {
      poll();
      return !mEvents.empty();
    }));
    ThreadMessageHander::instance().update();
    EXPECT_EQ(std::exchange(mEvents, ""), "flag message");
    EXPECT_FALSE(mSocket.recvFrom());
  }

  LoopbackListener mListener;
  GameSocket mSocket;
  Socket mPeer;
  std::string mEvents;
};

TEST_F(GameSocketTest, FramesComeOutWholeAcrossTheEndOfTheRing) {
  // With their lengths the first five end two bytes short of the ring's end, so the sixth length straddles it. The
  // last content straddles it again.
  for (const int size : {26210, 26210, 26210, 26210, 26210, 32000, 32000, 32000, 32000, 32000}) {
    // Each frame adds four bytes of length: 5 * 26214 = 131070, two short of 131072. After the
    // sixth frame the ring is at 32002, and the tenth content starts at 128018 and runs over the
    // end.
    std::string content(size, '\0');
    std::iota(content.begin(), content.end(), '\1');
    ASSERT_TRUE(writeFrame(mPeer, content));
    ByteArray out;
    ASSERT_TRUE(eventually([&] { return mSocket.recv(out); }));
    EXPECT_TRUE(std::string(out.base(), out.end()) == content) << size;
  }
  EXPECT_FALSE(mSocket.check());
  EXPECT_EQ(mEvents, "");
}

TEST_F(GameSocketTest, ALengthThatTheBufferCannotHoldBreaksTheConnection) {
  // The first length exceeds the capacity by one once its own four bytes are added. The second
  // stays negative even with those four, and adding them to the last would overflow an int.
  for (const int length : {ByteArray::kOwnedCapacity - 3, -5, std::numeric_limits<int>::max()}) {
    mPeer.writeAll(words({length}) + std::string(ByteArray::kOwnedCapacity, 'x'));
    ByteArray out;
    expectBreakBy([&] { EXPECT_FALSE(mSocket.recv(out)); });
    connect();
  }
}

TEST_F(GameSocketTest, AFrameMayFillTheSendBufferButNotExceedIt) {
  // 16380 bytes of content and four of length make 16384. One more character below does not just
  // fail the send but breaks the connection.
  Probe probe(std::string(16380 - Probe::kOverhead, 'x'));
  ASSERT_TRUE(mSocket.send(probe));
  ASSERT_TRUE(mSocket.flush());
  EXPECT_TRUE(Probe::textOf(readFrame(mPeer, kMaxClientFrameContent).value()) == probe.text);

  probe.text += 'x';
  expectBreakBy([&] { EXPECT_FALSE(mSocket.send(probe)); });
}

TEST_F(GameSocketTest, APeerThatClosesIsReported) {
  mPeer.close();
  // Either call alone must notice the close, hence a new connection for the second.
  expectBreakBy([this] { mSocket.recvFrom(); });
  connect();
  mPeer.close();
  expectBreakBy([this] { mSocket.check(); });

  mListener.stop();
  EXPECT_FALSE(mSocket.create("127.0.0.1", mListener.port()));
}

}  // namespace
