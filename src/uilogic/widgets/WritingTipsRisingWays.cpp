// The ways by which a tip rises over the screens beneath the layer: the starts tried from the asked one, what a way
// covers least where none is clear, the guard that moves or halts a tip as a screen changes under it, the ways and
// refusals of the other layers of tips that a tip keeps off, and where a line of the town rises.

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "uilogic/Huds.h"
#include "uilogic/hud/OverheadNames.h"
#include "uilogic/widgets/WritingTips.h"
#include "uilogic/widgets/WritingTipsPlacing.h"

using namespace engine;
using namespace writingtips;

namespace {

/// Where else a line of the town may rise, tried in turn when the place below the middle is not clear: a step aside at
/// a time, to the left and then the right, up to the most steps that the window holds, and then as much a little lower
/// and higher, further down, toward the foot of the window, where a wide line finds room in a narrow one, and last
/// above the heads, between the HUD's buttons, where a town full of people leaves room.
/// Each is an offset from that place.
constexpr float kSideStep = 55;
constexpr int kMostSideSteps = 9;
constexpr float kHeightSteps[] = {0, -45, 45, 90, -90, -135, -170, -180, 135, 180, 225};
/// Where none of those places is clear, the places between them are tried, this far apart, over the same heights and
/// the window's width.
constexpr float kFineStep = 11;
/// How far a line keeps from what it keeps clear of: a figure that stands idle moves its weapon and cape by a few
/// pixels, beyond where it was drawn as the line set out.
constexpr float kClearance = 12;

/// How far apart the starts are that a tip tries where the one it was asked for covers what the screens show.
constexpr float kPlaceStep = 16;
/// A tip tries starts beside the asked one only after every height there: a step aside weighs as much as this many
/// steps up or down.
constexpr float kSideWeight = 2;
constexpr const char* kGuard = "guardTheRises";
/// How far ahead a rising tip looks for what a screen has shown in its way since it set out.
constexpr float kLookAheadSeconds = 0.05f;

using Shown = WritingTips::Shown;

TimedAction* riseAndGo(Point from, Point rise) {
  return act::sequence({act::moveTo(kRiseSeconds, from + rise), act::removeSelf()});
}

/// The area that a line's plate takes, or its letters without one, in the layer, measured once: a search tries
/// thousands of places for one line, and the line moved to a place is the line where it stands, moved.
class Plate {
 public:
  explicit Plate(const Node& line) : mStands(line.getPosition()), mArea(line.getBoundingBox()) {
    for (const Node* part : line.getChildren())
      mArea = mArea.united(line.getTransformToParent().apply(part->getBoundingBox()));
  }
  /// The area with the line centred at `place`.
  Rect at(Point place) const {
    Rect area = mArea;
    area.origin += place - mStands;
    return area;
  }

 private:
  Point mStands;
  Rect mArea;
};

/// Of what the screens show, what lies level with an area, in the order shown, found once for each band of heights:
/// the search tries a start at every place along a height, and each meets only what lies level with it.
class Levels {
 public:
  explicit Levels(const std::vector<Shown>& shown) : mShown(shown) {}
  const std::vector<size_t>& levelWith(const Rect& area) {
    const auto [band, added] = mBands.try_emplace({area.minY(), area.maxY()});
    if (added) {
      for (size_t one = 0; one < mShown.size(); ++one) {
        const Rect& box = mShown[one].box;
        if (std::min(area.maxY(), box.maxY()) - std::max(area.minY(), box.minY()) > 0) band->second.push_back(one);
      }
    }
    return band->second;
  }

 private:
  const std::vector<Shown>& mShown;
  std::map<std::pair<float, float>, std::vector<size_t>> mBands;
};

}  // namespace

Rect WritingTips::plateAt(const Node& line, Point at) { return Plate(line).at(at); }

