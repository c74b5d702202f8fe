// The names placer's rules for a fight: when a fighter's name waits, and the step aside that it takes in a crowd.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "armature/GxArmature.h"
#include "armature/GxBone.h"
#include "core/object/LivingObject.h"
#include "engine/scene/Node.h"
#include "engine/sprites/Sprite.h"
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

/// The middle of the top of the head of `overhead` as a player reads it: the face and what stands over it, hair, a
/// hat or a helmet, without what hangs beside it, as long hair or a ponytail, which the held head (faceOf) takes in;
/// the held head's where the bones draw neither.
engine::Point topOfTheHead(Overhead& overhead) {
  static const std::string kParts[] = {"face", "crown"};
  const GxArmature* armature = overhead.owner ? overhead.owner->getArmature() : nullptr;
  std::optional<Rect> head;
  for (const std::string& part : kParts) {
    const GxBone* bone = armature ? armature->getBone(part) : nullptr;
    const engine::Sprite* picture = bone ? bone->getDisplay() : nullptr;
    if (!picture) continue;
    const Rect drawn = picture->getWorldBoundingBox();
    head = head ? head->united(drawn) : drawn;
  }
  const Rect top = head.value_or(faceOf(overhead));
  return {top.center().x, top.maxY()};
}

}  // namespace

bool NamesPlacer::waitsInAFight(std::size_t index, const Rect& own, engine::Point moved) {
  Overhead& overhead = mOverheads[index];
  if (placesPassed(index) < 0) return true;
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
          inOneColumnWithAName(shifted(overhead.area, moved)) || acrossAFigureBehind() || overAFaceInFront() ||
          !nearestItsOwnHead(overhead, shifted(overhead.area, moved)));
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
  // name only over its far wing. A player's head is reckoned about its top as drawn: a staff held out or a spear widens
  // his figure's box to one side, and its middle, from which the head is otherwise reckoned, with it; a beast's head
  // stands at one end of its body, and its name over its back still reads as its own.
  const Rect figure = bodyOf(overhead);
  const bool holdsAWeapon = overhead.owner && overhead.owner->getObjType() == ObjType::Role;
  const float drawnAside = holdsAWeapon ? headsTop(overhead).x - head.center().x : 0;
  const float left = std::max(head.minX() + drawnAside - kMostAside, figure.minX());
  const float right = std::min(head.maxX() + drawnAside + kMostAside, figure.maxX());
  const float from = intoTheWindow(overhead.area, mWindow);
  const Reach reach{std::min(0.0f, left - middle - from), std::max(0.0f, right - middle - from)};
  static const std::vector<Rect> noLabels;
  // Where the placing looks ahead, the places that it leaves to those behind.
  int passed = placesPassed(index) - 1;
  // The places a step or a few aside, nearest its owner's head first: over a staff held out or a spear beside him,
  // the name's own place stands off his head, and the first place that is clear towards his head keeps it his.
  std::vector<float>& asides = scratch().fightsAsides;
  asides.clear();
  for (int step = 0;; ++step) {
    const std::optional<float> across = stepAside(step, reach);
    if (!across) break;
    asides.push_back(*across);
  }
  const float toTheHead = headsTop(overhead).x - middle - from;
  std::stable_sort(asides.begin(), asides.end(),
                   [&](float one, float other) { return std::abs(one - toTheHead) < std::abs(other - toTheHead); });
  // Away from the one behind whose room it took, the farthest place first, which leaves him the most room.
  if (const float away = placesAway(index); away != 0) {
    std::erase_if(asides, [&](float across) { return across * away <= 0; });
    std::ranges::sort(asides, [&](float one, float other) { return one * away > other * away; });
  }
  // First at the height to which it rises clear of the names before it, off its own place; then, where none of those
  // places holds, over the figure in front that it would lie across there, as over a helmet's horns, its own place
  // among them: within a line of its place (waitsInAFight), over its owner's head still.
  // Last, two capitals clear over a name shown under it in its columns, where it would read as that label's second
  // line, within a line of its place still.
  const auto overTheNameUnder = [&](const Rect& area) -> std::optional<float> {
    std::optional<float> lift;
    const auto over = [&](const Rect& label) {
      const float shared = std::min(area.maxX(), label.maxX()) - std::max(area.minX(), label.minX());
      const float apart = area.minY() - label.maxY();
      if (label.size.width > 0 && shared > 0 && apart >= 0 && apart < kOverATallLabel)
        lift = std::max(lift.value_or(0.0f), kOverATallLabel - apart);
    };
    if (mHeroSpot) over(mHeroSpot->first);
    for (const auto& shown : mShownNames) over(shown.first);
    return lift;
  };
  for (const int over : {0, 1, 2}) {
    for (const float across : asides) {
      if (over == 0 && across == 0) continue;
      engine::Point by(from + across, 0);
      by.y = liftClearOf(shifted(name.own, by), mClearOf, noLabels);
      if (over > 0) {
        const std::optional<float> lift = over == 1 ? riseOverTheFigureInFront(name, shifted(overhead.area, by))
                                                    : overTheNameUnder(shifted(overhead.area, by));
        if (!lift) continue;
        by.y += *lift;
        by.y += liftClearOf(shifted(name.own, by), mClearOf, noLabels);
      }
      const Rect area = shifted(overhead.area, by);
      // The place holds while the fighters about take their next steps and swings, for a name aside is near the edge
      // of what it keeps off: it is clear as far to either side as well.
      const auto clear = [&](float nudge) {
        const engine::Point at = by + engine::Point(nudge, 0);
        return !underFigure(name, shifted(overhead.area, at)) && !waitsInAFight(index, name.own, at);
      };
      if (inWindow(area) && !underCaption(area) && clear(0) && clear(-kFightersSway) && clear(kFightersSway) &&
          nearestItsOwnHead(overhead, area) && passed-- <= 0) {
        name.moved = by;
        name.rise = by.y;
        return true;
      }
    }
  }
  return false;
}

