/*
 * Tests the whole path of a message through Tcp. Bytes from a loopback server are read by the
 * receive thread and queued, and processPacket takes them from the queue and calls the handlers on
 * the test's own thread, where they note what they got in sHandled. Tests of the queue alone skip
 * the socket and hand content in through arrive(). Tcp, the registry, the locks and the clock are
 * shared by the whole process, so a test must undo what it changes.
 */
#include "tcp/Tcp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <atomic>

#include "common/Clock.h"
#include "protocol/messages/Chat.h"
#include "protocol/messages/Friend.h"
#include "protocol/messages/Session.h"
#include "protocol/messages/Sync.h"
#include "support/Await.h"
#include "support/Faults.h"
#include "support/LogLines.h"
#include "tcp/Address.h"
#include "tcp/NetProxy.h"
#include "tcp/Probe.h"
#include "tcp/Registry.h"
#include "tcp/RequestLock.h"
#include "tcp/ServerSide.h"

namespace {

using test::eventually;
using test::Probe;
using test::words;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The same numbers as in the cipher's vectors, so the first request on a connection has known
// bytes.
constexpr Handshake kHandshake{7, 4242, 1700000000, 123456};

// What the handlers got, in order. It has no lock: only the thread that dispatches may touch it.
std::vector<std::string> sHandled;

// Moves the text out, so a probe is empty once it has been handled.
void hander_probe(Probe& probe) { sHandled.push_back(std::move(probe.text)); }
void hander_break(const notify_server_break_socket&) { sHandled.emplace_back("break"); }
void hander_chat(const notify_worldchat& line) { sHandled.push_back("chat" + line.text); }
void hander_guild_chat(const notify_guild_chat& line) { sHandled.push_back("guild" + line.text); }
void hander_ping(const ack_ping&) {}

// Constructing this object registers the five handlers together with their message types, so it
// has to stay although nothing refers to it.
const PacketHandlers<hander_probe, hander_break, hander_chat, hander_guild_chat, hander_ping> handlers;

// The message must fit a server frame: the result of buildFrameContent is used without a check,
// here and in arrive().
std::string frameOf(INetPacket&& message) { return makeFrame(*buildFrameContent(message, kMaxServerFrameContent)); }

// Queues a message as if it had been received, on the calling thread and without a connection, so
// a test decides exactly what waits and when.
void arrive(INetPacket&& message) {
  std::string content = *buildFrameContent(message, kMaxServerFrameContent);
  Tcp::onRecvPacket(content.data(), content.size());
}

/// Closes with a reset in place of an orderly end.
void reset(Socket& socket) {
  // Lingering for zero seconds makes close() drop unsent data and send a reset.
  const linger now{1, 0};
  setsockopt(socket.fd(), SOL_SOCKET, SO_LINGER, &now, sizeof now);
  socket.close();
}

// The directory being read is itself an open file and is counted too. That does not matter, as
// only two such counts are compared.
size_t openFiles() {
  const std::filesystem::directory_iterator files("/proc/self/fd");
  return std::distance(begin(files), end(files));
}

class TcpTest : public testing::Test {
 protected:
  // Closes first, so that no connection is live while the callback and the hooks are taken away.
  // Closing also empties the queue, so nothing is left for the next test to handle.
  void TearDown() override {
    Tcp::close();
    Tcp::mNetProxy.setReceived(nullptr);
    Tcp::setHooks({});
    Tcp::setIsProcessMultiPackets(false);
    sHandled.clear();
  }

  /// Connects to a server that runs `greet` on the accepted socket.
  bool connectTo(const std::function<void(Socket)>& greet, const std::string& host = "127.0.0.1") {
    // Tcp::create returns only once the handshake has come or failed, so the server has to greet
    // from another thread. The join makes sure that what `greet` stored is there when the caller
    // goes on.
    std::thread server([&] { greet(mListener.accept()); });
    const bool connected = Tcp::create(host, mListener.port());
    server.join();
    return connected;
  }

  bool connect(const std::string& host = "127.0.0.1") {
    return connectTo([this](Socket client) { mServer.emplace(std::move(client), kHandshake); }, host);
  }

