#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tcp/Socket.h"

class ByteArray;
class INetPacket;

/// A single-threaded, non-blocking IPv4 connection that the main loop polls. Its frames are those of Framing.h, without
/// handshake or cipher. The game's traffic goes through NetProxy instead.
class GameSocket {
 public:
  static constexpr int kRingSize = 128 * 1024;
  static constexpr int kSendBufferSize = 16 * 1024;

  enum class BreakReason {
    SendBufferFull = 1,
    WriteFailed = 2,
    CheckFailed = 3,
    ClosedOnSecondRead = 4,
    SecondReadFailed = 5,
    ClosedOnFirstRead = 6,
    FirstReadFailed = 7,
    BadFrameLength = 8,
  };

  virtual ~GameSocket() = default;

  /// Called the moment the connection breaks, a frame before the thread message that reports it is handled. The game
  /// clears its connected flag here.
  void setOnBreak(std::function<void()> onBreak) { mOnBreak = std::move(onBreak); }

  /// Connects to a dotted address, waiting up to two seconds.
  bool create(const char* host, int port);
  void destroy();

  /// Buffers the frame and flushes. A frame for which the buffer has no room breaks the connection.
  bool send(INetPacket& message);

  /// Writes as much of the buffer as the socket takes now. False when that breaks the connection.
  bool flush();

  /// Reads what has arrived into the ring. False when closed, when the ring is full, or when the connection breaks.
  bool recvFrom();

  /// Whether there are bytes to read from the socket.
  bool check();

  /// Takes the next whole frame and leaves its content in the fresh codec `out`, ready to be read. A frame too long for
  /// `out` or the ring breaks the connection.
  bool recv(ByteArray& out);

  /// Strips the length from the frame at the start of `frame`, whose capacity becomes that length, and returns it.
  static int readPacketHead(ByteArray& frame);

  /// Closes and reports the break with a thread message.
  void passiveClose(BreakReason reason);

 private:
  void printTimeToLive() const;
  bool hasRoomFor(size_t bytes) const { return mToSend.size() + bytes <= kSendBufferSize; }
  ssize_t readIntoRing();
  bool hasReceived(int bytes);
  void copyFromRing(char* destination, int bytes) const;

  Socket mSocket;
  std::function<void()> mOnBreak;
  std::vector<char> mRing;  ///< allocated by create()
  int mRingStart = 0;
  int mReceived = 0;
  std::string mToSend;
};
