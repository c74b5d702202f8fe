// Where a tip that stands, as a refusal, finds room inside the panel that it is asked over: the shapes that it may
// take, the places tried inside each panel that holds the asked place, the places over a card's cells for a refusal
// whose card has no room off its words, and where it stands when no panel has room; and over the town and a fight.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <ranges>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/MenuItem.h"
#include "graph/Graph.h"
#include "graph/Kit.h"
#include "uilogic/Huds.h"
#include "uilogic/hud/Joystick.h"
#include "uilogic/hud/OverheadNames.h"
#include "uilogic/widgets/LineBreaks.h"
#include "uilogic/widgets/WritingTips.h"
#include "uilogic/widgets/WritingTipsPlacing.h"

using namespace engine;
using namespace writingtips;

namespace {

using Shown = WritingTips::Shown;

/// How far a standing tip's plate keeps from words, buttons and borders: it does not move, so only as far as reads as
/// apart.
constexpr float kStandClearance = 2;
/// How far apart the places are that a standing tip tries inside its panel.
constexpr float kStandStep = 8;
/// By how much a lesson's refusal widens its lines at a time to find the narrowest shape that breaks them well.
constexpr float kFineStep = 2;
/// The most lines that a standing tip takes to find room inside its panel.
constexpr int kMostStandingLines = 4;
/// The lines that a tip over the town keeps to where the street has room for them.
constexpr std::size_t kFewStreetLines = 2;
/// A tip with no room in its full type tries smaller ones, each this share of it smaller, down to the smallest that
/// still reads as a tip, as small as the town's lines go.
constexpr float kSmallerTypeStep = 0.1f;
constexpr float kSmallestType = 0.7f;
/// A lesson's refusal, which must stand off all that the screen shows, the lesson's control among the others, goes
/// smaller still, in finer steps, before it crosses a border: it is a short line, read at once.
constexpr float kSmallerRefusalStep = 0.05f;
constexpr float kSmallestRefusalType = 0.55f;
/// How far a refusal keeps from what its lesson shows, beyond a standing tip's own clearance.
constexpr float kLessonClearance = 4;
/// What a square pixel of a tip that rises, or of its way up, weighs under a tip that stands over a fight: more than
/// all else there.
constexpr float kRisingTipWeight = 1e6f;

float squareOf(const Rect& box) {
  return box.size.width > 0 && box.size.height > 0 ? box.size.width * box.size.height : 0;
}

/// A plate with the little room that it keeps from words, buttons and borders.
Rect nearOf(const Rect& plate) {
  return Rect(plate.origin - Point(kStandClearance, kStandClearance),
              Size(plate.size.width + 2 * kStandClearance, plate.size.height + 2 * kStandClearance));
}

/// The plate around a tip's letters.
Size plateOf(Size letters) {
  return Size(letters.width + 2 * kFailPadding.width, letters.height + 2 * kFailPadding.height);
}

Rect around(Point centre, Size plate) { return Rect(centre - Point(plate.width / 2, plate.height / 2), plate); }

/// Where a plate may lie inside `panel`: off its border's band and the gilt's inner line, and off the window's edges;
/// or, `nearTheGilt`, off the band alone, as a panel too full for a tip to keep off its gilt's inner line too.
Rect insideOf(const Rect& panel, bool nearTheGilt = false) {
  const Size window = winSize();
  const float band = kBorderBand + (nearTheGilt ? 0 : kTipClearance) + kStandClearance;
  const float left = std::max(panel.minX(), kEdgeMargin) + band;
  const float bottom = std::max(panel.minY(), kEdgeMargin) + band;
  const float right = std::min(panel.maxX(), window.width - kEdgeMargin) - band;
  const float top = std::min(panel.maxY(), window.height - kEdgeMargin) - band;
  return Rect(left, bottom, right - left, top - bottom);
}

/// What a plate covers, in square pixels.
struct Cover {
  float held = 0;   ///< of what a lesson shows beside a refusal of it
  float words = 0;  ///< of the words and buttons
  float borders = 0;
  float faces = 0;  ///< of the faces of the town's people and the hero's body
  float icons = 0;
  float bodies = 0;  ///< of the others' bodies
  bool spares() const { return held == 0 && words == 0 && borders == 0; }
  bool none() const { return spares() && faces == 0 && icons == 0 && bodies == 0; }
};

/// What `plate` covers of `among`, which holds all that it may cover, in the order shown.
Cover coverOf(const Rect& plate, std::span<const Shown* const> among) {
  const Rect near = nearOf(plate);
  Cover cover;
  for (const Shown* one : among) {
    using enum Shown::Figure;
    float& covered = one->held             ? cover.held
                     : one->border         ? cover.borders
                     : one->kept           ? cover.words
                     : one->figure == Face ? cover.faces
                     : one->figure == Body ? cover.bodies
                                           : cover.icons;
    covered += sharedArea(near, one->box);
  }
  return cover;
}

/// The button that `node` is part of and that a tip asked over it answers: a menu item, or for a `refusal` any control.
const Node* buttonOf(const Node* node, bool refusal) {
  for (; node; node = node->getParent()) {
    if (dynamic_cast<const MenuItem*>(node) || (refusal && dynamic_cast<const Control*>(node))) return node;
  }
  return nullptr;
}

/// The button of `shown` under `at`, the last listed, or null.
const Node* buttonAt(const std::vector<Shown>& shown, Point at, bool refusal) {
  const Node* button = nullptr;
  for (const Shown& one : shown) {
    const Node* under = buttonOf(one.node, refusal);
    if (under && under->getWorldBoundingBox().contains(at)) button = under;
  }
  return button;
}

/// Whether `node` is `panel` or lies inside it in the tree.
bool isPartOf(const Node* node, const Node* panel) {
  for (; node; node = node->getParent()) {
    if (node == panel) return true;
  }
  return false;
}

/// The panels of the screen painted last of those whose panels hold `at`, the innermost first. One painted under
/// another that holds `at` and is neither inside it nor a part of it is hidden there, as a card of a board behind a
/// dialog whose lower edge shows below the dialog: the tip is not asked over it.
std::vector<Rect> panelsHolding(const std::vector<Shown>& shown, Point at) {
  std::vector<std::pair<Rect, const Node*>> painted;  // in the order painted
  const Node* front = nullptr;
  for (const Shown& one : shown) {
    if (!one.border || !one.node) continue;
    const Node* screen = screenOf(*one.node);
    const Rect whole = one.node->getWorldBoundingBox();
    if (!screen || !whole.contains(at)) continue;
    if (screen != front) {
      front = screen;
      painted.clear();
    }
    if (std::ranges::none_of(painted, [&](const auto& panel) { return panel.first == whole; }))
      painted.emplace_back(whole, one.node);
  }
  std::vector<Rect> panels;
  for (auto panel = painted.begin(); panel != painted.end(); ++panel) {
    const auto hides = [&](const auto& nearer) {
      return panel->first.intersection(nearer.first) != nearer.first && !isPartOf(nearer.second, panel->second);
    };
    if (std::none_of(std::next(panel), painted.end(), hides)) panels.push_back(panel->first);
  }
  std::ranges::sort(panels, {}, [](const Rect& panel) { return squareOf(panel); });
  return panels;
}

/// A shape that the tip may take: how wide its lines are (0 for one line), and its plate.
struct Shape {
  float letters = 0;
  Size plate;
};

/// The shapes that the tip may take: one line, its plate `oneLine`, and then as few more as the room takes, each as
/// narrow as its longest line may be, a figure kept with its word and the last word with another. The label is left on
/// one line.
std::vector<Shape> shapesOf(Label& tip, Size oneLine) {
  std::vector<Shape> shapes{{0, oneLine}};
  const float natural = tip.getContentSize().width;
  for (int lines = 2; lines <= kMostStandingLines; ++lines) {
    tip.setDimensions({std::ceil(natural / static_cast<float>(lines)) + kFailPadding.width, 0});
    breakTheLinesWell(tip);
    if (tip.getLineCount() <= lines && !tip.isCut())
      shapes.push_back({tip.getDimensions().width, plateOf(tip.getBoundingBox().size)});
  }
  tip.setDimensions({});
  return shapes;
}

/// The shapes that a tip over the town may take: one line, its plate `oneLine`, and then as few more as the street
/// takes, each as narrow as holds it in that many, a figure kept with its word and the last word with another: the
/// street between the HUD's buttons and the people is narrow. The label is left on one line.
std::vector<Shape> narrowShapesOf(Label& tip, Size oneLine) {
  std::vector<Shape> shapes{{0, oneLine}};
  const float natural = tip.getContentSize().width;
  for (int lines = 2; lines <= kMostStandingLines; ++lines) {
    float width = std::ceil(natural / static_cast<float>(lines));
    tip.setDimensions({width, 0});
    while (tip.getLineCount() > lines && width < natural) {
      width += kStandStep;
      tip.setDimensions({width, 0});
    }
    breakTheLinesWell(tip);
    if (tip.getLineCount() == lines && !tip.isCut())
      shapes.push_back({tip.getDimensions().width, plateOf(tip.getBoundingBox().size)});
  }
  tip.setDimensions({});
  return shapes;
}

/// The shapes that a lesson's refusal may take where it has no room among the screen's words: one line, its plate
/// `oneLine`, and then each as narrow as holds it in that many lines, a figure kept with its word and the last word
/// with another, which it looks for finely; a shape that can only end on a word alone is none. The label is left on one
/// line.
std::vector<Shape> wellBrokenShapesOf(Label& tip, Size oneLine) {
  std::vector<Shape> shapes{{0, oneLine}};
  const float natural = tip.getContentSize().width;
  tip.setAlign(Align::Center);
  for (int lines = 2; lines <= kMostStandingLines; ++lines) {
    for (float width = std::ceil(natural / static_cast<float>(lines)); width < natural; width += kFineStep) {
      tip.setDimensions({width, 0});
      if (tip.getLineCount() < lines) break;
      if (tip.getLineCount() > lines || leavesAWordAlone(tip)) continue;
      breakTheLinesWell(tip);
      if (tip.getLineCount() == lines && !tip.isCut() && !leavesAWordAlone(tip))
        shapes.push_back({tip.getDimensions().width, plateOf(tip.getBoundingBox().size)});
      break;
    }
  }
  tip.setDimensions({});
  tip.setAlign(Align::Left);
  return shapes;
}

/// Where the tip was asked, and the box of the button that it answers there, which a refusal keeps off.
struct Asked {
  Point at;
  std::optional<Rect> answered;

