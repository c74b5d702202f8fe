#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/Folders.h"

namespace test {

class Journey;

/// A second client: this test program run again, in a process of its own, for one hidden test. It ends with the test
/// that started it, which kills it before it can clean up, so its temporary folders are made within one of this
/// process's own, which goes with it.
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
  /// tells why). The other process boots under the sanitizers, which takes many of this one's frames.
  void waitUntil(Journey& journey, const std::function<bool()>& condition, const std::string& what,
                 float maxSeconds = 7200);

 private:
  TempDir mTemporary;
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
