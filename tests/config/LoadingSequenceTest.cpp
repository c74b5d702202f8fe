/*
 * Runs the whole loading sequence, once on the sample and once with a loader that throws. The
 * loader defined here registers itself as a step for the entire process and does nothing until its
 * flag is set.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "TableFiles.h"
#include "common/Log.h"
#include "config/Cfgable.h"
#include "config/LoadSteps.h"
#include "config/Table.h"
#include "support/Faults.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

namespace {

// The log hook takes a plain function, which cannot capture, so the lines are gathered in a
// static.
std::string sLogged;
bool sLoaderThrows = false;

void loadFragileTable(const std::string& path) {
  if (!sLoaderThrows) return;
  for (const Section& row : Table(path)) {
    if (row.integer("size") < 0) throw std::length_error("negative size");
  }
}

const LoadSteps kSteps{{2, loadFragileTable, "fragile.ini"}};

TEST(LoadingSequence, LoadsTheEncipheredSampleWithRisingProgressAndNoWarning) {
  test::useSampleTables();
  log_init(log_level_type::Warn);
  log_setotherfun([](const char* line) { sLogged += line; });
  std::vector<int> progress;
  EXPECT_THAT(Cfgable::loadAll([&](int value) { progress.push_back(value); }, 50, 90), testing::IsEmpty());
  log_setotherfun(nullptr);
  // Nine steps divide the span of 40 into tenths, 4 apart, so the last report is 86 and not 90.
  EXPECT_THAT(progress, ElementsAre(54, 58, 62, 66, 70, 74, 78, 82, 86));
  EXPECT_EQ(sLogged, "");
}

TEST(LoadingSequence, ALoaderThatThrowsIsNamedAndTheRestStillRuns) {
  const test::TableFiles files;
  files.write("fragile.ini", "[good]\nsize=1\n[poor]\nsize=-1\n");
  test::Faults faults;
  int reports = 0;
  sLoaderThrows = true;
  EXPECT_THAT(Cfgable::loadAll([&](int) { ++reports; }),
              ElementsAre(EndsWith("fragile.ini [poor] size: negative size")));
  // Reset before the remaining checks, as later tests run this step too.
  sLoaderThrows = false;
  EXPECT_EQ(reports, 9);
  EXPECT_THAT(faults.take(), HasSubstr("negative size"));
}

}  // namespace