  /// How far a plate centred at `centre` lies from the asked place: from the answered button's edge, where there is
  /// one.
  float distanceOf(const Rect& plate, Point centre) const {
    if (!answered) return centre.distanceTo(at);
    const float across = std::max({answered->minX() - plate.maxX(), plate.minX() - answered->maxX(), 0.f});
    const float up = std::max({answered->minY() - plate.maxY(), plate.minY() - answered->maxY(), 0.f});
    return std::hypot(across, up);
  }
};

/// What lies near each of a row of places `kStandStep` apart: a screen of long lists shows many things, and a tip tries
/// hundreds of places in each of its shapes, so each place is given only what lies level with the row, at the places
/// whose plates reach it and one more on either side, in the order shown. The buffers serve one row after another.
class NearTheRow {
 public:
  explicit NearTheRow(const std::vector<Shown>& shown) : mShown(shown) {}

  /// Takes the row of `count` places whose first plate is `first`.
  void take(const Rect& first, std::size_t count) {
    const Rect near = nearOf(first);
    const auto last = static_cast<float>(count - 1);
    mReaches.clear();
    for (const Shown& one : mShown) {
      if (std::min(near.maxY(), one.box.maxY()) - std::max(near.minY(), one.box.minY()) <= 0) continue;
      float from = std::floor((one.box.minX() - near.maxX()) / kStandStep) - 1;
      float to = std::ceil((one.box.maxX() - near.minX()) / kStandStep) + 1;
      if (std::isnan(from) || std::isnan(to)) {  // a box at no number, which each place measures for itself
        from = 0;
        to = last;
      }
      if (to < 0 || from > last) continue;
      mReaches.push_back(
          {static_cast<std::size_t>(std::max(from, 0.f)), static_cast<std::size_t>(std::min(to, last)), &one});
    }
    mStarts.assign(count + 1, 0);
    for (const Reach& reach : mReaches) {
      for (std::size_t place = reach.from; place <= reach.to; ++place) ++mStarts[place + 1];
    }
    for (std::size_t place = 0; place < count; ++place) mStarts[place + 1] += mStarts[place];
    mNearby.resize(mStarts[count]);
    mFilled.assign(mStarts.begin(), mStarts.end() - 1);
    for (const Reach& reach : mReaches) {
      for (std::size_t place = reach.from; place <= reach.to; ++place) mNearby[mFilled[place]++] = reach.one;
    }
  }

