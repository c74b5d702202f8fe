/*
 * Carries a client's outgoing messages and the stay of one character at a time. Entering and
 * leaving run the features' hooks, and the feature states are dropped at the end of each stay.
 */
#include "practice_server/Session.h"

#include "practice_server/PracticeServer.h"
#include "tcp/ServerSide.h"

namespace practice {

Session::Session(PracticeServer& server, int id, std::unique_ptr<ServerConnection> connection)
    : mServer(server), mId(id), mConnection(std::move(connection)) {}

Session::~Session() = default;

void Session::send(INetPacket& message) {
  // A message held back here is neither counted nor reported as progress.
  if (mMayLeave && !mMayLeave(message)) return;
  if (!mConnection->send(message)) return;
  ++mFramesSent;
  if (mServer.onProgress) mServer.onProgress();
}

// Leaves the character in place; the serving thread ends the stay once its receive fails.
void Session::disconnect() {
  mIsOpen = false;
  mConnection->stop();
}

void Session::enter(Character& character) {
  // Ends any earlier stay first, so its hooks still see the old character and its states do not
  // reach the new one.
  leave();
  mCharacter = &character;
  for (const auto& hook : mServer.routes().onEnter) hook(*this);
}

void Session::leave() {
  // Makes a second call harmless, as when the link closes after a logout.
  if (!mCharacter) return;
  // The hooks run before the character and states are cleared, since they may need both.
  for (const auto& hook : mServer.routes().onLeave) hook(*this);
  mCharacter = nullptr;
  forgetStates();
}

}  // namespace practice
