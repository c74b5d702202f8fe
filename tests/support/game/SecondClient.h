#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/Folders.h"

namespace test {

class Journey;
class TestServer;

/// The frames of the two clients of a two-client journey, counted side by side in a file that both processes map. The
/// two make their frames in step: each client settles with the server before a frame, and begins it only once the
/// other has settled before its frame of the same number and it has settled again with what that brought. So each
/// frame of either meets all that both clients sent in the frames before, and a blow or a step of one client reaches
/// the other in the same frame however fast or slowly each process runs; a loaded machine or a sanitizer makes the
/// journey slower, never different. The step ends when the other process is gone. Main thread.
///
/// The server lives in the first process. Its own client settles with it before each frame (TestServer::settle); the
/// second cannot see the server, so the first process tells it, in the same file, how many of the second client's
/// frames the server has handled and how many it has sent, and the second waits for those as the first does.
class FrameStep {
 public:
  /// The variable that tells the second client where the counts are.
  static constexpr const char* kVariable = "ZORQ_FRAME_STEP";

  /// What the server has done with one session: the frames that it has handled and sent, or nothing when it has no
  /// open session of that id.
  struct SessionCounts {
    int handled = 0;
    int sent = 0;
  };
  using CountSession = std::function<std::optional<SessionCounts>(int sessionId)>;

  /// Maps the counts in `file`, made if need be, as those of the first client (`slot` 0) or the second (1), for as long
  /// as it lives; `isOtherAlive` tells whether the other process is still there. The first client's also gives
  /// `countSession`, which reads the server, and tells the second what it reads until it goes.
  FrameStep(const std::filesystem::path& file, int slot, std::function<bool()> isOtherAlive,
            CountSession countSession = {});
  ~FrameStep();
  FrameStep(const FrameStep&) = delete;
  FrameStep& operator=(const FrameStep&) = delete;

  /// Counts a frame of this process's client as it begins, if it has another to keep step with. Whether it has.
  static bool beforeFrame();

  /// Once this client has settled before its frame: waits until the other has settled before its frame of the same
  /// number. False when the other has gone meanwhile, or there is none; when true, settle again before the frame.
  static bool meetTheOther();

  /// In the second client, before a frame: waits until the server has handled every frame that this client has posted,
  /// and this client has received every frame that the server has sent it, as TestServer::settle does for the first.
  static void settleWithServer();

  /// Wakes the waits of this process's step for what the client's receive thread or the server's threads have done:
  /// the first process's look at the server, the second's settling. Any thread.
  static void tellProgress();

 private:
  struct Shared;

  void tellServerCounts(const std::stop_token& stop);

  Shared* mShared = nullptr;
  int mSlot = 0;
  std::function<bool()> mIsOtherAlive;
  bool mIsAlone = false;  ///< once the other is gone
  CountSession mCountSession;
  std::jthread mTeller;  ///< in the first process, tells the second what the server has done with its frames
};

/// A second client: this test program run again, in a process of its own, for one hidden test. It ends with the test
/// that started it, which kills it before it can clean up, so its temporary folders are made within one of this
/// process's own, which goes with it.
///
/// While it runs, the two clients keep step (see FrameStep): the game's clock of neither, nor the server's, which goes
/// with this process's, runs ahead of the other's, however fast or slowly each process makes its frames; and each
/// client makes a frame only once the server has answered what it sent before.
class SecondClient {
 public:
  /// Runs the hidden test `test` (such as "Journey.DISABLED_DuoSecondClient") with `variables` in its environment, as a
  /// client of `server`.
  SecondClient(TestServer& server, const std::string& test,
               const std::vector<std::pair<std::string, std::string>>& variables);
  /// Kills it; if the test has failed and no failure has shown the second client's output yet, prints it.
  ~SecondClient();
  SecondClient(const SecondClient&) = delete;
  SecondClient& operator=(const SecondClient&) = delete;

  /// Whether it has ended by itself, as it does when one of its own waits fails.
  bool hasEnded();
  /// As a crash would end it, in the middle of whatever it does.
  void kill();

  /// Waits until `condition` holds, and ends the test at once when the second client has given up. Seconds are the
  /// game's, which both clients' clocks count alike since they keep step. Either failure shows the second client's
  /// output, and what `seen` tells of the last look, if given.
  void waitUntil(Journey& journey, const std::function<bool()>& condition, const std::string& what,
                 float maxSeconds = 600, const std::function<std::string()>& seen = {});

  /// What the second client has written to its stdout and stderr so far, or its end where that is long.
  std::string output() const;

 private:
  std::filesystem::path outputFile() const { return mTemporary.path() / "output.txt"; }

  TempDir mTemporary;
  std::unique_ptr<FrameStep> mStep;
  pid_t mPid = 0;
  bool mOutputShown = false;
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