  /// What the plate of the row's `place` may cover, in the order shown.
  std::span<const Shown* const> at(std::size_t place) const {
    return std::span<const Shown* const>(mNearby).subspan(mStarts[place], mStarts[place + 1] - mStarts[place]);
  }

 private:
  /// The places, `from` to `to`, whose plates `one` may meet.
  struct Reach {
    std::size_t from;
    std::size_t to;
    const Shown* one;
  };
  const std::vector<Shown>& mShown;
  std::vector<Reach> mReaches;
  /// What place p may cover is mNearby[mStarts[p]] up to mNearby[mStarts[p + 1]].
  std::vector<std::size_t> mStarts;
  std::vector<std::size_t> mFilled;
  std::vector<const Shown*> mNearby;
};

/// A place found for the tip: its centre, and how wide its lines are (0 for one line).
struct Spot {
  Point centre;
  float letters = 0;
};

/// What a lesson shows first, then words, then borders, then faces, then icons, then others' bodies, then the fewest
/// lines, then the distance from the asked place. Inside a screen's panel there are no faces or bodies.
using Rank = std::tuple<float, float, float, float, float, float, std::size_t, float>;

struct Ranked {
  Rank rank;
  Spot spot;
  /// It covers nothing of a lesson, and no words or button.
  bool sparesTheWords() const { return std::get<0>(rank) == 0 && std::get<1>(rank) == 0; }
  /// Nor a border.
  bool spares() const { return sparesTheWords() && std::get<2>(rank) == 0; }
  /// Nor a face.
  bool sparesTheFaces() const { return spares() && std::get<3>(rank) == 0; }
};

struct BestInside {
  std::optional<Ranked> best;
  std::optional<Ranked> near;  ///< of those within the reach of the asked place
};

/// Of the places inside `panel`, in every shape, the one that covers least, and of those within `reach` of the asked
/// place the one that covers least; of two alike, the one tried first. A refusal's places keep off its button. With
/// `iconsFirst`, the icons rank where the borders do, and the borders where the icons do; `nearTheGilt` as insideOf.
BestInside bestPlacesInside(const Rect& panel, std::span<const Shape> shapes, const Asked& asked, float reach,
                            NearTheRow& row, bool iconsFirst = false, bool nearTheGilt = false) {
  const Rect inside = insideOf(panel, nearTheGilt);
  BestInside found;
  for (std::size_t lines = 0; lines < shapes.size(); ++lines) {
    const Shape& shape = shapes[lines];
    const float halfAcross = shape.plate.width / 2;
    const float halfUp = shape.plate.height / 2;
    std::size_t across = 0;
    for (float x = inside.minX() + halfAcross; x <= inside.maxX() - halfAcross; x += kStandStep) ++across;
    for (float y = inside.minY() + halfUp; y <= inside.maxY() - halfUp && across > 0; y += kStandStep) {
      row.take(around({inside.minX() + halfAcross, y}, shape.plate), across);
      std::size_t place = 0;
      for (float x = inside.minX() + halfAcross; x <= inside.maxX() - halfAcross; x += kStandStep, ++place) {
        const Point centre(x, y);
        const Rect plate = around(centre, shape.plate);
        if (asked.answered && overlaps(plate, *asked.answered)) continue;
        Cover cover = coverOf(plate, row.at(place));
        if (iconsFirst) std::swap(cover.borders, cover.icons);
        const Rank rank{cover.held,  cover.words,  cover.borders, cover.faces,
                        cover.icons, cover.bodies, lines,         asked.distanceOf(plate, centre)};
        if (!found.best || rank < found.best->rank) found.best = Ranked{rank, {centre, shape.letters}};
        if (std::get<7>(rank) <= reach && (!found.near || rank < found.near->rank))
          found.near = Ranked{rank, {centre, shape.letters}};
      }
    }
  }
  return found;
}

/// What a refusal over the cells of `card` keeps off: every border, and the words but those on one of its cells.
std::vector<Rect> keptOffOverTheCells(const Rect& card, const std::vector<Shown>& shown) {
  std::vector<Rect> cells;
  for (const Shown& one : shown) {
    if (!one.kept && !one.border && one.node && card.intersection(one.box) == one.box) cells.push_back(one.box);
  }
  const auto onACell = [&](const Rect& box) {
    return std::ranges::any_of(cells, [&](const Rect& cell) { return cell.contains(box.center()); });
  };
  std::vector<Rect> keptOff;
  for (const Shown& one : shown) {
    if (one.border || (one.kept && !onACell(one.box))) keptOff.push_back(one.box);
  }
  return keptOff;
}

/// Where a refusal whose button's card has no room off its words stands over the card's cells, the things that it
/// tells of: in the fewest lines, nearest the button, clear of it and of what `keptOffOverTheCells` names.
std::optional<Spot> overTheCardsCells(const Rect& card, std::span<const Shape> shapes, const std::vector<Shown>& shown,
                                      const Asked& asked) {
  const Rect& answered = *asked.answered;
  // Found once for all the places.
  const std::vector<Rect> keptOff = keptOffOverTheCells(card, shown);
  std::vector<Rect> level;  // of those, what lies level with the row of places being tried
  const auto spares = [&](const Rect& plate) {
    const Rect near = nearOf(plate);
    return std::ranges::none_of(level, [&](const Rect& box) { return overlaps(near, box); });
  };
  const Rect inside = insideOf(card);
  std::optional<std::pair<std::pair<std::size_t, float>, Spot>> over;
  for (std::size_t lines = 0; lines < shapes.size(); ++lines) {
    const Shape& shape = shapes[lines];
    for (float y = inside.minY() + shape.plate.height / 2; y <= inside.maxY() - shape.plate.height / 2;
         y += kStandStep) {
      const Rect row = nearOf(around({inside.minX() + shape.plate.width / 2, y}, shape.plate));
      level.clear();
      std::ranges::copy_if(keptOff, std::back_inserter(level), [&](const Rect& box) {
        return std::min(row.maxY(), box.maxY()) - std::max(row.minY(), box.minY()) > 0;
      });
      for (float x = inside.minX() + shape.plate.width / 2; x <= inside.maxX() - shape.plate.width / 2;
           x += kStandStep) {
        const Rect plate = around({x, y}, shape.plate);
        if (overlaps(plate, answered) || !spares(plate)) continue;
        const std::pair rank{lines, asked.distanceOf(plate, {x, y})};
        if (!over || rank < over->first) over = {rank, Spot{{x, y}, shape.letters}};
      }
    }
  }
  if (!over) return std::nullopt;
  return over->second;
}

/// The asked place, as the screen chose it, moved inside the innermost of `panels` that the tip's one line, its plate
/// `oneLine`, fits, or else inside the outermost in the lines that it takes. Nothing where the outermost is too narrow
/// for any letter, or the text is taller than it, as a long answer of the server's. The label is left on one line.
std::optional<Spot> movedInsideThePanels(Label& tip, const std::vector<Rect>& panels, Point at, Size oneLine) {
  const auto movedInto = [&](const Rect& inside, Size plate) {
    return Point(std::clamp(at.x, inside.minX() + plate.width / 2, inside.maxX() - plate.width / 2),
                 std::clamp(at.y, inside.minY() + plate.height / 2, inside.maxY() - plate.height / 2));
  };
  for (const Rect& panel : panels) {
    const Rect inside = insideOf(panel);
    if (oneLine.width <= inside.size.width && oneLine.height <= inside.size.height)
      return Spot{movedInto(inside, oneLine), 0};
  }
  const Rect inside = insideOf(panels.back());
  if (inside.size.width <= 2 * kFailPadding.width) return std::nullopt;
  tip.setDimensions({inside.size.width - 2 * kFailPadding.width, 0});
  breakTheLinesWell(tip);
  const float letters = tip.getDimensions().width;
  const Size plate = plateOf(tip.getBoundingBox().size);
  tip.setDimensions({});
  if (plate.width > inside.size.width || plate.height > inside.size.height) return std::nullopt;
  return Spot{movedInto(inside, plate), letters};
}

/// What the scene shows of the town's people and of the stick, which a tip over the town leaves in view: the hero's
/// body and the others' faces, which it covers least of all, and their bodies, which it covers before a bare house;
/// the stick's ring it leaves alone, as a button.
void addTheStreet(const Node& node, std::vector<Shown>& shown) {
  if (dynamic_cast<const WritingTips*>(&node) || !node.isVisible()) return;
  const Rect window({}, winSize());
  if (const auto* stick = dynamic_cast<const Joystick*>(&node); stick && stick->ring() && stick->ring()->isRunning())
    shown.push_back({stick->ring()->getWorldBoundingBox(), nullptr, true});
  if (const auto* figure = dynamic_cast<const Graph*>(&node); figure && figure->isRunning()) {
    using enum Shown::Figure;
    const Rect body = figure->getFigureArea();
    const Rect head = figure->getHeadArea();
    const bool hero = figure == World::mMainRole;
    if (body.size.width > 0 && body.intersects(window))
      shown.push_back({body, nullptr, false, false, hero ? Face : Body});
    if (!hero && head.size.width > 0 && head.intersects(window)) shown.push_back({head, nullptr, false, false, Face});
  }
  for (const Node* child : node.getChildren()) addTheStreet(*child, shown);
}

}  // namespace

