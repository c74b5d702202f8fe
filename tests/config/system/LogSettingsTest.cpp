#include "config/system/LogSettings.h"

#include <gmock/gmock.h>

#include "common/Log.h"
#include "config/IniFile.h"
#include "support/Folders.h"

TEST(LogSettings, TheFileIsOptionalAndNamesLevelsByTheirFirstLetter) {
  const test::TempDir dir;
  IniFile::setEnciphered(false);  // the file is plain, also after a test of the process that read the sample
  log_init("log.ini", dir.path());
  EXPECT_TRUE(getlevellog(log_level_type::Info));
  EXPECT_FALSE(getlevellog(log_level_type::Debug));
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));

  log_init(dir.write("log.ini", "[root]\nstd_level=X\nfile_level=debug\nfilename=my.log\n"), dir.path());
  Log::debug("kept");
  EXPECT_THAT(dir.read("my.log"), testing::EndsWith("[DEBUG] kept\r\n"));
  EXPECT_FALSE(getlevellog(log_level_type::Trace));
  log_init(LogOptions{}, dir.path());  // the thresholds that a process starts with, and no file
}