void WritingTips::riseFrom(Node& tip, Point from, Point rise) {
  tip.runAction(riseAndGo(from, rise));
  // What shows as it sets out it may come to lie over as the screen changes it, as a count that grows; what the
  // screen shows later, as another page, it gives way to.
  std::vector<Shown> known = shownBeneath(*this, false, false, true);
  mRises.push_back({Weak<Node>(&tip), from, rise, std::move(known), false, TownHud::current() && !townIsBare(), false});
  if (!isScheduled(kGuard)) schedule(kGuard, 0, [this] { guardTheRises(); });
}

void WritingTips::guardTheRises() {
  const auto gone = [](const Rising& rising) { return !rising.tip || !rising.tip->getParent(); };
  std::erase_if(mRises, gone);
  // The screen that they set out over has closed on the bare town, where they would rise on over the hero and the
  // names: they go on where the town's lines rise. They told of that screen: a screen opened on the town ends them, as
  // it ends the town's notices.
  const bool bare = townIsBare();
  for (Rising& rising : mRises) {
    if (rising.carried && !bare) rising.tip->removeFromParent();
    if (rising.overAScreen && bare) rising.carried = riseOnOverTheTown(rising);
  }
  std::erase_if(mRises, gone);
  if (mRises.empty()) {
    mPageChanges = false;
    return unschedule(kGuard);
  }
  std::optional<std::vector<Shown>> taken;  // looked for once a frame, and only while a tip rises on
  for (Rising& rising : mRises) {
    if (rising.carried) continue;
    Node& tip = *rising.tip;
    if (!taken) taken = shownBeneath(*this, false, false, true);
    const Point at = tip.getPosition();
    const Rect now = plateAt(tip, at);
    const float risen = rising.rise.y > 0 ? (at.y - rising.from.y) / rising.rise.y : 1;
    // A screen shows something new where the tip is, as an award's picture once it has been presented or a tab's
    // page: the tip moves on to where the rest of its way is clear of it, and rises on.
    const auto isNew = [&](const Shown& shown) {
      return std::ranges::none_of(rising.known, [&](const Shown& was) {
        return was.node == shown.node && (was.box == shown.box || overlaps(now, was.box));
      });
    };
    if (risen < 1 &&
        std::ranges::any_of(*taken, [&](const Shown& shown) { return overlaps(now, shown.box) && isNew(shown); })) {
      rising.known = *taken;
      // The screen has changed under it: it goes by what the screen shows now.
      if (const std::optional<Way> way = clearWay(tip, at, rising.rise * (1 - risen), risingPlates(&tip), true);
          way && (way->clear || (mPageChanges && !way->wordsOrButtons))) {
        tip.stopAllActions();
        tip.setPosition(way->from);
        tip.runAction(
            act::sequence({act::moveTo(kRiseSeconds * (1 - risen), way->from + way->rise), act::removeSelf()}));
        rising.from = way->from - rising.rise * risen;
        rising.halted = false;
        const auto isTip = [&](const Weak<Node>& covering) { return covering.get() == &tip; };
        std::erase_if(mCoveringLeast, isTip);
        std::erase_if(mCoveringWords, isTip);
        // A new page that leaves no clear way: it crosses a border or covers icons rather than go unread.
        if (!way->clear) coversLeast(tip, way->words);
        continue;
      }
      // Where there is none, it stays where the player reads it; but over another page than the one it told of, where
      // every way would cover its words or buttons, it goes.
      if (mPageChanges) {
        tip.removeFromParent();
        continue;
      }
      coversLeast(tip, meetsWhatIsKept(now.united(plateAt(tip, at + rising.rise * (1 - risen))), *taken));
    }
    if (rising.halted || risen >= 1) continue;
    // Or something lies ahead of it, which the screen has shown since it set out or which left it no clear way: the
    // tip stops below it, and goes at its time.
    // It keeps its clearance from a panel's border ahead, as its way does, so as not to seem set into the frame.
    const Rect ahead = plateAt(tip, at + rising.rise * (kLookAheadSeconds / kRiseSeconds));
    const bool screenAhead = std::ranges::any_of(*taken, [&](const Shown& shown) {
      return overlaps(shown.border ? clearanceOf(ahead) : ahead, shown.box) && !overlaps(now, shown.box);
    });
    // Or it catches up with a tip above that stands or rises slower, which it would slide under: it stops below it, so
    // that both are read. Tips of one stack rise alike and keep their gap, which this leaves them.
    const Rect reach(now.origin, Size(now.size.width, now.size.height + kTipsGap / 2));
    const auto isAbove = [&](const Rect& other) { return other.center().y > now.center().y && overlaps(reach, other); };
    if (!screenAhead && std::ranges::none_of(risingPlates(&tip), isAbove)) continue;
    tip.stopAllActions();
    tip.runAction(act::sequence({act::delay(kRiseSeconds * (1 - risen)), act::removeSelf()}));
    rising.halted = true;
  }
  mPageChanges = false;
}