void WritingTips::addWhatAStandingTipKeepsOff(std::vector<Shown>& shown) const {
  // The lesson, a little farther off than words: its bubble swings.
  for (const Rect& part : mFailBeside) {
    const Rect near(part.origin - Point(kLessonClearance, kLessonClearance),
                    Size(part.size.width + 2 * kLessonClearance, part.size.height + 2 * kLessonClearance));
    shown.push_back({near, nullptr, true, false, Shown::Figure::None, true});
  }
  // The tips that rise still, all their way up: one under its plate would go unread.
  for (const Rect& plate : risingPlates(nullptr)) shown.push_back({plate, nullptr, true});
  for (const Rect& way : risingWays()) shown.push_back({way, nullptr, true});
}

std::optional<WritingTips::Stand> WritingTips::standOffTheLesson(Label& tip, Point at,
                                                                 const std::optional<Stand>& stand) const {
  std::vector<Shown> shown = shownBeneath(*this, true);
  addWhatAStandingTipKeepsOff(shown);
  if (townIsBare()) {
    // The town's search has weighed its names and faces, and its place stands where it spares the lesson.
    if (stand) return std::nullopt;
    for (const Rect& box : whatTheTownsLinesKeepClearOf(*this)) shown.push_back({box, nullptr, true});
  }
  std::vector<const Shown*> everything;
  for (const Shown& one : shown) everything.push_back(&one);
  const float fullType = tip.getFontSize();
  if (stand) {
    tip.setFontSize(stand->type);
    if (stand->letters > 0 && tip.getContentSize().width > stand->letters) {
      tip.setAlign(Align::Center);
      tip.setDimensions({stand->letters, 0});
      breakTheLinesWell(tip);
    }
  }
  const Cover there = coverOf(around(stand ? stand->at : at, plateOf(tip.getBoundingBox().size)), everything);
  tip.setDimensions({});
  tip.setAlign(Align::Left);
  tip.setFontSize(fullType);
  // The icons too: a lesson names a control among others, which the player must see to tell which it names; and a
  // place across a border, where the panels beside hold room.
  if (there.held == 0 && there.words == 0 && there.icons == 0 && there.borders == 0) return std::nullopt;
  // The whole window, as if it were a panel, in full type and then smaller, where it covers least: the first type with
  // a place off the lesson, the words, the icons and the borders, or else the place that covers least in any. The
  // icons rank before the borders here: rather across a border than over the controls among which the lesson names
  // one. In each type a panel's places keep off its gilt's inner line and then, where that finds no room, only off
  // its band, which still reads as inside it: rather nearer the gilt, or in smaller type, than across it. No shape
  // leaves a word alone on its last line.
  // Each panel of the screens is tried as well as the whole window, whose places lie along its own edges.
  std::vector<Rect> areas;
  for (const Shown& one : shown) {
    if (!one.border || !one.node) continue;
    const Rect whole = one.node->getWorldBoundingBox();
    if (std::ranges::find(areas, whole) == areas.end()) areas.push_back(whole);
  }
  areas.emplace_back(Point{}, winSize());
  NearTheRow row(shown);
  std::optional<std::pair<Ranked, float>> least;
  for (float share = 1; share >= kSmallestRefusalType - 1e-3f; share -= kSmallerRefusalStep) {
    const float type = std::round(fullType * share);
    tip.setFontSize(type);
    // Each as narrow as holds it in that many lines, to find room between the words.
    const std::vector<Shape> shapes = wellBrokenShapesOf(tip, plateOf(tip.getBoundingBox().size));
    tip.setFontSize(fullType);
    bool spared = false;
    for (const bool nearTheGilt : {false, true}) {
      std::optional<Ranked> best;
      for (const Rect& area : areas) {
        const std::optional<Ranked> found =
            bestPlacesInside(area, shapes, Asked{at, std::nullopt}, 0, row, true, nearTheGilt).best;
        if (found && (!best || found->rank < best->rank)) best = found;
      }
      spared = best && best->spares() && std::get<4>(best->rank) == 0;
      if (best && (spared || !least || best->rank < least->first.rank)) least = {*best, type};
      if (spared) break;
    }
    if (spared) break;
  }
  if (!least) return std::nullopt;
  const Ranked& best = least->first;
  return Stand{best.spot.centre, best.spot.letters, best.sparesTheWords() && std::get<4>(best.rank) == 0,
               least->second};
}

