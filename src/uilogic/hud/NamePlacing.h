#pragma once

// What the files of the names placer share: the one frame's placing of the names (NamesPlacer), the name being placed,
// the lists that a frame works in and the small measures of where names stand. NamePlacer.cpp holds the entry points
// and the town's placing, NamePlacerMarks.cpp the quest marks, NamePlacerFights.cpp the fight's rules and
// NamePlacerHeads.cpp the heads that the names keep off, NamePlacerNear.cpp what a name asks of those near it,
// NamePlacerAside.cpp a giver's name beside the HUD with nobody near, NamePlacerTails.cpp the room about the hero's
// title. Only those files and the tests of the rise and of the standing include it, and it is hidden from other
// libraries, as it was when one file held it all, but for the rise over a crowd.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Director.h"
#include "uilogic/hud/BoxGrid.h"
#include "uilogic/hud/OverheadNames.h"
#include "uilogic/hud/OverheadParts.h"

namespace nameplacing {

/// What the rises of one name from one height may meet, picked once for all of them from what it keeps clear of: the
/// search for room tries a name at some ten places a step aside of each other, each rising from the same foot and
/// stopping at the same height. Of each, in their order, its index in the list risen clear of, its columns, its foot
/// and its top, side by side. Main thread only.
struct MayMeet {
  std::vector<std::size_t> at;
  std::vector<float> lefts;
  std::vector<float> rights;
  std::vector<float> feet;
  std::vector<float> tops;
  std::size_t count = 0;

  /// To be called whenever the list risen clear of changes but by an added box: what was picked is picked again.
  /// Where the tests run, a rise over a list made again without it, its heads not those picked from, stops the game.
  MayMeet& forget() {
    mPicked = false;
    return *this;
  }

 private:
  friend float liftClearOfThoseNear(const engine::Rect&, const std::vector<engine::Rect>&, std::size_t, BoxGrid&,
                                    MayMeet&, const std::vector<engine::Rect>&, float);
  // What they were picked for: the rises from `mFoot`, of a name up to `mTop`, that stop short of `mHighest`, within
  // the columns from `mLeftmost` to `mRightmost`, over the first `mListed` of the list, of which `mPlaced` names.
  bool mPicked = false;
  float mFoot = 0;
  float mTop = 0;
  float mHighest = 0;
  float mLeftmost = 0;
  float mRightmost = 0;
  std::size_t mListed = 0;
  std::size_t mPlaced = 0;
  std::vector<engine::Rect> mHeads;  // the list's boxes after the names placed when picked, outside a release build
};

/// How far `area` rises clear of `clearOf`, as liftClearOf gives with `labels` and `most`, where the first `placed` of
/// `clearOf` are the names placed so far, filed in that order in `grid` as far as it holds them: the rest of them are
/// filed first. Of those it asks only the ones that the grid files near the area's columns, from its foot up to where
/// the rise stops; the others, the heads near the name, it asks all. What it picks from them it keeps in `mayMeet` for
/// the next rise from the same foot to the same height, a little aside, until `mayMeet` is told to forget. Left
/// visible, as the grid is, so that it may be held to liftClearOf on its own.
float liftClearOfThoseNear(const engine::Rect& area, const std::vector<engine::Rect>& clearOf, std::size_t placed,
                           BoxGrid& grid, MayMeet& mayMeet, const std::vector<engine::Rect>& labels, float most);

/// Where everyone stands, to the pixel, in the scene and in the window (the view eases towards the hero by a hundredth
/// of a pixel a frame for a while), each label's box whole, and how many captions the HUD shows: a search for room that
/// found none is not made again while this stays the same. Not where the captions stand: the HUD's buttons that call
/// for a tap swell and shrink every frame, their captions with them, and the search would be made each frame again; a
/// caption that comes or goes, as the icon lists fold, changes their count. Left visible, so that what it tells apart
/// may be held to on its own; the names' lists are hidden, which would hide it too.
[[gnu::visibility("default")]] std::size_t standingOf(const std::vector<overheads::Overhead>& overheads,
                                                      const std::vector<HudCaption>& captions);

}  // namespace nameplacing

#pragma GCC visibility push(hidden)
namespace nameplacing {

using engine::Node;
using engine::Rect;
using overheads::bodyOf;
using overheads::drawnOf;
using overheads::faceOf;
using overheads::headOf;
using overheads::isAcrossFigure;
using overheads::Overhead;
using overheads::textsOf;
using overheads::trunkOf;

/// What a rise may meet, in the order in which it asks them: of each its index in the list risen clear of, its foot
/// and its top, side by side, as each step up asks them again from the first. Only the first `count` hold them.
struct Across {
  std::vector<std::size_t> at;
  std::vector<float> feet;
  std::vector<float> tops;
  std::size_t count = 0;

