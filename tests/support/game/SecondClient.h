#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/Folders.h"

namespace test {

class Journey;

/// The frames of the two clients of a two-client journey, counted side by side in a file that both processes map.
/// Before each of its frames a client waits while it is kFramesApart frames ahead of the other, so that a wait of one
/// for what the other does is bounded in the game's time of both, and a slow process, a loaded machine or a sanitizer
/// makes the journey slower, never red. The wait ends when the other process is gone. Main thread.
class FrameStep {
 public:
  static constexpr std::int64_t kFramesApart = 20;
  /// The variable that tells the second client where the counts are.
  static constexpr const char* kVariable = "ZORQ_FRAME_STEP";

  /// Maps the counts in `file`, made if need be, as those of the first client (`slot` 0) or the second (1), for as long
  /// as it lives; `isOtherAlive` tells whether the other process is still there.
  FrameStep(const std::filesystem::path& file, int slot, std::function<bool()> isOtherAlive);
  ~FrameStep();
  FrameStep(const FrameStep&) = delete;
  FrameStep& operator=(const FrameStep&) = delete;

  /// Keeps step before a frame of this process's client, if it has another to keep step with. Whether it has.
  static bool beforeFrame();

 private:
  std::int64_t* mCounts = nullptr;  ///< the first client's frames, then the second's
  int mSlot = 0;
  std::function<bool()> mIsOtherAlive;
  bool mIsAlone = false;  ///< once the other is gone
};

/// A second client: this test program run again, in a process of its own, for one hidden test. It ends with the test
/// that started it, which kills it before it can clean up, so its temporary folders are made within one of this
/// process's own, which goes with it.
///
/// While it runs, the two clients keep step (see FrameStep): the game's clock of neither, nor the server's, which goes
/// with this process's, runs ahead of the other's, however fast or slowly each process makes its frames.
class SecondClient {
 public:
  /// Runs the hidden test `test` (such as "Journey.DISABLED_DuoSecondClient") with `variables` in its environment.
  SecondClient(const std::string& test, const std::vector<std::pair<std::string, std::string>>& variables);
  ~SecondClient() { kill(); }
  SecondClient(const SecondClient&) = delete;
  SecondClient& operator=(const SecondClient&) = delete;

  /// Whether it has ended by itself, as it does when one of its own waits fails.
  bool hasEnded();
  /// As a crash would end it, in the middle of whatever it does.
  void kill();

  /// Waits until `condition` holds, and ends the test at once when the second client has given up (its own output
  /// tells why). Seconds are the game's, which both clients' clocks count alike since they keep step.
  void waitUntil(Journey& journey, const std::function<bool()>& condition, const std::string& what,
                 float maxSeconds = 600);

 private:
  TempDir mTemporary;
  std::unique_ptr<FrameStep> mStep;
  pid_t mPid = 0;
};

/// What one client writes down for the other to read: a line of words for each key. Written whole into place, so
/// that the reader never meets half of it.
class Notes {
 public:
  explicit Notes(std::filesystem::path file) : mFile(std::move(file)) {}
  void set(const std::string& key, const std::string& value) { mLines[key] = value; }
  void write() const;
  /// The file as it stands; a key that is not written yet reads as empty.
  std::map<std::string, std::string> read() const;

 private:
  std::filesystem::path mFile;
  std::map<std::string, std::string> mLines;
};

}  // namespace test
