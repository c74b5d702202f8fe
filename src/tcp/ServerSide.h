#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "tcp/Framing.h"
#include "tcp/Socket.h"
#include "tcp/cipher/TrafficCipher.h"

// The game server's end of a connection, for the practice server and for tests.

/// Accepts connections on a loopback address.
class LoopbackListener {
 public:
  /// `family` is AF_INET or AF_INET6; port 0 takes a free one.
  explicit LoopbackListener(int port = 0, int family = AF_INET);

  bool isListening() const { return mPort != 0; }
  int port() const { return mPort; }

  /// Blocks for the next client. The socket is not open after stop().
  Socket accept() const;

  /// Any thread: wakes accept() and refuses further clients.
  void stop() const { mSocket.shutdown(); }

 private:
  Socket mSocket;
  int mPort = 0;
};

/// One accepted client. One thread receives; any thread may send or stop.
class ServerConnection {
 public:
  /// Sends the handshake. If the client is gone already, the first receive() says so.
  ServerConnection(Socket socket, const Handshake& handshake);

  /// Blocks for the next frame and returns its deciphered content, ready for readFrameHeader. Nothing once the
  /// connection has ended or the client has sent something that is no request.
  std::optional<std::string> receive();

  /// False when the message does not fit a frame or the client is gone.
  bool send(INetPacket& message);
  bool send(INetPacket&& message) { return send(message); }

  /// Ends the connection and wakes receive().
  void stop() const { mSocket.shutdown(); }

  Socket& socket() { return mSocket; }

 private:
  Socket mSocket;
  ServerEncrypt mCipher;
  std::mutex mSending;
};
