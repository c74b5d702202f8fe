#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "practice_server/PracticeServer.h"
#include "protocol/Message.h"
#include "support/Folders.h"

namespace test {

/// Whether the client's receive thread has stopped reading, as its queue holds as many messages as it takes: it reads
/// on only once a frame has handled some of them. Any thread.
bool receiveThreadWaitsForRoom();

/// A practice server private to one test, on free ports, which remembers what it was sent.
/// It shares the process, and so the tables and the clock, with the client under test.
class TestServer {
 public:
  TestServer();

  practice::PracticeServer& server() { return *mServer; }
  /// The file in which the server keeps its world, rewritten after each request.
  std::filesystem::path stateFile() const { return mFolder.path() / "state.json"; }

  /// Ends the server and starts another on the same state file and, if it is still free, the same web port; the game
  /// port is another. `whileDown` runs in between, when nothing answers.
  void restart(const std::function<void()>& whileDown = {});

  /// Waits until the server has handled all that the client of this process has sent, runs the server's timers, and
  /// waits until the client has queued all that the server has sent, or as much of it as its queue holds (see
  /// receiveThreadWaitsForRoom). Between two frames, this makes a test independent of the machine's speed.
  void settle();
  /// The same without the timers: for a moment at which the clock does not move on, such as within a frame or just
  /// before it moves, so that the server handles each request at the time at which it was sent.
  void awaitQuiet();
  /// How long a wait of the above, or of restart and awaitClosed, may take in real time before it ends the process as a
  /// hang; two minutes unless a test that shows a hang sets less.
  void setPatience(std::chrono::seconds patience) { mPatience = patience; }
  /// What the server has sent that the client's receive thread has not read yet.
  std::size_t framesOnTheWay();
  /// Waits until the server has let go of the session `sessionId`, whose client has closed its link: its thread sees
  /// the close in real time, and until then the character stands in the game twice.
  void awaitClosed(int sessionId);

  /// The requests of one kind so far, oldest first.
  template <typename Request>
  std::vector<Request> received() {
    const auto held = mServer->lock();
    std::vector<Request> requests;
    for (const std::shared_ptr<Message>& message : mReceived) {
      if (message->key() == Request::kKey) requests.push_back(static_cast<const Request&>(*message));
    }
    return requests;
  }

  /// Forgets the requests so far, so that a long run holds no more of them than one round's.
  void forgetReceived() {
    const auto held = mServer->lock();
    mReceived.clear();
  }

  /// Answers one kind of request with `handler` from now on.
  template <typename Request>
  void intercept(std::function<void(practice::Session&, const Request&)> handler) {
    const auto held = mServer->lock();
    mServer->routes().replace<Request>(std::move(handler), practice::Sender::Anyone);
  }

  /// Runs `action` under the server's lock with the session of this process's client, which must be connected.
  void withSession(const std::function<void(practice::Session&)>& action);

  /// From now on the answers of one kind to this process's client are kept back, as a slow or lost link would: the
  /// requests are handled as ever, and what they change stays changed. sendHeldBack sends them, in order.
  template <typename Answer>
  void holdBack() {
    withSession([this](practice::Session& session) {
      session.filterOutgoing([this](INetPacket& message) {
        if (message.key() != Answer::kKey) return true;
        mHeldBack.push_back(std::make_shared<Answer>(static_cast<const Answer&>(message)));
        return false;
      });
    });
  }
  /// How many answers are kept back.
  std::size_t heldBack() {
    const auto held = mServer->lock();
    return mHeldBack.size();
  }
  /// Ends holdBack, and sends what it kept back, late.
  void sendHeldBack();

  /// Sends that client a message.
  void push(INetPacket& message);
  void push(INetPacket&& message) { push(message); }

  void addAccount(const std::string& name, const std::string& password);

 private:
  void start(int webPort);
  practice::Session* ownSession();

  TempDir mFolder;
  std::vector<std::shared_ptr<Message>> mReceived;
  std::vector<std::shared_ptr<INetPacket>> mHeldBack;
  std::unique_ptr<practice::PracticeServer> mServer;
  std::chrono::seconds mPatience = std::chrono::minutes(2);
};

}  // namespace test
