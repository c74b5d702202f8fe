// The names over the heads of the people, players and their companions, in towns and fights: the hero's own stands over
// his head, and a name that would meet it, the name of someone standing in front, or the hero's body, rises above it,
// and an NPC's quest mark with it, by a line at most, in town by two lines of names and a step: higher, it would stand
// over the head of another and read as his. In town no name stands less than two capitals over a label of two lines, as
// a title over a name, where it would read as that label's top line. Such a name waits until the two part; and what
// would then lie under a caption of the HUD or button, or across the figure of someone in front, is left out while it
// does: a caption has no backing to hide what passes beneath it, a button is drawn over the names and would leave only
// part of one to be read, and a name, which is drawn over every figure, would read across the figure in front as its
// own. The hero's own name is never left out for a figure: a player reads his own name whoever steps before him; a
// monster's figure hides the names behind it as anyone's does, though its own name, where it shows one, stays where it
// stands. In town, where a player looks for the people by their names, two names keep a capital's height apart, or more
// on one line, so that each reads as a label of its own, a name first looks for a place a little aside or lower where
// it would be left out, a name in a row of the HUD's buttons is left out as one more caption would read there, one in
// front keeps off the heads of those behind, over which it is drawn, but a name with a quest mark before a passer-by,
// whose name gives way to both, and a quest mark stays over its owner's head where it has room and its wide name has
// none, also over the hero a step behind, whose name rises over it; where the hero's label is all that takes that
// room, as beside the HUD's buttons, his title, or his whole label, gives way to the mark while the two meet; and
// where that room is cut, as by a caption over her head or the hat of one in front, the mark stands beside her head.
//
// In a fight's crowd, where the heads stand closer than a name is wide, a fighter's name that would wait or be left
// out over its own head stands a step or a few aside instead, where it is clear and his head is still the nearest
// under it.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "core/World.h"
#include "core/object/LivingObject.h"
#include "core/object/Scene.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "uilogic/hud/OverheadNames.h"
#include "uilogic/hud/OverheadParts.h"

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

namespace {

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
  std::vector<std::size_t> across;  // liftClearOf's
};