std::optional<WritingTips::Stand> WritingTips::standInsideItsPanel(Label& tip, Point at, bool refusal) const {
  std::vector<Shown> shown = shownBeneath(*this, true);
  // The button that the tip answers, asked over it. A refusal stands off it, so that the player sees what he tapped
  // beside the reason why it did nothing; another tip may stand on it, as on the place the player looks at.
  const Node* button = buttonAt(shown, at, refusal);
  std::optional<Rect> answered;
  if (button && refusal) {
    answered = button->getWorldBoundingBox();
  } else if (button) {
    std::erase_if(shown, [&](const Shown& one) { return buttonOf(one.node, refusal) == button; });
  }
  addWhatAStandingTipKeepsOff(shown);
  const std::vector<Rect> panels = panelsHolding(shown, at);
  if (panels.empty()) return std::nullopt;
  std::vector<const Shown*> everything;
  for (const Shown& one : shown) everything.push_back(&one);
  const Size oneLine = plateOf(tip.getBoundingBox().size);
  const Cover asAsked = coverOf(around(at, oneLine), everything);
  if (asAsked.spares()) return std::nullopt;
  const std::vector<Shape> shapes = shapesOf(tip, oneLine);
  const Asked asked{at, answered};
  // The innermost panel with room that spares its words and borders; failing all, the place within a line's height of
  // the asked one that covers least.
  NearTheRow row(shown);
  std::optional<Ranked> nearest;
  std::optional<Ranked> offTheWords;  // in the innermost panel with a place that covers no words or buttons
  for (const Rect& panel : panels) {
    const BestInside found = bestPlacesInside(panel, shapes, asked, oneLine.height, row);
    if (found.near && (!nearest || found.near->rank < nearest->rank)) nearest = found.near;
    if (!offTheWords && found.best && found.best->sparesTheWords()) offTheWords = found.best;
    if (found.best && found.best->spares()) return Stand{found.best->spot.centre, found.best->spot.letters};
  }
  // Smaller type, as the town's lines take, before the tip covers what the panel says or what it tells of, the icons
  // of a card's cells among them.
  const float fullType = tip.getFontSize();
  for (float share = 1 - kSmallerTypeStep; share >= kSmallestType - 1e-3f; share -= kSmallerTypeStep) {
    const float type = std::round(fullType * share);
    tip.setFontSize(type);
    const Size smallerLine = plateOf(tip.getBoundingBox().size);
    const std::vector<Shape> smaller = shapesOf(tip, smallerLine);
    tip.setFontSize(fullType);
    for (const Rect& panel : panels) {
      const BestInside found = bestPlacesInside(panel, smaller, asked, smallerLine.height, row);
      if (found.best && found.best->spares())
        return Stand{found.best->spot.centre, found.best->spot.letters, true, type};
    }
  }
  if (answered) {
    if (const std::optional<Spot> over = overTheCardsCells(panels.front(), shapes, shown, asked))
      return Stand{over->centre, over->letters, false};
  }
  // A tip asked in the window's middle, at no place of the screen's choosing, stays there, where it reads as the
  // window's own; unless it would cover words there and its panel has a place where it covers only a border or
  // icons, as a dialog whose list's names lie across its middle.
  if (at.distanceTo(screenCenter()) < 1) {
    if ((asAsked.words > 0 || asAsked.held > 0) && offTheWords)
      return Stand{offTheWords->spot.centre, offTheWords->spot.letters, false};
    return Stand{at, 0, false};
  }
  if (nearest) return Stand{nearest->spot.centre, nearest->spot.letters, false};
  if (const std::optional<Spot> moved = movedInsideThePanels(tip, panels, at, oneLine))
    return Stand{moved->centre, moved->letters, false};
  return std::nullopt;
}

