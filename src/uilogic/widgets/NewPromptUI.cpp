#include "uilogic/widgets/NewPromptUI.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "graph/Kit.h"
#include "uilogic/Huds.h"

using namespace engine;

namespace {

constexpr float kFontSize = 22;
constexpr float kPadding = 30;
/// How thick, as a share of the diamond's width, the line is by which an arrow drawn longer reaches its aim.
constexpr float kArrowLineWidth = 0.3f;
/// The swing of a bubble that finds no free place for a full one.
constexpr float kShortSwing = 8;
constexpr float kSwingSeconds = 0.3f;
/// How close the bubble may come to the window's sides.
constexpr float kWindowMargin = 8;
/// The room that a text's box holds above its letters, and below those without a tail, in the text's own points: a
/// bubble may touch it.
constexpr float kLetterRoom = 2;
/// The room that a bubble leaves between itself and its target, for its arrow.
constexpr float kTargetGap = 12;

struct Pose {
  Point restOffset;
  Point swing;
  float arrowRotation;
  Point arrowAnchor;
  Point arrowPosition;
};

/// Where the bubble stands on one side of its target, in the bubble node's space.
struct Placement {
  int side;
  Point rest;   ///< the bubble's middle at rest
  Point swing;  ///< and at the end of its swing
  Point arrow;  ///< the arrow's place on the bubble
  Pose pose;
  float away = 0;  ///< how much farther from its target than the nearest place it stands, along its arrow
};

/// How a bubble looks for a place off the texts around its target: slides of this many points along each side, as
/// far as its arrow stays this far inside its edge.
constexpr float kSlideStep = 2;
constexpr int kMostSteps = 200;
constexpr float kArrowRoom = 20;
/// A bubble that stands farther from its target looks for its place in steps of this many points, sliding along the
/// side in steps of kFarSlideStep; over its first step, in steps of kSlideStep, as the room past a panel's edge beside
/// its target may be narrower than one step.
constexpr float kAwayStep = 10;
constexpr float kFarSlideStep = 10;
/// What a bubble of two lines keeps of the width of its one line, at the least; it widens by kTwoLinesStep of it while
/// its words still take more than two lines, as a short phrase would ("Try this egg" on three).
constexpr float kTwoLinesWidth = 0.6f;
constexpr float kTwoLinesStep = 0.05f;
/// The costs of a place, each far above all of the ones after it: off the room, or for a bubble that aims at one
/// button of a row (Bounds::nearAim) with its arrow longer than kFarthestFromItsButton; over a caption or a button's
/// words, or pointing from afar or at a part of its target across a text; over another text; standing farther from
/// its target with its arrow's point on another control's picture, which reads as naming that one and sends the
/// player's tap there, above as many marks as a place may cover (kMostMarks); over a mark, a red dot, a page dot or one
/// of the people in the street (Bounds::people); over more than its part of one neighbour's picture, or pointing across
/// one of those people; on a title's ribbon; across a panel's edge; over more than a small part of one neighbour's
/// picture; pointing across a panel's border; standing farther from its target, the more the farther; then the area
/// that it covers of the neighbours' pictures, marks and people, one square point at a time, so that a thousand square
/// points (a piece of a figure 32 points square) weigh as much as a point farther from the target: among places as far
/// off the least covered wins, and one a few points farther may win by covering less; and last, as much as one square
/// point of a picture, each text nearer to it than the margin that sets the two apart.
using Cost = std::int64_t;
constexpr Cost kOutOfPlace = 100'000'000'000'000'000;
constexpr Cost kOverName = 100'000'000'000'000;
constexpr Cost kOverText = 100'000'000'000;
constexpr Cost kNamingAnother = 50'000'000'000;
constexpr Cost kOverADot = 10'000'000'000;
/// However many marks a place covers, they weigh less than an arrow that names another control: past this, the
/// places over marks are told apart by the area of them that each covers.
constexpr Cost kMostMarks = kNamingAnother - kOverADot;
constexpr Cost kPastItsPart = 1'000'000'000;
/// On a title's ribbon (Bounds::ribbons), besides its cost as a panel: more than a place across two panels' edges.
constexpr Cost kOnARibbon = 250'000'000;
constexpr Cost kAcrossAPanel = 100'000'000;
constexpr Cost kPastASmallPart = 10'000'000;
constexpr Cost kArrowAcrossAPanel = 5'000'000;
constexpr Cost kAway = 1'000'000;
constexpr Cost kAwayPerPoint = 1'000;
constexpr Cost kNearText = 1;
/// A bubble closer than this to a text beside it reads as one line with it.
constexpr float kWordsMargin = 4;

int opposite(int side) {
  switch (side) {
    case NewPromptUI::kRight: return NewPromptUI::kLeft;
    case NewPromptUI::kLeft: return NewPromptUI::kRight;
    case NewPromptUI::kBelow: return NewPromptUI::kAbove;
    case NewPromptUI::kAbove: return NewPromptUI::kBelow;
    default: return side;
  }
}

std::optional<Pose> poseFor(int side, Size bubble, float arrowWidth, float swing = NewPromptUI::kSwing) {
  const auto [width, height] = bubble;
  const float beside = (width + arrowWidth) / 2;
  switch (side) {
    case NewPromptUI::kRight: return Pose{{beside, 0}, {swing, 0}, 0, anchor::kTopRight, {-width / 2 + 4, height / 8}};
    case NewPromptUI::kLeft: return Pose{{-beside, 0}, {-swing, 0}, 90, anchor::kTopLeft, {width / 2 + 15, height / 8}};
    case NewPromptUI::kBelow:
      return Pose{{width / 2 - 20, -height / 2}, {0, -swing}, 90, anchor::kTopLeft, {-width / 2 + 40, height / 2 + 12}};
    case NewPromptUI::kAbove:
      return Pose{
          {width / 2 - 20, height / 2}, {0, -swing}, 180, anchor::kTopLeft, {-width / 2 + 40, -height / 2 - 12}};
    default: return std::nullopt;
  }
}

/// Where the arrow of `pose`, a picture of `size`, lies about the bubble's middle where it stands at `place` on the
/// bubble: turned about its anchor as the arrow node turns.
Rect arrowBoxOf(const Pose& pose, Size size, Point place) {
  const float cosine = std::cos(toRadians(pose.arrowRotation));
  const float sine = std::sin(toRadians(pose.arrowRotation));
  Transform turned{cosine, -sine, sine, cosine};
  const Point origin = place - turned.apply(Point(pose.arrowAnchor.x * size.width, pose.arrowAnchor.y * size.height));
  turned.tx = origin.x;
  turned.ty = origin.y;
  return turned.apply(Rect({}, size));
}

/// How far a bubble of `size` whose middle is at `middle` must move, away from `target` towards `side`, so that it
/// covers no part of the target anywhere on its swing. Only the bubble above swings towards its target.
Point clearOf(const Rect& target, Point middle, Size size, int side, float swing) {
  switch (side) {
    case NewPromptUI::kBelow: return {0, std::min(target.minY() - kTargetGap - (middle.y + size.height / 2), 0.f)};
    case NewPromptUI::kAbove:
      return {0, std::max(target.maxY() + kTargetGap + swing - (middle.y - size.height / 2), 0.f)};
    case NewPromptUI::kRight: return {std::max(target.maxX() + kTargetGap - (middle.x - size.width / 2), 0.f), 0};
    case NewPromptUI::kLeft: return {std::min(target.minX() - kTargetGap - (middle.x + size.width / 2), 0.f), 0};
    default: return {};
  }
}

bool overlapping(const Rect& one, const Rect& other) {
  const Rect under = one.intersection(other);
  return under.size.width > 1 && under.size.height > 1;
}

/// Whether `inner` lies inside `outer`, but for a point at each side.
bool holding(const Rect& outer, const Rect& inner) {
  return inner.minX() >= outer.minX() - 1 && inner.maxX() <= outer.maxX() + 1 && inner.minY() >= outer.minY() - 1 &&
         inner.maxY() <= outer.maxY() + 1;
}

/// Whether a bubble on `side` of `bounds`' target aims at a part of it that lies inside the target's edge on that side
/// (Bounds::aim), such as a button of the panel beside which the bubble stands: its arrow is then drawn across to the
/// part, which a picture of the arrow's own length would stop short of.
bool aimsInsideItsTarget(int side, const NewPromptUI::Bounds& bounds) {
  if (!bounds.aim || !holding(bounds.target, *bounds.aim)) return false;
  const Rect& whole = bounds.target;
  const Rect& part = *bounds.aim;
  constexpr float kInside = 1;
  switch (side) {
    case NewPromptUI::kRight: return whole.maxX() - part.maxX() > kInside;
    case NewPromptUI::kLeft: return part.minX() - whole.minX() > kInside;
    case NewPromptUI::kBelow: return part.minY() - whole.minY() > kInside;
    case NewPromptUI::kAbove: return whole.maxY() - part.maxY() > kInside;
    default: return false;
  }
}

/// The arrow of a bubble placed `at`, a picture of `size`, drawn `longer` points longer towards what it points at, in
/// the bubble's space: the picture stretched along the arrow's line, and its place moved so that its end on the
/// bubble's edge stays where the picture's own end would stand.
struct DrawnArrow {
  Point scale{1, 1};
  Point place;
  Rect box;  ///< where it lies about the bubble's middle
};

DrawnArrow drawnArrow(const Placement& at, Size size, float longer) {
  const Rect plain = arrowBoxOf(at.pose, size, at.arrow);
  if (longer <= 0 || size.width <= 0 || size.height <= 0) return {{1, 1}, at.arrow, plain};
  // The picture turns with the arrow: the side of it that lies along the arrow's line is the one stretched.
  const bool upright = at.side == NewPromptUI::kBelow || at.side == NewPromptUI::kAbove;
  const Rect wider = arrowBoxOf(at.pose, Size(size.width + longer, size.height), at.arrow);
  const bool alongWidth =
      upright ? wider.size.height > plain.size.height + 0.5f : wider.size.width > plain.size.width + 0.5f;
  const Size stretched = alongWidth ? Size(size.width + longer, size.height) : Size(size.width, size.height + longer);
  const Point scale(stretched.width / size.width, stretched.height / size.height);
  const Rect box = arrowBoxOf(at.pose, stretched, at.arrow);
  Point shift;
  switch (at.side) {
    case NewPromptUI::kRight: shift.x = plain.maxX() - box.maxX(); break;
    case NewPromptUI::kLeft: shift.x = plain.minX() - box.minX(); break;
    case NewPromptUI::kBelow: shift.y = plain.minY() - box.minY(); break;
    default: shift.y = plain.maxY() - box.maxY(); break;
  }
  return {scale, at.arrow + shift, Rect(box.origin + shift, box.size)};
}

/// Where the point of the arrow of `at` lies in the window at each end of its swing (NewPromptUI::pointOf): a bubble of
/// `bubble`'s size in a space that `toWorld` maps to the window, its arrow a picture of `arrowSize` drawn `longer`
/// points longer (drawnArrow).
std::pair<Rect, Rect> arrowPointsOf(const Placement& at, Size bubble, Size arrowSize, const Transform& toWorld,
                                    float longer) {
  const Rect arrow = drawnArrow(at, arrowSize, longer).box;
  const auto pointAt = [&](Point middle) {
    const Rect plate(middle - Point(bubble.width / 2, bubble.height / 2), bubble);
    return NewPromptUI::pointOf(toWorld.apply(Rect(middle + arrow.origin, arrow.size)), toWorld.apply(plate));
  };
  return {pointAt(at.rest), pointAt(at.swing)};
}

/// Where a bubble inside `panel` may stand: past its border, NewPromptUI::kPanelMargin from each edge.
Rect insideOf(const Rect& panel) {
  constexpr float kBorder = NewPromptUI::kPanelMargin;
  return {panel.minX() + kBorder, panel.minY() + kBorder, panel.size.width - 2 * kBorder,
          panel.size.height - 2 * kBorder};
}

/// What `box` costs among `pictures` and `panels` (the rule of NewPromptUI::Bounds): each picture that it covers past
/// its part or past a small part and each panel whose edge it lies across, and the area that it covers of them all. A
/// box inside a panel keeps kPanelMargin from its edges.
Cost crossings(const Rect& box, const std::vector<Rect>& pictures, const std::vector<Rect>& panels) {
  Cost total = 0;
  for (const Rect& picture : pictures) {
    if (!overlapping(picture, box)) continue;
    const Rect under = picture.intersection(box);
    const float covered = under.size.width * under.size.height;
    total += static_cast<Cost>(covered);
    const float whole = picture.size.width * picture.size.height;
    if (covered > NewPromptUI::kMostOfAPicture * whole) total += kPastItsPart;
    if (covered > NewPromptUI::kSmallPartOfAPicture * whole) total += kPastASmallPart;
  }
  for (const Rect& panel : panels) {
    if (overlapping(panel, box) && !holding(insideOf(panel), box)) total += kAcrossAPanel;
  }
  return total;
}

/// Whether `text` holds a letter that reaches below the line, into the room that the type leaves under the others:
/// "g", "y", a comma, or any letter of another script, which may.
bool hasTails(const std::string& text) {
  return std::ranges::any_of(text, [](char letter) {
    return static_cast<unsigned char>(letter) >= 0x80 ||
           std::string_view("gjpqyQ,;()[]{}|/@$_").find(letter) != std::string_view::npos;
  });
}

}  // namespace

