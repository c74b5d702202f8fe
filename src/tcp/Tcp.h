#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "protocol/INetPacket.h"

class ByteArray;
class GameSocket;
class NetProxy;
template <typename Element>
class SafeQueue;

/// How the client talks to the game server: it connects, sends requests, and runs the handlers (see Registry.h) of the
/// messages received. Main thread, unless an operation says otherwise.
class Tcp {
 public:
  /// What the transport asks of the game; each may be empty. Set before the first connection.
  struct Hooks {
    /// Whether the main loop is paused. Called on the receive thread.
    std::function<bool()> isPaused;
    /// Called after a round of handlers: the game turns its sound effects on again here, once the messages that piled
    /// up in the background are being worked off.
    std::function<void()> afterDispatch;
  };

  Tcp() = delete;

  static void setHooks(Hooks hooks);

  /// Connects and starts the connection's threads. Blocks for a few seconds at worst; a failure is not logged.
  static bool create(const std::string& host, int port);

  /// Closes without a break notice and drops every message that waits, in either direction.
  static void close();

  /// Encodes `request` at once and queues the frame, unless `skip` is set. False, with a line in the log, when it does
  /// not fit one frame. A request made while there is no connection is lost. Any thread.
  static bool send(INetPacket& request, bool skip = false);
  static bool send(INetPacket&& request) { return send(request); }

  /// Once a frame: handles, in order, the messages that waited when it began, until a share of the frame's time is
  /// spent, or all of them after setIsProcessMultiPackets(true). The round also ends as soon as `goOn` is false, which
  /// is asked before each message after the first; so a handler that leaves the scene or starts loading stops it. What
  /// is left waits for the next frame.
  static void processPacket(const std::function<bool()>& goOn = {});
  static void setIsProcessMultiPackets(bool all) { mIsProcessMultiPackets = all; }

  /// Runs the handler of `message` now; false when it has none.
  static bool dispatch(INetPacket& message);

  static bool hasPendingPackets();
  /// Whether a message of the kind `key` (a packetKey) waits to be handled.
  static bool hasPendingPacket(int key);

  /// The most received messages that wait to be handled. Past it the receive thread reads no more until the game has
  /// caught up, so a flood slows the server's sending instead of filling the memory.
  static constexpr std::size_t kMostWaiting = 4096;

  /// The most chat lines of one channel, the world's or the guild's, that wait to be handled. The chat keeps fewer, so
  /// a line that a newer one pushes out of here is one that the chat would have let go unread: in a flood of lines the
  /// oldest that wait are dropped, and the receive thread keeps up with the server, so that what follows the flood is
  /// handled as soon as it comes. The log says so once a flood.
  static constexpr int kMostWaitingChatLines = 64;
  /// The chat lines dropped so since the program began.
  static int droppedChatLines();

  /// Receive thread: waits until the queue has room for another message, or `keepWaiting` is clear.
  static void waitForRoom(const std::atomic<bool>& keepWaiting);

  /// Queues a message as though it had been received, dropping the oldest world chat line that waits if too many do.
  /// Any thread.
  static void pushPacket2SafeQueue(std::unique_ptr<INetPacket> message);

  /// Receive thread: decodes a frame's content and queues the message. What cannot be decoded is logged and dropped.
  static void onRecvPacket(char* content, int length);
  static void calculatePing(const INetPacket* message);
  /// False for the chatter that is not worth keeping while the main loop is paused.
  static bool filtrateLogic(const INetPacket* message);

  static SafeQueue<std::unique_ptr<INetPacket>> mQueue;
  static NetProxy mNetProxy;

  /// The last round trip, in milliseconds.
  static std::atomic<float> mPingSec;

  static bool mIsProcessMultiPackets;

  /// The link check: while the first is set, each request sets the second. Pings and heartbeats clear the first around
  /// their own send.
  static std::atomic<bool> mIsCheckLinkState;
  static std::atomic<bool> mIsCheckReqHandle;

  /// The polled socket and a buffer for its frames. The game's traffic does not use them.
  static GameSocket mSocket;
  static ByteArray mRecebuff;

 private:
  static bool dispatchOldest();

  static Hooks mHooks;
};