std::optional<WritingTips::Way> WritingTips::clearWay(const Node& tip, Point from, Point rise,
                                                      const std::vector<Rect>& rising, bool asShownNow) const {
  std::vector<Shown> taken = shownBeneath(*this, asShownNow, false, true);
  const Plate plateOf(tip);
  // With nothing shown beneath, the asked start stands, unless it lies on a tip that rises still.
  const Rect onAsked = plateOf.at(from);
  if (taken.empty() && std::ranges::none_of(rising, [&](const Rect& other) { return overlaps(onAsked, other); }))
    return std::nullopt;
  // Where every way covers something, one inside the dialog that the tip tells of reads as the dialog's; across its
  // border, or over the screen behind it, as neither's. Inside a full screen's frame, whose list or page lies under
  // every way, one inside the frame wins only among ways that cover alike.
  std::optional<Rect> dialog = panelAt(taken, from);
  std::optional<Rect> frame;
  if (dialog && isAScreensFrame(*dialog)) frame = std::exchange(dialog, std::nullopt);
  // The refusal stands over the tips, and a tip under it would be lost; so would one of another layer's tips, which
  // the town's lines and the figures that a change raised rise on.
  for (const Rect& plate : standingRefusals()) taken.push_back({plate, nullptr, true});
  // Over the bare town the names over heads are read as the HUD's words are.
  if (townIsBare()) {
    for (const Rect& name : namesInWindow()) taken.push_back({name, nullptr, true});
  }
  const Rect window(Point(kEdgeMargin, kEdgeMargin),
                    Size(winSize().width - 2 * kEdgeMargin, winSize().height - 2 * kEdgeMargin));
  // How much of what the screens show the way from `start` up by `by` covers, in square pixels, of the words, buttons
  // and borders and of the rest; nothing where it leaves the window or starts on a tip that rises still.
  struct Cover {
    float kept = 0;     ///< of the words and buttons
    float borders = 0;  ///< of the panels' borders
    float icons = 0;
    bool outside = false;       ///< it leaves the dialog, or lies on its border
    bool outsideFrame = false;  ///< it leaves the screen's frame, or lies on its border
    bool none() const { return kept == 0 && borders == 0 && icons == 0; }
    /// Whether it leaves every word, button and border in view, inside the dialog: one that leaves it reads as
    /// neither the dialog's nor the screen's behind it, as a tip over words does.
    bool spares() const { return kept == 0 && borders == 0 && !outside; }
    /// Ways that spare the words and buttons inside the dialog come first, then those that spare the borders too, then
    /// those inside the dialog, and of two alike the one that covers less.
    std::tuple<bool, bool, bool, bool, float> rank() const {
      return {kept > 0 || outside, borders > 0, outside, outsideFrame, kept + borders + icons};
    }
  };
  Levels takenLevels(taken);
  const auto coverOf = [&](Point start, Point by) -> std::optional<Cover> {
    const Rect plate = plateOf.at(start);
    const Rect way = plate.united(plateOf.at(start + by));
    if (!window.contains(way.origin) || !window.contains({way.maxX(), way.maxY()})) return std::nullopt;
    const Rect apart(plate.origin - Point(kTipsGap, kTipsGap),
                     Size(plate.size.width + 2 * kTipsGap, plate.size.height + 2 * kTipsGap));
    if (std::ranges::any_of(rising, [&](const Rect& other) { return overlaps(apart, other); })) return std::nullopt;
    const Rect kept = clearanceOf(way);
    Cover cover;
    const auto leaves = [&](const Rect& panel) {
      const Rect inner(panel.origin + Point(kBorderBand, kBorderBand),
                       Size(panel.size.width - 2 * kBorderBand, panel.size.height - 2 * kBorderBand));
      return !inner.contains(kept.origin) || !inner.contains({kept.maxX(), kept.maxY()});
    };
    if (dialog) cover.outside = leaves(*dialog);
    if (frame) cover.outsideFrame = leaves(*frame);
    for (const size_t one : takenLevels.levelWith(kept)) {
      const Shown& shown = taken[one];
      if (const float area = sharedArea(kept, shown.box); area > 0)
        (shown.border ? cover.borders : shown.kept ? cover.kept : cover.icons) += area;
    }
    return cover;
  };
  const std::optional<Cover> asked = coverOf(from, rise);
  if (asked && asked->none()) return std::nullopt;
  // Every start in the window, nearest first: the heights above and below, and then those beside them.
  const Size size = winSize();
  std::vector<std::pair<float, Point>> starts;
  for (float up = -size.height; up <= size.height; up += kPlaceStep) {
    for (float side = -size.width; side <= size.width; side += kPlaceStep) {
      const Point start = from + Point(side, up);
      if (start.x < 0 || start.x > size.width || start.y < 0 || start.y > size.height) continue;
      starts.emplace_back(std::abs(up) + kSideWeight * std::abs(side), start);
    }
  }
  std::ranges::stable_sort(starts, {}, &std::pair<float, Point>::first);
  // A start whose way grazes only a panel's border, by less than the starts lie apart, steps off it: a wide tip in a
  // room not much wider than itself, between a panel and the window's gilt, has no start of the grid that clears both.
  const auto offTheBorders = [&](Point start, Point up) -> std::optional<Point> {
    const Rect kept = clearanceOf(plateOf.at(start).united(plateOf.at(start + up)));
    for (const Shown& shown : taken) {
      const Rect both = kept.intersection(shown.box);
      if (!shown.border || both.size.width <= 0 || both.size.height <= 0) continue;
      for (const Point by : {Point(shown.box.maxX() - kept.minX(), 0), Point(shown.box.minX() - kept.maxX(), 0),
                             Point(0, shown.box.maxY() - kept.minY()), Point(0, shown.box.minY() - kept.maxY())}) {
        if (std::abs(by.x) >= kPlaceStep || std::abs(by.y) >= kPlaceStep) continue;
        if (const std::optional<Cover> cover = coverOf(start + by, up); cover && cover->none()) return start + by;
      }
    }
    return std::nullopt;
  };
  // The first whose whole way covers nothing; then the first whose plate covers nothing where it sets out, which rises
  // as far as it is clear (riseFrom); failing those, the way that covers least of the icons and leaves every word,
  // button and border in view, or the start that does, and last the way that covers least, where it covers less than
  // the asked one.
  std::optional<std::pair<Cover, Point>> least;
  for (const auto& [distance, start] : starts) {
    const std::optional<Cover> cover = coverOf(start, rise);
    if (!cover) continue;
    if (cover->none()) return Way{start, rise};
    if (cover->kept == 0 && cover->icons == 0) {
      if (const std::optional<Point> stepped = offTheBorders(start, rise)) return Way{*stepped, rise};
    }
    if (!least || cover->rank() < least->first.rank()) least = {*cover, start};
  }
  for (const auto& [distance, start] : starts) {
    // It rises no further than the window's top.
    const auto upTo = [&](Point from) {
      return Way{from, Point(rise.x, std::min(rise.y, std::max(0.f, window.maxY() - plateOf.at(from).maxY())))};
    };
    const std::optional<Cover> cover = coverOf(start, {});
    if (cover && cover->none()) return upTo(start);
    if (cover && cover->kept == 0 && cover->icons == 0) {
      if (const std::optional<Point> stepped = offTheBorders(start, {})) return upTo(*stepped);
    }
  }
  if (least && least->first.spares()) return Way{least->second, rise, false, false, false};
  // No whole way spares them: the start that covers least of the icons alone, and as far up as it spares them.
  std::optional<std::pair<float, Point>> spared;
  for (const auto& [distance, start] : starts) {
    const std::optional<Cover> cover = coverOf(start, {});
    if (cover && cover->spares() && (!spared || cover->icons < spared->first)) spared = {cover->icons, start};
  }
  if (spared) {
    float up = 0;
    while (up + kPlaceStep <= rise.y) {
      const std::optional<Cover> cover = coverOf(spared->second, {rise.x, up + kPlaceStep});
      if (!cover || !cover->spares()) break;
      up += kPlaceStep;
    }
    return Way{spared->second, {rise.x, up}, false, false, false};
  }
  // No start spares them. A panel of the screen, but for its frame, may still hold the plate where the player sees
  // room: inside the band along its edges, off the line that it draws there. The start nearest the asked one whose
  // plate lies there, off every word, icon and button by the way's clearance, stepping off what it meets by less than
  // the starts lie apart, across and up or down at once. It stands there its time, as such a room is no higher than the
  // plate. So near a panel's edge it keeps off what lies under a panel too, as a page's dots under a sunken inset,
  // which shows through it.
  std::vector<Shown> seen = shownBeneath(*this, asShownNow, true, true);
  for (const Rect& plate : standingRefusals()) seen.push_back({plate, nullptr, true});
  // Of those, the borders of a panel but for a screen's frame, whose band the plate may lie in.
  std::vector<char> withinTheBand;
  for (const Shown& shown : seen)
    withinTheBand.push_back(shown.border && shown.node && !isAScreensFrame(shown.node->getWorldBoundingBox()));
  const auto meets = [&](const Rect& plate, size_t one) { return withinTheBand[one] ? plate : clearanceOf(plate); };
  // What the plate and its clearance can meet from a start and every step off it, which are less than the starts
  // lie apart: the rest of what is shown lies too far off to matter there.
  constexpr float kReach = kPlaceStep + kTipClearance + 1;
  const auto addOnce = [](std::vector<float>& offsets, float by) {
    if (std::ranges::find(offsets, by) == offsets.end()) offsets.push_back(by);
  };
  Levels seenLevels(seen);
  std::vector<size_t> near;  // of `seen`, for the start tried
  std::vector<float> across;
  std::vector<float> along;
  const auto insideTheBand = [&](Point start) -> std::optional<Point> {
    const Rect plate = plateOf.at(start);
    const Rect reach(plate.origin - Point(kReach, kReach),
                     Size(plate.size.width + 2 * kReach, plate.size.height + 2 * kReach));
    near.clear();
    for (const size_t one : seenLevels.levelWith(reach)) {
      if (overlaps(reach, seen[one].box)) near.push_back(one);
    }
    across.assign(1, 0);
    along.assign(1, 0);
    for (const size_t one : near) {
      const Rect met = meets(plate, one);
      const Rect& box = seen[one].box;
      if (!overlaps(met, box)) continue;
      for (const float by : {box.maxX() - met.minX(), box.minX() - met.maxX()}) {
        if (std::abs(by) < kPlaceStep) addOnce(across, by);
      }
      for (const float by : {box.maxY() - met.minY(), box.minY() - met.maxY()}) {
        if (std::abs(by) < kPlaceStep) addOnce(along, by);
      }
    }
    std::optional<std::pair<float, Point>> nearest;
    for (const float x : across) {
      for (const float y : along) {
        const float distance = std::abs(y) + kSideWeight * std::abs(x);
        const Point at = start + Point(x, y);
        if (nearest && distance >= nearest->first) continue;
        const Rect moved = plateOf.at(at);
        if (!coverOf(at, {}) ||
            std::ranges::any_of(near, [&](size_t one) { return overlaps(meets(moved, one), seen[one].box); })) {
          continue;
        }
        nearest = {distance, at};
      }
    }
    if (!nearest) return std::nullopt;
    return nearest->second;
  };
  for (const auto& [distance, start] : starts) {
    if (const std::optional<Point> inside = insideTheBand(start)) return Way{*inside, {rise.x, 0}};
  }
  if (least && (!asked || least->first.rank() < asked->rank()))
    return Way{least->second, rise, false, !least->first.spares(), least->first.kept > 0};
  if (asked) return Way{from, rise, false, !asked->spares(), asked->kept > 0};
  return std::nullopt;
}

