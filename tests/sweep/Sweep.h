#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace test {

class Journey;

/// The client that the sweep's cases in one process share: the first case launches it and takes it to its place, and
/// each case after it goes on from where the one before left it, brought back to its place as the case sees fit. So no
/// case pays for a launch and a login of its own, unless it needs one. A kind names what a client was made with (a
/// window's size, a hero's name, a tester's account). Since a process runs one client at a time, a case of another
/// kind ends the one there is and makes its own; a case that fails ends it, so that the next one starts afresh, and
/// so does any other test of the process before it starts. Main thread.
template <typename Client>
Client& sharedClient(const std::string& kind, const std::function<std::unique_ptr<Client>()>& make);

/// The shared client, when it is of `kind`; else null.
Journey* sharedClientOf(const std::string& kind);
/// Makes `client` the shared one, which ends the one before it.
Journey& shareClient(const std::string& kind, std::unique_ptr<Journey> client);
/// Ends the shared client, if there is one.
void endSharedClient();

/// Registers `Sweep.<name>`, a case that runs `body` with the shared client.
void registerSharingCase(const std::string& name, std::function<void()> body, const char* file, int line);

template <typename Client>
Client& sharedClient(const std::string& kind, const std::function<std::unique_ptr<Client>()>& make) {
  Journey* client = sharedClientOf(kind);
  if (!client) {
    endSharedClient();  // before the new one starts
    client = &shareClient(kind, make());
  }
  return static_cast<Client&>(*client);
}

/// When a step of a sweep's case is taken for a hang. The game's time is the measure: a slow machine or a sanitizer
/// makes the frames slower, and the bound comes later with them.
struct HangBounds {
  /// Frames of the game in one step, of every stage of the process: 10 minutes of the game's time, where each wait of
  /// the harness is bounded by 20 seconds of it or less, and a step takes a few of them.
  std::uint64_t frames = 24000;
  /// Wall clock without a frame begun: a frame, or a wait between two for the server or the client's threads, that
  /// never ends. Only that needs real time. The longest such wait, the launch's reading of the tables, takes under a
  /// second on a quiet machine, so this is far above any honest one, under ThreadSanitizer at a load of 50 too.
  std::chrono::seconds stalled{240};
};

/// Names the case that a sweep is in, so that a crash, a sanitizer's report, an escaped exception or a hang says which
/// one it was: each of them prints "The sweep was in case: ..." to standard error before the process ends. A step that
/// passes one of its `bounds` is taken for a hang, and aborts the process. One at a time; main thread.
class SweepCase {
 public:
  explicit SweepCase(HangBounds bounds = {});
  ~SweepCase();
  SweepCase(const SweepCase&) = delete;
  SweepCase& operator=(const SweepCase&) = delete;

  /// Begins a step of the case, which also restarts the watchdog's counts.
  void begin(std::string what);
  const std::string& what() const { return mWhat; }

 private:
  void watch();

  HangBounds mBounds;
  std::string mWhat;
  std::mutex mMutex;
  std::condition_variable mWake;
  std::uint64_t mFramesAtBegin;
  std::chrono::steady_clock::time_point mBegun;
  bool mEnding = false;
  std::thread mWatchdog;
};

/// How the fields of a swept message are filled. Empty leaves all at zero; Negative puts -1 everywhere and one element
/// in each list; Huge puts the largest numbers, long texts and long lists; Random draws each value and each length on
/// its own, so that lists which belong together disagree in length; Plausible is Random with the values of the sample
/// tables (ids of rows, counts, reward strings), which lead handlers past their checks for unknown ids; Extreme is
/// Random with each number drawn from the ends of its range and those beside zero, so that bounds, counts and ids
/// which go together lie far apart; Truncated is a Random frame cut short inside its fields, which the client must
/// refuse whole. The kinds from Random on are drawn.
enum class Filling { Empty, Negative, Huge, Random, Plausible, Extreme, Truncated };
const char* nameOf(Filling filling);

/// The keys of the messages that the client has a handler for, in order, of those whose name contains `only`.
std::vector<int> handledMessages(const std::string& only = {});
std::string messageName(int key);

/// The content of the frame in which the server would send the message of `key`, filled so. Nothing when even the
/// shortest huge filling does not fit a frame, or when a message without fields has nothing to cut short. The same
/// seed gives the same message.
std::optional<std::string> frameOf(int key, Filling filling, std::uint32_t seed);

/// The number in the environment variable `name`, or `fallback` when it is not set or is not a number.
unsigned long environmentNumber(const char* name, unsigned long fallback);

}  // namespace test
