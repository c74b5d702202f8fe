#pragma once

#include <sys/socket.h>

#include <chrono>
#include <span>
#include <utility>

/// Owns a TCP socket. Reading, writing and shutdown() may run on different threads at once; close() must not overlap
/// with any of them. No operation raises SIGPIPE.
class Socket {
 public:
  using Deadline = std::chrono::steady_clock::time_point;

  enum class Connect { Done, FailedAtOnce, FailedWaiting };

  Socket() = default;
  explicit Socket(int fd) : mFd(fd) {}
  Socket(Socket&& other) noexcept : mFd(std::exchange(other.mFd, -1)) {}
  Socket& operator=(Socket&& other) noexcept;
  ~Socket() { close(); }

  /// A new stream socket of an address family; not open when the system refuses.
  static Socket open(int family, int protocol = 0);

  int fd() const { return mFd; }
  bool isOpen() const { return mFd != -1; }

  /// Leaves the socket non-blocking.
  Connect connect(const sockaddr* address, socklen_t size, Deadline deadline) const;

  void setBlocking(bool blocking) const;

  /// Small writes leave at once.
  void setNoDelay() const;

  /// False when the deadline passes first.
  bool waitReadable(Deadline deadline) const;

  /// Blocks until `bytes` is full. False when the connection ends first.
  bool readAll(std::span<char> bytes) const;

  /// Blocks until all of `bytes` is written. False when the connection ends first.
  bool writeAll(std::span<const char> bytes) const;

  /// Ends both directions, which wakes every thread that is blocked on the socket.
  void shutdown() const;

  void close();

 private:
  int mFd = -1;
};

/// Whether the last call on a non-blocking socket failed only for now.
bool socketWouldBlock();

/// Reads up to `n` bytes, waiting for `timeoutSeconds` and one second of grace. Returns the number read, which is
/// short after a time-out or an error, and 0 when the peer has closed.
int readLenWithTimeout(int socket, void* buffer, int n, int timeoutSeconds);
