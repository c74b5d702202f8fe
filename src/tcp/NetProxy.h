#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "tcp/SafeQueue.h"
#include "tcp/Socket.h"
#include "tcp/cipher/TrafficCipher.h"

class INetPacket;
struct SocketAddress;

/// The connection to the game server, with a thread that enciphers and writes the queued frames and one that reads
/// frames and hands them to Tcp::onRecvPacket. A connection that breaks queues one notify_server_break_socket; one
/// that the client closes queues none.
///
/// The public operations are for the main thread, except that any thread may post a packet.
class NetProxy {
 public:
  /// The plain content of one outgoing frame.
  using NetMsg = std::string;

  /// The traffic of the current connection.
  struct Statistics {
    int sessionId = 0;
    std::atomic<int> framesPosted = 0;
    std::atomic<int> framesReceived = 0;
  };

  ~NetProxy() { disconnect(); }

  /// Closes any connection, connects over IPv4 and reads the handshake. Blocks for a few seconds at worst.
  bool connect(const std::string& host, unsigned short port);

  /// Like connect, but tries every address of `host`, of any family. A connection to the same host and port is kept,
  /// and only then is `*alreadyConnected` set.
  bool connectSupportIPV6(const std::string& host, unsigned short port, bool* alreadyConnected);

  bool isConnected() const;
  /// Whether the receive thread of the last connection is still at work. After a break it closes the socket first and
  /// queues its notice after, so the notice is queued once this is false and the socket closed.
  bool isReceiving() const { return mReceiving; }
  const Statistics& statistics() const { return mStatistics; }

  /// Starts the threads of a new connection, after discarding whatever was queued before it.
  bool startAsync();

  /// Shuts the connection down and waits for both threads.
  void stopAsync();

  /// The client's own close. Frames that are not written yet are lost.
  void positiveClose();

  /// Encodes `message` at once and queues the frame. False when it does not fit one frame; nothing is queued then.
  bool postPacket(INetPacket* message);

  /// Called on the posting thread after each frame is queued. The game sets none; a test waits there for the answer,
  /// so that it is queued before the frame's round of handlers however fast the machine is.
  void setPosted(std::function<void()> posted) { mPosted = std::move(posted); }
  /// Called on the receive thread after each frame is queued and once the thread has stopped reading, as a break is
  /// queued. The game sets none; a test waits on it for what the server sent rather than looking again and again. Any
  /// thread, at any time.
  void setReceived(void (*received)()) { mReceived = received; }

 private:
  void prepareFor(const std::string& host, unsigned short port);
  bool connect(const SocketAddress& address);
  void disconnect();

  void sendThread();
  void recvThread();
  void receive();
  void passiveClose();
  void tellReceived() const;

  void interruptThreads();
  void closeSocket();

  std::string mHost;
  unsigned short mPort = 0;
  ClientEncrypt mCipher;
  Statistics mStatistics;
  std::function<void()> mPosted;
  std::atomic<void (*)()> mReceived = nullptr;
  SafeQueue<NetMsg> mSendQueue;

  /// The threads read and write the socket freely, so it is closed only once they have stopped doing so. The mutex
  /// orders that close, which either side may do, with the main thread's shutdown.
  Socket mSocket;
  mutable std::mutex mSocketMutex;

  std::atomic<bool> mRunning = false;
  std::atomic<bool> mClosing = false;
  std::atomic<bool> mReceiving = false;
  std::thread mSendThread;
  std::thread mRecvThread;
};
