/*
 * Checks the console and file logs, the older log file that is moved aside when full, and a stream
 * that writes to several targets. The clock is set by hand, so whole lines can be compared, time
 * included. Each test logs into its own temporary folder, which it must name to the log before
 * writing.
 */
#include "common/Log.h"

#include <gmock/gmock.h>

#include <thread>

#include "common/Clock.h"
#include "common/LogFile.h"
#include "common/Tee.h"
#include "common/Utils.h"
#include "support/Faults.h"
#include "support/Folders.h"

namespace {

using namespace std::chrono_literals;

class Logs : public testing::Test {
 protected:
  void SetUp() override {
    // The zone is fixed before the date is parsed, so the machine's own zone cannot shift the
    // times.
    setenv("TZ", "UTC0", 1);
    tzset();
    Clock::set(Utils::parseDate("2014-03-07 09:05:03"));
  }

  test::TempDir mDir;
};

TEST_F(Logs, EachOutputHasItsOwnThreshold) {
  Clock::advance(42us);
  log_init({.consoleLevel = log_level_type::Error, .fileLevel = log_level_type::Warn}, mDir.path());
  testing::internal::CaptureStdout();
  Log::error("no {}", 1);
  Log::warn("odd");
  Log::info("fine");
  // The console takes only the error, while the file also takes the warning; info is below both
  // thresholds.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "2014-03-07 09:05:03.000042 [ERROR] no 1\r\n");
  EXPECT_EQ(mDir.read("log.log"),
            "2014-03-07 09:05:03.000042 [ERROR] no 1\r\n2014-03-07 09:05:03.000042 [WARN] odd\r\n");
}

TEST_F(Logs, LinesOfThreadsDoNotMix) {
  log_init({.consoleLevel = log_level_type::Off, .fileLevel = log_level_type::Info}, mDir.path());
  const auto chatter = [] {
    for (int i = 0; i < 200; ++i) Log::info("line");
  };
  std::thread other(chatter);
  chatter();
  other.join();
  // Splitting at "\n" leaves the "\r" on each line, and the final line break adds no empty piece.
  // A torn or mixed line would break the equality.
  EXPECT_EQ(StrSpilt(mDir.read("log.log"), "\n"),
            std::vector<std::string>(400, "2014-03-07 09:05:03.000000 [INFO] line\r"));
}

TEST_F(Logs, AFullFileIsMovedAside) {
  // One byte short of 30 * 1024 * 1024, so the next line takes the file past that size.
  std::filesystem::resize_file(mDir.write("zorq.log", ""), 31'457'279);
  ASSERT_EQ(initLogFile(mDir.path(), false), 0);
  Clock::advance(7ms);
  zorqLogImplement("Debug", "file", "f", 1, "%s", std::string(200'000, 'x'));
  zorqLogImplement("Warning", "file", "connect", 231, "port:%d", 80);
  // The new file holds only the second line; the long one went with the old file.
  EXPECT_EQ(mDir.read("zorq.log"), "[03-07 09:05:03.007 Warning: connect()-231] port:80\n");
  const std::string prefix = "[03-07 09:05:03.007 Debug: f()-1] ";
  // The message of 200,000 characters is cut to 102,399, followed by one line break. The name of
  // the moved file carries the time to the second, without the 7 ms.
  EXPECT_EQ(file_size(mDir.path() / "zorq.log_20140307_090503"), 31'457'279 + prefix.size() + 102'399 + 1);
}

TEST_F(Logs, FaultsAreKeptInTheFile) {
  const test::Faults faults;
  // A plain file cannot serve as the log folder, but a folder that does not exist yet is created.
  EXPECT_EQ(initLogFile(mDir.write("file", ""), false), -1);
  ASSERT_EQ(initLogFile(mDir.path() / "new", false), 0);
  engine::reportFault("hero.png is missing");
  EXPECT_THAT(mDir.read("new/zorq.log"), testing::EndsWith("hero.png is missing\n"));
}

TEST(Tee, WritesToItsCurrentTargets) {
  std::ostringstream first, second;
  Tee tee;
  tee.assign(first, second);
  tee << "both" << std::flush;
  // Replaces both targets, so the 1 reaches only the first.
  tee.assign_single(first);
  tee << 1;
  EXPECT_EQ(first.str() + "|" + second.str(), "both1|both");
}

}  // namespace
