// What a name that the names placer places asks of the names and figures near it, rather than of a whole crowd's: a
// town of some hundreds of people asks a rise or the heads near a name many times a frame.

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

#include "engine/base/Diagnostics.h"
#include "uilogic/hud/BoxGrid.h"
#include "uilogic/hud/NamePlacing.h"

namespace nameplacing {

namespace {

/// How far a name's tries at one height stand aside of each other, at most, that one pick of what they may meet
/// serves: those of the search for room lie within a few steps of its middle.
constexpr float kPickedAside = 2 * kMostAside;

/// Picks from `clearOf` what the rises of `area` and of those a little aside of it may meet, into `mayMeet`: of the
/// names placed, those that the grid files near their columns, and the heads; of all, those that reach above the foot
/// and start under `highest`, where a rise that stops past `most` stops. Their own columns are asked at each rise.
void pick(MayMeet& mayMeet, const Rect& area, const std::vector<Rect>& clearOf, std::size_t placed, BoxGrid& grid,
          float highest, float leftmost, float rightmost) {
  const float foot = std::min(area.minY(), area.maxY());
  std::vector<std::size_t>& near = scratch().placedNear;
  grid.near(Rect(leftmost, foot, rightmost - leftmost, highest - foot), near);
  const std::size_t most = near.size() + clearOf.size() - placed;
  if (mayMeet.at.size() < most) {
    mayMeet.at.resize(most);
    mayMeet.lefts.resize(most);
    mayMeet.rights.resize(most);
    mayMeet.feet.resize(most);
    mayMeet.tops.resize(most);
  }
  std::size_t count = 0;
  const auto add = [&](std::size_t at) {
    const Rect& box = clearOf[at];
    mayMeet.at[count] = at;
    mayMeet.lefts[count] = box.minX();
    mayMeet.rights[count] = box.maxX();
    mayMeet.feet[count] = box.minY();
    mayMeet.tops[count] = box.maxY();
    count += area.minY() < box.maxY() && box.minY() < highest ? 1 : 0;
  };
  for (const std::size_t at : near) add(at);
  // The heads near the name follow the names placed.
  for (std::size_t at = placed; at < clearOf.size(); ++at) add(at);
  mayMeet.count = count;
}

/// How far `area` rises clear of those that `mayMeet` holds in its columns, as climbClearOf gives, without asking
/// again at each step all that lie before the one met last. Those that a step passes lie wholly under the name's
/// foot, which only rises, or beside its columns, so that no later step meets them, or wholly over its top: while the
/// top stays under the lowest foot of those, the next step asks only those after the one met, which its rise leaves
/// under the foot. Where the top reaches that foot, or is not a number, it asks them all again from the first.
float climbAcross(Rect area, const MayMeet& mayMeet, const std::vector<Rect>& labels, float most) {
  constexpr float kEndless = std::numeric_limits<float>::infinity();
  const float start = area.origin.y;
  const float left = area.minX();
  const float right = area.maxX();
  std::size_t from = 0;
  float lowestOver = kEndless;  // the lowest foot of those before `from` that lay over the top when asked
  for (std::size_t tries = 0; tries <= mayMeet.count; ++tries) {
    const float foot = area.minY();
    const float top = area.maxY();
    if (!(top <= lowestOver)) {
      from = 0;
      lowestOver = kEndless;
    }
    std::size_t met = from;
    for (; met < mayMeet.count; ++met) {
      const bool across = foot < mayMeet.tops[met] && left < mayMeet.rights[met] && mayMeet.lefts[met] < right;
      if (across && mayMeet.feet[met] < top) break;
      if (across) lowestOver = std::min(lowestOver, mayMeet.feet[met]);
    }
    if (met == mayMeet.count) break;
    const std::size_t at = mayMeet.at[met];
    area.origin.y = mayMeet.tops[met] + (at < labels.size() && labels[at].size.width > 0 ? 0 : kNameGap);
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
  return nameplacing::liftClearOfThoseNear(area, mClearOf, mPlaced.size(), mPlacedGrid, mMayMeet, labels, most);
}

float liftClearOfThoseNear(const Rect& area, const std::vector<Rect>& clearOf, std::size_t placed, BoxGrid& grid,
                           MayMeet& mayMeet, const std::vector<Rect>& labels, float most) {
  // A rise that stops past `most` meets nothing that lies wholly higher than its top would stand there: a cell's
  // margin over that leaves out only what it could not meet, whatever the rounding of its steps.
  constexpr float kEndless = std::numeric_limits<float>::infinity();
  const float highest =
      most < kEndless ? std::max(area.minY(), area.maxY()) + std::max(most, 0.0f) + kGridCell : kEndless;
  const float leftmost = std::min(area.minX(), area.maxX());
  const float rightmost = std::max(area.minX(), area.maxX());
  // What was picked for a rise from the same foot to the same height over the same list serves where it was picked
  // over these columns too.
  bool picked = mayMeet.mPicked && mayMeet.mListed == clearOf.size() && mayMeet.mPlaced == placed &&
                mayMeet.mFoot == area.minY() && mayMeet.mTop == area.maxY() && mayMeet.mHighest == highest &&
                mayMeet.mLeftmost <= leftmost && rightmost <= mayMeet.mRightmost;
#ifndef NDEBUG
  // The names placed only grow while a frame's names are placed, but the heads after them are set anew for each name
  // and each try, often as many: a list made again without a word to forget would be read by the old pick, and the
  // names pass reads no fault in its rises. Outside a release build that is a fault, after which the rise picks anew
  // from the list it is given; a release build leaves it unasked, as the check costs the crowd's placing its time.
  const auto heads = clearOf.begin() + static_cast<std::ptrdiff_t>(std::min(placed, clearOf.size()));
  if (picked && !std::equal(heads, clearOf.end(), mayMeet.mHeads.begin(), mayMeet.mHeads.end())) {
    engine::reportFault(
        "a name's rise read what was picked for another list of heads: its list was made again "
        "without telling it to forget");
    picked = false;
  }
#endif
  if (!picked) {
    // The names placed since the last rise are filed first; they only ever come after those filed.
    for (std::size_t at = grid.size(); at < placed; ++at) grid.add(clearOf[at]);
    mayMeet.mLeftmost = leftmost - kPickedAside;
    mayMeet.mRightmost = rightmost + kPickedAside;
    pick(mayMeet, area, clearOf, placed, grid, highest, mayMeet.mLeftmost, mayMeet.mRightmost);
    mayMeet.mPicked = true;
    mayMeet.mListed = clearOf.size();
    mayMeet.mPlaced = placed;
    mayMeet.mFoot = area.minY();
    mayMeet.mTop = area.maxY();
    mayMeet.mHighest = highest;
#ifndef NDEBUG
    mayMeet.mHeads.assign(heads, clearOf.end());
#endif
  }
  return climbAcross(area, mayMeet, labels, most);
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
