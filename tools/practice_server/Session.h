#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "practice_server/Store.h"

class INetPacket;
class ServerConnection;

namespace practice {

class PracticeServer;

/// What features keep in memory only, each in a type of its own: `state<TownLine>().number = 2`.
class FeatureStates {
 public:
  template <typename State>
  State& state() {
    std::any& slot = mStates[typeid(State)];
    return slot.has_value() ? std::any_cast<State&>(slot) : slot.emplace<State>();
  }

 protected:
  void forgetStates() { mStates.clear(); }

 private:
  std::map<std::type_index, std::any> mStates;
};

/// One connected client. Its feature states last for one character's stay.
class Session : public FeatureStates {
 public:
  Session(PracticeServer& server, int id, std::unique_ptr<ServerConnection> connection);
  ~Session();

  int id() const { return mId; }
  PracticeServer& server() const { return mServer; }

  void send(INetPacket& message);
  void send(INetPacket&& message) { send(message); }

  /// Sends an answer that says no more than its error code.
  template <typename Answer>
  void answer(int errorCode = 0) {
    Answer message;
    message.errorCode = errorCode;
    send(message);
  }

  /// For a test of a slow or lost link: from now on each message goes through `mayLeave` before it is sent, and one
  /// for which it gives false is not sent (the test may send it later). An empty function lets all go again.
  void filterOutgoing(std::function<bool(INetPacket&)> mayLeave) { mMayLeave = std::move(mayLeave); }

  /// Drops the link, as a failing network would.
  void disconnect();
  bool isOpen() const { return mIsOpen; }

  /// Empty before the login.
  std::string account;

  bool isPlaying() const { return mCharacter != nullptr; }
  /// Only while playing, which a handler registered with Routes::on may rely on.
  Character& character() const { return *mCharacter; }

  /// Begin and end a character's stay, and tell the features.
  void enter(Character& character);
  void leave();

  /// For a test that keeps step with the server.
  int framesHandled() const { return mFramesHandled; }
  int framesSent() const { return mFramesSent; }

 private:
  friend class PracticeServer;

  PracticeServer& mServer;
  int mId;
  bool mIsOpen = true;
  std::unique_ptr<ServerConnection> mConnection;
  Character* mCharacter = nullptr;
  std::function<bool(INetPacket&)> mMayLeave;
  int mFramesHandled = 0;
  int mFramesSent = 0;
};

}  // namespace practice