  void serverWrites(const std::string& bytes) { ASSERT_TRUE(mServer->socket().writeAll(bytes)); }
  std::string serverReads() { return Probe::textOf(mServer->receive().value()); }

  /// Dispatches until `count` messages are handled, and returns them.
  static std::vector<std::string> handle(size_t count) {
    // More than `count` may be handled in the last round; all of it is returned, so a caller that
    // compares the list also notices a message too many.
    EXPECT_TRUE(eventually([count] {
      Tcp::processPacket();
      return sHandled.size() >= count;
    }));
    return std::exchange(sHandled, {});
  }

  static void expectOneBreak() {
    // Whoever waits for the receive thread to end finds the notice queued.
    ASSERT_TRUE(eventually([] { return !Tcp::mNetProxy.isReceiving(); }));
    // The break travels through the queue like any message and reaches its handler in
    // processPacket. Stopping afterwards must not queue a second one.
    EXPECT_TRUE(Tcp::hasPendingPacket(notify_server_break_socket::kKey));
    EXPECT_THAT(handle(1), ElementsAre("break"));
    EXPECT_FALSE(Tcp::mNetProxy.isConnected());
    Tcp::mNetProxy.stopAsync();
    EXPECT_FALSE(Tcp::hasPendingPackets());
  }

  test::LogLines mLog;
  LoopbackListener mListener;
  std::optional<ServerConnection> mServer;
};

TEST_F(TcpTest, RequestsLeaveEncipheredAndAnswersReachTheirHandler) {
  // There is nowhere to send this. It must neither reach the wire later nor move the cipher on, or
  // the bytes below would differ.
  Tcp::send(Probe("before any connection"));
  ASSERT_TRUE(connect());
  Tcp::send(req_getfriendlist());
  // Four bytes of length, which stay plain, and twelve of content, as this request is a header and
  // nothing more.
  std::string wire(16, '\0');
  ASSERT_TRUE(mServer->socket().readAll(wire));
  EXPECT_EQ(wire, words({12}) + "\x70\x1d\x9d\x4f\x8d\x7c\xb7\xc1\x34\x65\x63\x63");

  mServer->send(Probe("answer"));
  EXPECT_THAT(handle(1), ElementsAre("answer"));
}

TEST_F(TcpTest, BytesMayArriveOneAtATime) {
  Socket peer;
  const auto trickle = [&peer](const std::string& bytes) {
    for (const char& byte : bytes) {
      peer.writeAll({&byte, 1});
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  };
  ASSERT_TRUE(connectTo([&](Socket client) {
    peer = std::move(client);
    // Without this the system could gather the single bytes into larger segments.
    peer.setNoDelay();
    // The handshake comes in pieces too: its length of 16, then four words.
    trickle(words({16, 1, 2, 3, 4}));
  }));
  trickle(frameOf(Probe("one")) + frameOf(Probe("two")));
  EXPECT_THAT(handle(2), ElementsAre("one", "two"));
}

TEST_F(TcpTest, AHandshakeHas16To128BytesAndComesInTime) {
  // 128 is the longest that is accepted, while 129 and 15 lie just outside the range. The row with
  // {16, 1} promises 16 bytes and sends four, and the empty one sends nothing, so both end by
  // running out of time.
  const struct {
    std::string greeting;
    bool connects;
  } cases[] = {
      {words({128}) + std::string(128, 'x'), true},
      {words({129}) + std::string(129, 'x'), false},
      {words({15}) + std::string(15, 'x'), false},
      {words({-1}), false},
      {words({16, 1}), false},
      {"", false},
  };
  for (const auto& row : cases) {
    // Lives outside `greet` so that the socket stays open until the row is checked; otherwise a
    // refusal could come from the close and not from the greeting.
    Socket peer;
    const auto greet = [&](Socket client) {
      peer = std::move(client);
      peer.writeAll(row.greeting);
    };
    EXPECT_EQ(connectTo(greet), row.connects) << row.greeting.size();
    EXPECT_EQ(Tcp::mNetProxy.isConnected(), row.connects);
  }
  mListener.stop();
  EXPECT_FALSE(Tcp::create("127.0.0.1", mListener.port()));
}

TEST_F(TcpTest, AHostNameKeepsItsConnection) {
  ASSERT_TRUE(connect("localhost"));
  // No thread accepts or greets this time, so a new connection would fail for want of a handshake.
  // Success means that the first one was kept, as the probe then shows.
  ASSERT_TRUE(Tcp::create("localhost", mListener.port()));
  Tcp::send(Probe("same connection"));
  EXPECT_EQ(serverReads(), "same connection");
}

TEST_F(TcpTest, ConnectsOverIpv6) {
  mListener = LoopbackListener(0, AF_INET6);
  if (!mListener.isListening()) GTEST_SKIP() << "this machine has no IPv6 loopback";
  ASSERT_TRUE(connect("::1"));
  Tcp::send(Probe("six"));
  EXPECT_EQ(serverReads(), "six");
}

TEST_F(TcpTest, FramesThatCannotBeDecodedAreLoggedAndTheConnectionStays) {
  ASSERT_TRUE(connect());
  // Contents of 8 and 11 bytes are shorter than a header, 901.2 is unknown, and the fourth
  // announces one character that is missing. The type of the last differs from Probe's only in
  // bits that a key of type << 16 | id loses, yet it must not be handled as a Probe.
  serverWrites(words({8, 0, 0}) + words({11, 0, 0}) + "abc" + words({12, 0, 901, 2}) +
               words({16, 0, Probe::kType, Probe::kId, 1}) + words({16, 0, Probe::kType + 0x10000, Probe::kId, 0}));
  const std::string largest(kMaxServerFrameContent - Probe::kOverhead, 'x');
  ASSERT_TRUE(mServer->send(Probe(largest)));
  // Only the good frame sent after them is handled. Comparing inside EXPECT_TRUE keeps a failure
  // from printing the huge text.
  EXPECT_TRUE(handle(1) == std::vector{largest});
  for (const char* line : {"of 8 bytes", "of 11 bytes", "no know recv pack:(901,2)", "decode packet failed 900 1"}) {
    EXPECT_THAT(mLog.text(), HasSubstr(line));
  }
}

TEST_F(TcpTest, ALengthOutOfRangeBreaksTheConnection) {
  // 7 is one less than the shortest length that is merely logged. Past a length that cannot be
  // right there is no telling where the next frame starts, so the connection has to end.
  for (const int length : {7, kMaxServerFrameContent + 1, -1}) {
    ASSERT_TRUE(connect());
    serverWrites(words({length, 0, 0}));
    expectOneBreak();
  }
}

TEST_F(TcpTest, AResetInMidFrameIsOneBreakEvenWhileSending) {
  ASSERT_TRUE(connect());
  // Ten bytes are the length and the first six of the content, so the receive thread is waiting
  // for the rest when the reset comes.
  serverWrites(frameOf(Probe("cut short")).substr(0, 10));
  const std::string bulk(30000, 'x');
  for (int i = 0; i < 100; ++i) {
    // From here on both receiving and sending can run into the reset, and between them they may
    // queue one break only.
    if (i == 50) reset(mServer->socket());
    Tcp::send(Probe(bulk));
  }
  expectOneBreak();
}

// The receive thread tells whoever waits on it of each frame, once it is counted, and of its own end, once it is
// known: a waiter wakes on that in place of looking again and again.
TEST_F(TcpTest, TheReceiveThreadTellsOfEachFrameAndOfItsEnd) {
  // What the thread had counted, and whether it was still receiving, at each of its first three words.
  static std::atomic<int> told;
  static std::array<std::atomic<int>, 3> counted;
  static std::array<std::atomic<bool>, 3> receiving;
  // Statics keep their values when the test is repeated in one process, so the count starts over
  // here.
  told = 0;
  Tcp::mNetProxy.setReceived([] {
    // The slots are filled before the count goes up, so whoever sees told == 2 finds the first two
    // written. Calls after the third are only counted.
    if (const int each = told; each < 3) {
      counted[each] = Tcp::mNetProxy.statistics().framesReceived.load();
      receiving[each] = Tcp::mNetProxy.isReceiving();
    }
    ++told;
  });
  ASSERT_TRUE(connect());
  mServer->send(Probe("one"));
  mServer->send(Probe("two"));
  ASSERT_TRUE(eventually([] { return told == 2; }));
  EXPECT_EQ(counted[0], 1);
  EXPECT_EQ(counted[1], 2);
  EXPECT_THAT(handle(2), ElementsAre("one", "two"));

  // A length of 7 is out of range, which ends the receive thread without a further frame.
  serverWrites(words({7, 0, 0}));
  ASSERT_TRUE(eventually([] { return told == 3; }));
  EXPECT_FALSE(receiving[2]) << "told of the end before it";
  expectOneBreak();
  // Handling the break and stopping the connection must not bring another call.
  EXPECT_EQ(told, 3);
}

TEST_F(TcpTest, AStalledPeerLosesNothingAndCannotBlockClosing) {
  // More than the socket buffers of both ends hold.
  constexpr int kFrames = 400;
  // The fill follows the index and repeats only after 256 frames, so a lost or swapped neighbour
  // shows.
  const auto bulk = [](int index) { return std::string(32000, static_cast<char>(index)); };
  ASSERT_TRUE(connect());
  // 400 frames of 32000 characters are 12.8 million bytes, all posted before the server reads the
  // first. Sending must therefore keep them and not wait for the peer.
  for (int i = 0; i < kFrames; ++i) Tcp::send(Probe(bulk(i)));
  for (int i = 0; i < kFrames; ++i) ASSERT_TRUE(serverReads() == bulk(i)) << i;

  for (int i = 0; i < kFrames; ++i) Tcp::send(Probe(bulk(i)));
  // The server takes one frame and then stalls, so the close comes while most of the second batch
  // is still unsent.
  serverReads();
  Tcp::mNetProxy.positiveClose();
  EXPECT_FALSE(Tcp::hasPendingPackets()) << "the client's own close is no break";
}

TEST_F(TcpTest, ReconnectsWhoeverEndedTheLastConnectionAndLeaksNoSocket) {
  const size_t filesBefore = openFiles();
  for (int round = 0; round < 80; ++round) {
    ASSERT_TRUE(connect());
    Tcp::send(Probe("hello"));
    ASSERT_EQ(serverReads(), "hello");
    ASSERT_FALSE(Tcp::hasPendingPackets());
    // The rounds go through four cases: nobody ends the connection, the server resets it, the
    // client closes it, or both do. The last round, 79, is of the fourth kind, so both ends are
    // closed when the files are counted.
    const bool serverEnds = round % 2 != 0;
    const bool clientEnds = round % 4 >= 2;
    if (serverEnds) reset(mServer->socket());
    if (clientEnds) Tcp::close();
    // This break has to be taken out, or the next round would find it in the queue. When the
    // client closes as well, its close empties the queue.
    if (serverEnds && !clientEnds) {
      ASSERT_THAT(handle(1), ElementsAre("break"));
    }
  }
  EXPECT_EQ(openFiles(), filesBefore);
}

TEST_F(TcpTest, AnOversizedRequestIsRefusedAndLogged) {
  ASSERT_TRUE(connect());
  const std::string largest(kMaxClientFrameContent - Probe::kOverhead, 'x');
  // One character too many is refused before it touches the connection: the largest request that
  // follows still goes out and can be deciphered.
  EXPECT_FALSE(Tcp::send(Probe(largest + "x")));
  EXPECT_THAT(mLog.text(), HasSubstr("write out: Probe"));
  EXPECT_TRUE(Tcp::send(Probe(largest)));
  EXPECT_TRUE(serverReads() == largest);
}

TEST_F(TcpTest, AFrameHandlesInOrderWhatWaitedWhenItBegan) {
  int rounds = 0;
  Tcp::setHooks({.afterDispatch = [&rounds] { ++rounds; }});
  // Outside the all-messages mode an empty queue makes no round, so the hook is not called.
  Tcp::processPacket();
  EXPECT_EQ(rounds, 0);

  // The frame's share of time is wall-clock, and a loaded machine may spend it on fewer than a thousand; that share is
  // the next test's. Here only what waited when the frame began counts.
  Tcp::setIsProcessMultiPackets(true);
  Tcp::processPacket();
  EXPECT_EQ(rounds, 1) << "in all-messages mode even an empty round ends as a round does";
  Tcp::pushPacket2SafeQueue(std::make_unique<req_getfriendlist>());  // has no handler
  std::vector<std::string> texts;
  for (int text = 0; text < 20; ++text) texts.push_back(std::to_string(text));
  for (const std::string& text : texts) arrive(Probe(text));
  // The function runs after a message has been dispatched. When the first text is in, it queues
  // one more, which must wait for the next call, as the round covers only what was there at its
  // start.
  Tcp::processPacket([] {
    if (sHandled.size() == 1) arrive(Probe("arrived meanwhile"));
    return true;
  });
  EXPECT_EQ(sHandled, texts);
  EXPECT_EQ(rounds, 2);
  Tcp::processPacket();
  EXPECT_EQ(sHandled.back(), "arrived meanwhile");

  for (const char* text : {"a", "b", "c"}) arrive(Probe(text));
  // False ends the round at once, so "b" and "c" stay queued until the close below drops them.
  Tcp::processPacket([] { return sHandled.back() != "a"; });
  EXPECT_EQ(sHandled.back(), "a") << "a handler that leaves the scene ends the round";

  arrive(Probe("dropped by closing"));
  Tcp::close();
  EXPECT_FALSE(Tcp::hasPendingPackets());
}

TEST_F(TcpTest, SlowHandlersLeaveTheRestToTheNextFrameUnlessAllAreAskedFor) {
  for (const char* text : {"a", "b", "c"}) arrive(Probe(text));
  const auto slowly = [] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));  // longer than a frame
    return true;
  };
  // The first handler uses up the frame's time, so the round stops after "a".
  Tcp::processPacket(slowly);
  EXPECT_THAT(sHandled, ElementsAre("a"));
  EXPECT_TRUE(Tcp::hasPendingPacket(Probe::kType << 16 | Probe::kId));
  EXPECT_FALSE(Tcp::hasPendingPacket(ack_ping::kKey));

  Tcp::setIsProcessMultiPackets(true);
  // In this mode time no longer counts. The list was not cleared, so "b" and "c" follow the "a" of
  // the first round.
  Tcp::processPacket(slowly);
  EXPECT_THAT(sHandled, ElementsAre("a", "b", "c"));
}