Rect NewPromptUI::lettersOf(const Label& words) {
  const Rect box = words.getWorldBoundingBox();
  // In the window's points: the text may be drawn smaller or larger than its own.
  const float height = words.getContentSize().height;
  const float room = height > 0 ? std::min(kLetterRoom * box.size.height / height, box.size.height / 4) : 0;
  const float below = hasTails(words.getString()) ? 0 : room;
  return {Point(box.minX(), box.minY() + below), Size(box.size.width, box.size.height - room - below)};
}

NewPromptUI::Mark NewPromptUI::markOf(const Node& node) {
  const auto* picture = dynamic_cast<const Sprite*>(&node);
  if (!picture) return Mark::kNone;
  const std::string& image = picture->getImageName();
  if (image == "ui_dot.png") return Mark::kRedDot;
  if (image == "Page-Unselected.png" || image == "Page-Selected.png") return Mark::kPageDot;
  return Mark::kNone;
}

bool NewPromptUI::isTitleRibbon(const Node& node) {
  const auto* picture = dynamic_cast<const Sprite*>(&node);
  return picture && !dynamic_cast<const Label*>(&node) && picture->getImageName() == kRibbonImage;
}

Rect NewPromptUI::pointOf(const Rect& arrow, const Rect& plate) {
  const float right = arrow.maxX() - plate.maxX();
  const float left = plate.minX() - arrow.minX();
  const float up = arrow.maxY() - plate.maxY();
  const float down = plate.minY() - arrow.minY();
  const float most = std::max({right, left, up, down});
  if (most <= 0) return {arrow.origin, {}};
  if (most == right) return {{plate.maxX(), arrow.minY()}, {right, arrow.size.height}};
  if (most == left) return {arrow.origin, {left, arrow.size.height}};
  if (most == up) return {{arrow.minX(), plate.maxY()}, {arrow.size.width, up}};
  return {arrow.origin, {arrow.size.width, down}};
}

