/*
 * Accepts game clients on one thread and serves each on a thread of its own, all meeting at a
 * single recursive lock. A frame is received without the lock, then decoded, matched to a route
 * and handled under it, and the store is saved after the handler returns. Each client's thread
 * owns its session, and the server's list only points to it, so a session leaves the list before
 * its thread ends.
 */
#include "practice_server/PracticeServer.h"

#include <stdexcept>

#include "common/Clock.h"
#include "common/Log.h"
#include "practice_server/WebServices.h"
#include "protocol/ByteArray.h"
#include "protocol/Catalogue.h"
#include "tcp/ServerSide.h"

namespace practice {
namespace {

bool maySend(const Session& session, Sender sender) {
  switch (sender) {
    case Sender::Anyone: return true;
    case Sender::LoggedIn: return !session.account.empty();
    case Sender::Playing: return session.isPlaying();
  }
  // Reached only by a value outside the enumeration, which is refused.
  return false;
}

}  // namespace

// Features register themselves from constructors that may run before this file's globals are set
// up. A static inside the function is made at the first call, so it is there for whichever comes
// first.
std::vector<Feature::Install>& Feature::all() {
  static std::vector<Install> features;
  return features;
}

// The order matters. The listener comes first because the web services publish its port; routes
// and upgraded characters must be ready before a client can send anything, so the accepting thread
// starts last. If the wanted game port is taken, a second listener tries a free one.
PracticeServer::PracticeServer(const std::string& stateFile, int webPort, int gamePort)
    : mStore(stateFile), mListener(std::make_unique<LoopbackListener>(gamePort)) {
  if (!mListener->isListening() && gamePort != 0) mListener = std::make_unique<LoopbackListener>();
  if (!mListener->isListening()) throw std::runtime_error("cannot listen on the loopback address");
  for (const Feature::Install install : Feature::all()) install(mRoutes);
  if (mStore.readFormat() < Store::kFormat) {
    for (auto& [id, character] : mStore.characters) {
      for (const auto upgrade : mRoutes.onUpgrade) upgrade(character, mStore.readFormat());
    }
    mStore.save();  // in the present form, so that the next start finds nothing to upgrade
  }
  mWeb = std::make_unique<WebServices>(*this, webPort);
  mAcceptThread = std::jthread([this] { acceptClients(); });
}

// The game side stops first: client threads that are ending still run the leave hooks and save,
// and these may use the web services.
PracticeServer::~PracticeServer() {
  stopGamePort();
  mWeb.reset();
}

int PracticeServer::gamePort() const { return mListener->port(); }

int PracticeServer::webPort() const { return mWeb->port(); }

// Accepting ends before the sessions are disconnected, so no client can slip in after the loop.
// The lock is released before the threads are cleared, because that joins them and each needs the
// lock to finish; for the same reason the caller must not hold it. A second call finds nothing
// left to do.
void PracticeServer::stopGamePort() {
  mListener->stop();
  if (mAcceptThread.joinable()) mAcceptThread.join();
  {
    const auto held = lock();
    for (Session* session : mSessions) session->disconnect();
  }
  mClientThreads.clear();
}

std::vector<Session*> PracticeServer::players() const {
  // A copy, so hooks may change the list of sessions while a caller walks this one.
  std::vector<Session*> playing = mSessions;
  std::erase_if(playing, [](const Session* session) { return !session->isPlaying(); });
  return playing;
}

void PracticeServer::tick() {
  const auto held = lock();
  for (Session* session : players()) {
    for (const auto& hook : mRoutes.onTick) hook(*session);
  }
}

void PracticeServer::acceptClients() {
  for (int sessionId = 1;; ++sessionId) {
    Socket socket = mListener->accept();
    // A closed socket means that the listener was stopped; this is the loop's only way out.
    if (!socket.isOpen()) return;

    // The handshake goes out under the lock, so a client that has connected is among the sessions.
    const auto held = lock();
    const Handshake handshake{1, sessionId, static_cast<int>(Clock::now()),
                              static_cast<int>(Clock::nowMicros() % 1'000'000)};
    auto session =
        std::make_unique<Session>(*this, sessionId, std::make_unique<ServerConnection>(std::move(socket), handshake));
    mSessions.push_back(session.get());
    // The new thread can receive at once but waits for the lock before it handles anything, so its
    // session is already listed by then.
    mClientThreads.emplace_back([this, session = std::move(session)] { serve(*session); });
    if (onProgress) onProgress();
  }
}

// A request that throws costs only itself: it is logged, still counted as handled, and the loop
// goes on. When the link ends, the session leaves its character while it is still listed, and the
// save then includes whatever the leave hooks changed.
void PracticeServer::serve(Session& session) {
  while (std::optional<std::string> content = session.mConnection->receive()) {
    const auto held = lock();
    try {
      handle(session, *content);
    } catch (const char* codecError) {
      Log::warn("practice server: malformed request: {}", codecError);
    } catch (const std::exception& error) {
      Log::error("practice server: {}", error.what());
    }
    ++session.mFramesHandled;
    if (onProgress) onProgress();
  }

  const auto held = lock();
  session.disconnect();
  session.leave();
  std::erase(mSessions, &session);
  mStore.save();
  if (onProgress) onProgress();
}

void PracticeServer::handle(Session& session, std::string& content) {
  ByteArray in(content.data(), static_cast<int>(content.size()));
  const FrameHeader header = readFrameHeader(in);
  const MessageInfo* kind = findMessage(MessageDirection::ToServer, header.type, header.id);
  if (!kind) return Log::warn("practice server: unknown request {}/{}", header.type, header.id);

  const std::shared_ptr<Message> request = kind->create();
  request->decode(in);
  // The observer also sees requests that have no route or come from a sender who may not send
  // them.
  if (onRequest) onRequest(request);

  const auto route = mRoutes.byKey.find(kind->key());
  if (route == mRoutes.byKey.end()) return Log::debug("practice server: no answer for {}", kind->name);
  if (!maySend(session, route->second.sender)) return Log::debug("practice server: {} came out of turn", kind->name);
  // The route casts the request to its own type unchecked. That holds because the catalogue made
  // the object and gave the key by which the route was found.
  route->second.handle(session, *request);
  mStore.save();
}

}  // namespace practice