TEST_F(TcpTest, AFramesShareIsSpentOnTheClockThatTestsStand) {
  // A stood clock is one that no work moves: however long the handlers take on the machine, the frame handles all.
  Clock::set(1700000000);
  for (const char* text : {"a", "b", "c"}) arrive(Probe(text));
  Tcp::processPacket([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    return true;
  });
  EXPECT_THAT(sHandled, ElementsAre("a", "b", "c")) << "the machine's speed decided the frame";

  // Time that the clock is moved by counts as spent.
  sHandled.clear();
  for (const char* text : {"d", "e", "f"}) arrive(Probe(text));
  Tcp::processPacket([] {
    // The first message moves the clock by 30 ms, more than a frame's share, so "e" and "f" are
    // left for TearDown to drop.
    Clock::advance(std::chrono::milliseconds(30));
    return true;
  });
  EXPECT_THAT(sHandled, ElementsAre("d"));
  // The clock is shared, so it must run again before other tests measure time.
  Clock::reset();
}

TEST_F(TcpTest, AFloodWaitsAtTheServerWhileTheGameCatchesUp) {
  ASSERT_TRUE(connect());
  constexpr std::size_t kSent = Tcp::kMostWaiting + 500;
  std::thread flood([this] {
    for (std::size_t each = 0; each < kSent; ++each) mServer->send(Probe(std::to_string(each)));
  });
  EXPECT_TRUE(eventually([] { return Tcp::mQueue.size() == Tcp::kMostWaiting; }));
  // Gives the receive thread time to read past the limit if it were going to; the check before
  // only shows that the limit was reached.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(Tcp::mQueue.size(), Tcp::kMostWaiting) << "the receive thread reads no more than the queue holds";

  Tcp::setIsProcessMultiPackets(true);
  // The queue must be drained before the join: the server's thread may be blocked in a write until
  // the receive thread reads on.
  const std::vector<std::string> handled = handle(kSent);
  flood.join();
  ASSERT_EQ(handled.size(), kSent);
  EXPECT_EQ(handled.front(), "0");
  EXPECT_EQ(handled.back(), std::to_string(kSent - 1));

  mServer->send(Probe("after"));
  EXPECT_THAT(handle(1), ElementsAre("after"));
}