bool WritingTips::asksOverADialog(Point at) const {
  const std::optional<Rect> panel = panelAt(shownBeneath(*this, false, false, true), at);
  return panel && !isAScreensFrame(*panel);
}

std::optional<WritingTips::Way> WritingTips::placeTip(Node& tip, Point from, Point rise,
                                                      const std::vector<Rect>& rising) {
  std::optional<Way> way = clearWay(tip, from, rise, rising);
  if (way && !way->clear) coversLeast(tip, way->words);
  return way;
}

void WritingTips::coversLeast(Node& tip, bool words) {
  const auto gone = [](const Weak<Node>& covering) { return !covering || !covering->getParent(); };
  std::erase_if(mCoveringLeast, gone);
  std::erase_if(mCoveringWords, gone);
  if (!coversLeastForWantOfRoom(tip)) mCoveringLeast.emplace_back(&tip);
  if (words && !coversWordsForWantOfRoom(tip)) mCoveringWords.emplace_back(&tip);
}

bool WritingTips::coversLeastForWantOfRoom(const Node& tip) const {
  return std::ranges::any_of(mCoveringLeast, [&](const Weak<Node>& covering) {
    return covering && covering.get() == &tip && tip.getParent() == this;
  });
}

bool WritingTips::coversWordsForWantOfRoom(const Node& tip) const {
  return std::ranges::any_of(mCoveringWords, [&](const Weak<Node>& covering) {
    return covering && covering.get() == &tip && tip.getParent() == this;
  });
}