  /// Empties it, with room for `most`.
  void clear(std::size_t most) {
    if (at.size() < most) {
      at.resize(most);
      feet.resize(most);
      tops.resize(most);
    }
    count = 0;
  }
  /// Adds `box`, the `index`th, where `meets` says so.
  void add(std::size_t index, const Rect& box, bool meets) {
    at[count] = index;
    feet[count] = box.minY();
    tops[count] = box.maxY();
    count += meets ? 1 : 0;
  }
};

/// A name of a fight that stands elsewhere than where it would first find room, to leave that room to those behind:
/// it passes its own place and as many places aside as `passed` counts, one of them its own place; with -1, it waits
/// wherever it would stand. With `away` (-1 to the left, 1 to the right), it stands aside to that side only, away from
/// the one behind whose room it took, at the farthest place there where it finds room.
struct Elsewhere {
  std::size_t index = 0;
  int passed = -1;
  float away = 0;
};

/// What a frame's layout of the names works in, kept from frame to frame so that it allocates nothing once the lists
/// have grown to the scene's size: the names are laid out every frame of a town or a fight. Main thread only; each
/// list is emptied before use.
struct Scratch {
  std::vector<Overhead> overheads;
  std::vector<HudCaption> captions;
  std::vector<Rect> placed;
  std::vector<Rect> placedLabels;
  std::vector<Rect> placedMarks;
  std::vector<Rect> headsNear;
  std::vector<Rect> clearOf;
  std::vector<std::pair<Rect, std::size_t>> shownNames;
  std::vector<Node*> title;
  Across across;    // liftClearOf's
  MayMeet mayMeet;  // what the rises of the name being placed may meet, since its list was last set
  // The placed boxes and the reach of each figure, filed by where they lie, and what a question of them found.
  BoxGrid placedGrid;
  BoxGrid figuresGrid;
  std::vector<std::size_t> placedNear;
  std::vector<std::size_t> figuresNear;
  // A fight's look ahead: where the names stood before a placing, also before the town's placings with the hero's
  // label aside, and which give way in the one being tried.
  std::vector<Rect> fightsAreas;
  std::vector<std::size_t> fightsLeftOut;
  std::vector<Elsewhere> fightsTried;  // of each, the side away from the one behind
  std::vector<Elsewhere> fightsElsewhere;
  std::vector<std::optional<engine::Point>> fightsHeadTops;  // of each figure, once asked (NamesPlacer::headsTop)
  std::vector<float> fightsAsides;  // the places a step or a few aside that a name of a fight tries, in their order
};

inline Scratch& scratch() {
  static Scratch lists;
  return lists;
}

constexpr float kNameGap = 2;
/// How far apart two names on one line stand, about a space between words: names closer than that read as one.
constexpr float kNameSpace = 6;
/// How far apart two names keep, in town as in a fight: one over the other by about the height of a capital of their
/// type, nearer than which a player reads the two as the lines of one label ("Captain Mira" over a player's name,
/// "Brenna" over "Fenmund", or diagonally "Fenmund Brenna"); and across, where their lines meet, by three and a
/// space between words: nearer than about three capitals two names of one type read as one line ("Aldmund Wren" at 40
/// points apart, "Dorric Ember Fox" at 8), and three (42 points) is the floor that the journeys ask between their
/// letters; the space over it is a margin, as their boxes are about, not exactly, their letters. In a fight the later
/// of two such names rises clear of the other by as much, within a line, or waits.
constexpr float kNamesApartUp = 14;
constexpr float kNamesApartAcross = 3 * kNamesApartUp + kNameSpace;
/// How far across a name keeps from the tails of the ribbon of a title over the hero's name, where they reach past his
/// words: art, not letters, so nearer than two names keep, but not so near that the name and his label read as one
/// line; a caption's letters keep as far from a name on their line.
constexpr float kNameOffTheTails = 20;
/// How far a name rises in town, at most, clear of what stands in front of it: over the name of one who stands a step
/// behind, whose name stands over a taller figure (about two lines of the names' type, of about 26 points, a capital's
/// height between, and a step), as a fight's names rise by a line. Higher, over a stack of names or a label of three
/// lines, it would stand far over its owner's head, in a crowd over another's, or among the HUD's rows, and read as a
/// caption there: it waits while the two stand together.
constexpr float kMostRiseInTown = 80;
/// How tall a label in town may be for a name to stand right over it, in its columns: one line of the names' type, of
/// about 26 points, with a badge beside it, and a margin. Over a label of two lines, as a title's ribbon over a
/// player's name (about 60 points), and nearer than two capitals' height, a name reads as its top line rather than as
/// a label of its own, whether it rose there or stands over its own head behind it: it waits while the two stand so.
constexpr float kTallestLabelToStandOn = 40;
constexpr float kOverATallLabel = 2 * kNamesApartUp;

/// How far the bones of the figure that stands on `box` reach: no further than the box's width to either side and its
/// height above.
inline Rect reachOfFigure(const Rect& box) {
  return {box.minX() - box.size.width, box.minY(), 3 * box.size.width, 2 * box.size.height};
}

/// Whether `area` may meet the figure that stands on `box`.
inline bool mayMeetFigure(const Rect& area, const Rect& box) { return area.intersects(reachOfFigure(box)); }

/// How far `area` rises clear of those that `across` holds, as liftClearOf does: those that share its columns and
/// reach above its foot.
inline float climbClearOf(Rect area, const Across& across, const std::vector<Rect>& labels, float most) {
  const float start = area.origin.y;
  // Each step up leaves the box met under the name's foot for good, so the steps are no more than the boxes.
  for (std::size_t tries = 0; tries <= across.count; ++tries) {
    const float foot = area.minY();
    const float top = area.maxY();
    std::size_t met = 0;
    while (met < across.count && !(foot < across.tops[met] && across.feet[met] < top)) ++met;
    if (met == across.count) break;
    const std::size_t at = across.at[met];
    area.origin.y = across.tops[met] + (at < labels.size() && labels[at].size.width > 0 ? 0 : kNameGap);
    if (area.origin.y - start > most) break;
  }
  return area.origin.y - start;
}

/// Whether `box` shares the columns of `area` and reaches above its foot: what a rise of `area` may meet.
inline bool acrossTheRise(const Rect& area, const Rect& box) {
  return area.minX() < box.maxX() && box.minX() < area.maxX() && area.minY() < box.maxY();
}

/// How far `area` must rise to share no point but an edge with any of `placed`. Over one for which `labels` holds a
/// name's place, which holds the room kept about that name, it may stand right on the edge; over the others, such as
/// heads and bodies, it keeps the gap. Once it has risen further than `most`, it stops there and gives how far it rose
/// so far, short of the whole rise.
inline float liftClearOf(Rect area, const std::vector<Rect>& placed, const std::vector<Rect>& labels,
                         float most = std::numeric_limits<float>::infinity()) {
  // A rise keeps the columns, so only what shares them can be met: those are picked out once, in their order, rather
  // than the whole crowd's names and heads asked again after each step up. It only goes up, so of those only what
  // reaches above its foot can be met.
  Across& across = scratch().across;
  across.clear(placed.size());
  for (std::size_t at = 0; at < placed.size(); ++at) across.add(at, placed[at], acrossTheRise(area, placed[at]));
  return climbClearOf(area, across, labels, most);
}

/// Whether a name in `area` stands among the HUD's buttons, in a row of their grid: right under the picture of a button
/// and right over another's, nearer than a line to each and across from them, as the caption of one more button would.
/// The HUD's own pictures and plates, as the hero's frame and its bars, make no row.
inline bool isAmongButtons(const Rect& area, const std::vector<HudCaption>& captions) {
  const auto button = [&](bool above) {
    return std::any_of(captions.begin(), captions.end(), [&](const HudCaption& caption) {
      if (!caption.icon || caption.picture) return false;
      const Rect& box = caption.area;
      const float shared = std::min(area.maxX(), box.maxX()) - std::max(area.minX(), box.minX());
      const float gap = above ? box.minY() - area.maxY() : area.minY() - box.maxY();
      const bool onThatSide = above ? box.center().y > area.center().y : box.center().y < area.center().y;
      return onThatSide && shared > kNameBesideCaption && gap < kNameOffACaptionsLine;
    });
  };
  return button(true) && button(false);
}

/// The sign of a quest mark in `mark`, without the faint glow round it, which may lie over what is beside it.
inline Rect markSignOf(const Rect& mark) {
  constexpr float kMarkGlow = 10;
  return {mark.minX() + kMarkGlow, mark.minY() + kMarkGlow, std::max(0.0f, mark.size.width - 2 * kMarkGlow),
          std::max(0.0f, mark.size.height - 2 * kMarkGlow)};
}

/// Where a name is tried, in turn, when where it rises to would leave it out: a step aside, as it rises, no further
/// than keeps its middle over its owner's head, so that it still reads as his and not as the name of a neighbour or
/// as a caption of the HUD beside; then a little lower than its own place, beside the head under it, and aside from
/// there. Each step is half a step down or a step across, in the window.
constexpr float kNameStep = 8;
constexpr int kStepsDown = 3;    // about the margin between a name's letters and the head under it
constexpr float kHeadGraze = 4;  // how near the foot of the name's box may come to the top of its own figure
/// How far the hero's name may come down over the top of his figure, onto his hair or his hat's crown, above his face,
/// where a caption of the HUD takes its place over his head: his player reads his own name wherever he stands.
constexpr float kHeroHairUnderName = 14;
constexpr int kHeroStepsDown = static_cast<int>(kHeroHairUnderName / (kNameStep / 2)) + 1;
/// How far a name that looks for room may stand above where it rose to, over its owner's head: less than a name's
/// height, so that it still reads as the name of the one under it and not as a caption of the HUD that it came near,
/// while the one under it may stand out of sight behind the HUD's buttons.
constexpr float kMostRiseOver = 20;
/// How far up or down the street one of the townsfolk stands from the hero, at most, to stand level with him: a
/// fraction of a step, where which of the two is drawn in front is only which came first.
constexpr float kLevelWithTheHero = 4;
/// How far the hero's name may rise over its place clear of the quest mark of one a step in front of him, whose
/// name finds no room there: about the height of the mark's sign and a space, beside which his name would read as
/// the mark's.
constexpr float kHeroOverAQuestMark = 56;
/// How far a name's middle may stand aside of the middle of its owner's head, at most: the head of a wide figure, the
/// middle half of what its bones draw with a staff or a cape beside it, is wider than the head itself.
constexpr float kMostAside = 4 * kNameStep;
/// The side of a cell of the grids by which the names placer finds what is near a name: some half a line of names, a
/// few steps aside, so that what the grid gives lies close about it.
constexpr float kGridCell = 16;

/// How far a name may step aside to the left (a negative distance) and to the right.
struct Reach {
  float left = 0;
  float right = 0;
};

/// The `index`th step aside of a name, counted from the place above the head: 0, -1, 1, -2, 2, ... steps, leaving out
/// those beyond `reach` on their side, past which `index` moves on to the step given; none once both sides are passed.
inline std::optional<float> stepAside(int& index, Reach reach) {
  for (;; ++index) {
    const float steps = static_cast<float>((index + 1) / 2) * (index % 2 == 1 ? -1.0f : 1.0f);
    const float across = steps * kNameStep;
    if (across >= reach.left && across <= reach.right) return across;
    if (std::abs(across) > std::max(-reach.left, reach.right)) return std::nullopt;
  }
}

/// How far across `area` moves to lie whole in `window`, a space off its side, where the side would cut it or it would
/// stand against it: letters on the window's edge read as cut; 0 where it lies inside or wholly outside.
inline float intoTheWindow(const Rect& area, const Rect& window) {
  if (area.maxX() <= window.minX() || area.minX() >= window.maxX()) return 0;
  if (area.minX() < window.minX() + kNameSpace) return window.minX() + kNameSpace - area.minX();
  if (area.maxX() > window.maxX() - kNameSpace) return window.maxX() - kNameSpace - area.maxX();
  return 0;
}

/// `area` moved by `by`.
inline Rect shifted(const Rect& area, engine::Point by) { return Rect(area.origin + by, area.size); }

/// `area` grown by `by` on each side.
inline Rect grown(const Rect& area, engine::Size by) {
  return {area.minX() - by.width, area.minY() - by.height, area.size.width + 2 * by.width,
          area.size.height + 2 * by.height};
}

/// The room that a name shown at `spot` keeps about it from the quest marks behind it: a space on either side of it
/// along its line, as two names on one line keep apart.
inline Rect marksRoomOf(const Rect& spot) { return grown(spot, {kNameSpace, 0}); }

/// Whether `name` stands over `x` across.
inline bool over(const Rect& name, float x) { return name.minX() <= x && x <= name.maxX(); }

/// Whether the name in `upper` stands less than two capitals over the label of two lines in `lower`, in its columns.
inline bool rightOver(const Rect& upper, const Rect& lower) {
  const float shared = std::min(upper.maxX(), lower.maxX()) - std::max(upper.minX(), lower.minX());
  return lower.size.height > kTallestLabelToStandOn && shared > 0 && upper.minY() >= lower.minY() &&
         upper.minY() - lower.maxY() < kOverATallLabel;
}

/// The name being placed, with its quest mark: where the two stand, and how far the name has moved from there.
struct Placing {
  Overhead& overhead;
  /// A mark rises with its name, and what stands behind keeps clear of both; the name alone hides under a caption.
  Rect markAtItsPlace;
  Rect own;
  /// How far it moved, and how far it rose clear of what is in front before it looked for room.
  engine::Point moved;
  float rise = 0;
  /// How far the hero's may rise over the quest mark of one a step in front of him.
  float heroOverAMark = 0;
};

/// One frame's placing of the names, front to back: what the names placed so far take, and each name in turn.
class NamesPlacer {
 public:
  NamesPlacer(std::vector<Overhead>& overheads, const std::vector<HudCaption>& captions, NameLifts& lifts,
              NameRoom room)
      : mOverheads(overheads), mCaptions(captions), mLifts(lifts), mRoom(room) {
    mPlaced.clear();
    mPlacedLabels.clear();
    mPlacedMarks.clear();
    mShownNames.clear();
  }