std::optional<WritingTips::Stand> WritingTips::standOverTheTown(Label& tip, Point at) const {
  // Over a panel of a screen, as a dialog that lets the town show around it, it is the panel's tip.
  std::vector<Shown> shown = shownBeneath(*this, true);
  if (panelAt(shown, at)) return std::nullopt;
  using enum Shown::Figure;
  // The hero's body, which the town's lines keep clear of as they do the rest, it covers as little as it can, as it
  // does the faces and then the icons; the rest not at all.
  const std::vector<Rect> overheads = overheadsInWindow();
  for (const Rect& box : whatTheTownsLinesKeepClearOf(*this)) {
    const bool body = std::ranges::find(overheads, box) != overheads.end();
    shown.push_back({box, nullptr, !body, false, body ? Face : None});
  }
  for (const Rect& name : namesInWindow()) shown.push_back({name, nullptr, true});
  for (const Rect& face : facesInWindow()) shown.push_back({face, nullptr, false, false, Face});
  if (const Node* scene = getParent()) addTheStreet(*scene, shown);
  addWhatAStandingTipKeepsOff(shown);
  std::vector<const Shown*> everything;
  for (const Shown& one : shown) everything.push_back(&one);
  const Size oneLine = plateOf(tip.getBoundingBox().size);
  // A clear place is a place too: a tip carried out of a closing screen, or held for the town, stands there.
  if (coverOf(around(at, oneLine), everything).none()) return Stand{at, 0, true, tip.getFontSize()};
  // The street round the asked place, as if the window were a panel: in a line or two if it can, else in more, the
  // place that covers least of what a player reads there, in the fewest lines, the nearest. More short lines read as
  // a column, yet better than a face covered; where every place covers one, a line or two over the least of them.
  const std::vector<Shape> shapes = narrowShapesOf(tip, oneLine);
  const Rect street({}, winSize());
  NearTheRow row(shown);
  const std::span<const Shape> few(shapes.data(), std::min<std::size_t>(shapes.size(), kFewStreetLines));
  std::optional<Ranked> overAFace;
  for (const std::span<const Shape> tried : {few, std::span<const Shape>(shapes)}) {
    const std::optional<Ranked> best = bestPlacesInside(street, tried, Asked{at, std::nullopt}, 0, row).best;
    if (best && best->sparesTheFaces()) return Stand{best->spot.centre, best->spot.letters};
    if (best && best->spares() && !overAFace) overAFace = best;
    if (tried.size() == shapes.size()) break;
  }
  if (overAFace) return Stand{overAFace->spot.centre, overAFace->spot.letters};
  return std::nullopt;
}

