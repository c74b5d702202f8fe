#pragma once

#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "practice_server/Feature.h"
#include "practice_server/Session.h"
#include "practice_server/Store.h"

class LoopbackListener;
class Message;

namespace practice {

class WebServices;

/// The stand-in for the game server and the web services, on loopback. It serves from its own threads between
/// construction and destruction, and reads the tables that its host has loaded.
class PracticeServer : public FeatureStates {
 public:
  /// The port of the service addresses in the sample content.
  static constexpr int kUsualWebPort = 18480;

  /// A `webPort` or `gamePort` that is taken, or 0, gives a free one. Throws when it cannot listen or the state file is
  /// damaged.
  explicit PracticeServer(const std::string& stateFile, int webPort = 0, int gamePort = 0);
  ~PracticeServer();

  int gamePort() const;
  int webPort() const;

  /// Runs the features' timed work. The host calls it many times a second.
  void tick();

  /// Closes the game port and drops every client; the web services stay up.
  void stopGamePort();

  /// Handlers run under this lock; any other thread holds it to use what follows.
  [[nodiscard]] std::unique_lock<std::recursive_mutex> lock() { return std::unique_lock(mMutex); }

  Store& store() { return mStore; }
  Routes& routes() { return mRoutes; }
  WebServices& web() { return *mWeb; }

  /// The connected clients, oldest first; and those of them that are playing a character.
  const std::vector<Session*>& sessions() const { return mSessions; }
  std::vector<Session*> players() const;

  /// Sees every request before it is handled.
  std::function<void(const std::shared_ptr<Message>&)> onRequest;
  /// Told, under the lock, after each session is let in, each request is handled, each frame is sent and each session
  /// is let go: a test waits on it for the server's threads rather than looking again and again.
  std::function<void()> onProgress;

 private:
  void acceptClients();
  void serve(Session& session);
  void handle(Session& session, std::string& content);

  std::recursive_mutex mMutex;
  Store mStore;
  Routes mRoutes;
  std::vector<Session*> mSessions;
  std::unique_ptr<LoopbackListener> mListener;
  std::unique_ptr<WebServices> mWeb;
  std::list<std::jthread> mClientThreads;
  std::jthread mAcceptThread;
};

}  // namespace practice