TEST_F(TcpTest, AFloodOfChatLinesKeepsTheNewestAndHoldsNothingElseBack) {
  ASSERT_TRUE(connect());
  constexpr int kLines = 3 * Tcp::kMostWaiting;  // far more than the queue holds
  constexpr int kProbeEvery = 100;
  // One probe for each started hundred of lines, plus the "after": 250 lines would give probes 0,
  // 100 and 200, so (250 + 99) / 100 + 1 = 4.
  constexpr std::size_t kProbes = (kLines + kProbeEvery - 1) / kProbeEvery + 1;
  // The counter runs on through the whole process, so only its growth is compared.
  const int droppedBefore = Tcp::droppedChatLines();
  std::thread flood([this] {
    for (int each = 0; each < kLines; ++each) {
      notify_worldchat line;
      line.text = std::to_string(each);
      mServer->send(line);
      if (each % kProbeEvery == 0) mServer->send(Probe(std::to_string(each)));
    }
    mServer->send(Probe("after"));
  });
  // Nothing is handled meanwhile, and still the receive thread reads all: the lines that wait are the newest.
  constexpr std::size_t expected = kProbes + Tcp::kMostWaitingChatLines;
  EXPECT_TRUE(eventually([] { return Tcp::mQueue.size() == expected; })) << Tcp::mQueue.size() << " wait";

  Tcp::setIsProcessMultiPackets(true);
  std::vector<std::string> handled = handle(expected);
  flood.join();
  std::vector<std::string> probes;
  std::vector<std::string> lines;
  // The chat handler puts "chat" before its text, while probes carry a number or "after", so the
  // prefix tells them apart.
  for (std::string& each : handled) (each.starts_with("chat") ? lines : probes).push_back(std::move(each));
  ASSERT_EQ(probes.size(), kProbes);
  EXPECT_EQ(probes.front(), "0");
  EXPECT_EQ(probes.back(), "after");
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(Tcp::kMostWaitingChatLines));
  EXPECT_EQ(lines.back(), "chat" + std::to_string(kLines - 1));
  EXPECT_EQ(lines.front(), "chat" + std::to_string(kLines - Tcp::kMostWaitingChatLines));
  EXPECT_EQ(Tcp::droppedChatLines() - droppedBefore, kLines - Tcp::kMostWaitingChatLines);
  const std::string log = mLog.text();
  const std::string told = "the oldest of those that wait are dropped";
  // The notice must be in the log, and a search from one character past it must find no second.
  ASSERT_NE(log.find(told), std::string::npos);
  EXPECT_EQ(log.find(told, log.find(told) + 1), std::string::npos) << "once a flood";
}