void NamesPlacer::nearerItsHeadInAFight(std::size_t index, Placing& name) {
  const float head = headsTop(name.overhead).x;
  const auto offTheHead = [&](engine::Point by) { return std::abs(name.overhead.area.center().x + by.x - head); };
  const engine::Point was = name.moved;
  // A name stepped aside stands at the clear place nearest his head already.
  if (offTheHead(was) <= kMostAside || was.x != intoTheWindow(name.overhead.area, mWindow)) return;
  const float rise = name.rise;
  if (standAsideInAFight(index, name) && offTheHead(name.moved) < offTheHead(was)) return;
  name.moved = was;
  name.rise = rise;
}

engine::Point NamesPlacer::headsTop(Overhead& overhead) const {
  // Asked again and again of the same few heads by each name near them, and by each placing that a frame tries.
  std::vector<std::optional<engine::Point>>& tops = scratch().fightsHeadTops;
  const auto at = static_cast<std::size_t>(&overhead - mOverheads.data());
  if (at >= tops.size()) return topOfTheHead(overhead);
  if (!tops[at]) tops[at] = topOfTheHead(overhead);
  return *tops[at];
}

float NamesPlacer::herosStepInAFight(const Placing& name) const {
  if (mRoom != NameRoom::Rise || mHeroAside == 0) return 0;
  const Reach reach = herosReach(name.overhead);
  if (mHeroAside < reach.left || mHeroAside > reach.right) return 0;
  const Rect area = shifted(name.overhead.area, name.moved + engine::Point(mHeroAside, 0));
  return inWindow(area) && !underCaption(area, false) ? mHeroAside : 0;
}

int NamesPlacer::placesPassed(std::size_t index) const {
  if (!mElsewhere) return 0;
  const auto tried = std::ranges::find(*mElsewhere, index, &Elsewhere::index);
  return tried == mElsewhere->end() ? 0 : tried->passed;
}

float NamesPlacer::placesAway(std::size_t index) const {
  if (!mElsewhere) return 0;
  const auto tried = std::ranges::find(*mElsewhere, index, &Elsewhere::index);
  return tried == mElsewhere->end() ? 0 : tried->away;
}

std::optional<float> NamesPlacer::riseOverTheFigureInFront(const Placing& name, const Rect& area) const {
  std::optional<float> top;
  for (Overhead* figure : mInFront) {
    if (figure->owner == name.overhead.owner || !mayMeetFigure(area, figure->box)) continue;
    const Rect body = bodyOf(*figure);
    if (!isAcrossFigure(area, body)) continue;
    // As high as the figure reached while it breathed; one that strikes, casts or reels may rise further from frame
    // to frame, after the names are laid out, and the name keeps a space over it.
    const ObjState state = figure->owner ? figure->owner->getState() : ObjState::Idle;
    const bool still = state == ObjState::Idle || state == ObjState::Walk;
    const float over = std::max(body.maxY(), figure->steadyFigure.maxY()) + (still ? kNameGap : kNameSpace);
    top = std::max(top.value_or(over), over);
  }
  if (!top) return std::nullopt;
  return *top - area.minY();
}

