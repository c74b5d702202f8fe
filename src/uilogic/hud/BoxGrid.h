#pragma once

// Boxes filed by the lines of a grid over the window that they reach past, so that a question about one place asks
// only the boxes near it rather than all of a crowd's.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"

/// A list of boxes found again by the cells of a grid over an area, the window, that they cover, edges and all. Each
/// side of each cell notes the boxes that reach it: those whose right edge lies right of a column's left, those whose
/// left edge lies left of its right, and the same up and down; the boxes in a block of cells are those that the four
/// sides of the block all note. A box, or a place, beyond a side of the area counts as lying in the cells along that
/// side, so that nothing filed is lost whatever its size or place; a side that is not a number counts as the area's
/// left or foot. Boxes are only added, each with the next index, until the grid is emptied. Not thread-safe.
class BoxGrid {
 public:
  /// Empties the grid and lays its cells, `cell` points square, over `area`.
  BoxGrid& reset(const engine::Rect& area, float cell);
  /// Files `box` with the index `size()`.
  void add(const engine::Rect& box);
  std::size_t size() const { return mCount; }
  /// The indices, from `from` on, of the boxes filed in the cells that `place` covers, in ascending order and each
  /// once, into `found`, which is emptied first: among them every box that shares a point with `place`, and some near
  /// it that do not.
  void near(const engine::Rect& place, std::vector<std::size_t>& found, std::size_t from = 0) const;

 private:
  /// The cells of one axis, and for each the boxes that reach it from either side: one bit a box, by words of 64
  /// boxes, the word `w` of every cell before the word `w + 1` of any, so that more boxes only add words.
  /// A box lies in the cells `first` to `last` where its last cell is `first` or past it and its first is `last` or
  /// before it.
  struct Axis {
    float origin = 0;
    float perCell = 1;  // one over a cell's side
    std::size_t cells = 1;
    std::vector<std::uint64_t> lastHereOrPast;     // of the boxes whose last cell is this one or past it
    std::vector<std::uint64_t> firstHereOrBefore;  // of the boxes whose first cell is this one or before it

    void reset(float from, float length, float side);
    std::size_t cellOf(float at) const;
    /// Notes the box of the index `count` from `from` to `to`.
    void add(float from, float to, std::size_t count);
  };

  Axis mAcross;
  Axis mUp;
  std::size_t mCount = 0;
};