TEST_F(TcpTest, AFloodOfGuildLinesIsDroppedApartFromTheWorldsLines) {
  ASSERT_TRUE(connect());
  constexpr int kLines = 3 * Tcp::kMostWaiting;
  std::thread flood([this] {
    notify_worldchat line;
    line.text = "before";
    mServer->send(line);
    for (int each = 0; each < kLines; ++each) {
      notify_guild_chat guildLine;
      guildLine.text = std::to_string(each);
      mServer->send(guildLine);
    }
    mServer->send(Probe("after"));
  });
  // The one world line, the guild lines that are kept, and the closing probe. If both kinds shared
  // one limit, "before" would be the oldest line and the first to go.
  const std::size_t expected = 1 + Tcp::kMostWaitingChatLines + 1;
  EXPECT_TRUE(eventually([expected] { return Tcp::mQueue.size() == expected; })) << Tcp::mQueue.size() << " wait";

  Tcp::setIsProcessMultiPackets(true);
  const std::vector<std::string> handled = handle(expected);
  flood.join();
  ASSERT_EQ(handled.size(), expected);
  EXPECT_EQ(handled.front(), "chatbefore") << "a flood of the guild's lines drops none of the world's";
  EXPECT_EQ(handled[1], "guild" + std::to_string(kLines - Tcp::kMostWaitingChatLines));
  EXPECT_EQ(handled[expected - 2], "guild" + std::to_string(kLines - 1));
  EXPECT_EQ(handled.back(), "after");
}

