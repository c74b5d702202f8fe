#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <limits>
#include <vector>

#include "uilogic/hud/BoxGrid.h"

using engine::Rect;

namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();
const Rect kWindow{0, 0, 1136, 640};

/// `box` with its sides in order, as the grid reads a box of a negative size.
Rect upright(const Rect& box) {
  const float left = std::min(box.minX(), box.maxX());
  const float foot = std::min(box.minY(), box.maxY());
  return {left, foot, std::max(box.minX(), box.maxX()) - left, std::max(box.minY(), box.maxY()) - foot};
}

/// Boxes in and about the window: on the lines between cells, beyond each side, over all of it, of a negative and of no
/// size, and a crowd of small ones, more than one word of them.
std::vector<Rect> someBoxes() {
  std::vector<Rect> boxes{
      {16, 16, 16, 16},    {100, 200, 160, 54},  {-500, 300, 40, 20},        {2000, 300, 40, 20},
      {500, -300, 40, 20}, {500, 5000, 40, 20},  {-1e6f, -1e6f, 3e6f, 3e6f}, {300, 300, -40, -20},
      {700, 100, 0, 0},    {0, 0, kEndless, 10}, {1135, 639, 1, 1},
  };
  for (int at = 0; at < 150; ++at) {
    const auto x = static_cast<float>((at * 97) % 1200) - 30;
    const auto y = static_cast<float>((at * 61) % 700) - 30;
    boxes.emplace_back(x, y, static_cast<float>(20 + at % 90), static_cast<float>(10 + at % 40));
  }
  return boxes;
}

}  // namespace

TEST(BoxGrid, FindsEveryBoxThatSharesAPointWithAPlaceOnceAndInOrder) {
  const std::vector<Rect> boxes = someBoxes();
  BoxGrid grid;
  grid.reset(kWindow, 16);
  for (const Rect& box : boxes) grid.add(box);
  ASSERT_EQ(grid.size(), boxes.size());
  const std::vector<Rect> places{
      {20, 20, 10, 10},      {32, 32, 0, 0},        {-600, 290, 200, 40},      {1900, 250, 300, 100},
      {480, -400, 100, 200}, {480, 4900, 100, 500}, {200, 100, 120, kEndless}, {340, 330, -100, -50},
      {0, 0, 1136, 640},     {1136, 640, 5, 5},     {600, 320, 1, 1},
  };
  std::vector<std::size_t> found;
  for (const Rect& place : places) {
    grid.near(place, found);
    EXPECT_TRUE(std::is_sorted(found.begin(), found.end()) &&
                std::adjacent_find(found.begin(), found.end()) == found.end())
        << "at " << place.minX() << "," << place.minY();
    for (std::size_t at = 0; at < boxes.size(); ++at) {
      if (!upright(boxes[at]).intersects(upright(place))) continue;
      EXPECT_TRUE(std::binary_search(found.begin(), found.end(), at))
          << "box " << at << " at " << boxes[at].minX() << "," << boxes[at].minY() << " is not found near "
          << place.minX() << "," << place.minY();
    }
    // From an index on: the same, without those before it, also from the middle of a word of them.
    for (const std::size_t from : {std::size_t{0}, std::size_t{5}, std::size_t{64}, std::size_t{70}, boxes.size()}) {
      std::vector<std::size_t> later;
      grid.near(place, later, from);
      std::vector<std::size_t> expected;
      std::copy_if(found.begin(), found.end(), std::back_inserter(expected),
                   [&](std::size_t at) { return at >= from; });
      EXPECT_EQ(later, expected) << "from " << from;
    }
  }
}

TEST(BoxGrid, AnEmptiedGridFindsNothingAndFilesAgainFromTheFirstIndex) {
  BoxGrid grid;
  grid.reset(kWindow, 16).add({10, 10, 10, 10});
  grid.reset(kWindow, 16);
  std::vector<std::size_t> found{7};
  grid.near(kWindow, found);
  EXPECT_TRUE(found.empty());
  grid.add({500, 500, 10, 10});
  grid.near({505, 505, 1, 1}, found);
  EXPECT_EQ(found, std::vector<std::size_t>{0});
}
