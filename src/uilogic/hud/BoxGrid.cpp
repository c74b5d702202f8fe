#include "uilogic/hud/BoxGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>

using engine::Rect;

namespace {

constexpr std::size_t kWordBits = 64;
/// More cells than a window holds of the smallest that a grid is given: an area that a number does not measure
/// has one cell.
constexpr float kMostCells = 4096;

}  // namespace

void BoxGrid::Axis::reset(float from, float length, float side) {
  origin = std::isfinite(from) ? from : 0;
  const float cell = side > 0 ? side : 1;
  perCell = 1 / cell;
  const float count = std::ceil(length / cell);
  cells = count >= 1 && count <= kMostCells ? static_cast<std::size_t>(count) : 1;
  lastHereOrPast.clear();
  firstHereOrBefore.clear();
}

std::size_t BoxGrid::Axis::cellOf(float at) const {
  // Monotonic in `at`, as the cells of a box and of a place must be; a fraction of a cell is cut off.
  const float index = (at - origin) * perCell;
  if (!(index >= 0)) return 0;  // before the first, or not a number
  if (index >= static_cast<float>(cells - 1)) return cells - 1;
  return static_cast<std::size_t>(index);
}

void BoxGrid::Axis::add(float from, float to, std::size_t count) {
  const std::size_t word = count / kWordBits;
  if (word * cells >= lastHereOrPast.size()) {
    lastHereOrPast.resize((word + 1) * cells, 0);
    firstHereOrBefore.resize((word + 1) * cells, 0);
  }
  const std::uint64_t bit = std::uint64_t{1} << (count % kWordBits);
  // A box of a negative size covers the same points as its mirror.
  const std::size_t first = cellOf(std::min(from, to));
  const std::size_t last = cellOf(std::max(from, to));
  std::uint64_t* const words = &lastHereOrPast[word * cells];
  for (std::size_t at = 0; at <= last; ++at) words[at] |= bit;
  std::uint64_t* const others = &firstHereOrBefore[word * cells];
  for (std::size_t at = first; at < cells; ++at) others[at] |= bit;
}

BoxGrid& BoxGrid::reset(const Rect& area, float cell) {
  mAcross.reset(area.minX(), area.size.width, cell);
  mUp.reset(area.minY(), area.size.height, cell);
  mCount = 0;
  return *this;
}

void BoxGrid::add(const Rect& box) {
  mAcross.add(box.minX(), box.maxX(), mCount);
  mUp.add(box.minY(), box.maxY(), mCount);
  ++mCount;
}

void BoxGrid::near(const Rect& place, std::vector<std::size_t>& found, std::size_t from) const {
  found.clear();
  const std::size_t left = mAcross.cellOf(std::min(place.minX(), place.maxX()));
  const std::size_t right = mAcross.cellOf(std::max(place.minX(), place.maxX()));
  const std::size_t foot = mUp.cellOf(std::min(place.minY(), place.maxY()));
  const std::size_t top = mUp.cellOf(std::max(place.minY(), place.maxY()));
  for (std::size_t word = from / kWordBits; word * kWordBits < mCount; ++word) {
    const std::size_t across = word * mAcross.cells;
    const std::size_t up = word * mUp.cells;
    std::uint64_t bits = mAcross.lastHereOrPast[across + left] & mAcross.firstHereOrBefore[across + right] &
                         mUp.lastHereOrPast[up + foot] & mUp.firstHereOrBefore[up + top];
    if (word == from / kWordBits) bits &= ~std::uint64_t{0} << (from % kWordBits);
    for (; bits != 0; bits &= bits - 1)
      found.push_back(word * kWordBits + static_cast<std::size_t>(std::countr_zero(bits)));
  }
}