  void placeAll();
  /// In a fight, the names that stand elsewhere this time than where they would first find room, to leave it to those
  /// behind them. Held by reference until the placing ends.
  void tryElsewhere(const std::vector<Elsewhere>& names) { mElsewhere = &names; }
  /// How far across the hero's label stands off its own place this time, to leave the place nearer her head to the
  /// name of one beside him: in a fight, where the label may not stand there, it keeps its place; in town the place
  /// that it keeps off the heads and the HUD from is that one, and with `lineAlone` it is the line of his name alone,
  /// his title hidden until the next frame (placeTownsNames), to leave that room to the name of `forWhom`.
  void heroStepsAside(float across, bool lineAlone = false, const LivingObject* forWhom = nullptr) {
    mHeroAside = across;
    mHerosLineAside = lineAlone;
    mHeroAsideFor = forWhom;
  }
  /// In town, where no step of his label aside leaves the one he stands on, `forWhom`, the room for her name: his whole
  /// label gives way this time, until the next frame, and the room over his head and hers is hers.
  void heroYieldsTo(const LivingObject* forWhom) {
    mHeroYields = true;
    mHeroAsideFor = forWhom;
  }

 private:
  void place(std::size_t index);
  /// What the name of the `index`th, with its mark in `own`, keeps clear of: the names placed, and in town the heads
  /// of those who stand behind near it, over which it is drawn; the hero's own, placed first, keeps off the heads of
  /// all near him, in front as behind, and a space off the sign of the quest mark of one in front of him, which stays
  /// over that one's head where his name finds no room there. Gives how far the hero's may rise over such a mark.
  /// A name with a quest mark (a quest to give, to take back or under way), which tells the player that its owner has
  /// something for him, keeps its place over his head with the mark before a passer-by, another player: rising clear
  /// of her head, taller than his, they would go far over his own or under the HUD, and her name, over his head
  /// there, would read as his. Hers waits or stands aside of his. A name with a quest mark keeps off the head of the
  /// hero behind him, but the mark, narrow, may stand over it alone, as over the hero's figure, where the name finds
  /// no room: the hero's own label tells him who he is.
  float keepOffTheHeadsNear(std::size_t index, const Rect& own);
  /// Where the hero's label, the `index`th name, finds room within `reach` clear of the heads that the bones draw near
  /// him, face, hair and hat, as well as of the estimates from their figures' boxes, as seekRoom does; false where it
  /// finds none, and the heads near him are then the estimates alone again, which leave him more room aside.
  bool seekRoomOffTheFaces(std::size_t index, Placing& name, Reach reach);
  /// Whether the letters of the hero's label in `letters` lie across the face, as the bones draw it, of one of the
  /// townsfolk who give and take back the quests, or of another player who stands alone, no other player's face near
  /// hers, where he stands a step or more in front of her: the face that his player looks at as he comes to her, or as
  /// she passes behind him. His letters, not his label's box, which is wider by its badge and title.
  bool acrossAFaceOfTheTown(const Rect& letters);
  /// In town, whether the `index`th name, risen by `rise` to `area`, stands over the middle of the head of one of the
  /// townsfolk behind it, a line or more over its own place: there it stands where her name goes and reads as hers.
  bool risesOntoATownsHeadBehind(std::size_t index, const Rect& area, float rise) const;
  /// In town, whether the `index`th name, a passer-by's, risen by `rise` to `area`, a line or more over its own place,
  /// stands level with the quest mark over the head of one of the townsfolk behind her, nearer it than two names on
  /// one line keep: read together, the mark would read as hers, and she as the one with something for the hero.
  bool risesBesideAMarkBehind(std::size_t index, const Rect& area, float rise) const;
  /// The same of a place that the name being placed, not the hero's, looks at as it seeks room, moved by `by` to
  /// `area`.
  bool seeksOntoATownsHeadBehind(const Placing& name, const Rect& area, engine::Point by) const;
  /// In town, whether the `index`th name, a giver's, risen by `rise` to `area` over the hero's label in front of it,
  /// stands a line or more over its own place and over more than a few columns of his letters: stacked on them, it
  /// reads as his label's first line.
  bool risesOntoTheHerosLabel(std::size_t index, const Rect& area, float rise) const;
  /// Whether the `index`th name is one that risesOntoTheHerosLabel asks of: a giver's with her quest mark, behind the
  /// hero, or one of the townsfolk's without a mark, behind him or level with him, within kLevelWithTheHero.
  bool readsAsTheHerosTitleOverHim(std::size_t index) const;
  /// In town, whether the `index`th name, a passer-by's, in `area` stands over the quest mark of one in front of her,
  /// shown without its name, in its columns and less than a capital over it: the two read as one label, the mark as
  /// hers, over her head behind his.
  bool overAMarkAloneInFront(std::size_t index, const Rect& area) const;
  /// Where the letters of the hero's label lie with it moved by `moved`.
  Rect herosLettersAt(engine::Point moved) const;
  /// Whether the letters of the hero's label, the name, in `area` stand over the middle of the head of one of the
  /// townsfolk near him, in front or behind: stepped aside there, as where a caption of the HUD takes his own place,
  /// they stand where her name goes and read as hers.
  bool overATownsHead(const Placing& name, const Rect& area) const;
  /// Where the hero's label, the `index`th name, would still lie across such a face wherever it finds room within
  /// `reach`, as straight in front of her: whether the line of his name alone finds room off the faces and heads near
  /// him, as seekRoomForTheNamesLine does, his title hidden until the next frame.
  bool namesLineOffTheTownsFaces(std::size_t index, Placing& name, Reach reach);
  /// The face of `figure` that the letters of the hero's label, in `letters`, keep off, as acrossAFaceOfTheTown asks
  /// it: her head as the bones draw it where her name may show once his label gives way; where a caption of the HUD
  /// takes her name's place, or where her face stands behind his head, her face alone as her bones draw it, eyes, brows
  /// and mouth under a helmet's brim. Nothing for anyone else, or where the bones draw no face.
  std::optional<Rect> faceHisLabelKeepsOff(Overhead& figure, const Rect& letters);
  /// Whether the face of `figure`, who stands behind the hero, lies behind his head as drawn, the middle of her eyes
  /// and mouth under his hat or hair, and their sides within his head's: the player sees the hero's head there, and a
  /// name of hers over it would read as his. His label keeps off such a face only as her bones draw it, eyes, brows and
  /// mouth, not off her hat or crown over his.
  bool faceHiddenBehindTheHero(const Overhead& figure) const;
  /// Where the letters of the hero's label, the `index`th name, lie across such faces alone, of those whose names'
  /// places a caption of the HUD takes: whether his whole label, else the line of his name alone (his title hidden
  /// until the next frame), finds room within `reach` off them and off the estimates of the heads near him. Nothing
  /// where they lie across the face of one whose name may show, or across none.
  std::optional<bool> offTheFacesUnderCaptions(std::size_t index, Placing& name, Reach reach);
  /// In town, where the name of one in front, the hero's among them, meets the place `own` of the `index`th name and
  /// stands over this one's head, or this one would rise over it above that one's head, the two stacked there read as
  /// two names of one figure: the one in front keeps the place, and this one waits until they part. Gives the name of
  /// one in front over this one's head, where this one's mark too would read as his; and whether this one's name
  /// stands over the head of one in front, beside whose name this one's narrow mark may still stand over its own head.
  /// Right behind a name and its quest mark, which keep their place, also where this one would rise a capital clear
  /// of them over his head: over his mark, it would read as his.
  std::pair<std::optional<Rect>, bool> headTakenInTown(std::size_t index, const Rect& own);
  /// In a fight, whether the `index`th name, with its mark in `own` moved by `moved`, waits: hidden where it rose, and
  /// put back the next frame, as in town, until the two part, taking no room from the names behind. A fight's name
  /// rises clear of those in front by a line at most: risen over the body of one in front, as the name of a pet that
  /// runs behind the hero's legs, or onto the name over the head of one in front, or standing a space or less over
  /// it, it would stand over his head and read as a second name of his; in one column with another name less than two
  /// capitals over or under it, the two would read as one label of two lines. Likewise where it would lie across the
  /// head or body of one who stands behind, over whom it is drawn, as a pet's that stands before a taller raider or
  /// across a chief's chest and club: it would read as his, and more so where he shows no name of his own.
  bool waitsInAFight(std::size_t index, const Rect& own, engine::Point moved);
  /// In a fight, where the `index`th name would wait or be left out, looks for a place a step or a few aside of its
  /// own, each risen clear of the names before it as a fight's names rise, at which it neither waits nor is left out,
  /// and under which its owner's head is the nearest; moves it there. In a crowd, where the heads of several stand
  /// within a name's width, the names wait over their own heads for each other, and a player would read none: aside,
  /// still over its owner's figure and nearer his head than any other, a name reads as his. Where no place aside holds
  /// at its height, it rises over the figure in front that it would lie across, or two capitals clear over a name
  /// shown under it in its columns, nearer than which the two would read as one label, within a line of its place.
  bool standAsideInAFight(std::size_t index, Placing& name);
  /// In a fight, where the `index`th name, placed, stands farther aside of its owner's head than a name may step, as
  /// over a staff held out, moves it to the place aside nearest his head where it stands as standAsideInAFight has
  /// it, where that place is nearer his head; else leaves it.
  void nearerItsHeadInAFight(std::size_t index, Placing& name);
  /// How far the name in `area` rises to stand clear over the figures in front that it lies across, as a name behind a
  /// lancer over his helmet's horns; nothing where it lies across none.
  std::optional<float> riseOverTheFigureInFront(const Placing& name, const Rect& area) const;
  /// The middle of the top of the head of `overhead` as a player reads it, its face and what stands over it, without
  /// the hair that hangs beside it; the held head's (faceOf) where its bones draw neither. Asked once a frame in a
  /// fight.
  engine::Point headsTop(Overhead& overhead) const;
  /// In a fight, how far across the hero's label, the name, moves off its place, as heroStepsAside asks: as far as
  /// his reach lets it, where it stands whole in the window and clear of the HUD; 0 where it may not.
  float herosStepInAFight(const Placing& name) const;
  /// How many places the `index`th name passes where the placing looks ahead (Elsewhere), 0 where it does not.
  int placesPassed(std::size_t index) const;
  /// The side to which it stands aside there, away from the one behind (Elsewhere), 0 where it may stand either side.
  float placesAway(std::size_t index) const;
  /// Whether the head of the owner of the name is nearer the foot of `area` than the head of anyone else near it,
  /// the hero and those who show no name among them, from the middle of its foot to the middle of each head's top,
  /// the heads as the bones draw them (faceOf), which are asked only of those near the name.
  bool nearestItsOwnHead(Overhead& owner, const Rect& area);
  /// Whether a name in `area` shares columns with a name shown before it, less than two capitals over or under it:
  /// the two read as the lines of one label ("Brenna" a capital over "Robin"), as a name over a title's ribbon does.
  bool inOneColumnWithAName(const Rect& area) const;
  /// How far `area`, where the name with its mark would stand, rises clear of what it keeps clear of, in `lift`; and
  /// whether it may stand there: in town no higher than the most over its place and not right over a label of two
  /// lines. Without `exactly`, for a search that takes no place where it may not stand, a rise that goes higher than
  /// the most in town stops a little past it, and `lift` then falls short of the whole.
  bool mayRise(const Placing& name, const Rect& area, float& lift, bool exactly = true) const;
  /// How far `area` rises clear of what the name being placed keeps clear of, `mClearOf`, as liftClearOf gives, with
  /// `labels` and `most` as there: of the names placed it asks only those that the grid files near its columns, from
  /// its foot up to where the rise stops. Where `mClearOf` was not set from the present names placed
  /// (clearOfThePlaced), it asks them all.
  float liftClearOfThoseNear(const Rect& area, const std::vector<Rect>& labels, float most) const;
  /// The indices, from `from` on in ascending order, of the figures whose bones may reach `area` (mayMeetFigure) and
  /// some more near it. Valid until the next call.
  const std::vector<std::size_t>& figuresNear(const Rect& area, std::size_t from) const;
  /// Looks for a place for the name, aside as far as `reach` and lower, then higher over what hides it; moves it there.
  /// The hero's, while he stands where he stood, first keeps the place where it stood last frame off its own, as long
  /// as that place is still one that it may take (standsWhereItStood).
  bool seekRoom(Placing& name, Reach reach) const;
  /// Whether the hero's label stays where it stood last frame (heldPlaceOf), where its own place over his head is
  /// taken and the held place is still good; moves it there.
  bool standsWhereItStood(Placing& name, Reach reach) const;
  /// Whether the name may stand moved by `by`, `down` half steps lower than its place: where it is no lower, `by`
  /// takes the rise clear of what is placed before it.
  bool mayStandAt(const Placing& name, engine::Point& by, int down) const;
  /// Where the hero's label stood last frame, off its place over his head, where all stand still and it is the same
  /// label, his title over his name or the line of his name alone, and within `reach`: as a breath of his or of one
  /// beside him turns which of two good places comes first, his label would hop between them.
  std::optional<engine::Point> heldPlaceOf(const Placing& name, Reach reach) const;
  /// Where the hero and everyone about him stand in his scene, folded into one number: a label is held only while none
  /// of them has moved, as what it keeps off would then stand elsewhere.
  std::size_t whereTheyStand() const;
  /// How far the hero's name may step aside: as long as the middle of his head stays under it and the middle of its
  /// letters over his figure.
  static Reach herosReach(Overhead& overhead);
  /// In town, where the name would rise more than a line clear of the names and heads placed before it, the nearest
  /// place a step or a few aside at its own height where it rises over nothing and is shown, as far as it moves.
  std::optional<engine::Point> stepAsideRatherThanRise(const Placing& name, float rise) const;
  /// In town, where the name of one with a quest mark, or of the one he came to talk to where his label stepped aside
  /// for her, with nobody but the hero near her, whose label shows, found no room by seekRoom: the nearest place at its
  /// own height, a pixel at a time, clear of the HUD and of all else, as far aside as the middle of its letters stays a
  /// small step (kMostAside) off the middle of her figure, or, where his label stepped aside to leave her the room over
  /// his head, off the middle of his head; moves it there.
  bool seekRoomBesideTheHudAlone(Placing& name) const;
  /// Looks for a place for the line of the hero's name alone, the title over it hidden, as seekRoom does; where it
  /// finds one, moves the name there and hides the title until the next frame.
  bool seekRoomForTheNamesLine(Placing& name, Reach reach);
  /// Whether a name in `area` lies under the figure of someone in front of it, who is drawn over it, the hero's among
  /// them while he stands in front of it.
  bool underFigure(const Placing& name, const Rect& area) const;
  /// The same, but for the hero's figure, which hides no quest mark: his own label tells him who he is.
  bool underFigureInFront(const Placing& name, const Rect& area) const;
  /// Moves `node`, a name or a mark, by `by` in the window, and notes it in the lifts, in its parent.
  void moveBy(Node& node, engine::Point by);
  /// Whether the name, whose quest mark over it takes the room kept about a name placed before, may stay at its place
  /// moved by `by` (a step aside, at its own height) with its mark over it: the name alone is clear there, and so is
  /// the mark by the room that marks keep.
  bool nameStaysUnderItsMark(const Placing& name, engine::Point by = {}) const;
  /// Whether the quest mark of the name, which finds no room, has room alone over its owner's head.
  bool markHasRoomAlone(const Placing& name) const;
  /// The name placed before that the sign of the quest mark of the name, at its place, meets or stands a space beside,
  /// or else on whose line it stands (labelOnTheSignsLine).
  std::optional<Rect> nameBesideTheMark(const Placing& name) const;
  /// The shown name, the hero's among them, on whose line a quest mark's sign in `sign` stands, on its letters or just
  /// after them, where the two read as one label ("V1 Aldan ?"), as a sign on a caption's line reads as the caption's.
  std::optional<Rect> labelOnTheSignsLine(const Rect& sign) const;
  /// The hero's label, where the sign of the quest mark of the name, at its place, lies across his figure in front of
  /// her, as over a tall hat: his label, over his head, is then the nearest to it.
  std::optional<Rect> herosLabelOverTheMark(const Placing& name) const;
  /// Where the quest mark of the name, whose owner's head lies under `label`, the name of one in front, stands alone
  /// beside that label, or over the hero's straight over her head, as far as it moves from its place; nothing where it
  /// has no room there.
  std::optional<engine::Point> markBesideTheLabelOver(const Placing& name, const Rect& label) const;
  /// Whether the quest mark of the name, moved by `by` from its place, stands clear there and reads as its owner's,
  /// nearer her head than anyone else's but, `overTheHero`, the hero's; `byBoth`, from the sign's foot to the top of
  /// each head as well as from its middle to the nearest edge of each where it stands beside her head; nearer hers
  /// by more than `nearerBy` window pixels.
  bool markMayStandAt(const Placing& name, engine::Point by, bool overTheHero = false, float fartherAside = 0,
                      bool byBoth = false, float nearerBy = 0) const;
  /// Where the quest mark of the name finds no place and the hero's label is all that takes its own place over her
  /// head, clear of the HUD and of everyone else: his title is hidden until the next frame, and the mark stands there.
  /// Where the line of his name would meet it too, the mark stands beside her head where it has room there, else his
  /// whole label is hidden. How far the mark moves from its place, where it stands alone so.
  std::optional<engine::Point> heroGivesWayToTheMark(const Placing& name);
  /// Where the name, which waited under the hero's label, shows under its quest mark where his whole label gave way
  /// to the mark: at its own place, or risen a little clear of his figure, and clear there of everything else that it
  /// keeps clear of and of the HUD; as far as it moves from its place. Nothing where it has no room there.
  std::optional<engine::Point> nameWhereTheHeroGaveWay(const Placing& name) const;
  /// Whether the hero's label shows, placed, so that it may give way to a quest mark.
  bool heroMayGiveWay() const;
  /// Whether a quest mark's sign in `sign` meets `label`, a name's, grown by `space` on each side, or stands on its
  /// line, where the two read as one label.
  static bool takesTheSign(const Rect& label, const Rect& sign, engine::Size space);
  /// Whether a quest mark's sign in `sign` meets the room that a name placed before keeps from the marks
  /// (mPlacedMarks), leaving out the hero's with `pastTheHero`.
  bool meetsAMarksRoom(const Rect& sign, bool pastTheHero) const;
  /// Whether the line of the hero's name alone leaves room for the sign of a quest mark in `sign` (takesTheSign, by
  /// `space`); his title's parts go into scratch().title.
  bool herosNamesLineClearOf(const Rect& sign, engine::Size space);
  /// Hides the hero's title until the next frame where the line of his name alone leaves room for the sign of a
  /// quest mark in `sign` (takesTheSign, by `space`), else his whole label.
  void heroGivesWayTo(const Rect& sign, engine::Size space);
  /// Where the quest mark of the name, whose own place over its owner's head is cut, as by a caption of the HUD over
  /// her head or the hat of one in front, stands alone beside her head instead, a step or a few from its place and
  /// off her face, as far as it moves; nothing where it has no room there either.
  std::optional<engine::Point> markBesideItsHead(const Placing& name) const;
  /// The same where the hero's label is all that takes every place beside her head, as his title and name on the
  /// mark's line on her far side, where someone else stands on her near side: his title, or his whole label, gives way
  /// until the next frame, as at her mark's own place (heroGivesWayToTheMark).
  std::optional<engine::Point> markBesideItsHeadPastTheHero(const Placing& name);
  /// Where the quest mark of the name, whose owner's head lies under the hero's shown label, stands a capital over that
  /// label, straight over her head or, `aside`, a step or a few to either side of it, still over his label, as far
  /// as it moves from its place; nothing where it has no room there.
  std::optional<engine::Point> markOverTheHerosLabel(const Placing& name, bool aside) const;
  /// Where the hero's label, shown at `spot`, wears a title whose ribbon's tails reach past his words (the line of his
  /// name with its badge, and the ribbon's plate, which carries the title's words): those words' columns, at the
  /// label's whole height; nothing where no tails reach past them.
  std::optional<Rect> herosWordsAcross(const Overhead& overhead, const Rect& spot) const;
  /// The room that the `index`th name, shown at `spot` or waiting, and its mark alone take from those behind.
  void takeRoom(std::size_t index, const Rect& spot, bool shown, bool waits, bool markAlone,
                const Rect& markAtItsPlace);

