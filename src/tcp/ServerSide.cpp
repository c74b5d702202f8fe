/*
 * Listens on the loopback address and runs the server's half of a client's connection. A socket
 * from accept() goes to a ServerConnection, which keys its cipher and writes the handshake on
 * construction; after that receive() reads and deciphers frames while send() writes them under a
 * lock.
 */
#include "tcp/ServerSide.h"

#include <netinet/in.h>

#include <cerrno>

#include "protocol/INetPacket.h"

namespace {

/// Binds to `address` and returns the port that the socket then listens on, or 0.
template <typename Address>
int listenOn(const Socket& socket, Address address, in_port_t Address::*port) {
  auto* const generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  const int on = 1;
  ::setsockopt(socket.fd(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  // The port stays 0 if either call fails, and isListening() reads that as not listening.
  if (::bind(socket.fd(), generic, size) != 0 || ::listen(socket.fd(), SOMAXCONN) != 0) return 0;
  // For port 0 the system chooses one at bind, so the real number is read back into the local copy
  // of the address.
  return ::getsockname(socket.fd(), generic, &size) == 0 ? ntohs(address.*port) : 0;
}

}  // namespace

LoopbackListener::LoopbackListener(int port, int family) : mSocket(Socket::open(family)) {
  const in_port_t wanted = htons(static_cast<uint16_t>(port));
  if (family == AF_INET6) {
    const sockaddr_in6 address{.sin6_family = AF_INET6, .sin6_port = wanted, .sin6_addr = in6addr_loopback};
    mPort = listenOn(mSocket, address, &sockaddr_in6::sin6_port);
  } else {
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = wanted, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    mPort = listenOn(mSocket, address, &sockaddr_in::sin_port);
  }
}

Socket LoopbackListener::accept() const {
  while (true) {
    Socket client(::accept4(mSocket.fd(), nullptr, nullptr, SOCK_CLOEXEC));
    // An interrupted call or a client that gave up early concerns one attempt only, so the loop
    // tries again; other errors, such as those after stop(), return the unopened socket.
    if (client.isOpen() || (errno != EINTR && errno != ECONNABORTED)) return client;
  }
}

ServerConnection::ServerConnection(Socket socket, const Handshake& handshake) : mSocket(std::move(socket)) {
  mCipher.Connect(handshake.keyText());
  mSocket.setNoDelay();
  writeHandshake(mSocket, handshake);
}

std::optional<std::string> ServerConnection::receive() {
  std::optional<std::string> content = readFrame(mSocket, kMaxClientFrameContent);
  if (!content || content->size() < INetPacket::kHeaderSize) return std::nullopt;
  // Deciphers in place, so the string returned below holds the plain content.
  if (!mCipher.RecvDecrypt(content->data(), static_cast<unsigned short>(content->size()))) return std::nullopt;
  return content;
}

bool ServerConnection::send(INetPacket& message) {
  const std::optional<std::string> content = buildFrameContent(message, kMaxServerFrameContent);
  // Taken after encoding, so senders wait only for each other's writes, and two frames never
  // interleave on the stream.
  const std::lock_guard lock(mSending);
  return content && writeFrame(mSocket, *content);
}
