/*
 * Wraps the system's stream socket calls so that partial transfers, interrupting signals and
 * deadlines are dealt with in one place. Connecting and timed reads wait through one poll helper,
 * while readAll and writeAll share a loop that repeats until the span is used up.
 */
#include "tcp/Socket.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

/// True as well when the socket has failed: the call that follows tells.
bool waitFor(int fd, short event, Socket::Deadline deadline) {
  pollfd watched{fd, event, 0};
  int ready = 0;
  do {
    // Worked out anew after each interruption, so signals do not lengthen the wait. Rounding up
    // turns 0.4 ms into 1 instead of a poll that returns at once.
    const milliseconds left = std::chrono::ceil<milliseconds>(deadline - steady_clock::now());
    // A passed deadline gives a negative number, which poll would take as waiting without limit; 0
    // makes it a single check.
    ready = ::poll(&watched, 1, std::max(0, static_cast<int>(left.count())));
  } while (ready < 0 && errno == EINTR);
  return ready > 0;
}

bool hasPeer(int fd) {
  sockaddr_storage peer{};
  socklen_t size = sizeof peer;
  // A socket whose connect failed also polls as writable, but only a connected one has a peer.
  return ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &size) == 0;
}

/// Repeats `step`, a read or a write of some bytes, until none are left.
template <typename Byte, typename Step>
bool transferAll(std::span<Byte> bytes, Step step) {
  while (!bytes.empty()) {
    const ssize_t count = step(bytes);
    if (count < 0 && errno == EINTR) continue;
    // For a read, 0 means that the peer has closed its side.
    if (count <= 0) return false;
    // After 4 of 10 bytes, the next step gets the remaining 6.
    bytes = bytes.subspan(count);
  }
  return true;
}

}  // namespace

Socket& Socket::operator=(Socket&& other) noexcept {
  std::swap(mFd, other.mFd);
  // The swap left this object's former descriptor in `other`, so it is closed now and not when
  // `other` dies.
  other.close();
  return *this;
}

Socket Socket::open(int family, int protocol) { return Socket(::socket(family, SOCK_STREAM | SOCK_CLOEXEC, protocol)); }

Socket::Connect Socket::connect(const sockaddr* address, socklen_t size, Deadline deadline) const {
  // Otherwise the system call itself could block past the deadline.
  setBlocking(false);
  if (::connect(mFd, address, size) == 0) return Connect::Done;
  if (errno != EINPROGRESS) return Connect::FailedAtOnce;
  return waitFor(mFd, POLLOUT, deadline) && hasPeer(mFd) ? Connect::Done : Connect::FailedWaiting;
}

void Socket::setBlocking(bool blocking) const {
  const int flags = ::fcntl(mFd, F_GETFL);
  ::fcntl(mFd, F_SETFL, blocking ? flags & ~O_NONBLOCK : flags | O_NONBLOCK);
}

void Socket::setNoDelay() const {
  const int on = 1;
  ::setsockopt(mFd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

bool Socket::waitReadable(Deadline deadline) const { return waitFor(mFd, POLLIN, deadline); }

bool Socket::readAll(std::span<char> bytes) const {
  return transferAll(bytes, [this](auto rest) { return ::recv(mFd, rest.data(), rest.size(), 0); });
}

bool Socket::writeAll(std::span<const char> bytes) const {
  return transferAll(bytes, [this](auto rest) { return ::send(mFd, rest.data(), rest.size(), MSG_NOSIGNAL); });
}

void Socket::shutdown() const {
  if (isOpen()) ::shutdown(mFd, SHUT_RDWR);
}

void Socket::close() {
  // The member becomes -1 before the descriptor is closed, so a second close() or the destructor
  // does nothing.
  if (isOpen()) ::close(std::exchange(mFd, -1));
}

bool socketWouldBlock() { return errno == EAGAIN || errno == EINTR; }

int readLenWithTimeout(int socket, void* buffer, int n, int timeoutSeconds) {
  // One deadline covers the whole read: a timeout of 5 allows 6 seconds in all, however many
  // pieces arrive.
  const Socket::Deadline deadline = steady_clock::now() + std::chrono::seconds(timeoutSeconds + 1);
  int done = 0;
  while (done < n && waitFor(socket, POLLIN, deadline)) {
    const ssize_t count = ::recv(socket, static_cast<char*>(buffer) + done, n - done, MSG_DONTWAIT);
    // Bytes already copied to the buffer are not counted once the peer has closed.
    if (count == 0) return 0;
    if (count > 0) {
      done += static_cast<int>(count);
    } else if (!socketWouldBlock()) {
      break;
    }
  }
  return done;
}