  // A name keeps clear of the HUD's texts, buttons, plates and pictures, as the way-finding button's portrait and
  // ring, which are drawn over it and would cut it; in town, also of the rows of the HUD's buttons, between whose
  // captions and pictures it would read as one more caption. A name that shares a caption's columns keeps as far from
  // it up and down as from another name, or reads as its second line ("Wren" under "Dailies"). The hero's own label
  // keeps off the caption's letters and line only: a player knows his own name, and under a caption a little above his
  // head the wider distance would bring it down onto his hair. A quest mark is asked by markCutByTheHud.
  bool hides(const Rect& area, const HudCaption& caption, bool aLine = true) const {
    return (aLine ? isUnderCaption(area, caption) : isOnCaption(area, caption)) && caption.area.intersects(mWindow);
  }
  bool underCaption(const Rect& area, bool aLine = true) const {
    return std::any_of(mCaptions.begin(), mCaptions.end(),
                       [&](const HudCaption& caption) { return hides(area, caption, aLine); }) ||
           (mSeek && isAmongButtons(area, mCaptions));
  }
  bool underCaption(const Placing& name, const Rect& area) const { return underCaption(area, !name.overhead.liftOver); }
  // A place that the name is moved to lies whole in the window.
  bool inWindow(const Rect& area) const {
    return mWindow.contains(area.origin) && mWindow.contains({area.maxX(), area.maxY()});
  }
  // What the name being placed rises clear of, from here on: the names placed so far.
  void clearOfThePlaced() {
    mClearOf.assign(mPlaced.begin(), mPlaced.end());
    mPlacedInClearOf = mPlaced.size();
    mMayMeet.forget();
  }
  bool meets(const Rect& area) const {
    return std::any_of(mClearOf.begin(), mClearOf.end(), [&](const Rect& other) { return other.intersects(area); });
  }
  bool markMeets(const Rect& area) const {
    return meetsAMarksRoom(area, mPastTheHero) ||
           std::any_of(mHeadsNear.begin(), mHeadsNear.end(), [&](const Rect& head) { return head.intersects(area); });
  }
  // Whether the HUD cuts a quest mark in `mark`, glow and all (isMarkCutByCaption). Asked alike of a mark alone, of
  // one that rises with its name and of one that the hero's label keeps off: such a mark does not show, and a name
  // that kept off it would stand over an empty place.
  bool markUnderTheHud(const Rect& mark) const {
    const Rect sign = markSignOf(mark);
    return std::any_of(mCaptions.begin(), mCaptions.end(), [&](const HudCaption& caption) {
      return caption.area.intersects(mWindow) && isMarkCutByCaption(mark, sign, caption);
    });
  }
  // The same, or the window's side cuts it: a mark that stands alone, or that the hero's label keeps off, stands whole
  // in the window. One that rises with its name out of the window's top goes out of sight with it.
  bool markCutByTheHud(const Rect& mark) const { return !inWindow(mark) || markUnderTheHud(mark); }
  // Whether a name in `area` stands right over a label of two lines placed before it.
  bool onATallLabel(const Rect& area) const {
    return mTallLabels && std::any_of(mPlacedLabels.begin(), mPlacedLabels.end(),
                                      [&](const Rect& label) { return rightOver(area, label); });
  }
  bool nearItsPlace(const Placing& name, engine::Point by, float reach) const {
    return by.y - name.rise <= reach && (!mSeek || by.y <= kMostRiseInTown);
  }
  // Whether the hero's label stands aside this time to leave the room over his head to the name.
  bool leftTheRoomOverHisHead(const Placing& name) const {
    return (mHeroAside != 0 || mHeroYields) && mHeroAsideFor && name.overhead.owner == mHeroAsideFor;
  }
  // A name that steps aside steps over the head of no one in front near it, whose name it would read as, however high
  // over that head it stands: a name rises at most a line or two, and within a figure's reach above him it still
  // stands where his own would. Straight over its own head a name is its owner's, the nearer head under it, wherever
  // the head of one in front lies too: there it waits only under his shown name, where the two would stack
  // (headTakenInTown). The hero's, placed first, steps over no head of the townsfolk (overATownsHead). Where his label
  // stands aside to leave the one he came to talk to the room over his head, her name may step over it: his own name
  // stands beside.
  bool overAHeadInFront(const Placing& name, const Rect& area) const {
    if (name.overhead.liftOver && mSeek) return overATownsHead(name, area);
    return std::any_of(mInFront.begin(), mInFront.end(), [&](Overhead* figure) {
      return figure->owner != name.overhead.owner && !(figure->liftOver && leftTheRoomOverHisHead(name)) &&
             mayMeetFigure(area, figure->box) && over(area, headOf(*figure).center().x);
    });
  }