TEST_F(TcpTest, ChatterIsDroppedOnlyInTheBackground) {
  bool paused = true;
  // The hook is asked when a message arrives, not when it is handled: the first line is gone
  // although the game is no longer paused at dispatch.
  Tcp::setHooks({.isPaused = [&paused] { return paused; }});
  arrive(notify_worldchat());
  arrive(Probe("kept"));
  paused = false;
  arrive(notify_worldchat());
  EXPECT_THAT(handle(2), ElementsAre("kept", "chat"));
}

TEST_F(TcpTest, APingAnswerMeasuresTheRoundTrip) {
  Clock::set(1700000000);
  // The clock stands at 1.020 s after the set time and the ping left at 0.990 s, so the trip took
  // 0.030 s. The expected 30 means that mPingSec counts milliseconds.
  Clock::advance(std::chrono::milliseconds(1020));
  ack_ping ping;
  ping.seconds = 1700000000;
  ping.microseconds = 990000;
  // The measuring is done on arrival, as no processPacket follows, so the clock may be reset
  // before the check.
  arrive(std::move(ping));
  Clock::reset();
  EXPECT_FLOAT_EQ(Tcp::mPingSec, 30);
}

TEST_F(TcpTest, AnyThreadMaySend) {
  // There is no connection here, yet posted frames are counted; the difference must be two
  // whichever thread posts first.
  const int before = Tcp::mNetProxy.statistics().framesPosted;
  std::thread platform([] { Tcp::send(Probe()); });
  Tcp::mIsCheckReqHandle = false;
  Tcp::send(Probe());
  platform.join();
  EXPECT_EQ(Tcp::mNetProxy.statistics().framesPosted, before + 2);
}

