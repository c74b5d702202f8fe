// What a name that the names placer places asks of the names and figures near it, rather than of a whole crowd's: a
// town of some hundreds of people asks a rise or the heads near a name many times a frame.

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

#include "uilogic/hud/BoxGrid.h"
#include "uilogic/hud/NamePlacing.h"

namespace nameplacing {

namespace {

/// How far `area` rises clear of those that `across` holds, as climbClearOf gives, without asking again at each step
/// all that lie before the one met last. Those that a step passes lie wholly under the name's foot, which only rises,
/// so that no later step meets them, or wholly over its top: while the top stays under the lowest foot of those, the
/// next step asks only those after the one met, which its rise leaves under the foot. Where the top reaches that
/// foot, or is not a number, it asks them all again from the first, as climbClearOf does.
float climbPastTheMet(Rect area, const Across& across, const std::vector<Rect>& labels, float most) {
  constexpr float kEndless = std::numeric_limits<float>::infinity();
  const float start = area.origin.y;
  std::size_t from = 0;
  float lowestOver = kEndless;  // the lowest foot of those before `from` that lay over the top when asked
  for (std::size_t tries = 0; tries <= across.count; ++tries) {
    const float foot = area.minY();
    const float top = area.maxY();
    if (!(top <= lowestOver)) {
      from = 0;
      lowestOver = kEndless;
    }
    std::size_t met = from;
    for (; met < across.count; ++met) {
      const bool overTheFoot = foot < across.tops[met];
      if (overTheFoot && across.feet[met] < top) break;
      if (overTheFoot) lowestOver = std::min(lowestOver, across.feet[met]);
    }
    if (met == across.count) break;
    const std::size_t at = across.at[met];
    area.origin.y = across.tops[met] + (at < labels.size() && labels[at].size.width > 0 ? 0 : kNameGap);
    if (area.origin.y - start > most) break;
    from = met + 1;
  }
  return area.origin.y - start;
}

}  // namespace

float NamesPlacer::liftClearOfThoseNear(const Rect& area, const std::vector<Rect>& labels, float most) const {
  // What a name keeps clear of starts with every name placed so far, as set last; where it did not, as where a name
  // was placed after it was set, the grid would not tell them from the heads.
  if (mPlacedInClearOf != mPlaced.size() || mClearOf.size() < mPlaced.size()) {
    return liftClearOf(area, mClearOf, labels, most);
  }
  return nameplacing::liftClearOfThoseNear(area, mClearOf, mPlaced.size(), mPlacedGrid, labels, most);
}

float liftClearOfThoseNear(const Rect& area, const std::vector<Rect>& clearOf, std::size_t placed, BoxGrid& grid,
                           const std::vector<Rect>& labels, float most) {
  // The names placed since the last rise are filed first; they only ever come after those filed.
  for (std::size_t at = grid.size(); at < placed; ++at) grid.add(clearOf[at]);
  // A rise that stops past `most` meets nothing that lies wholly higher than its top would stand there: a cell's
  // margin over that leaves out only what it could not meet, whatever the rounding of its steps.
  constexpr float kEndless = std::numeric_limits<float>::infinity();
  const float foot = std::min(area.minY(), area.maxY());
  const float top = most < kEndless ? std::max(area.minY(), area.maxY()) + std::max(most, 0.0f) + kGridCell : kEndless;
  std::vector<std::size_t>& near = scratch().placedNear;
  grid.near(Rect(area.minX(), foot, area.size.width, top - foot), near);
  Across& across = scratch().across;
  across.clear(near.size() + clearOf.size() - placed);
  const auto mayMeet = [&](const Rect& box) { return acrossTheRise(area, box) && box.minY() < top; };
  for (const std::size_t at : near) across.add(at, clearOf[at], mayMeet(clearOf[at]));
  // The heads near the name follow the names placed.
  for (std::size_t at = placed; at < clearOf.size(); ++at) across.add(at, clearOf[at], mayMeet(clearOf[at]));
  return climbPastTheMet(area, across, labels, most);
}

const std::vector<std::size_t>& NamesPlacer::figuresNear(const Rect& area, std::size_t from) const {
  if (mFiguresGrid.size() == 0) {
    for (const Overhead& figure : mOverheads) mFiguresGrid.add(reachOfFigure(figure.box));
  }
  std::vector<std::size_t>& near = scratch().figuresNear;
  mFiguresGrid.near(area, near, from);
  return near;
}

}  // namespace nameplacing