  std::vector<Overhead>& mOverheads;
  const std::vector<HudCaption>& mCaptions;
  NameLifts& mLifts;
  const NameRoom mRoom;
  std::vector<Rect>& mPlaced = scratch().placed;
  // Of each of `mPlaced` that is a name, where the name shows, without the room kept about it; empty for the others.
  std::vector<Rect>& mPlacedLabels = scratch().placedLabels;
  bool mTallLabels = false;  // whether one of them holds two lines
  // What a quest mark alone keeps off: the same, with the names a space apart only, as their own marks stand.
  std::vector<Rect>& mPlacedMarks = scratch().placedMarks;
  // The heads near the name being placed that it keeps off: in town, of those behind it; for the hero's, of all near
  // him, and the signs of the quest marks of those in front of him. A lone mark keeps off them too.
  std::vector<Rect>& mHeadsNear = scratch().headsNear;
  // What the name being placed rises clear of: the names placed so far, all of them first and in their order, as the
  // grid of them that a rise asks holds, and those heads. Set by clearOfThePlaced, and then only added to, as what a
  // rise picks from it is kept until it is set again.
  std::vector<Rect>& mClearOf = scratch().clearOf;
  std::optional<std::size_t> mPlacedInClearOf;  // how many of mPlaced it started with, as last set by clearOfThePlaced
  // Where the names placed so far show, with whose they are, for the middle of their owners' heads across.
  std::vector<std::pair<Rect, std::size_t>>& mShownNames = scratch().shownNames;
  const bool mSeek = mRoom == NameRoom::Seek;
  const Rect mWindow{{}, engine::winSize()};
  std::vector<Overhead*> mInFront;  // the figures before, which hide a name as a plate of the HUD would
  // A name in front of the hero is left out while it lies across what the hero's figure draws, as a pet's that walks
  // before the hero would lie across his chest: the hero stays to be seen whole, and the name comes back as its owner
  // steps aside.
  const std::vector<Overhead>::iterator mHero =
      std::find_if(mOverheads.begin(), mOverheads.end(), [](const Overhead& one) { return one.liftOver; });
  const std::size_t mHeroAt = static_cast<std::size_t>(mHero - mOverheads.begin());
  bool mHeroPlaced = mHero == mOverheads.end();  // the hero stands in front of the name being placed
  bool mHeroOffTheFaces = false;  // the hero's label keeps off the heads that the bones draw, besides their estimates
  bool mSeekingTheLine = false;   // the place sought is for the line of the hero's name alone
  bool mHerosLineAlone = false;   // his title gave way this frame
  bool mHeroFoundOffTheFaces = false;  // his label found room off the heads that the bones draw this frame
  std::optional<std::pair<Rect, std::size_t>> mHeroSpot;  // where the hero's name shows
  // Which of mPlaced, mPlacedLabels and mPlacedMarks, which keep step, his shown label keeps, and of mClearOf, which
  // starts with mPlaced.
  std::optional<std::size_t> mHerosRoom;
  std::optional<std::size_t> mHerosWords;  // the same for the room about his words, where his title's tails reach past
  std::optional<std::size_t> mHerosBody;   // the same for his body
  bool mPastTheHero = false;  // the quest mark being placed looks past the hero's label, which gives way to it
  // The names and figures placed so far, and the figures' reaches, filed by where they stand in the window, so that a
  // name in a crowd asks only those near it. Each is filled as it is first asked.
  BoxGrid& mPlacedGrid = scratch().placedGrid.reset(mWindow, kGridCell);
  BoxGrid& mFiguresGrid = scratch().figuresGrid.reset(mWindow, kGridCell);
  // What the rises of the name being placed may meet, picked for the last of them, which a frame starts without.
  MayMeet& mMayMeet = scratch().mayMeet.forget();
  const std::vector<Elsewhere>* mElsewhere = nullptr;  // in a fight, the names that leave their room to those behind
  float mHeroAside = 0;                         // how far across the hero's label leaves its place to a name beside him
  bool mHerosLineAside = false;                 // in town, the line of his name alone leaves it, his title hidden
  const LivingObject* mHeroAsideFor = nullptr;  // whose name it leaves that room to
  bool mHeroYields = false;                     // in town, his whole label gives way to her name this time
};

/// A fight's names, laid out as the names placer does front to back, and then again where a name or two in front that
/// took the room of those behind gives way to them, as far as that shows more of them; the placing that shows the
/// most is kept, the first of them where several show as many. Where a name shown far off its owner's head would stand
/// nearer it but for the hero's label, the placing is tried again with his label a step or a few aside, away from that
/// head, and the one that shows as many names, nearest their heads, is kept. `lifts` notes the moves and hides of the
/// one kept.
void placeFightsNames(std::vector<Overhead>& overheads, const std::vector<HudCaption>& captions, NameLifts& lifts);

/// The town's names, laid out as the names placer does front to back. Where the hero stands still on the one he last
/// came to talk to (NPC::lastSpokenTo), their boxes at the feet meeting, as where he stopped on reaching her, and her
/// name finds no room beside his label, the names are laid out again with the place of his label a step or a few
/// aside, away from her head, nearest first, as far as his label still reaches over his head, and then the line of his
/// name alone so, his title hidden, as it is where his whole label finds no room; where it stood aside the frame
/// before is tried first. The first placing that shows her name as well as his label, more names than the first and no
/// fewer quest marks, is kept, else the first. Her name keeps every rule of its own: only his label moves, as he is
/// the one who walked onto her; but where it stands aside, her name may step over his head. Where no step helps, as
/// where every step of his label would meet a caption of the HUD, his whole label gives way to her name while he stands
/// so, where that shows it. Where nothing helped, the search is not made again until someone moves or the HUD changes
/// (`lifts.noStepHelped`).
void placeTownsNames(std::vector<Overhead>& overheads, const std::vector<HudCaption>& captions, NameLifts& lifts);

/// How many names of those about the hero show, his own left out.
std::size_t namesShown(const std::vector<Overhead>& overheads);
/// Takes back what a placing moved and hid past the first `moves` and `hidden` of `lifts`, and where it left the names,
/// whose areas before it `areas` holds.
void takeBack(std::vector<Overhead>& overheads, const std::vector<Rect>& areas, NameLifts& lifts, std::size_t moves,
              std::size_t hidden);

}  // namespace nameplacing
#pragma GCC visibility pop