TEST_F(TcpTest, OnlyCountedRequestsMarkTheLinkCheck) {
  Probe probe;
  Tcp::mIsCheckReqHandle = false;
  // Neither of the first two sends may set the flag: this one passes true, and the next runs with
  // mIsCheckLinkState off. Only a plain send with the check on sets it.
  Tcp::send(probe, true);
  Tcp::mIsCheckLinkState = false;
  Tcp::send(probe);
  EXPECT_FALSE(Tcp::mIsCheckReqHandle);
  Tcp::mIsCheckLinkState = true;
  Tcp::send(probe);
  EXPECT_TRUE(Tcp::mIsCheckReqHandle);
}

TEST(Registry, TheFirstRegistrationHoldsAndEveryHandlerCanBeListedAndCalled) {
  // The key belongs to Probe already, so this must change nothing; had it replaced the creator,
  // the message made below would have a key other than its own.
  regit_create(packetKey(Probe::kType, Probe::kId), creator<ack_ping>::create);
  for (const auto& [key, create] : get_Fun_CreateNetPacket()) {
    const std::unique_ptr<INetPacket> message(create());
    EXPECT_EQ(message->key(), key);
    EXPECT_TRUE(Tcp::dispatch(*message));
  }
  // Five handlers leave four entries, as the ping's does nothing. The empty text is that of a
  // Probe built by its creator.
  EXPECT_THAT(std::exchange(sHandled, {}), ElementsAre("break", "chat", "guild", ""));
}

TEST(Registry, ASecondHandlerForOneMessageIsAFaultAndTheFirstStillHandlesIt) {
  const int key = packetKey(Probe::kType, Probe::kId);
  const PacketHandler first = hander_recvpacketfun(Probe::kType, Probe::kId);
  ASSERT_NE(first, nullptr);
  regit_msg(key, first);  // the same again, as channels that share an answer do
  EXPECT_THAT(handlerClashes(), IsEmpty());

  test::Faults faults;
  // Another function under the same key is a fault, whereas registering the same one twice was
  // none.
  regit_msg(key, [](INetPacket*, int) { sHandled.emplace_back("second"); });
  EXPECT_THAT(faults.take(), HasSubstr("message 900.1 has a second handler"));
  // Takes the key out of the shared list, so that the clash made here on purpose is not found by a
  // later check.
  EXPECT_THAT(std::exchange(handlerClashes(), {}), ElementsAre(key));

  Probe probe("first");
  EXPECT_TRUE(Tcp::dispatch(probe));
  EXPECT_THAT(std::exchange(sHandled, {}), ElementsAre("first"));
}

