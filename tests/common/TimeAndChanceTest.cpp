/*
 * Checks the settable clock, the date functions that read it and the random draws. The clock, the
 * time zone and the random sequence are shared by the whole process, so each test first sets those
 * it depends on. Expected dates are worked out in one fixed zone, whatever the machine uses.
 */
#include <gmock/gmock.h>

#include "common/Clock.h"
#include "common/DateTime.h"
#include "common/Random.h"

namespace {

using namespace std::chrono_literals;
using Utils::parseDate;
using Utils::time2String;

// An hour ahead of UTC; in 2014 the clocks went forward on 30 March.
void useZoneWithDaylightSaving() {
  // POSIX counts the offset westwards, so -1 is an hour ahead of UTC. Spelling out the changeover
  // rules makes the test independent of installed zone data.
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
}

TEST(Clock, StandsWhenSetAndNeverGoesBack) {
  Clock::set(1000);
  const std::int64_t start = Clock::monotonicMicros();
  Clock::advance(1h + 500ms);
  // 1000 s is 1,000,000 ms; the hour adds 3,600,000 and the rest 500.
  EXPECT_EQ(Clock::nowMillis(), 4'600'500);
  Clock::set(5);
  EXPECT_EQ(Clock::monotonicMicros() - start, 3'600'500'000);
  // Going back to the running clock must not lose the time that was added by hand.
  Clock::reset();
  EXPECT_GE(Clock::monotonicMicros() - start, 3'600'500'000);
  EXPECT_GT(Clock::now(), 1'600'000'000);
}

// A program with a time of its own moves the wall time; what measures spans goes on as it was, and a running clock
// runs on.
TEST(Clock, ShiftsTheWallTimeAlone) {
  Clock::set(1'000'000);
  const std::int64_t start = Clock::monotonicMicros();
  Clock::shiftWallTime(-48h);
  EXPECT_EQ(Clock::now(), 1'000'000 - 48 * 3600);
  EXPECT_EQ(Clock::monotonicMicros(), start);
  Clock::reset();
  Clock::shiftWallTime(24h);
  const auto system = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  EXPECT_NEAR(static_cast<double>(Clock::now()), static_cast<double>(system + 24 * 3600), 2);
  const std::int64_t before = Clock::nowMicros();
  // This ends only if the shifted clock still runs; a clock that stood would hang here.
  while (Clock::nowMicros() == before) {
  }
  Clock::reset();
  EXPECT_NEAR(static_cast<double>(Clock::now()), static_cast<double>(system), 2);
}

TEST(DateTime, ReadsLocalDates) {
  useZoneWithDaylightSaving();
  // Noon in this zone is 11:00 UTC in March, before the clocks change.
  EXPECT_EQ(parseDate("2014-03-07 12:00:00"), 1394190000);
  EXPECT_EQ(parseDate("2014-03-07"), 1394190000 - 12 * 3600);
  for (const char* text : {"", "soon", "2014"}) EXPECT_EQ(parseDate(text), -1) << text;

  Clock::set(parseDate("2014-03-07 12:34:56"));  // a Friday
  EXPECT_TRUE(Utils::sameDate("2014-3-7"));
  EXPECT_FALSE(Utils::sameDate("2014-3"));
  // Weekday 0 is Sunday and opens the week, so it lies before the Friday that is set, not after
  // it.
  EXPECT_EQ(time2String(Utils::mktimeFromWday(0, 1, 2, 3)), "2014-03-02 01:02:03");
  EXPECT_EQ(time2String(Utils::mktimeTheNextOnhour()), "2014-03-07 13:00:00");
  EXPECT_EQ(Utils::mktimeFromDate(2014, 3, 7, 12, 0), 1394190000);
  // An impossible month gives 0 here, whereas parseDate reports failure with -1.
  EXPECT_EQ(Utils::mktimeFromDate(2014, 0, 7, 12, 0), 0);
}

TEST(DateTime, CountsDaysBetweenMidnights) {
  useZoneWithDaylightSaving();
  // Two minutes apart, but a midnight lies between them.
  EXPECT_EQ(qzDiffday(parseDate("2014-03-08 00:01:00"), parseDate("2014-03-07 23:59:00")), 1);
  EXPECT_TRUE(isSameDay(parseDate("2014-03-30 00:30:00"), parseDate("2014-03-30 20:00:00")));
  // The midnights of 30 and 31 March are only 23 hours apart, so dividing by 24 hours and cutting
  // off the rest would call these the same day.
  EXPECT_FALSE(isSameDay(parseDate("2014-03-30 12:00:00"), parseDate("2014-03-31 12:00:00")));
}

TEST(Random, APinnedSequenceIsThatOfLrand48) {
  srand48(7);
  Random::pin(7);
  // Once pinned, a later seed must not disturb the sequence.
  Random::seed(8);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Random::next(), lrand48());
}

TEST(Random, DrawsFollowTheirWeights) {
  Random::pin(1);
  const int odds[] = {1, 0, 3};
  int counts[3] = {};
  for (int i = 0; i < 4000; ++i) ++counts[getRand(odds)];
  // Weight 1 of 4 in 4000 draws is 1000 on average, with a standard deviation of about 27, and the
  // pinned sequence makes the counts repeatable.
  EXPECT_NEAR(counts[0], 1000, 100);
  EXPECT_EQ(counts[1], 0);

  int weights[] = {2, 2};
  int drawn[] = {9, 9, 9, 9};
  // Four are asked for without repeats but only two exist, so the last two slots keep their 9.
  getRands(weights, 2, 4, drawn, false);
  EXPECT_THAT(drawn, testing::UnorderedElementsAre(0, 1, 9, 9));

  std::string hits;
  // The loop has no step of its own: randomHit advances the counter, and at 0.25 every fourth call
  // hits.
  for (int counter = 0; counter < 8;) hits += randomHit(0.25f, counter) ? 'x' : '.';
  EXPECT_EQ(hits, "...x...x");
}

}  // namespace