WritingTips::Place WritingTips::placeOfTheTownsLine(const Label& line) {
  const std::vector<Rect> taken = whatTheTownsLinesKeepClearOf(*this);
  const std::vector<Rect> names = namesInWindow();
  const Rect window(Point(kEdgeMargin, kEdgeMargin),
                    Size(winSize().width - 2 * kEdgeMargin, winSize().height - 2 * kEdgeMargin));
  // The lines that rise still: one that starts beside one of them, as high, would run into it on the way.
  std::vector<Rect> rising;
  for (const Node* child : getChildren()) {
    if (child != &line && child != mFailLabel && child != mFailBackdrop && child->getActionCount() > 0) {
      rising.push_back(plateAt(*child, child->getPosition()));
    }
  }
  // Of those who walk, the way they go while the line rises: a place clear of where they stand now is not for long.
  const std::vector<Rect> figures = figuresInWindow(kRiseSeconds);
  const std::vector<Rect> faces = facesInWindow(kRiseSeconds);
  const Point below = line.getPosition();
  // What the way up from a place covers, in square pixels, or nothing where it leaves the window.
  struct Cover {
    float faces = 0;    ///< of the faces of the town's people and the hero
    float figures = 0;  ///< of the rest of the town's people
    float names = 0;    ///< of the names over their heads
    float rest = 0;     ///< of the hero's body, the texts and buttons, and the lines that rise still
  };
  const Plate plate(line);
  const auto coverFrom = [&](Point from) -> std::optional<Cover> {
    const Rect start = plate.at(from);
    const Rect way = start.united(plate.at(from + kLinesRise));
    if (!window.contains(way.origin) || !window.contains({way.maxX(), way.maxY()})) return std::nullopt;
    const Rect kept(way.origin - Point(kClearance, kClearance),
                    Size(way.size.width + 2 * kClearance, way.size.height + 2 * kClearance));
    Cover cover;
    for (const Rect& box : taken) cover.rest += sharedArea(kept, box);
    for (const Rect& name : names) cover.names += sharedArea(kept, name);
    for (const Rect& other : rising) cover.rest += sharedArea(start, other);
    for (const Rect& figure : figures) cover.figures += sharedArea(kept, figure);
    for (const Rect& face : faces) cover.faces += sharedArea(way, face);
    return cover;
  };
  // Failing a place clear of everything: one clear of all but the bodies of the town's people, the least of them
  // (clear too); then one over no text or button, the least of the names; and last the one that covers least of all.
  // A place over a face is none: the line waits for another. Of two alike, the one tried first.
  const auto rank = [](const Cover& cover) {
    if (cover.rest > 0) return std::pair(4, cover.rest + cover.names + cover.figures);
    if (cover.names > 0) return std::pair(3, cover.names + cover.figures);
    return std::pair(cover.figures > 0 ? 1 : 0, cover.figures);
  };
  std::optional<std::pair<std::pair<int, float>, Point>> best;
  const auto tryFrom = [&](Point from) {
    const std::optional<Cover> cover = coverFrom(from);
    if (!cover || cover->faces > 0) return false;
    const auto ranked = rank(*cover);
    if (!best || ranked < best->first) best = {ranked, from};
    return ranked.first == 0;
  };
  for (const float up : kHeightSteps) {
    for (int step = 0; step <= 2 * kMostSideSteps; ++step) {
      const float side = static_cast<float>(step % 2 == 0 ? step / 2 : -(step + 1) / 2) * kSideStep;
      if (tryFrom(below + Point(side, up))) return {below + Point(side, up), true};
    }
  }
  // None of those is clear: a crowded street often still has room between its people, which the places between
  // those steps find. The nearest clear one, or what covers least.
  const auto [lowest, highest] = std::ranges::minmax(kHeightSteps);
  std::optional<Point> nearest;  // from the place below the middle
  for (float up = lowest; up <= highest; up += kFineStep) {
    for (float side = -winSize().width / 2; side <= winSize().width / 2; side += kFineStep) {
      const Point by(side, up);
      if (tryFrom(below + by) && (!nearest || by.length() < nearest->length())) nearest = by;
    }
  }
  if (nearest) return {below + *nearest, true};
  if (!best) return {below, false, false};
  return {best->second, best->first.first <= 1};
}

