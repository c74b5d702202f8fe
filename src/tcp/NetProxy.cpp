/*
 * Connects to the server, takes the cipher's key from its handshake, and then moves frames on two
 * threads. postPacket encodes a message into mSendQueue, from which the send thread enciphers and
 * writes; the receive thread passes what it reads to Tcp. A successful connect must come before
 * startAsync. Either the client ends the connection through disconnect, or the receive thread does
 * through passiveClose, and mClosing tells the two apart.
 */
#include "tcp/NetProxy.h"

#include <system_error>

#include "common/Log.h"
#include "protocol/ByteArray.h"
#include "protocol/messages/Session.h"
#include "tcp/Address.h"
#include "tcp/Framing.h"
#include "tcp/Tcp.h"

namespace {

/// For the connection and the first byte of the handshake together.
constexpr std::chrono::seconds kConnectTimeout(2);

void join(std::thread& thread) {
  if (thread.joinable()) thread.join();
}

}  // namespace

bool NetProxy::connect(const std::string& host, unsigned short port) {
  prepareFor(host, port);
  const std::vector<SocketAddress> addresses = resolveHost(host, port, AF_INET);
  return !addresses.empty() && connect(addresses.front());
}

bool NetProxy::connectSupportIPV6(const std::string& host, unsigned short port, bool* alreadyConnected) {
  if (isConnected() && host == mHost && port == mPort) {
    *alreadyConnected = true;
    return true;
  }
  prepareFor(host, port);
  for (const SocketAddress& address : resolveHost(host, port, AF_UNSPEC)) {
    if (connect(address)) {
      Log::debug("connected to {}:{}", host, port);
      return true;
    }
  }
  return false;
}

void NetProxy::prepareFor(const std::string& host, unsigned short port) {
  if (isConnected()) positiveClose();
  stopAsync();  // a broken connection leaves its receive thread to be joined
  mHost = host;
  mPort = port;
}

bool NetProxy::connect(const SocketAddress& address) {
  const Socket::Deadline deadline = std::chrono::steady_clock::now() + kConnectTimeout;
  Socket socket = Socket::open(address.family());
  if (!socket.isOpen() || socket.connect(address.get(), address.size, deadline) != Socket::Connect::Done) return false;
  if (!socket.waitReadable(deadline)) return false;
  const std::optional<Handshake> handshake = readHandshake(socket);
  if (!handshake) return false;

  mCipher.Connect(handshake->keyText());
  mStatistics.sessionId = handshake->sessionId;
  mStatistics.framesPosted = mStatistics.framesReceived = 0;
  socket.setBlocking(true);
  socket.setNoDelay();
  // Reached only on success, so after a failed attempt mSocket is still closed and
  // connectSupportIPV6 can try the next address.
  mSocket = std::move(socket);
  return true;
}

bool NetProxy::isConnected() const {
  const std::lock_guard lock(mSocketMutex);
  return mSocket.isOpen();
}

// Both threads of an earlier connection must be joined by now, since assigning to a joinable
// std::thread ends the program; prepareFor sees to it.
bool NetProxy::startAsync() {
  mSendQueue.clear();
  mClosing = false;
  mRunning = true;
  mReceiving = true;
  try {
    // In this order, because the receive thread joins the send thread when the connection breaks.
    mSendThread = std::thread(&NetProxy::sendThread, this);
    mRecvThread = std::thread(&NetProxy::recvThread, this);
  } catch (const std::system_error&) {
    mReceiving = false;
    // The send thread may already be running when the second thread fails to start, and is joined
    // here.
    disconnect();
    return false;
  }
  return true;
}

void NetProxy::stopAsync() {
  // Set before the interruption, so that the receive thread, when its read fails, takes this for
  // the client's close and queues no notice.
  mClosing = true;
  interruptThreads();
  // The receive thread goes first because it may itself be joining the send thread in
  // passiveClose, and two threads must not join the same one at once.
  join(mRecvThread);
  join(mSendThread);
}

void NetProxy::positiveClose() {
  Log::debug("closing the connection to {}:{}", mHost, mPort);
  disconnect();
}

void NetProxy::disconnect() {
  stopAsync();
  closeSocket();
  mSendQueue.clear();
}

bool NetProxy::postPacket(INetPacket* message) {
  // Only the encoded bytes are queued, so the caller keeps `message` and may change it afterwards.
  std::optional<NetMsg> content = buildFrameContent(*message, kMaxClientFrameContent);
  if (!content) {
    Log::error("{}: {} does not fit one frame", ByteArray::kWriteOut, message->PacketName());
    return false;
  }
  mSendQueue.push(std::move(*content));
  ++mStatistics.framesPosted;
  if (mPosted) mPosted();
  return true;
}

void NetProxy::sendThread() {
  NetMsg content;
  while (mSendQueue.waitPop(content, mRunning)) {
    // The cast keeps the whole size, as postPacket limits content to 32,768 bytes.
    mCipher.SendEncrypt(content.data(), static_cast<unsigned short>(content.size()));
    if (!writeFrame(mSocket, content)) break;  // the receive thread meets the same break and reports it
  }
  mSendQueue.clear();
}

void NetProxy::recvThread() {
  receive();
  // Cleared before the callback, so that a listener it wakes finds isReceiving false.
  mReceiving = false;
  tellReceived();
}

void NetProxy::tellReceived() const {
  if (void (*received)() = mReceived.load()) received();
}

void NetProxy::receive() {
  while (mRunning) {
    Tcp::waitForRoom(mRunning);
    // The wait also ends when interruptThreads wakes it, and then no further frame should be read.
    if (!mRunning) break;
    std::optional<std::string> content = readFrame(mSocket, kMaxServerFrameContent);
    if (content) {
      Tcp::onRecvPacket(content->data(), static_cast<int>(content->size()));
      ++mStatistics.framesReceived;
      tellReceived();
    } else if (mClosing) {
      return;
    } else {
      passiveClose();
    }
  }
}

void NetProxy::passiveClose() {
  interruptThreads();
  // The send thread uses the socket without the mutex, so it has to finish before the close. This
  // runs on the receive thread, which therefore leaves its own joining to stopAsync.
  join(mSendThread);
  closeSocket();
  Tcp::pushPacket2SafeQueue(std::make_unique<notify_server_break_socket>());
}

void NetProxy::interruptThreads() {
  mRunning = false;
  mSendQueue.wake();
  Tcp::mQueue.wake();
  const std::lock_guard lock(mSocketMutex);
  // Shutting down ends a blocked read or write but keeps the descriptor open, so its number cannot
  // be reused while a thread still holds it.
  mSocket.shutdown();
}

void NetProxy::closeSocket() {
  const std::lock_guard lock(mSocketMutex);
  mSocket.close();
}
