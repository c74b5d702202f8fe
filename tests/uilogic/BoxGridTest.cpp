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

// What lies a few cells from a place, or across the window from it, is not asked of it: the grid answers with the
// boxes of the cells that the place covers and no others, in the window, at its sides and past them.
TEST(BoxGrid, LeavesOutTheBoxesOfOtherCells) {
  struct Row {
    Rect place;
    std::vector<Rect> boxes;  // the first `near` of them lie in the place's cells; the rest lie cells away
    std::size_t near;
  };
  const std::vector<Row> rows{
      // In the middle: beside it, three cells away on each side, over it and under, across the window.
      {{200, 200, 20, 20},
       {{215, 215, 30, 10},
        {260, 200, 20, 20},
        {140, 200, 10, 20},
        {200, 260, 20, 20},
        {200, 140, 20, 10},
        {260, 260, 20, 20},
        {1100, 600, 20, 20},
        {900, 205, 10, 10},
        {205, 600, 10, 10},
        {10, 10, 10, 10}},
       1},
      // Past the window's left, where all that lies past it falls in the first column, a box further out at the same
      // height among them; not one at the far right, nor one past the top, nor one a few columns in.
      {{-50, 300, 40, 20},
       {{-300, 310, 10, 10}, {1130, 300, 40, 20}, {-50, 400, 40, 20}, {-50, 5000, 40, 20}, {40, 300, 20, 20}},
       1},
      // A place across the window's width, one row: what stands in the rows a few cells over and under it is left out,
      // however wide.
      {{0, 320, 1136, 10},
       {{500, 300, 10, 30}, {2000, 325, 10, 1}, {500, 380, 10, 10}, {500, 250, 10, 10}, {-500, 0, 3000, 20}},
       2},
  };
  for (const Row& row : rows) {
    BoxGrid grid;
    grid.reset(kWindow, 16);
    for (const Rect& box : row.boxes) grid.add(box);
    std::vector<std::size_t> found;
    grid.near(row.place, found);
    std::vector<std::size_t> expected(row.near);
    for (std::size_t at = 0; at < row.near; ++at) expected[at] = at;
    EXPECT_EQ(found, expected) << "near " << row.place.minX() << "," << row.place.minY();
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
