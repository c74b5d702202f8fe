// The names placer's rules for a fight: when a fighter's name waits, and the step aside that it takes in a crowd.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "uilogic/hud/NamePlacing.h"
#include "uilogic/hud/OverheadParts.h"

namespace nameplacing {

namespace {

/// How far the head of one behind must rise over the top of the head in front of him for a player to see it as a head
/// of its own: a mage's hat, which stands up a name's height and more over it. Hair, a crown or a tuft lower than that
/// reads as part of the head in front.
constexpr float kHeadSeenOver = 4 * kNameStep;

/// The middle half across of the head of `overhead` as his bones draw it, at its full height: where his face is.
Rect middleOfTheHead(Overhead& overhead) {
  const Rect head = faceOf(overhead);
  return {head.minX() + head.size.width / 4, head.minY(), head.size.width / 2, head.size.height};
}

/// Whether the face of `behind`, as his bones draw it, is hidden behind the head of `front`, who stands in front of him
/// and is drawn over it: its middle across under that head, and less of it than kHeadSeenOver showing over that head's
/// top. A player sees the face in front there, and a name over the two reads as its. Standing a little aside, his
/// head's middle past the middle of the head in front but still under it, he shows only the hair on his far side, which
/// reads as part of the figure in front. Two who stand side by side, at one depth, each show their faces beside the
/// other's.
bool faceHiddenBehind(Overhead& behind, Overhead& front) {
  const Rect hidden = faceOf(behind);
  return behind.depth > front.depth && over(faceOf(front), hidden.center().x) &&
         hidden.maxY() - faceOf(front).maxY() < kHeadSeenOver;
}

}  // namespace

bool NamesPlacer::waitsInAFight(std::size_t index, const Rect& own, engine::Point moved) {
  Overhead& overhead = mOverheads[index];
  const Rect risen = shifted(own, moved);
  const Rect touching(risen.minX(), risen.minY() - kNameSpace, risen.size.width, risen.size.height + 2 * kNameSpace);
  const auto acrossAFigureBehind = [&] {
    const Rect name = shifted(overhead.area, moved);
    for (std::size_t other = index + 1; other < mOverheads.size(); ++other) {
      Overhead& figure = mOverheads[other];
      if (figure.owner == overhead.owner || figure.liftOver || !mayMeetFigure(name, figure.box)) continue;
      if (isAcrossFigure(name, trunkOf(bodyOf(figure)))) return true;
    }
    return false;
  };
  // While his face is hidden behind the head of one in front, a name over any of that one's face, or a step aside
  // onto it, reads as that one's, whose face the player sees under it: it waits, whether or not that one's own name
  // shows. Not so behind the hero, whose own label over his face tells his player whose face it is, and over which
  // the names behind him rise.
  const auto overAFaceInFront = [&] {
    const Rect name = shifted(overhead.area, moved);
    return std::any_of(mInFront.begin(), mInFront.end(), [&](Overhead* figure) {
      if (figure->owner == overhead.owner || figure->liftOver || !mayMeetFigure(name, figure->box)) return false;
      const Rect face = middleOfTheHead(*figure);
      return name.minX() < face.maxX() && face.minX() < name.maxX() && faceHiddenBehind(overhead, *figure);
    });
  };
  return mRoom == NameRoom::Rise && !overhead.liftOver &&
         (moved.y > own.size.height + kNameGap ||
          std::any_of(mShownNames.begin(), mShownNames.end(),
                      [&](const std::pair<Rect, std::size_t>& name) {
                        return name.first.intersects(touching) &&
                               (over(name.first, headOf(overhead.box).center().x) ||
                                over(risen, headOf(mOverheads[name.second].box).center().x));
                      }) ||
          inOneColumnWithAName(shifted(overhead.area, moved)) || acrossAFigureBehind() || overAFaceInFront());
}

/// How much further a fighter's figure may reach across over the next frames, as he steps or swings his weapon: the
/// names are laid out before the fighters take their step.
constexpr float kFightersSway = 16;

bool NamesPlacer::standAsideInAFight(std::size_t index, Placing& name) {
  Overhead& overhead = name.overhead;
  const Rect head = headOf(overhead);
  const float middle = overhead.area.center().x;
  // As far as a name steps aside in town, its middle within a few steps of the head's side, and over the figure: a name
  // whose middle stands past his side reads as a neighbour's. That the fighters move after the names are laid out is
  // the sway's to keep (below): a pet that stands a step in front of another, its wings spread, finds room for its
  // name only over its far wing.
  const Rect figure = bodyOf(overhead);
  const float left = std::max(head.minX() - kMostAside, figure.minX());
  const float right = std::min(head.maxX() + kMostAside, figure.maxX());
  const float from = intoTheWindow(overhead.area, mWindow);
  const Reach reach{std::min(0.0f, left - middle - from), std::max(0.0f, right - middle - from)};
  static const std::vector<Rect> noLabels;
  for (int aside = 1;; ++aside) {
    const std::optional<float> across = stepAside(aside, reach);
    if (!across) return false;
    engine::Point by(from + *across, 0);
    by.y = liftClearOf(shifted(name.own, by), mClearOf, noLabels);
    const Rect area = shifted(overhead.area, by);
    // The place holds while the fighters about take their next steps and swings, for a name aside is near the edge
    // of what it keeps off: it is clear as far to either side as well.
    const auto clear = [&](float nudge) {
      const engine::Point at = by + engine::Point(nudge, 0);
      return !underFigure(name, shifted(overhead.area, at)) && !waitsInAFight(index, name.own, at);
    };
    if (inWindow(area) && !underCaption(area) && clear(0) && clear(-kFightersSway) && clear(kFightersSway) &&
        nearestItsOwnHead(name, area)) {
      name.moved = by;
      name.rise = by.y;
      return true;
    }
  }
}

bool NamesPlacer::nearestItsOwnHead(const Placing& name, const Rect& area) {
  // The heads as the bones draw them, as the town's names keep off them: the top middle of a figure's box moves with
  // a spear or a sword swung beside the head, and a name stepped aside towards it would stand over a neighbour's.
  const engine::Point foot(area.center().x, area.minY());
  const auto distance = [&](const Rect& head) { return (foot - engine::Point(head.center().x, head.maxY())).length(); };
  const float own = distance(faceOf(name.overhead));
  return std::none_of(mOverheads.begin(), mOverheads.end(), [&](Overhead& other) {
    return other.owner != name.overhead.owner && mayMeetFigure(area, other.box) && distance(faceOf(other)) <= own;
  });
}

bool NamesPlacer::inOneColumnWithAName(const Rect& area) const {
  // Only a name that shows reads as a line of one label with it: one that waits leaves it alone. The hero's shows
  // from the first, placed before all others, also to the names of those in front of him.
  const auto oneLabelWith = [&](const Rect& label) {
    const float shared = std::min(area.maxX(), label.maxX()) - std::max(area.minX(), label.minX());
    const float apart = std::max(area.minY() - label.maxY(), label.minY() - area.maxY());
    return label.size.width > 0 && shared > 0 && apart >= 0 && apart < kOverATallLabel;
  };
  return (mHeroSpot && oneLabelWith(mHeroSpot->first)) ||
         std::any_of(mShownNames.begin(), mShownNames.end(),
                     [&](const auto& shown) { return oneLabelWith(shown.first); });
}

}  // namespace nameplacing
