#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <future>
#include <optional>
#include <string>

#include "engine/scene/Timers.h"

/// Fetches one update package at a time on a thread of its own, checks its digest and installs it. The archive is
/// downloaded and unpacked beside the storage directory, which changes only once the whole package has proved sound.
/// Main thread only, and so are the delegate's calls.
class PackageDownloader {
 public:
  enum class ErrorType { CreateFile = 1, Network = 2, Download = 3, Digest = 4, Unpack = 6 };

  struct ErrorMessage {
    ErrorType type;
    int code = 0;  ///< of the system, the transfer or the ZIP reader
  };

  struct Package {
    std::string url;
    std::string reserveUrl;
    std::string md5;
    /// Of the archive, as the package list says; the download fails beyond it. Zero when it does not say.
    std::int64_t size = 0;
  };

  /// Hears the outcome when the thread has ended, so it may start the next package at once.
  class Delegate {
   public:
    virtual void onError(const ErrorMessage& error) = 0;
    virtual void onSuccess() = 0;

   protected:
    ~Delegate() = default;
  };

  /// `percent` follows the download of the current package.
  PackageDownloader(const std::string& storageDirectory, Delegate& delegate, std::atomic<int>& percent);
  /// Breaks off a download, and waits for the thread.
  ~PackageDownloader();

  /// Does nothing until the outcome of the package before has been reported.
  void start(Package package);
  /// Whether the thread is still at work.
  bool isWorking() const;

 private:
  using Outcome = std::optional<ErrorMessage>;

  void reportOutcome();

  // On the thread.
  Outcome install(const Package& package);
  Outcome fetchVerified(const Package& package);
  Outcome download(const std::string& url, std::int64_t maxBytes, int attempts);
  Outcome unpack();
  /// The most that the downloaded package may take once unpacked.
  std::uintmax_t unpackedLimit() const;

  std::filesystem::path mStorage;
  std::filesystem::path mWorkDirectory;
  std::filesystem::path mArchive;
  Delegate& mDelegate;
  std::atomic<int>& mPercent;
  std::atomic<bool> mCancelled = false;
  std::future<Outcome> mThread;
  engine::Timers mTimers;
};