bool NewPromptUI::arrowNamesItsTarget(const Rect& point, const Rect& target) {
  const Rect within(target.minX() - kSwing, target.minY() - kSwing, target.size.width + 2 * kSwing,
                    target.size.height + 2 * kSwing);
  return overlapping(point, within);
}

bool NewPromptUI::leavesInView(const Rect& reach, const Bounds& bounds) {
  const auto over = [&reach](const Rect& other) { return overlapping(reach, other); };
  return !over(bounds.target) &&
         std::ranges::none_of(bounds.words, [&](const Words& words) { return over(words.box); }) &&
         std::ranges::none_of(bounds.dots, over) && std::ranges::none_of(bounds.people, over) &&
         crossings(reach, bounds.pictures, bounds.panels) == 0;
}

void NewPromptUI::showNewConfirmDialog(const std::string& text, int side, Node* parent, Point position, Point restPoint,
                                       const std::optional<Bounds>& bounds) {
  Node& container = addNode(*this, restPoint);
  Sprite& arrow = addSprite(container, "Newbie_tiparrow.png");
  Label& label = addLabel(container, text, kFontSize, {}, color::kYellow);
  label.setDepth(1);
  // Half a line of room above and below the words, as many lines as they take.
  const float line = label.getContentSize().height;
  const auto bubbleOf = [&label, line] {
    return Size(label.getContentSize().width + kPadding, label.getContentSize().height + line);
  };
  Size bubble = bubbleOf();

  const float arrowWidth = arrow.getContentSize().width;
  const auto worldAt = [&](Point rest) { return parent ? parent->convertToWorld(position + rest) : position + rest; };
  const auto middleAt = [&](Point rest) { return worldAt(rest).x; };
  // The sides between which the bubble stays: the window's, and the frame's where it is narrower; the same below and
  // above, for a bubble that moves off the texts around its target.
  float left = kWindowMargin;
  float right = winSize().width - kWindowMargin;
  float bottom = kWindowMargin;
  float top = winSize().height - kWindowMargin;
  if (bounds && bounds->frame) {
    left = std::max(left, bounds->frame->minX() + kFrameMargin);
    right = std::min(right, bounds->frame->maxX() - kFrameMargin);
    bottom = std::max(bottom, bounds->frame->minY() + kFrameMargin);
    top = std::min(top, bounds->frame->maxY() - kFrameMargin);
  }
  // How far a bubble with that middle must move to stay inside: 0 where it fits.
  const auto shiftInside = [&](float middle) {
    return std::max(left - (middle - bubble.width / 2), 0.0f) + std::min(right - (middle + bubble.width / 2), 0.0f);
  };
  // A bubble beside its target that lacks the room on that side takes the other, rather than cover the target.
  if (side == kLeft || side == kRight) {
    const int other = side == kLeft ? kRight : kLeft;
    const auto here = poseFor(side, bubble, arrowWidth);
    const auto there = poseFor(other, bubble, arrowWidth);
    if (shiftInside(middleAt(restPoint + here->restOffset)) != 0 &&
        shiftInside(middleAt(restPoint + there->restOffset)) == 0)
      side = other;
  }

  // The bubble on `on`, moved by `slide` along that side of the target, its arrow staying where it points, and `away`
  // farther from the target along its arrow.
  float swing = NewPromptUI::kSwing;
  const auto placeOn = [&](int on, float slide, float away = 0) -> std::optional<Placement> {
    const auto pose = poseFor(on, bubble, arrowWidth, swing);
    if (!pose) return std::nullopt;
    // On a side other than its own, or aiming at a part of its target, the bubble starts from the middle of the
    // edge on that side of what it points at.
    Point base = restPoint;
    if (bounds && (on != side || bounds->aim)) {
      const Rect& target = bounds->aim.value_or(bounds->target);
      const Point edge = on == kRight   ? Point(target.maxX(), target.center().y)
                         : on == kLeft  ? Point(target.minX(), target.center().y)
                         : on == kBelow ? Point(target.center().x, target.minY())
                                        : Point(target.center().x, target.maxY());
      base = (parent ? parent->convertToLocal(edge) : edge) - position;
    }
    Placement at{on, base + pose->restOffset, {}, pose->arrowPosition, *pose};
    // Beside the window's edge, the bubble moves inwards. Below or above its target, its arrow stays on what it points
    // at; beside it, the move runs along the arrow, which stays on the bubble's edge: left where it was, it would hang
    // apart from the bubble.
    const bool across = on == kBelow || on == kAbove;
    const float shift = shiftInside(middleAt(at.rest));
    at.rest.x += shift;
    if (across) at.arrow.x -= shift;
    (across ? at.rest.x : at.rest.y) += slide;
    (across ? at.arrow.x : at.arrow.y) -= slide;
    if (bounds) at.rest += clearOf(bounds->target, worldAt(at.rest), bubble, on, swing);
    at.away = away;
    at.rest += on == kRight   ? Point(away, 0)
               : on == kLeft  ? Point(-away, 0)
               : on == kBelow ? Point(0, -away)
                              : Point(0, away);
    at.swing = at.rest + pose->swing;
    return at;
  };

  // How much longer than its picture the arrow of a bubble placed `at` is drawn, in this node's points: where it aims
  // at a part inside its target (aimsInsideItsTarget), as far as that part's edge.
  const auto longerFor = [&](const Placement& at) {
    if (!bounds || !aimsInsideItsTarget(at.side, *bounds)) return 0.f;
    const Rect plain = arrowBoxOf(at.pose, arrow.getContentSize(), at.arrow);
    const Point low = worldAt(at.rest + plain.origin);
    const Point high = worldAt(at.rest + Point(plain.maxX(), plain.maxY()));
    const Rect& aim = *bounds->aim;
    float gap = 0;
    switch (at.side) {
      case kRight: gap = std::min(low.x, high.x) - aim.maxX(); break;
      case kLeft: gap = aim.minX() - std::max(low.x, high.x); break;
      case kBelow: gap = aim.minY() - std::max(low.y, high.y); break;
      default: gap = std::min(low.y, high.y) - aim.maxY(); break;
    }
    if (gap <= 0) return 0.f;
    const Point zero = worldAt({});
    const Point unit = worldAt({1, 0});
    const float perPoint = std::hypot(unit.x - zero.x, unit.y - zero.y);
    return perPoint > 0 ? gap / perPoint : gap;
  };

  std::optional<Placement> placed = placeOn(side, 0);
  if (placed && bounds &&
      (!bounds->words.empty() || !bounds->pictures.empty() || !bounds->panels.empty() || !bounds->dots.empty() ||
       !bounds->people.empty())) {
    // `local`, a box in this node's space, in the window.
    const auto boxOf = [&](const Rect& local) {
      const Point low = worldAt(local.origin);
      const Point high = worldAt(Point(local.maxX(), local.maxY()));
      return Rect(Point(std::min(low.x, high.x), std::min(low.y, high.y)),
                  Size(std::abs(high.x - low.x), std::abs(high.y - low.y)));
    };
    const auto boxAt = [&](Point middle) {
      return boxOf(Rect(middle - Point(bubble.width / 2, bubble.height / 2), bubble));
    };
    // Where the arrow runs from the bubble's edge to what it points at; it turns about its anchor, so the line takes
    // its width on both sides.
    const auto lineOf = [&](const Placement& at) {
      const Rect box = boxAt(at.rest);
      const Rect target = bounds->aim.value_or(bounds->target);
      const Point arrowAt = worldAt(at.rest + at.arrow);
      const float half = arrowWidth;
      switch (at.side) {
        case kRight: return Rect(target.maxX(), arrowAt.y - half, box.minX() - target.maxX(), 2 * half);
        case kLeft: return Rect(box.maxX(), arrowAt.y - half, target.minX() - box.maxX(), 2 * half);
        case kBelow: return Rect(arrowAt.x - half, box.maxY(), 2 * half, target.minY() - box.maxY());
        default: return Rect(arrowAt.x - half, target.maxY(), 2 * half, box.minY() - target.maxY());
      }
    };
    // The panel that holds what the arrow aims at, its middle at least, as a card's tap area may reach a few points
    // past its list: the one panel whose edge an arrow may have to cross to reach its target.
    const auto holdsTheTarget = [&](const Rect& panel) {
      return panel.contains(bounds->aim.value_or(bounds->target).center());
    };
    // The arrow crosses no panel's border on its way, but that of the panel that holds its target where the target
    // lies on that border: the player reads a bubble in another panel than its button's as that panel's.
    const auto arrowCrossesABorder = [&](const Placement& at) {
      const Rect line = lineOf(at);
      const Rect target = bounds->aim.value_or(bounds->target);
      return std::ranges::any_of(bounds->panels, [&](const Rect& panel) {
        const Rect inside = insideOf(panel);
        return overlapping(panel, line) && !holding(inside, line) &&
               !(holdsTheTarget(panel) && !holding(inside, target));
      });
    };
    // A bubble that stands farther from its target, or aims at a part of it, points at it over the pictures of the
    // controls between, with their red dots, but over no text and across the edge of no panel but the one that holds
    // what it aims at: the player follows its arrow to the one control lit under the lesson's shade, and reads nothing
    // on the way as what it names.
    const auto lineIsClear = [&](const Placement& at) {
      const Rect line = lineOf(at);
      const auto crosses = [&line](const Rect& other) { return overlapping(line, other); };
      return std::ranges::none_of(bounds->words, [&](const Words& words) { return crosses(words.box); }) &&
             std::ranges::none_of(bounds->panels, [&](const Rect& panel) {
               return crosses(panel) && !holding(panel, line) && !holdsTheTarget(panel);
             });
    };
    const Size arrowSize = arrow.getContentSize();
    const Transform toWorld =
        (parent ? parent->getTransformToWorld() : Transform{}) * Transform{.tx = position.x, .ty = position.y};
    // A place whose arrow names another control than its target.
    const auto pointsAtAnother = [&](const Placement& at) {
      const auto [atRest, atTheEnd] = arrowPointsOf(at, bubble, arrowSize, toWorld, longerFor(at));
      const Rect target = bounds->aim.value_or(bounds->target);
      if (NewPromptUI::arrowNamesItsTarget(atRest, target) && NewPromptUI::arrowNamesItsTarget(atTheEnd, target))
        return false;
      const Rect point = atRest.united(atTheEnd);
      return std::ranges::any_of(bounds->pictures, [&](const Rect& picture) { return overlapping(point, picture); });
    };
    // What a place costs: a swing that leaves the room or covers the target, or an arrow off the bubble's edge, most;
    // then each text that the swing covers, a caption or a button's words more than another text; then what it covers
    // of the pictures and panels beside the target. Whether a place farther off points at another control is looked
    // at only where the rest costs less than `taken`, the cost of a place found already, as it only adds.
    const auto cost = [&](const Placement& at, Cost taken = std::numeric_limits<Cost>::max()) {
      const Rect box = boxAt(at.rest).united(boxAt(at.swing));
      const auto overlaps = [&box](const Rect& other) {
        const Rect under = other.intersection(box);
        return under.size.width > 1 && under.size.height > 1;
      };
      // Below and above, the arrow stands on the bubble's long edge; beside, it hangs from its point down the short
      // one.
      const bool onArrowEdge = at.side == kBelow || at.side == kAbove
                                   ? std::abs(at.arrow.x) <= bubble.width / 2 - kArrowRoom
                                   : at.arrow.y >= -bubble.height / 2 + arrowWidth && at.arrow.y <= bubble.height / 2;
      const bool inRoom = box.minX() >= left && box.maxX() <= right && box.minY() >= bottom && box.maxY() <= top;
      Cost total = inRoom && onArrowEdge && !overlaps(bounds->target) ? 0 : kOutOfPlace;
      const Rect near(box.origin - Point(kWordsMargin, kWordsMargin),
                      Size(box.size.width + 2 * kWordsMargin, box.size.height + 2 * kWordsMargin));
      for (const Words& words : bounds->words) {
        if (overlaps(words.box)) {
          total += words.named ? kOverName : kOverText;
        } else if (overlapping(words.box, near)) {
          total += kNearText;
        }
      }
      Cost marks = 0;
      for (const auto* kept : {&bounds->dots, &bounds->people}) {
        for (const Rect& dot : *kept) {
          if (!overlaps(dot)) continue;
          const Rect under = dot.intersection(box);
          marks += kOverADot;
          total += static_cast<Cost>(under.size.width * under.size.height);
        }
      }
      // An arrow drawn across to a part of its target lies over what it passes as the bubble would, over its swing.
      if (const float longer = longerFor(at); longer > 0) {
        const Rect drawn = drawnArrow(at, arrow.getContentSize(), longer).box;
        const Rect passes =
            boxOf(Rect(at.rest + drawn.origin, drawn.size)).united(boxOf(Rect(at.swing + drawn.origin, drawn.size)));
        for (const Rect& dot : bounds->dots) {
          if (!overlapping(passes, dot)) continue;
          const Rect under = dot.intersection(passes);
          marks += kOverADot;
          total += static_cast<Cost>(under.size.width * under.size.height);
        }
      }
      total += std::min(marks, kMostMarks);
      // An arrow across someone points at him before its target; one who stands over the target, whom every arrow
      // crosses, costs none.
      const Rect line = lineOf(at);
      const Rect aimedAt = bounds->aim.value_or(bounds->target);
      total += kPastItsPart * std::ranges::count_if(bounds->people, [&](const Rect& person) {
                 return overlapping(line, person) && !overlapping(aimedAt, person);
               });
      if (bounds->aim && bounds->nearAim) {
        const bool across = at.side == kBelow || at.side == kAbove;
        if ((across ? line.size.height : line.size.width) > NewPromptUI::kFarthestFromItsButton) total += kOutOfPlace;
      }
      if (at.away > 0) total += kAway + static_cast<Cost>(at.away) * kAwayPerPoint;
      if ((at.away > 0 || bounds->aim) && !lineIsClear(at)) total += kOverName;
      if (arrowCrossesABorder(at)) total += kArrowAcrossAPanel;
      total += crossings(box, bounds->pictures, bounds->panels);
      total += kOnARibbon * std::ranges::count_if(bounds->ribbons, overlaps);
      if (at.away > 0 && total < taken && pointsAtAnother(at)) total += kNamingAnother;
      return total;
    };
    const int sides[] = {side, opposite(side), side == kBelow || side == kAbove ? kRight : kAbove,
                         side == kBelow || side == kAbove ? kLeft : kBelow};
    // The place of least cost for the bubble as it is sized now, the first of equals: its own side before a slide, and
    // beside the target before farther from it, where the places beside it all cover more than a small part of a
    // neighbour's picture.
    const auto bestPlace = [&]() -> std::pair<std::optional<Placement>, Cost> {
      std::optional<Placement> best = placeOn(side, 0);
      Cost least = best ? cost(*best) : kOutOfPlace * 2;
      const auto tryPlace = [&](int on, float slide, float away) {
        const auto at = placeOn(on, slide, away);
        if (!at) return;
        if (const Cost price = cost(*at); price < least) {
          least = price;
          best = at;
        }
      };
      for (int step = 0; least > 0 && step <= kMostSteps; ++step) {
        for (const int on : sides) {
          for (const float slide : {step * kSlideStep, -step * kSlideStep}) {
            if (least == 0 || (step == 0 && slide < 0)) continue;
            tryPlace(on, slide, 0);
          }
        }
      }
      // Farther away, only along a clear line, and slid no farther than its arrow stays on its edge, with room for the
      // window's side.
      // A bubble that aims at one button of a row stands no farther than its arrow reaches.
      const float farthest =
          bounds->aim && bounds->nearAim ? NewPromptUI::kFarthestFromItsButton : NewPromptUI::kFarthestAway;
      for (float away = kSlideStep; least >= kPastASmallPart && away <= farthest;
           away += away < kAwayStep ? kSlideStep : kAwayStep) {
        for (const int on : sides) {
          const float reach = on == kBelow || on == kAbove ? bubble.width : bubble.height;
          for (float slide = 0; slide <= reach; slide += kFarSlideStep) {
            for (const float offset : {slide, -slide}) {
              if (slide == 0 && offset < 0) continue;
              const auto at = placeOn(on, offset, away);
              if (!at || !lineIsClear(*at)) continue;
              if (const Cost price = cost(*at, least); price < least) {
                least = price;
                best = at;
              }
            }
          }
        }
      }
      return {best, least};
    };
    // A long line that finds no free place tries again on two lines, narrower and taller, and failing those both
    // swing a little only, where a full swing would reach the texts beyond a narrow gap.
    const Align oneLineAlign = label.getAlign();
    const float oneLineWidth = label.getContentSize().width;
    const auto setLines = [&](bool two) {
      label.setDimensions(Size{});
      for (float share = kTwoLinesWidth; two && share < 1; share += kTwoLinesStep) {
        label.setDimensions(Size(std::ceil(oneLineWidth * share), 0));
        if (label.getLineCount() <= 2) break;
      }
      label.setAlign(two ? Align::Center : oneLineAlign);
      bubble = bubbleOf();
    };
    struct Tried {
      float swing;
      bool twoLines;
    };
    std::optional<Placement> found;
    Cost fewest = kOutOfPlace * 3;
    Tried chosen{NewPromptUI::kSwing, false};
    for (const Tried tried : {Tried{NewPromptUI::kSwing, false}, Tried{NewPromptUI::kSwing, true},
                              Tried{kShortSwing, false}, Tried{kShortSwing, true}}) {
      if (fewest == 0) break;
      // A single word stays on one line: on two it would break in the middle.
      if (tried.twoLines && label.getString().find(' ') == std::string::npos) continue;
      swing = tried.swing;
      setLines(tried.twoLines);
      if (const auto [at, price] = bestPlace(); at && price < fewest) {
        found = at;
        fewest = price;
        chosen = tried;
      }
    }
    swing = chosen.swing;
    setLines(chosen.twoLines);
    placed = found;
  }
  container.addChild(make<NineSlice>("TaskOptionBG.png", bubble));

  Point swingPoint;
  if (placed) {
    const DrawnArrow drawn = drawnArrow(*placed, arrow.getContentSize(), longerFor(*placed));
    arrow.setRotation(placed->pose.arrowRotation);
    arrow.setAnchorPoint(placed->pose.arrowAnchor);
    arrow.setPosition(placed->arrow);
    // The art's diamond keeps its shape on the bubble's edge; an arrow drawn longer reaches on to the part that it aims
    // at as a thin line of the same gold, behind the bubble, rather than the diamond stretched into a long lozenge.
    if (drawn.scale != Point(1, 1)) {
      Sprite& line = addSprite(container, "Newbie_tiparrow.png");
      line.setDepth(-1);
      line.setRotation(placed->pose.arrowRotation);
      line.setAnchorPoint(placed->pose.arrowAnchor);
      line.setScale(drawn.scale.x == 1 ? kArrowLineWidth : drawn.scale.x,
                    drawn.scale.y == 1 ? kArrowLineWidth : drawn.scale.y);
      line.setPosition(drawn.place);
    }
    restPoint = placed->rest;
    swingPoint = placed->swing;
  }
  const Point half(bubble.width / 2, bubble.height / 2);
  mReach = Rect(
      Point(std::min(restPoint.x, swingPoint.x), std::min(restPoint.y, swingPoint.y)) - half,
      Size(std::abs(restPoint.x - swingPoint.x) + bubble.width, std::abs(restPoint.y - swingPoint.y) + bubble.height));
  container.setPosition(restPoint);
  container.runAction(
      act::forever(act::sequence({act::moveTo(kSwingSeconds, swingPoint), act::moveTo(kSwingSeconds, restPoint)})));

  setPosition(position);
  if (parent) parent->addChild(this);
}

Rect NewPromptUI::reach() const {
  const Point low = convertToWorld(mReach.origin);
  const Point high = convertToWorld({mReach.maxX(), mReach.maxY()});
  return {Point(std::min(low.x, high.x), std::min(low.y, high.y)),
          Size(std::abs(high.x - low.x), std::abs(high.y - low.y))};
}

void NewPromptUI::setContent(const std::string& text, int side, Point position, Point restPoint,
                             const std::optional<Bounds>& bounds) {
  Node* hud = TownHud::current();
  if (!hud) return;
  if (text.empty()) {
    hud->addChild(this);
  } else {
    showNewConfirmDialog(text, side, hud, position, restPoint, bounds);
  }
}
