#include "support/game/TestServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "common/Hashes.h"
#include "protocol/messages/Session.h"
#include "support/Await.h"
#include "support/game/SecondClient.h"
#include "tcp/NetProxy.h"
#include "tcp/SafeQueue.h"
#include "tcp/Tcp.h"

using namespace std::chrono_literals;

namespace test {

namespace {

/// What the client's receive thread and the server's threads do wakes the waits of this process and of its step with
/// another client's.
void tellOfProgress() {
  tellProgress();
  FrameStep::tellProgress();
}

}  // namespace

TestServer::TestServer() { start(0); }

void TestServer::start(int webPort) {
  mServer = std::make_unique<practice::PracticeServer>(stateFile(), webPort);
  const auto held = mServer->lock();
  // The state file lives in a folder of the test's, which the test removes.
  mServer->store().setFlushed(false);
  mServer->onRequest = [this](const std::shared_ptr<Message>& request) { mReceived.push_back(request); };
  mServer->onProgress = tellOfProgress;
  Tcp::mNetProxy.setReceived(tellOfProgress);
}

namespace {

/// Waits in real time for the other threads' work, looking again each time one of them tells of progress, says so
/// once a minute has passed, and ends the process, naming what it waited for, once `patience` has: a wait that can
/// never end, such as for a request sent while this thread holds the server's lock (its handling waits for that lock),
/// would otherwise hold a test run by hand for ever. The bound is far above any honest wait on a loaded machine or
/// under a sanitizer, as `eventually`'s is; the wait runs inside the game's own send, where no failure can be handed
/// back.
void awaitInRealTime(const std::function<bool()>& done, const char* what, std::chrono::seconds patience) {
  const auto start = std::chrono::steady_clock::now();
  if (patience > 60s && awaitProgress(done, start + 60s)) return;
  if (patience > 60s) std::fprintf(stderr, "%s has not come in a minute; still waiting\n", what);
  if (awaitProgress(done, start + patience)) return;
  std::fprintf(stderr,
               "%s has not come in %llds of the wall clock, which no honest wait takes: taken for a hang. Was a "
               "request sent while this thread held the server's lock?\n",
               what, static_cast<long long>(patience.count()));
  std::abort();
}

}  // namespace

void TestServer::restart(const std::function<void()>& whileDown) {
  const int webPort = mServer->webPort();
  const bool wasConnected = Tcp::mNetProxy.isConnected();
  mServer.reset();
  // The client's receive thread sees the break in real time, and the frames run in game time, as fast as they can be
  // made: so a wait in `whileDown` could end before the break is known. The main thread is here, so it stays queued.
  if (wasConnected) {
    awaitInRealTime(
        [] { return !Tcp::mNetProxy.isConnected() && Tcp::hasPendingPacket(notify_server_break_socket::kKey); },
        "the client's notice of the break", mPatience);
  }
  if (whileDown) whileDown();
  start(webPort);
}

practice::Session* TestServer::ownSession() {
  for (practice::Session* session : mServer->sessions()) {
    if (session->id() == Tcp::mNetProxy.statistics().sessionId) return session;
  }
  return nullptr;
}

bool receiveThreadWaitsForRoom() { return Tcp::mQueue.size() >= Tcp::kMostWaiting; }

void TestServer::settle() {
  // What the client sent is handled before the timers run, so that they find what it changed at any pace of the
  // server's threads.
  awaitQuiet();
  if (mServer) mServer->tick();
  awaitQuiet();
}

void TestServer::awaitQuiet() {
  if (!mServer) return;  // down for a restart
  const auto isSettled = [this] {
    // A link that the server has dropped is closed by the client's receive thread, in real time, before it queues its
    // notice of the break.
    if (!Tcp::mNetProxy.isConnected()) return !Tcp::mNetProxy.isReceiving();
    // The receive thread reads nothing more until a frame has handled some of what waits; the rest waits at the
    // server for the frames after. Asked before the server's lock, which a server that writes to the full link holds.
    if (receiveThreadWaitsForRoom()) return true;
    const auto held = mServer->lock();
    const practice::Session* session = ownSession();
    const NetProxy::Statistics& client = Tcp::mNetProxy.statistics();
    return session && session->isOpen() && session->framesHandled() == client.framesPosted &&
           session->framesSent() == client.framesReceived;
  };

  awaitInRealTime(isSettled, "the rest of client and server", mPatience);
}

std::size_t TestServer::framesOnTheWay() {
  if (!mServer) return 0;  // down for a restart
  const auto held = mServer->lock();
  const practice::Session* session = ownSession();
  const int received = Tcp::mNetProxy.statistics().framesReceived;
  return session && session->framesSent() > received ? session->framesSent() - received : 0;
}

void TestServer::awaitClosed(int sessionId) {
  if (!mServer) return;  // down for a restart
  awaitInRealTime(
      [&] {
        const auto held = mServer->lock();
        const auto& sessions = mServer->sessions();
        return std::none_of(sessions.begin(), sessions.end(),
                            [&](const practice::Session* session) { return session->id() == sessionId; });
      },
      "the end of the last session", mPatience);
}

void TestServer::withSession(const std::function<void(practice::Session&)>& action) {
  const auto held = mServer->lock();
  practice::Session* session = ownSession();
  ASSERT_TRUE(session) << "the client is not connected";
  action(*session);
}

void TestServer::push(INetPacket& message) {
  withSession([&](practice::Session& session) { session.send(message); });
}

void TestServer::sendHeldBack() {
  withSession([this](practice::Session& session) {
    session.filterOutgoing({});
    for (const std::shared_ptr<INetPacket>& message : std::exchange(mHeldBack, {})) session.send(*message);
  });
}

void TestServer::addAccount(const std::string& name, const std::string& password) {
  const auto held = mServer->lock();
  ASSERT_TRUE(mServer->store().addAccount(name, md5(password)));
  mServer->store().save();
}

}  // namespace test