// Each kind has a lock of its own: RecvQuest being held does not hinder HangUp. Releasing reports
// whether the lock was held, so a second release gives false.
TEST(RequestLocks, AKindIsHeldOnceUntilReleasedOrCleared) {
  EXPECT_TRUE(Utils::lockTcpMsg(RequestLock::RecvQuest));
  EXPECT_FALSE(Utils::lockTcpMsg(RequestLock::RecvQuest));
  EXPECT_TRUE(Utils::lockTcpMsg(RequestLock::HangUp));
  EXPECT_TRUE(Utils::unLockTcpMsg(RequestLock::RecvQuest));
  EXPECT_FALSE(Utils::unLockTcpMsg(RequestLock::RecvQuest));
  EXPECT_TRUE(Utils::TcpMsgIsLocked(RequestLock::HangUp));
  Utils::clearLockTcpMsg();
  EXPECT_FALSE(Utils::TcpMsgIsLocked(RequestLock::HangUp));
}

TEST(RequestLocks, ALockWhoseAnswerIsOverdueLetsGoAndALateAnswerReleasesNothing) {
  Clock::set(1700000000);
  ASSERT_TRUE(Utils::lockTcpMsg(RequestLock::LoginAward));
  Clock::advance(std::chrono::seconds(4));
  ASSERT_TRUE(Utils::lockTcpMsg(RequestLock::HangUp));
  // LoginAward is now 9.999 s old and HangUp 5.999 s. One more millisecond brings the first to the
  // limit of 10 s, and only that one is let go.
  Clock::advance(std::chrono::milliseconds(5999));
  EXPECT_THAT(Utils::releaseOverdueTcpMsgLocks(10), IsEmpty());
  Clock::advance(std::chrono::milliseconds(1));
  EXPECT_THAT(Utils::releaseOverdueTcpMsgLocks(10), ElementsAre(RequestLock::LoginAward));
  EXPECT_FALSE(Utils::TcpMsgIsLocked(RequestLock::LoginAward));
  EXPECT_TRUE(Utils::TcpMsgIsLocked(RequestLock::HangUp));
  EXPECT_FALSE(Utils::unLockTcpMsg(RequestLock::LoginAward));  // the answer that came too late

  // An answer that has come and waits its turn may be the one: nothing lets go while anything waits.
  Clock::advance(std::chrono::seconds(10));
  Tcp::pushPacket2SafeQueue(std::make_unique<req_getfriendlist>());
  // HangUp is 16 s old by now and overdue, and only the waiting message keeps it locked.
  EXPECT_THAT(Utils::releaseOverdueTcpMsgLocks(10), IsEmpty());
  EXPECT_TRUE(Utils::TcpMsgIsLocked(RequestLock::HangUp));
  Tcp::close();  // empties the queue

  // Taken again, the kind waits its full time once more.
  ASSERT_TRUE(Utils::lockTcpMsg(RequestLock::LoginAward));
  Clock::advance(std::chrono::seconds(4));
  // HangUp has been held for 20 s. LoginAward counts from its second locking, 4 s ago, and not
  // from its first, 24 s ago.
  EXPECT_THAT(Utils::releaseOverdueTcpMsgLocks(10), ElementsAre(RequestLock::HangUp));
  EXPECT_TRUE(Utils::TcpMsgIsLocked(RequestLock::LoginAward));
  Utils::clearLockTcpMsg();
  Clock::reset();
}

TEST(Address, DottedTexts) {
  EXPECT_TRUE(isDottedAddress("10.0.0.1"));
  // Four numbers are not enough; each has to fit a byte.
  EXPECT_FALSE(isDottedAddress("256.1.1.1"));
  EXPECT_FALSE(isDottedAddress("game.example"));
  // The four numbers become two groups of hex digits: 192 and 168 give C0A8, 1 and 10 give 010A. A
  // text with fewer than four parts gives an empty result.
  EXPECT_EQ(Utils::ipv4ToipV6("192.168.1.10"), "0:0:0:0:0:ffff:C0A8:010A");
  EXPECT_EQ(Utils::ipv4ToipV6("1.2.3"), "");
}

}  // namespace