Scratch& scratch() {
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

/// Whether `area` may meet the figure that stands on `box`: its bones reach no further than the box's width to either
/// side and its height above.
bool mayMeetFigure(const Rect& area, const Rect& box) {
  const Rect reach(box.minX() - box.size.width, box.minY(), 3 * box.size.width, 2 * box.size.height);
  return area.intersects(reach);
}

/// How far `area` must rise to share no point but an edge with any of `placed`. Over one for which `labels` holds a
/// name's place, which holds the room kept about that name, it may stand right on the edge; over the others, such as
/// heads and bodies, it keeps the gap.
float liftClearOf(Rect area, const std::vector<Rect>& placed, const std::vector<Rect>& labels) {
  const float start = area.origin.y;
  // A rise keeps the columns, so only what shares them can be met: those are picked out once, in their order, rather
  // than the whole crowd's names and heads asked again after each step up.
  std::vector<std::size_t>& across = scratch().across;
  across.clear();
  for (std::size_t at = 0; at < placed.size(); ++at) {
    if (area.minX() < placed[at].maxX() && placed[at].minX() < area.maxX()) across.push_back(at);
  }
  const auto overlaps = [&](std::size_t at) {
    return area.minY() < placed[at].maxY() && placed[at].minY() < area.maxY();
  };
  for (std::size_t tries = 0; tries <= placed.size(); ++tries) {
    const auto met = std::find_if(across.begin(), across.end(), overlaps);
    if (met == across.end()) break;
    area.origin.y = placed[*met].maxY() + (*met < labels.size() && labels[*met].size.width > 0 ? 0 : kNameGap);
  }
  return area.origin.y - start;
}

/// Whether a name in `area` stands among the HUD's buttons, in a row of their grid: right under the picture of a button
/// and right over another's, nearer than a line to each and across from them, as the caption of one more button would.
/// The HUD's own pictures and plates, as the hero's frame and its bars, make no row.
bool isAmongButtons(const Rect& area, const std::vector<HudCaption>& captions) {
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
Rect markSignOf(const Rect& mark) {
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
/// How far the hero's name may rise over its place clear of the quest mark of one a step in front of him, whose
/// name finds no room there: about the height of the mark's sign and a space, beside which his name would read as
/// the mark's.
constexpr float kHeroOverAQuestMark = 56;
/// How far a name's middle may stand aside of the middle of its owner's head, at most: the head of a wide figure, the
/// middle half of what its bones draw with a staff or a cape beside it, is wider than the head itself.
constexpr float kMostAside = 4 * kNameStep;

/// How far a name may step aside to the left (a negative distance) and to the right.
struct Reach {
  float left = 0;
  float right = 0;
};

/// The `index`th step aside of a name, counted from the place above the head: 0, -1, 1, -2, 2, ... steps, leaving out
/// those beyond `reach` on their side, past which `index` moves on to the step given; none once both sides are passed.
std::optional<float> stepAside(int& index, Reach reach) {
  for (;; ++index) {
    const float steps = static_cast<float>((index + 1) / 2) * (index % 2 == 1 ? -1.0f : 1.0f);
    const float across = steps * kNameStep;
    if (across >= reach.left && across <= reach.right) return across;
    if (std::abs(across) > std::max(-reach.left, reach.right)) return std::nullopt;
  }
}

/// How far across `area` moves to lie whole in `window` where the window's side would cut it; 0 where it lies inside
/// or wholly outside.
float intoTheWindow(const Rect& area, const Rect& window) {
  if (area.maxX() <= window.minX() || area.minX() >= window.maxX()) return 0;
  if (area.minX() < window.minX()) return window.minX() - area.minX();
  if (area.maxX() > window.maxX()) return window.maxX() - area.maxX();
  return 0;
}

/// `area` moved by `by`.
Rect shifted(const Rect& area, engine::Point by) { return Rect(area.origin + by, area.size); }

/// Whether `name` stands over `x` across.
bool over(const Rect& name, float x) { return name.minX() <= x && x <= name.maxX(); }

/// Whether the name in `upper` stands less than two capitals over the label of two lines in `lower`, in its columns.
bool rightOver(const Rect& upper, const Rect& lower) {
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
  /// In town, where the name of one in front, the hero's among them, meets the place `own` of the `index`th name and
  /// stands over this one's head, or this one would rise over it above that one's head, the two stacked there read as
  /// two names of one figure: the one in front keeps the place, and this one waits until they part. Gives the name of
  /// one in front over this one's head, where this one's mark too would read as his; and whether this one's name
  /// stands over the head of one in front, beside whose name this one's narrow mark may still stand over its own head.
  /// Right behind a name and its quest mark, which keep their place, also where this one would rise a capital clear
  /// of them over his head: over his mark, it would read as his. Only the town asks the bones where the head is, and
  /// only where another name comes near: a fight lays its names out every frame and keeps none off heads.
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
  /// still over its owner's figure and nearer his head than any other, a name reads as his.
  bool standAsideInAFight(std::size_t index, Placing& name);
  /// Whether the head of the owner of the name is nearer the foot of `area` than the head of anyone else near it,
  /// the hero and those who show no name among them, from the middle of its foot to the middle of each head's top.
  bool nearestItsOwnHead(const Placing& name, const Rect& area);
  /// Whether a name in `area` shares columns with a name shown before it, less than two capitals over or under it:
  /// the two read as the lines of one label ("Brenna" a capital over "Robin"), as a name over a title's ribbon does.
  bool inOneColumnWithAName(const Rect& area) const;
  /// How far `area`, where the name with its mark would stand, rises clear of what it keeps clear of, in `lift`; and
  /// whether it may stand there: in town no higher than the most over its place and not right over a label of two
  /// lines.
  bool mayRise(const Placing& name, const Rect& area, float& lift) const;
  /// Looks for a place for the name, aside as far as `reach` and lower, then higher over what hides it; moves it there.
  bool seekRoom(Placing& name, Reach reach) const;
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
  /// nearer her head than anyone else's but, `overTheHero`, the hero's.
  bool markMayStandAt(const Placing& name, engine::Point by, bool overTheHero = false, float fartherAside = 0) const;
  /// Where the quest mark of the name finds no place and the hero's label is all that takes its own place over her
  /// head, clear of the HUD and of everyone else: his title, or his whole label where the line of his name would meet
  /// it too, is hidden until the next frame, and the mark stands there. Whether it does.
  bool heroGivesWayToTheMark(const Placing& name);
  /// Where the quest mark of the name, whose own place over its owner's head is cut, as by a caption of the HUD over
  /// her head or the hat of one in front, stands alone beside her head instead, a step or a few from its place and
  /// off her face, as far as it moves; nothing where it has no room there either.
  std::optional<engine::Point> markBesideItsHead(const Placing& name) const;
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
  bool meets(const Rect& area) const {
    return std::any_of(mClearOf.begin(), mClearOf.end(), [&](const Rect& other) { return other.intersects(area); });
  }
  bool markMeets(const Rect& area) const {
    const auto meetsIt = [&](const Rect& other) { return other.intersects(area); };
    return std::any_of(mPlacedMarks.begin(), mPlacedMarks.end(), meetsIt) ||
           std::any_of(mHeadsNear.begin(), mHeadsNear.end(), meetsIt);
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
  // A name that steps aside steps over the head of no one in front near it, whose name it would read as, however high
  // over that head it stands: a name rises at most a line or two, and within a figure's reach above him it still
  // stands where his own would. Straight over its own head a name is its owner's, the nearer head under it, wherever
  // the head of one in front lies too: there it waits only under his shown name, where the two would stack
  // (headTakenInTown).
  bool overAHeadInFront(const Placing& name, const Rect& area) const {
    return std::any_of(mInFront.begin(), mInFront.end(), [&](Overhead* figure) {
      return figure->owner != name.overhead.owner && mayMeetFigure(area, figure->box) &&
             over(area, headOf(*figure).center().x);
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
  // What the name being placed rises clear of: the names placed so far and those heads.
  std::vector<Rect>& mClearOf = scratch().clearOf;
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
  std::optional<std::pair<Rect, std::size_t>> mHeroSpot;  // where the hero's name shows
};

bool NamesPlacer::mayRise(const Placing& name, const Rect& area, float& lift) const {
  // In town a name may stand on the very edge of the room kept about another, which already holds a capital's height;
  // in a fight, where names move every frame and a line is all they rise, it keeps a gap over it too.
  static const std::vector<Rect> noLabels;
  lift = liftClearOf(area, mClearOf, mSeek ? mPlacedLabels : noLabels);
  if (!mSeek) return true;
  const Rect risen = shifted(area, {0, lift});
  return risen.origin.y - name.own.origin.y <= kMostRiseInTown && !onATallLabel(risen);
}

bool NamesPlacer::underFigureInFront(const Placing& name, const Rect& area) const {
  // Only a figure that stands near is asked where its bones are.
  if (name.overhead.liftOver) return false;  // the hero's own
  return std::any_of(mInFront.begin(), mInFront.end(), [&](Overhead* figure) {
    return mayMeetFigure(area, figure->box) && isAcrossFigure(area, bodyOf(*figure));
  });
}

bool NamesPlacer::underFigure(const Placing& name, const Rect& area) const {
  if (underFigureInFront(name, area)) return true;
  if (name.overhead.liftOver || mHeroPlaced || !mayMeetFigure(area, mHero->box)) return false;
  const Rect& heroFigure = drawnOf(*mHero);
  return !heroFigure.size.isEmpty() && isAcrossFigure(area, heroFigure);
}

void NamesPlacer::moveBy(Node& node, engine::Point by) {
  Node& parent = *node.getParent();
  const engine::Point local = parent.convertToLocal(by) - parent.convertToLocal({});
  node.setPosition(node.getPosition() + local);
  mLifts.moves.emplace_back(&node, local);
}

bool NamesPlacer::seekRoomForTheNamesLine(Placing& name, Reach reach) {
  Overhead& overhead = name.overhead;
  std::vector<Node*>& title = scratch().title;
  const Rect line = overheads::namesLineOf(*overhead.node, title);
  if (title.empty() || line.size.width <= 0) return false;
  const Rect label = overhead.area;
  overhead.area = line;
  name.own = line;
  if (!seekRoom(name, reach)) {
    overhead.area = label;
    name.own = label;
    return false;
  }
  for (Node* part : title) {
    if (!part->isVisible()) continue;
    part->setVisible(false);
    mLifts.hidden.emplace_back(part);
  }
  return true;
}

bool NamesPlacer::seekRoom(Placing& name, Reach reach) const {
  const Overhead& overhead = name.overhead;
  const Rect& own = name.own;
  // The foot of the name keeps over its own head; the hero's may come down onto his hair.
  const float lowest = bodyOf(name.overhead).maxY() - (overhead.liftOver ? kHeroHairUnderName : kHeadGraze);
  for (int down = 0; down <= (overhead.liftOver ? kHeroStepsDown : kStepsDown); ++down) {
    const float drop = static_cast<float>(down) * kNameStep / 2;
    if (down > 0 && overhead.area.minY() - drop < lowest) break;
    for (int aside = 0;; ++aside) {
      const std::optional<float> across = stepAside(aside, reach);
      if (!across) break;
      engine::Point by(*across, -drop);
      if (down == 0) {
        if (!mayRise(name, shifted(own, by), by.y)) continue;
      } else if (meets(shifted(own, by)) || onATallLabel(shifted(own, by))) {
        continue;
      }
      const Rect area = shifted(overhead.area, by);
      if (nearItsPlace(name, by, std::max(kMostRiseOver, name.heroOverAMark)) && inWindow(area) &&
          !underCaption(name, area) && !underFigure(name, area) && (by.x == 0 || !overAHeadInFront(name, area))) {
        name.moved = by;
        return true;
      }
    }
  }
  // Higher: over the caption, the rim of a button or a plate that would hide it, no further than near the head.
  engine::Point by = name.moved;
  for (std::size_t tries = 0; tries < mCaptions.size(); ++tries) {
    const Rect area = shifted(overhead.area, by);
    const auto hiding = std::find_if(mCaptions.begin(), mCaptions.end(), [&](const HudCaption& caption) {
      return hides(area, caption, !overhead.liftOver);
    });
    if (hiding == mCaptions.end()) break;  // under a figure in front, which no rise leaves
    by.y += hiding->area.maxY() + kNameGap - area.minY();
    float lift = 0;
    const bool mayStand = mayRise(name, shifted(own, by), lift);
    by.y += lift;
    if (!mayStand || !nearItsPlace(name, by, kMostRiseOver)) break;
    const Rect over = shifted(overhead.area, by);
    if (inWindow(over) && !underCaption(name, over) && !underFigure(name, over)) {
      name.moved = by;
      return true;
    }
  }
  return false;
}

bool NamesPlacer::markHasRoomAlone(const Placing& name) const {
  const Rect sign = markSignOf(name.markAtItsPlace);
  return !markCutByTheHud(name.markAtItsPlace) && !markMeets(sign) && !labelOnTheSignsLine(sign) &&
         !underFigureInFront(name, sign);
}

std::optional<Rect> NamesPlacer::labelOnTheSignsLine(const Rect& sign) const {
  // As on a caption's line: the rule is the HUD's, for the two read alike.
  const auto onItsLine = [&](const Rect& label) { return isOnCaption(sign, HudCaption{label}); };
  if (mHeroSpot && onItsLine(mHeroSpot->first)) return mHeroSpot->first;
  for (const auto& [label, owner] : mShownNames) {
    if (onItsLine(label)) return label;
  }
  return {};
}

std::optional<Rect> NamesPlacer::nameBesideTheMark(const Placing& name) const {
  const Rect sign = markSignOf(name.markAtItsPlace);
  const Rect spaced(sign.minX() - kNameSpace, sign.minY(), sign.size.width + 2 * kNameSpace, sign.size.height);
  for (const auto& [label, owner] : mShownNames) {
    if (label.intersects(spaced)) return label;
  }
  return labelOnTheSignsLine(sign);
}

std::optional<Rect> NamesPlacer::herosLabelOverTheMark(const Placing& name) const {
  if (!mHeroPlaced || !mHeroSpot || mHero == mOverheads.end()) return {};
  return bodyOf(*mHero).intersects(markSignOf(name.markAtItsPlace)) ? std::optional(mHeroSpot->first) : std::nullopt;
}

std::optional<engine::Point> NamesPlacer::markBesideTheLabelOver(const Placing& name, const Rect& label) const {
  const Rect sign = markSignOf(name.markAtItsPlace);
  const Rect head = headOf(name.overhead);
  // To her side of his label, the sign a space clear of its end and a capital over its letters, a line over the label
  // and beside it rather than on its line ("V1 Korara !") or over its letters, where it would read as his.
  const bool right = head.center().x >= label.center().x;
  const float apart = kNameSpace + kNameGap;
  const float up = std::max(0.0f, label.maxY() + kNamesApartUp - sign.minY());
  const engine::Point beside(
      right ? std::max(0.0f, label.maxX() + apart - sign.minX()) : std::min(0.0f, label.minX() - apart - sign.maxX()),
      up);
  if (markMayStandAt(name, beside)) return beside;
  // Where she stands right behind the hero, her head under his label and its end too far aside of it, the mark stands
  // a capital over the label straight over her head: no other place near her head is clear, and over his head too it
  // reads as hers, as his label tells him who he is and no quest mark is his.
  const engine::Point straightUp(0, up);
  const bool heros = mHeroSpot && mHeroSpot->first == label;
  if (heros && over(label, head.center().x) && markMayStandAt(name, straightUp, true)) return straightUp;
  return {};
}

bool NamesPlacer::markMayStandAt(const Placing& name, engine::Point by, bool overTheHero, float fartherAside) const {
  Overhead& overhead = name.overhead;
  const Rect head = headOf(overhead);
  const Rect moved = shifted(markSignOf(name.markAtItsPlace), by);
  // Nearer her head than anyone else's, as far aside of it as a name steps past its edge (or `fartherAside`), no higher
  // than a name rises in town.
  if (by.y > kMostRiseInTown ||
      std::abs(moved.center().x - head.center().x) > head.size.width / 2 + kMostAside + fartherAside)
    return false;
  const auto distance = [&](const Rect& other) {
    return (engine::Point(moved.center().x, moved.minY()) - engine::Point(other.center().x, other.maxY())).length();
  };
  const float hers = distance(head);
  for (Overhead& other : mOverheads) {
    if (other.owner != overhead.owner && !(overTheHero && other.liftOver) && mayMeetFigure(moved, other.box) &&
        distance(headOf(other)) <= hers)
      return false;
  }
  return !markCutByTheHud(shifted(name.markAtItsPlace, by)) && !markMeets(moved) && !labelOnTheSignsLine(moved) &&
         !underFigureInFront(name, moved);
}

bool NamesPlacer::heroGivesWayToTheMark(const Placing& name) {
  // The mark is how a player finds the quest that its owner has for him; his own label he knows, and his name shows
  // again as soon as the two part.
  if (!mHeroSpot || mHero == mOverheads.end() || !mHero->node || !mHero->node->isVisible()) return false;
  const Rect sign = markSignOf(name.markAtItsPlace);
  const auto spaced = [](const Rect& label) {
    return Rect(label.minX() - kNameSpace, label.minY(), label.size.width + 2 * kNameSpace, label.size.height);
  };
  const Rect heros = spaced(mHeroSpot->first);
  const auto takesIt = [&](const Rect& label) {
    return spaced(label).intersects(sign) || isOnCaption(sign, HudCaption{label});
  };
  if (!takesIt(mHeroSpot->first) || markCutByTheHud(name.markAtItsPlace) || underFigureInFront(name, sign))
    return false;
  const auto meetsIt = [&](const Rect& other) { return other != heros && other.intersects(sign); };
  if (std::any_of(mPlacedMarks.begin(), mPlacedMarks.end(), meetsIt) ||
      std::any_of(mHeadsNear.begin(), mHeadsNear.end(), meetsIt))
    return false;
  std::vector<Node*>& title = scratch().title;
  const Rect line = overheads::namesLineOf(*mHero->node, title);
  const bool lineClear = !title.empty() && line.size.width > 0 && !takesIt(line);
  const auto hide = [&](Node& part) {
    if (!part.isVisible()) return;
    part.setVisible(false);
    mLifts.hidden.emplace_back(&part);
  };
  if (lineClear) {
    for (Node* part : title) hide(*part);
  } else {
    hide(*mHero->node);
  }
  return true;
}

std::optional<engine::Point> NamesPlacer::markBesideItsHead(const Placing& name) const {
  // Beside her head rather than over it, from its place down to where the sign's middle is level with her chin, the
  // nearest to its place first: a step down, a step across. Beside a button's caption over her head it would read
  // as the button's, so it stands no higher than its place.
  const Rect sign = markSignOf(name.markAtItsPlace);
  const Rect head = headOf(name.overhead);
  const Rect face = faceOf(name.overhead);
  const float lowest = head.minY() - sign.center().y;
  // As far aside as a name steps past the head's edge, or a space off the side of the face that the bones draw, which
  // a helmet's plume makes wider than the head.
  const float faceAside = std::max(face.maxX() - head.center().x, head.center().x - face.minX()) + kNameSpace +
                          sign.size.width / 2 - (head.size.width / 2 + kMostAside);
  const float fartherAside = std::max(0.0f, faceAside);
  const float most = head.size.width / 2 + kMostAside + fartherAside;
  const Reach reach{head.center().x - most - sign.center().x, head.center().x + most - sign.center().x};
  // Lower than its place it may come to the foot of a name beside, as the hero's in front: it keeps a space off the
  // letters there too, or the two read as one label.
  const auto offTheNames = [&](const Rect& at) {
    const Rect spaced(at.minX() - kNameSpace, at.minY() - kNameSpace, at.size.width + 2 * kNameSpace,
                      at.size.height + 2 * kNameSpace);
    return (!mHeroSpot || !mHeroSpot->first.intersects(spaced)) &&
           std::none_of(mShownNames.begin(), mShownNames.end(),
                        [&](const auto& shown) { return shown.first.intersects(spaced); });
  };
  for (float down = 0; - down >= lowest; down += kNameStep / 2) {
    for (int aside = 0;; ++aside) {
      const std::optional<float> across = stepAside(aside, reach);
      if (!across) break;
      const engine::Point by(*across, -down);
      const Rect at = shifted(sign, by);
      if (!at.intersects(face) && offTheNames(at) && markMayStandAt(name, by, false, fartherAside)) return by;
    }
  }
  return {};
}

void NamesPlacer::place(std::size_t index) {
  Overhead& overhead = mOverheads[index];
  Placing name{.overhead = overhead};
  // A mark rises with its name, and what stands behind keeps clear of both; the name alone hides under a caption.
  name.markAtItsPlace = overhead.mark ? overhead.mark->getWorldBoundingBox() : Rect();
  name.own = overhead.mark ? overhead.area.united(name.markAtItsPlace) : overhead.area;
  const Rect& own = name.own;
  const Rect& markAtItsPlace = name.markAtItsPlace;
  name.heroOverAMark = keepOffTheHeadsNear(index, own);
  // In a fight, a name that the window's side would cut moves in whole, as the fight's numbers do, and is read
  // there; one over a fighter out of sight stays with him.
  engine::Point& moved = name.moved;
  moved = {mRoom == NameRoom::Rise ? intoTheWindow(overhead.area, mWindow) : 0, 0};
  // The hero's own rises over nothing before it looks for room: it holds its place over his head.
  bool tooHigh = false;
  if (!overhead.liftOver) tooHigh = !mayRise(name, shifted(own, moved), moved.y);
  bool shown = !tooHigh && !underCaption(name, shifted(overhead.area, moved)) &&
               !underFigure(name, shifted(overhead.area, moved));
  // In town, a name that the window's side would cut, as over one who walks in, looks for room as one under the HUD
  // does: it moves in whole no further than keeps it over its owner's head, and is left out while there is none.
  const Rect atItsPlace = shifted(overhead.area, moved);
  if (mSeek && atItsPlace.intersects(mWindow) && !inWindow(atItsPlace)) shown = false;
  name.rise = moved.y;
  const auto [underTheirName, overTheirHead] = headTakenInTown(index, own);
  const bool headTaken = underTheirName || overTheirHead;
  if (headTaken) shown = false;
  // The hero behind a fighter's name is another's: that name is left out while it lies across any of his figure
  // (underFigure), not only across its middle.
  bool waits = waitsInAFight(index, own, moved);
  if (waits) shown = false;
  // In a crowd, a fighter's name that would wait or be left out over its own head stands a step aside where its
  // owner's head is still the nearest under it.
  if (!shown && mRoom == NameRoom::Rise && !overhead.liftOver && standAsideInAFight(index, name)) {
    shown = true;
    waits = false;
  }
  // The hero's name, which no figure hides, would lie across the face of someone near him.
  const bool acrossAHead = mSeek && overhead.liftOver && shown && meets(shifted(own, moved));
  if ((!shown || acrossAHead || overhead.liftOver) && !headTaken && mSeek) {
    // The name's middle keeps over its owner's head, as far to either side of its middle as the most: a name that
    // stands off the middle, over a figure that holds a spear or a flag beside it, may step the farther towards it.
    // The hero's may step farther, as long as the middle of his head stays under his name and the middle of its
    // letters over his figure (the badge before them may stand beside it): his player knows it, the names of those
    // around him make room for it, and it keeps off their heads.
    const Rect head = headOf(overhead);
    const float middle = overhead.area.center().x;
    const float nearHead = std::min(head.size.width / 2, kMostAside);
    Reach reach{std::min(0.0f, head.center().x - nearHead - middle),
                std::max(0.0f, head.center().x + nearHead - middle)};
    if (overhead.liftOver) {
      const float half = overhead.area.size.width / 2;
      const Rect figure = bodyOf(overhead);
      const Rect texts = textsOf(*overhead.node);
      const float letters = texts.size.width > 0 ? texts.center().x : middle;
      reach = {std::min(0.0f, std::max(head.center().x - half - middle, figure.minX() - letters)),
               std::max(0.0f, std::min(head.center().x + half - middle, figure.maxX() - letters))};
    }
    // His label keeps off the faces that the bones draw around him too where it finds room so; else off the estimates
    // of their heads alone, which leave the chin of one under a flag or a spear out, as before.
    const bool clear = shown && !acrossAHead;
    shown =
        (overhead.liftOver && seekRoomOffTheFaces(index, name, reach)) || clear || seekRoom(name, reach) || acrossAHead;
    // Where he finds no room off the heads around him, his name rather lies across one than leaves him. Where his
    // whole label finds none even so, as under a button of the HUD that leaves no place near his head for a title's
    // ribbon over his name, the line of his name shows alone: his title is the part of it that he can do without.
    if (!shown && overhead.liftOver) {
      mClearOf.assign(mPlaced.begin(), mPlaced.end());
      shown = seekRoom(name, reach);
      if (!shown) {
        keepOffTheHeadsNear(index, name.own);
        shown = seekRoomForTheNamesLine(name, reach);
      }
      if (!shown) {
        mClearOf.assign(mPlaced.begin(), mPlaced.end());
        shown = seekRoomForTheNamesLine(name, reach);
      }
    }
  }
  // A quest mark, narrower than its name, stays over its owner's head where the name finds no room, as long as it
  // meets nothing of the HUD, no name and no head there, and no one in front: read beside the HUD's buttons, or
  // over another's name or on its line just after its letters, it would read as theirs. Its sign keeps a space off the
  // names and off the figures in front; the faint glow round it may lie over that space, as beside the end of the name
  // of one a step in front, or over the top of the box of a figure in front, which is wider than what it draws there.
  // A mark that rises with its name onto a picture or caption of the HUD, as under an icon of the row above the name,
  // is left out while it would lie there, where the HUD is drawn over it and only a sliver of it shows. The mark is
  // what tells the player that its owner has something for him: where it has room over her own head, her name gives
  // way to it rather than show without it.
  bool markUnder = mSeek && overhead.mark && shown && markUnderTheHud(shifted(markAtItsPlace, moved));
  if (markUnder && moved != engine::Point() && markHasRoomAlone(name)) {
    shown = false;
    markUnder = false;
  }
  // Where the HUD cuts the mark's own place too, as under a button's caption over her head, the mark stands beside
  // her head, and her name, which would show without it, gives way to it.
  std::optional<engine::Point> besideTheHead;
  if (markUnder && markCutByTheHud(markAtItsPlace)) besideTheHead = markBesideItsHead(name);
  if (besideTheHead) {
    shown = false;
    markUnder = false;
  }
  // Where the name of one in front stands over its owner's head, or her mark over her head would stand beside the end
  // of a name on its line, the mark would read as his: it stands beside his label on her side instead, where it has
  // room there, so that a player sees that she has something for him.
  std::optional<engine::Point> markAside;
  bool markAlone = false;
  if (mSeek && overhead.mark && !shown) {
    if (!underTheirName && markHasRoomAlone(name)) {
      markAlone = true;
    } else {
      // The hero's figure in front takes her mark's place as his label would: it too stands beside his label.
      std::optional<Rect> label = underTheirName ? underTheirName : nameBesideTheMark(name);
      if (!label) label = herosLabelOverTheMark(name);
      if (label) markAside = markBesideTheLabelOver(name, *label);
      markAlone = markAside.has_value() || heroGivesWayToTheMark(name);
    }
    // Where it has no room there either, as under a caption or across the hat of one in front, it stands beside
    // her head, off his side.
    if (!markAlone) {
      if (!besideTheHead) besideTheHead = markBesideItsHead(name);
      markAside = besideTheHead;
      markAlone = besideTheHead.has_value();
    }
  }
  if (moved != engine::Point()) {
    moveBy(*overhead.node, moved);
    if (overhead.mark && !markAlone) moveBy(*overhead.mark, moved);
    overhead.area.origin += moved;
  }
  if (markAside && *markAside != engine::Point()) moveBy(*overhead.mark, *markAside);
  overhead.node->setVisible(shown);
  if (overhead.mark) overhead.mark->setVisible((shown && !markUnder) || markAlone);
  // What comes after keeps clear of it across by the room that tells two names on one line apart, and up and down by
  // a capital. In town a name that is left out takes no room: the name behind it would rise over a place where
  // nothing shows, as over one beside the HUD's buttons whose name is left out, and float there; it keeps to its
  // owner's head or looks for room as others do.
  takeRoom(index, shifted(own, moved), shown, waits, markAlone,
           shifted(markAtItsPlace, markAside.value_or(engine::Point())));
}

bool NamesPlacer::waitsInAFight(std::size_t index, const Rect& own, engine::Point moved) {
  const Overhead& overhead = mOverheads[index];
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
  return mRoom == NameRoom::Rise && !overhead.liftOver &&
         (moved.y > own.size.height + kNameGap ||
          std::any_of(mShownNames.begin(), mShownNames.end(),
                      [&](const std::pair<Rect, std::size_t>& name) {
                        return name.first.intersects(touching) &&
                               (over(name.first, headOf(overhead.box).center().x) ||
                                over(risen, headOf(mOverheads[name.second].box).center().x));
                      }) ||
          inOneColumnWithAName(shifted(overhead.area, moved)) || acrossAFigureBehind());
}

/// How much further a fighter's figure may reach across over the next frames, as he steps or swings his weapon: the
/// names are laid out before the fighters take their step.
constexpr float kFightersSway = 16;

bool NamesPlacer::standAsideInAFight(std::size_t index, Placing& name) {
  Overhead& overhead = name.overhead;
  const Rect head = headOf(overhead);
  const float middle = overhead.area.center().x;
  // As far as a name steps aside in town, its middle within a few steps of the head's side, and two steps inside the
  // figure's side: a fighter moves after the names are laid out, and a name whose middle stands past his side reads
  // as a neighbour's.
  const Rect figure = bodyOf(overhead);
  const float left = std::max(head.minX() - kMostAside, figure.minX() + 2 * kNameStep);
  const float right = std::min(head.maxX() + kMostAside, figure.maxX() - 2 * kNameStep);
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
  const engine::Point foot(area.center().x, area.minY());
  const auto distance = [&](const Rect& head) { return (foot - engine::Point(head.center().x, head.maxY())).length(); };
  const float own = distance(headOf(name.overhead));
  return std::none_of(mOverheads.begin(), mOverheads.end(), [&](Overhead& other) {
    return other.owner != name.overhead.owner && mayMeetFigure(area, other.box) && distance(headOf(other)) <= own;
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

float NamesPlacer::keepOffTheHeadsNear(std::size_t index, const Rect& own) {
  const Overhead& overhead = mOverheads[index];
  mHeadsNear.clear();
  std::optional<Rect> heroHeadBehind;
  float heroOverAMark = 0;
  if (mSeek) {
    for (std::size_t other = overhead.liftOver ? 0 : index + 1; other < mOverheads.size(); ++other) {
      Overhead& figure = mOverheads[other];
      if (figure.owner == overhead.owner || !mayMeetFigure(own, figure.box)) continue;
      if (overhead.mark && figure.liftOver) {
        heroHeadBehind = headOf(figure);
      } else if (!overhead.mark || figure.owner->getObjType() != ObjType::Role) {
        // Another's name keeps off the head that the bones draw behind it, beard and hat and all, lower and narrower
        // than the box's top where a staff or a flag stands over it. The hero's own keeps off the box's estimate, and
        // first off the drawn head too: a drawn head with a helmet and its plume is wider, and may leave his label no
        // room aside within his reach, where it would then lie across the face rather than beside it; the estimate
        // holds what the drawn head leaves out behind it, as a knot of hair over it.
        if (overhead.liftOver) mHeadsNear.push_back(headOf(figure));
        if (!overhead.liftOver || mHeroOffTheFaces) mHeadsNear.push_back(faceOf(figure));
      }
      // The hero's own keeps a space off the sign of the quest mark of one in front of him, which stays over that
      // one's head where his name finds no room there, wherever the mark may show.
      if (overhead.liftOver && other < mHeroAt && figure.mark && !markCutByTheHud(figure.mark->getWorldBoundingBox())) {
        const Rect sign = markSignOf(figure.mark->getWorldBoundingBox());
        mHeadsNear.emplace_back(sign.minX() - kNameSpace, sign.minY(), sign.size.width + 2 * kNameSpace,
                                sign.size.height + kNameSpace);
        if (mHeadsNear.back().intersects(own)) heroOverAMark = kHeroOverAQuestMark;
      }
    }
  }
  mClearOf.assign(mPlaced.begin(), mPlaced.end());
  mClearOf.insert(mClearOf.end(), mHeadsNear.begin(), mHeadsNear.end());
  if (heroHeadBehind) mClearOf.push_back(*heroHeadBehind);
  return heroOverAMark;
}

bool NamesPlacer::seekRoomOffTheFaces(std::size_t index, Placing& name, Reach reach) {
  mHeroOffTheFaces = true;
  keepOffTheHeadsNear(index, name.own);
  const bool found = seekRoom(name, reach);
  mHeroOffTheFaces = false;
  if (!found) keepOffTheHeadsNear(index, name.own);
  return found;
}

std::pair<std::optional<Rect>, bool> NamesPlacer::headTakenInTown(std::size_t index, const Rect& own) {
  Overhead& overhead = mOverheads[index];
  std::optional<Rect> underTheirName;
  bool overTheirHead = false;
  if (mSeek && !overhead.liftOver) {
    for (const auto& [name, owner] : mShownNames) {
      const Rect near = mOverheads[owner].mark ? Rect(name.minX(), name.minY() - kNamesApartUp, name.size.width,
                                                      name.size.height + 2 * kNamesApartUp)
                                               : name;
      if (!near.intersects(own)) continue;
      if (name.intersects(own) && over(name, headOf(overhead).center().x)) {
        underTheirName = name;
        break;
      }
      overTheirHead = overTheirHead || over(own, headOf(mOverheads[owner]).center().x);
    }
  }
  return {underTheirName, overTheirHead};
}

void NamesPlacer::takeRoom(std::size_t index, const Rect& spot, bool shown, bool waits, bool markAlone,
                           const Rect& markAtItsPlace) {
  const Overhead& overhead = mOverheads[index];
  const engine::Size apart(kNamesApartAcross, kNamesApartUp);
  if (mSeek ? shown : !waits) {
    mPlaced.emplace_back(spot.minX() - apart.width, spot.minY() - apart.height, spot.size.width + 2 * apart.width,
                         spot.size.height + 2 * apart.height);
    mPlacedLabels.push_back(overhead.area);  // moved with the name
    mTallLabels = mTallLabels || overhead.area.size.height > kTallestLabelToStandOn;
    mPlacedMarks.emplace_back(spot.minX() - kNameSpace, spot.minY(), spot.size.width + 2 * kNameSpace,
                              spot.size.height);
  }
  if (markAlone) {
    mPlaced.push_back(markAtItsPlace);
    mPlacedLabels.emplace_back();
    mPlacedMarks.push_back(markAtItsPlace);
  }
  // The hero's, placed first, stands over the heads of those behind him alone.
  if (shown && !overhead.liftOver) mShownNames.emplace_back(spot, index);
  if (shown && overhead.liftOver) mHeroSpot = {spot, index};
}

void NamesPlacer::placeAll() {
  // The hero's name holds its place over his head, where his player looks for it: it is placed first, and the names
  // of those in front of him, as of those behind, make room for it.
  if (!mHeroPlaced && mHero->node) place(mHeroAt);
  for (std::size_t index = 0; index < mOverheads.size(); ++index) {
    Overhead& overhead = mOverheads[index];
    if (overhead.liftOver) {
      mPlaced.push_back(bodyOf(overhead));
      mPlacedLabels.emplace_back();
      mPlacedMarks.push_back(mPlaced.back());
      if (mHeroSpot) mShownNames.push_back(*mHeroSpot);
      mHeroPlaced = true;
    } else if (overhead.node) {
      place(index);
    }
    mInFront.push_back(&overhead);
  }
}

/// The hero's name is placed first and holds its place over his head, or in town steps a little off the heads of
/// those around him; then each other name, from the front backwards, rises clear of the names before it, of the hero's
/// body and of the heads of the figures behind it (in town it waits instead while the shown name of someone in front
/// stands over its own place), and is then shown unless it meets one of the captions or lies under the figure of
/// someone in front, who is drawn over it; `lifts` notes how far it and its mark moved, in their parent. One pass does
/// both, while the name is at hand. With NameRoom::Seek, a name that would be left out where it rises is tried aside
/// and lower (stepAside), and then a little over what would hide it, and stands at the first place that is clear and
/// near its owner's head; where none is, it is left out rather than moved onto the HUD or over a lesson's bubble away
/// from its owner, and an NPC's quest mark, which is narrow, stays over the head where it has room of its own.
void placeNames(std::vector<Overhead>& overheads, const std::vector<HudCaption>& captions, NameLifts& lifts,
                NameRoom room) {
  NamesPlacer(overheads, captions, lifts, room).placeAll();
}

}  // namespace

void putNamesBack(NameLifts& lifts) {
  for (auto& [name, lift] : lifts.moves) {
    if (Node* node = name.get()) node->setPosition(node->getPosition() - lift);
  }
  for (engine::Weak<Node>& part : lifts.hidden) {
    if (Node* node = part.get()) node->setVisible(true);
  }
  lifts.moves.clear();
  lifts.hidden.clear();
}

void keepNamesClear(const Node* hud, HudCaptions& captions, NameLifts& lifts, const Node* board,
                    HudCaptions* boardCaptions, NameRoom room) {
  // Each frame starts from the names' own places.
  putNamesBack(lifts);
  const MainRole* hero = World::mMainRole;
  const Scene* scene = hero ? hero->getScene() : nullptr;
  if (!scene) return;
  std::vector<Overhead>& overheads = scratch().overheads;
  overheadsOf(*scene, *hero, overheads, true);
  std::vector<HudCaption>& boxes = scratch().captions;
  boxes.clear();
  if (hud && hud->isVisible()) captions.collect(*hud, boxes, room == NameRoom::Seek);
  if (board && boardCaptions && board->isVisible() && board->getParent())
    boardCaptions->collect(*board, boxes, false, true);
  placeNames(overheads, boxes, lifts, room);
}