bool NamesPlacer::nearestItsOwnHead(Overhead& owner, const Rect& area) {
  // The heads as the bones draw them, as the town's names keep off them: the top middle of a figure's box moves with
  // a spear or a sword swung beside the head, and a name stepped aside towards it would stand over a neighbour's.
  const engine::Point foot(area.center().x, area.minY());
  const auto distance = [&](const Rect& head) { return (foot - engine::Point(head.center().x, head.maxY())).length(); };
  const float own = distance(faceOf(owner));
  // And the same from the top of each head as a player reads it, where long hair beside the face widens the held head.
  const float ownTop = (foot - headsTop(owner)).length();
  return std::none_of(mOverheads.begin(), mOverheads.end(), [&](Overhead& other) {
    return other.owner != owner.owner && mayMeetFigure(area, other.box) &&
           (distance(faceOf(other)) <= own || (foot - headsTop(other)).length() <= ownTop);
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

namespace {

/// How many names in front a fight's placing tries elsewhere, each alone, at most: the few whose room a name behind
/// them would have taken. Each is tried four ways, and each try is one more placing of the whole frame.
constexpr std::size_t kMostTriedElsewhere = 3;

/// How far the names shown stand off their owners' heads, past the most that a name steps aside, in all: what the
/// hero's label stepping aside is to bring down. `tops` holds the top of each head, as the placer asked it.
float farOffTheirHeads(const std::vector<Overhead>& overheads, const std::vector<std::optional<engine::Point>>& tops) {
  float past = 0;
  for (std::size_t at = 0; at < overheads.size(); ++at) {
    const Overhead& one = overheads[at];
    if (!one.node || one.liftOver || !one.node->isVisible() || at >= tops.size() || !tops[at]) continue;
    past += std::max(0.0f, std::abs(one.area.center().x - tops[at]->x) - kMostAside);
  }
  return past;
}

/// Places the names as placeFightsNames does, the hero's label `heroAside` across off its place, looking ahead where
/// a name is left out; leaves in `elsewhere` the names that stand elsewhere in the placing kept.
void placeLookingAhead(std::vector<Overhead>& overheads, const std::vector<HudCaption>& captions, NameLifts& lifts,
                       float heroAside) {
  const std::size_t moves = lifts.moves.size();
  const std::size_t hidden = lifts.hidden.size();
  Scratch& lists = scratch();
  const std::vector<Rect>& areas = lists.fightsAreas;
  std::vector<Elsewhere>& elsewhere = lists.fightsElsewhere;
  elsewhere.clear();
  const auto placeAll = [&] {
    NamesPlacer placer(overheads, captions, lifts, NameRoom::Rise);
    placer.tryElsewhere(elsewhere);
    placer.heroStepsAside(heroAside);
    placer.placeAll();
  };
  placeAll();
  // The names left out, and of the names shown in front of one of them those near enough its place to have taken its
  // room: a name risen or stepped aside a line and a few steps at most.
  std::vector<std::size_t>& leftOut = lists.fightsLeftOut;
  leftOut.clear();
  for (std::size_t at = 0; at < overheads.size(); ++at) {
    if (overheads[at].node && !overheads[at].liftOver && !overheads[at].node->isVisible()) leftOut.push_back(at);
  }
  if (leftOut.empty()) return;
  std::vector<Elsewhere>& tries = lists.fightsTried;
  tries.clear();
  for (std::size_t at = 0; at < leftOut.back() && tries.size() < kMostTriedElsewhere; ++at) {
    const Overhead& one = overheads[at];
    if (!one.node || one.liftOver || !one.node->isVisible()) continue;
    const auto tookTheirRoom = std::ranges::find_if(leftOut, [&](std::size_t behind) {
      const Rect& their = areas[behind];
      return at < behind &&
             grown(their, {kMostAside + kNamesApartAcross, their.size.height + kNamesApartUp}).intersects(one.area);
    });
    if (tookTheirRoom != leftOut.end())
      tries.push_back({at, 1, one.area.center().x >= areas[*tookTheirRoom].center().x ? 1.0f : -1.0f});
  }
  if (tries.empty()) return;
  std::size_t most = namesShown(overheads);
  // Each of them in turn waits, leaves its own place for the first place aside where it finds room, takes the second
  // of those, or stands at the farthest place that it finds on its side away from the one behind.
  std::optional<Elsewhere> best;  // in the placing that shows the most; none, the first
  Elsewhere last;
  for (const Elsewhere& name : tries) {
    for (const Elsewhere& way : {Elsewhere{name.index, -1}, Elsewhere{name.index, 1}, Elsewhere{name.index, 2}, name}) {
      takeBack(overheads, areas, lifts, moves, hidden);
      elsewhere.assign(1, way);
      placeAll();
      last = elsewhere.front();
      const std::size_t shown = namesShown(overheads);
      if (shown > most) {
        most = shown;
        best = last;
      }
    }
  }
  if (best && best->index == last.index && best->passed == last.passed && best->away == last.away) return;
  takeBack(overheads, areas, lifts, moves, hidden);
  elsewhere.clear();
  if (best) elsewhere.push_back(*best);
  placeAll();
}

/// Leaves out the name of each fallen fighter but the hero while he lies: it stood where his head was as he stood, a
/// line and more over his body on the floor, where it read as no one's or as a neighbour's. His body still counts as a
/// figure that the other names keep off, and his name shows again as he rises.
void leaveOutTheFallen(std::vector<Overhead>& overheads, NameLifts& lifts) {
  for (Overhead& one : overheads) {
    if (!one.node || one.liftOver || !one.owner || !one.owner->isDead()) continue;
    if (one.node->isVisible()) {
      one.node->setVisible(false);
      lifts.hidden.emplace_back(one.node);
    }
    one.node = nullptr;
  }
}

/// How many steps (kNameStep) the hero's label takes aside at most to leave a name beside him the place nearer its
/// owner's head, as far as a name steps aside (kMostAside): each is one more placing of the frame.
constexpr int kHerosStepsAside = static_cast<int>(kMostAside / kNameStep);

}  // namespace

void placeFightsNames(std::vector<Overhead>& overheads, const std::vector<HudCaption>& captions, NameLifts& lifts) {
  leaveOutTheFallen(overheads, lifts);
  const std::size_t moves = lifts.moves.size();
  const std::size_t hidden = lifts.hidden.size();
  Scratch& lists = scratch();
  std::vector<Rect>& areas = lists.fightsAreas;
  areas.clear();
  for (const Overhead& one : overheads) areas.push_back(one.area);
  lists.fightsHeadTops.assign(overheads.size(), std::nullopt);
  placeLookingAhead(overheads, captions, lifts, 0);
  // A name shown far off its owner's head, as a mage's over the staff she holds out while her head stands behind the
  // hero's, whose label holds the place nearer it: his label steps aside, away from her head, as far as his reach
  // lets it, where that brings the names nearer their heads and shows as many. His player reads his own name wherever
  // it stands over his head; hers, a step from his, reads as hers only near her own.
  const auto hero = std::ranges::find_if(overheads, [](const Overhead& one) { return one.liftOver && one.node; });
  if (hero == overheads.end() || !hero->node->isVisible()) return;
  const std::vector<std::optional<engine::Point>>& tops = lists.fightsHeadTops;
  float side = 0;
  int steps = 0;  // as many as bring that name back within a step aside of its head, or the most he takes
  for (std::size_t at = 0; at < overheads.size() && side == 0; ++at) {
    const Overhead& one = overheads[at];
    if (!one.node || one.liftOver || !one.node->isVisible() || at >= tops.size() || !tops[at]) continue;
    const float head = tops[at]->x;
    const float off = std::abs(one.area.center().x - head);
    if (off <= kMostAside) continue;
    // Where it would stand over its head, clear by the room that names keep of the hero's label.
    const Rect nearer = shifted(one.area, {head - one.area.center().x, 0});
    if (!grown(hero->area, {kNamesApartAcross, hero->area.size.height + kNamesApartUp}).intersects(nearer)) continue;
    side = hero->area.center().x >= head ? 1 : -1;
    steps = std::min(kHerosStepsAside, static_cast<int>(std::ceil((off - kMostAside) / kNameStep)));
  }
  if (side == 0) return;
  // The steps that bring it nearest first, then shorter ones, where his reach or the names about him stop him short.
  const std::size_t most = namesShown(overheads);
  const float least = farOffTheirHeads(overheads, tops);
  float kept = 0;
  for (int step = steps; step > 0 && kept == 0; --step) {
    const float across = side * static_cast<float>(step) * kNameStep;
    takeBack(overheads, areas, lifts, moves, hidden);
    placeLookingAhead(overheads, captions, lifts, across);
    if (namesShown(overheads) >= most && farOffTheirHeads(overheads, tops) < least) kept = across;
  }
  if (kept != 0) return;
  takeBack(overheads, areas, lifts, moves, hidden);
  placeLookingAhead(overheads, captions, lifts, kept);
}

}  // namespace nameplacing