std::vector<const WritingTips*> WritingTips::layersInScene() const {
  std::vector<const WritingTips*> layers{this};
  if (const Node* scene = getParent()) {
    for (const Node* node : scene->getChildren()) {
      const auto* other = dynamic_cast<const WritingTips*>(node);
      if (other && other != this && other->isVisible()) layers.push_back(other);
    }
  }
  return layers;
}

std::vector<Rect> WritingTips::standingRefusals() const {
  std::vector<Rect> plates;
  for (const WritingTips* layer : layersInScene()) {
    if (!layer->mFailBackdrop || !layer->mFailBackdrop->isVisible()) continue;
    Rect plate = layer->mFailBackdrop->getBoundingBox();
    plate.origin += convertToLocal(layer->convertToWorld({}));
    plates.push_back(plate);
  }
  return plates;
}

std::vector<Rect> WritingTips::risingWays() const {
  std::vector<Rect> ways;
  for (const WritingTips* layer : layersInScene()) {
    const Point shift = convertToLocal(layer->convertToWorld({}));
    for (const Rising& rising : layer->mRises) {
      if (!rising.tip || !rising.tip->getParent() || rising.halted) continue;
      Rect way =
          plateAt(*rising.tip, rising.tip->getPosition()).united(plateAt(*rising.tip, rising.from + rising.rise));
      way.origin += shift;
      ways.push_back(way);
    }
  }
  return ways;
}
