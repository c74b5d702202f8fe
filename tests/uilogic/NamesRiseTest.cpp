#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "support/Faults.h"
#include "support/SizeNames.h"
#include "uilogic/hud/BoxGrid.h"
#include "uilogic/hud/NamePlacing.h"

using engine::Rect;
using engine::Size;

namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();

/// What names placed front to back in a crowd leave behind them, in stacks over a band of the window and past its
/// sides and top: names of a line or of two, each with the room about it and where its letters show, and bodies with
/// no letters; and heads, of which a name keeps clear of those near it after the names.
struct Crowd {
  std::vector<Rect> placed;
  std::vector<Rect> labels;
  std::vector<Rect> heads;
};

Crowd crowdIn(Size window, unsigned seed) {
  std::mt19937 random(seed);
  const auto within = [&](float from, float to) { return std::uniform_real_distribution<float>(from, to)(random); };
  Crowd crowd;
  for (int at = 0; at < 300; ++at) {
    const bool name = at % 3 != 0;
    const float height = name ? (at % 7 == 0 ? 60.0f : 30.0f) : within(20, 70);
    const Rect box(within(-60, window.width), within(120, window.height + 40), within(30, 140), height);
    crowd.placed.push_back(box);
    crowd.labels.push_back(name ? Rect(box.minX() + 4, box.minY() + 2, box.size.width - 8, box.size.height - 4)
                                : Rect());
  }
  for (int at = 0; at < 200; ++at) {
    crowd.heads.emplace_back(within(-30, window.width), within(100, window.height), within(20, 40), within(20, 40));
  }
  return crowd;
}

class NamesRise : public testing::TestWithParam<Size> {};

// The rise that asks the grid for the names placed near it gives what the walk over all of them gives, to the bit, in
// town, with the room about the names, and in a fight, without; whole, and stopped short past the most it may rise, as
// the search for room asks it, a step or a few aside, and further than what it picked for the first serves; as the
// names placed grow, each filed once.
TEST_P(NamesRise, OverACrowdIsTheRiseOverAllOfIt) {
  const Size window = GetParam();
  const Crowd crowd = crowdIn(window, 5);
  BoxGrid grid;
  grid.reset(Rect({}, window), nameplacing::kGridCell);
  nameplacing::MayMeet mayMeet;
  std::mt19937 random(7);
  const auto within = [&](float from, float to) { return std::uniform_real_distribution<float>(from, to)(random); };
  const std::vector<Rect> noLabels;
  std::vector<Rect> clearOf;
  std::vector<Rect> labels;
  int rose = 0;
  int stopped = 0;
  for (std::size_t placed = 0; placed <= crowd.placed.size(); placed += 5) {
    clearOf.assign(crowd.placed.begin(), crowd.placed.begin() + static_cast<std::ptrdiff_t>(placed));
    const auto heads = crowd.heads.begin() + static_cast<std::ptrdiff_t>(placed % 150);
    clearOf.insert(clearOf.end(), heads, heads + 50);
    labels.assign(crowd.labels.begin(), crowd.labels.begin() + static_cast<std::ptrdiff_t>(placed));
    mayMeet.forget();
    for (int name = 0; name < 10; ++name) {
      const Rect own(within(-40, window.width), within(100, window.height), within(40, 140), within(26, 30));
      for (const float most : {kEndless, 81.0f, 40.0f, 20.0f, 0.0f, -5.0f}) {
        for (const std::vector<Rect>* const rooms : {&std::as_const(labels), &noLabels}) {
          for (const float aside : {0.0f, -8.0f, 8.0f, -24.0f, 64.0f, 72.0f, -100.0f}) {
            const Rect area(own.minX() + aside, own.minY(), own.size.width, own.size.height);
            const float whole = nameplacing::liftClearOf(area, clearOf, *rooms, most);
            const float near = nameplacing::liftClearOfThoseNear(area, clearOf, placed, grid, mayMeet, *rooms, most);
            ASSERT_EQ(near, whole) << "a name at " << area.minX() << "," << area.minY() << " of " << area.size.width
                                   << " over " << placed << " placed, at most " << most
                                   << (rooms == &noLabels ? " in a fight" : " in town");
            rose += whole > 0 ? 1 : 0;
            stopped += whole > most ? 1 : 0;
          }
        }
      }
    }
    EXPECT_EQ(grid.size(), placed);
  }
  // The crowd stacks names high enough that many rises climb, and many stop short.
  EXPECT_GT(rose, 2000);
  EXPECT_GT(stopped, 1000);
}

// What a name's rises picked is for the list it picked it from. The list made again, as when the names pass sets it
// anew for another try, with as many boxes and as many names placed, but a head moved across the name: once it is
// told to forget, the next rise from the same foot climbs over the head, as the walk over the new list does, rather
// than reading the old list's pick.
TEST(NamesRiseOverAListMadeAgain, MeetsWhatTheNewListHolds) {
  const Size window{1136, 640};
  BoxGrid grid;
  grid.reset(Rect({}, window), nameplacing::kGridCell);
  nameplacing::MayMeet mayMeet;
  const std::vector<Rect> labels{Rect(102, 302, 96, 26)};
  const Rect placed(100, 300, 100, 30);
  const Rect name(400, 200, 80, 28);
  const std::vector<Rect> before{placed, Rect(800, 230, 30, 30)};  // a head far aside
  const std::vector<Rect> after{placed, Rect(420, 210, 30, 30)};   // a head across the name
  ASSERT_EQ(nameplacing::liftClearOf(name, before, labels, kEndless), 0);
  ASSERT_GT(nameplacing::liftClearOf(name, after, labels, kEndless), 0);

  EXPECT_EQ(nameplacing::liftClearOfThoseNear(name, before, 1, grid, mayMeet, labels, kEndless), 0);
  mayMeet.forget();
  EXPECT_EQ(nameplacing::liftClearOfThoseNear(name, after, 1, grid, mayMeet, labels, kEndless),
            nameplacing::liftClearOf(name, after, labels, kEndless));

  // Made again and not told to forget, as a caller that sets its list anew may leave out, the head moved away again:
  // the old pick is not read quietly. Outside a release build that is a fault, and the rise is the new list's.
#ifdef NDEBUG
  GTEST_SKIP() << "a release build does not compare the list with the one picked from";
#else
  test::Faults faults;
  EXPECT_EQ(nameplacing::liftClearOfThoseNear(name, before, 1, grid, mayMeet, labels, kEndless), 0);
  EXPECT_THAT(faults.take(), testing::HasSubstr("without telling it to forget"));
#endif
}

INSTANTIATE_TEST_SUITE_P(Crowd, NamesRise, testing::Values(Size{1136, 640}, Size{960, 640}), test::namedBySize);

}  // namespace
