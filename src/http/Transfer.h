#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

/// One HTTP or HTTPS exchange, run on the calling thread. Other schemes are refused, and for HTTPS the server's
/// certificate and host name are verified. Results are libcurl's codes; an answer of any HTTP status is a success.
struct Transfer {
  /// The limit of an answer unless a service sets its own.
  static constexpr std::int64_t kDefaultMaxBytes = std::int64_t{64} * 1024;

  static constexpr int kSuccess = 0;
  static constexpr int kNoHandle = 2;
  static constexpr int kCancelled = 42;
  static constexpr int kTooLarge = 63;

  /// Takes the next piece of the answer; false fails the transfer.
  using Sink = std::function<bool(std::string_view bytes)>;

  std::string url;

  /// A form body makes the request a POST; without one it is a GET.
  std::string body;

  /// For the whole transfer. A download sets it to zero, and then fails only when nothing arrives for half a minute.
  std::chrono::milliseconds timeout = std::chrono::seconds(10);

  /// The most that the answer may hold. A server that announces more is refused before it sends, and one that sends
  /// more is cut off there; either fails the transfer with kTooLarge.
  std::int64_t maxBytes = kDefaultMaxBytes;

  /// Optional. `expected` is 0 while the size is unknown.
  std::function<void(int64_t received, int64_t expected)> onProgress;

  /// Optional. Another thread sets it to end the transfer, within about a second, with kCancelled.
  const std::atomic<bool>* cancelled = nullptr;

  int run(const Sink& sink) const;

  /// Collects the answer in `answer`, which is empty after a failure.
  int run(std::string& answer) const;

  /// Sets up libcurl and its TLS library, once. An object that joins transfer threads in its static destructor calls
  /// this when it is made, so that they are torn down after it.
  static void initLibrary();
};