std::optional<Rect> WritingTips::roomOverTheTown(const std::string& text) const {
  Label letters(text, kUiFont, kFontSize);
  letters.setMaxWidth(winSize().width - 2 * kFailPadding.width);
  const std::optional<Stand> stand = standOverTheTown(letters, screenCenter());
  if (!stand) return std::nullopt;
  if (stand->letters > 0 && letters.getContentSize().width > stand->letters) {
    letters.setAlign(Align::Center);
    letters.setDimensions({stand->letters, 0});
    breakTheLinesWell(letters);
  }
  return around(stand->at, plateOf(letters.getBoundingBox().size));
}

void WritingTips::carryTheFailTipIntoTheTown() {
  mFailOverTheTown = true;
  mFailsTown = TownHud::current();
  // Where the street has no room off the HUD and the names, it stays where the screen had it.
  if (const std::optional<Rect> room = roomOverTheTown(mFailLabel->getString())) {
    moveTheFailTip(room->center(), room->size.width);
    // The town's from then on, laid again by its rule where a tip rises into it.
    mFailRequest.point = screenCenter();
    mFailRequest.width = 0;
  }
}

void WritingTips::showfailOverTheFight(const std::string& text, const std::vector<Weighed>& shown, Color color) {
  mFailBeside.clear();
  mFailFight = shown;
  tellTheFailTip(text, {screenCenter(), 0, kFontSize, color == color::kRed}, color);
}

