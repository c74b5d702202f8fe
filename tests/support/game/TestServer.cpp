#include "support/game/TestServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "common/Hashes.h"
#include "tcp/NetProxy.h"
#include "tcp/Tcp.h"

using namespace std::chrono_literals;

namespace test {

TestServer::TestServer() { start(0); }

void TestServer::start(int webPort) {
  mServer = std::make_unique<practice::PracticeServer>(mFolder.path() / "state.json", webPort);
  const auto held = mServer->lock();
  mServer->onRequest = [this](const std::shared_ptr<Message>& request) { mReceived.push_back(request); };
}

void TestServer::restart(const std::function<void()>& whileDown) {
  const int webPort = mServer->webPort();
  mServer.reset();
  if (whileDown) whileDown();
  start(webPort);
}

practice::Session* TestServer::ownSession() {
  for (practice::Session* session : mServer->sessions()) {
    if (session->id() == Tcp::mNetProxy.statistics().sessionId) return session;
  }
  return nullptr;
}

void TestServer::settle() {
  if (!mServer) return;  // down for a restart
  const auto isSettled = [this] {
    if (!Tcp::mNetProxy.isConnected()) return true;
    const auto held = mServer->lock();
    const practice::Session* session = ownSession();
    const NetProxy::Statistics& client = Tcp::mNetProxy.statistics();
    return session && session->isOpen() && session->framesHandled() == client.framesPosted &&
           session->framesSent() == client.framesReceived;
  };

  mServer->tick();
  // No bound in real time, which a loaded machine or a sanitizer would overrun: a client and server that never come to
  // rest leave the test to ctest's limit, and say so once a minute has passed.
  const auto note = std::chrono::steady_clock::now() + 60s;
  bool noted = false;
  while (!isSettled()) {
    if (!noted && std::chrono::steady_clock::now() > note) {
      noted = true;
      std::fprintf(stderr, "client and server have not come to rest in a minute; still waiting\n");
    }
    std::this_thread::sleep_for(100us);
  }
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

void TestServer::addAccount(const std::string& name, const std::string& password) {
  const auto held = mServer->lock();
  ASSERT_TRUE(mServer->store().addAccount(name, md5(password)));
  mServer->store().save();
}

}  // namespace test