std::pair<Point, float> WritingTips::placeOverTheFight(const std::string& text) const {
  Label letters(text, kUiFont, kFontSize);
  letters.setMaxWidth(winSize().width - 2 * kFailPadding.width);
  const Size oneLine = plateOf(letters.getBoundingBox().size);
  const std::vector<Shape> shapes = narrowShapesOf(letters, oneLine);
  std::vector<Weighed> shown = mFailFight;
  for (const Rect& plate : risingPlates(nullptr)) shown.push_back({plate, kRisingTipWeight});
  for (const Rect& way : risingWays()) shown.push_back({way, kRisingTipWeight});
  const Size window = winSize();
  const Point middle = screenCenter();
  Spot best{middle, 0};
  std::optional<std::tuple<float, float, std::size_t>> least;  // covered by weight, off the middle, the lines
  for (std::size_t lines = 0; lines < shapes.size(); ++lines) {
    const Size plate = shapes[lines].plate;
    for (float x = kEdgeMargin + plate.width / 2; x <= window.width - kEdgeMargin - plate.width / 2; x += kStandStep) {
      for (float y = kEdgeMargin + plate.height / 2; y <= window.height - kEdgeMargin - plate.height / 2;
           y += kStandStep) {
        const Point centre(x, y);
        const Rect at = around(centre, plate);
        float covered = 0;
        for (const auto& [box, weight] : shown) covered += weight * sharedArea(at, box);
        const std::tuple rank{covered, centre.distanceTo(middle), lines};
        if (!least || rank < *least) {
          least = rank;
          best = {centre, shapes[lines].letters};
        }
      }
    }
  }
  // Asked with a width of its own, so that neither a panel's rule nor the town's moves it; one line is as wide as its
  // plate.
  return {best.centre, best.letters > 0 ? best.letters + 2 * kFailPadding.width : oneLine.width + 1};
}

void WritingTips::moveTheFailTip(Point point, float width) {
  if (!mFailLabel || !mFailLabel->isVisible()) return;
  mFailLabel->setDimensions({});
  mFailLabel->setAlign(Align::Left);
  mFailLabel->setFontSize(kFontSize);
  const float letters = width - 2 * kFailPadding.width;
  if (letters > 0 && mFailLabel->getContentSize().width > letters) {
    mFailLabel->setAlign(Align::Center);
    mFailLabel->setDimensions({letters, 0});
    breakTheLinesWell(*mFailLabel);
  }
  const Size box = mFailLabel->getBoundingBox().size;
  mFailBackdrop->setContentSize(plateOf(box));
  mFailAsked = point;
  mFailRequest.point = point;
  mFailRequest.width = width;
  mFailRequest.type = kFontSize;
  mFailFight.clear();
  mFailForWantOfRoom = false;
  placeTheFailTip();
}
