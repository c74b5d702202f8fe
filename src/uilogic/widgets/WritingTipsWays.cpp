// How a tip finds its way over the screens beneath the layer: what they show, the ways tried from the asked start,
// what a way covers least where none is clear, the guard that moves or halts a tip as a screen changes under it, and
// where a line of the town rises.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <optional>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "core/object/GameObject.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/text/SystemFont.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "graph/Kit.h"
#include "uilogic/Screen.h"
#include "uilogic/UILayer.h"
#include "uilogic/UIMgr.h"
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

/// A picture no larger than this each way is an icon, a slot or a button that a tip keeps clear of; a larger one is a
/// panel or a backdrop, which a tip floats over.
constexpr float kLargestIcon = 160;
/// How far apart the starts are that a tip tries where the one it was asked for covers what the screens show.
constexpr float kPlaceStep = 16;
/// A tip tries starts beside the asked one only after every height there: a step aside weighs as much as this many
/// steps up or down.
constexpr float kSideWeight = 2;
/// A nine-slice no larger than this share of the window each way is a panel, whose middle hides what lies under it.
constexpr float kWidestPanel = 0.8f;
constexpr const char* kGuard = "guardTheRises";
/// How far a rising tip's way keeps from the words and icons of the screens beneath.
constexpr float kTipClearance = 6;
/// How deep the strip along a panel's edges is that a tip keeps off, besides its clearance: the frame's line and the
/// pixels of its shading within it, and deep enough that a plate inside the frame stands off the faint inner line of
/// the gilt that a screen's window draws 10 pixels in, where it would seem set into the frame.
constexpr float kBorderBand = 8;
/// How far ahead a rising tip looks for what a screen has shown in its way since it set out.
constexpr float kLookAheadSeconds = 0.05f;

/// Whether `slice` hides what lies under it: a transparent one, as the image of a card's invisible button, only takes
/// touches.
bool hidesWhatLiesUnder(const NineSlice& slice) {
  const SpriteFrame* frame = slice.getFrame();
  return !(frame && frame->getName() == "Transparent.png");
}

/// Whether a label shows any letter: a screen blanks a label with a space, which leaves nothing there to keep clear of,
/// neither words nor a picture.
bool showsLetters(const Label& label) {
  return std::ranges::any_of(label.getString(), [](unsigned char c) { return !std::isspace(c); });
}

/// What a tip's way, the area that its plate passes over, keeps clear of: a little more than the way, as what pulses
/// or bounces on a screen reaches a few pixels past where it stands.
Rect clearanceOf(const Rect& way) {
  return {way.origin - Point(kTipClearance, kTipClearance),
          Size(way.size.width + 2 * kTipClearance, way.size.height + 2 * kTipClearance)};
}

/// Where a line of the town may not rise, in the window, but for the names over the heads of the town's people: the
/// hero's body, and every text and button that shows in the scene of `lines`, the HUD's and other tips' among them, but
/// for the lines' own and the names'. A box as large as half the window, as a mask, is no place of its own.
std::vector<Rect> whatTheTownsLinesKeepClearOf(const Node& lines) {
  std::vector<Rect> boxes = overheadsInWindow();
  const std::vector<Rect> names = namesInWindow();
  std::erase_if(boxes, [&](const Rect& box) { return std::ranges::find(names, box) != names.end(); });
  const Node* scene = lines.getParent();
  if (!scene) return boxes;
  const Size window = winSize();
  const auto walk = [&](const auto& self, const Node& node, bool inHud) -> void {
    if (!node.isVisible() || &node == &lines) return;
    inHud = inHud || dynamic_cast<const UILayer*>(&node);
    const auto* label = dynamic_cast<const Label*>(&node);
    if (label ? showsLetters(*label) : dynamic_cast<const MenuItem*>(&node) != nullptr) {
      const Rect box = node.getWorldBoundingBox();
      if (box.size.width < window.width / 2 || box.size.height < window.height / 2) boxes.push_back(box);
    } else if (!label && inHud && (dynamic_cast<const Sprite*>(&node) || dynamic_cast<const NineSlice*>(&node))) {
      // The HUD's pictures, as the icons of its functions and the lesson's bubble over them.
      const Rect box = node.getWorldBoundingBox();
      if (box.size.width <= kLargestIcon && box.size.height <= kLargestIcon) boxes.push_back(box);
    }
    // The names over heads, which overheadsInWindow gives.
    const auto* figure = dynamic_cast<const GameObject*>(&node);
    const Node* name = figure ? overheadOf(*figure) : nullptr;
    for (const Node* child : node.getChildren()) {
      if (child != name) self(self, *child, inHud);
    }
  };
  walk(walk, *scene, false);
  return boxes;
}

using Shown = WritingTips::Shown;

/// The parts of `box` that lie outside `cover`: none where it covers the whole, `box` itself where they do not meet,
/// else up to four strips, along its left and right and then below and above it.
std::vector<Rect> partsOutside(const Rect& box, const Rect& cover) {
  const Rect both = box.intersection(cover);
  if (both.size.width <= 0 || both.size.height <= 0) return {box};
  std::vector<Rect> parts;
  const auto add = [&](float minX, float minY, float maxX, float maxY) {
    if (maxX > minX && maxY > minY) parts.emplace_back(minX, minY, maxX - minX, maxY - minY);
  };
  add(box.minX(), box.minY(), both.minX(), box.maxY());
  add(both.maxX(), box.minY(), box.maxX(), box.maxY());
  add(both.minX(), box.minY(), both.maxX(), both.minY());
  add(both.minX(), both.maxY(), both.maxX(), box.maxY());
  return parts;
}

/// The screen that `node` is part of, or null.
const Node* screenOf(const Node& node) {
  for (const Node* up = &node; up; up = up->getParent()) {
    if (Screen::of(typeid(*up))) return up;
  }
  return nullptr;
}

/// The panel that a tip asked at `at` tells of: of the panels whose borders `shown` lists, those that hold `at`, the
/// largest of the screen painted last. A card or a list that holds it, inside the panel, is not the panel. Nothing
/// where no panel holds it, as over the town.
std::optional<Rect> panelAt(const std::vector<Shown>& shown, Point at) {
  const Node* front = nullptr;
  std::optional<Rect> panel;
  for (const Shown& one : shown) {
    if (!one.border || !one.node) continue;
    const Rect whole = one.node->getWorldBoundingBox();
    if (!whole.contains(at)) continue;
    const Node* screen = screenOf(*one.node);
    if (screen != front) {
      front = screen;
      panel = whole;
    } else if (whole.size.width * whole.size.height > panel->size.width * panel->size.height) {
      panel = whole;
    }
  }
  return panel;
}

/// Whether `panel` is the frame of a screen that takes the window, rather than a dialog.
bool isAScreensFrame(const Rect& panel) {
  const Size window = winSize();
  return panel.size.width > window.width * kWidestPanel || panel.size.height > window.height * kWidestPanel;
}

/// How far a standing tip's plate keeps from words, buttons and borders: it does not move, so only as far as reads as
/// apart.
constexpr float kStandClearance = 2;
/// How far apart the places are that a standing tip tries inside its panel.
constexpr float kStandStep = 8;
/// The most lines that a standing tip takes to find room inside its panel.
constexpr int kMostStandingLines = 4;

/// How much narrower a wrapped tip may grow to keep a figure with its word, at most, and by how much at a time.
constexpr float kNarrowest = 0.6f;
constexpr float kNarrowingStep = 2;

bool isFigure(char32_t character) { return character >= U'0' && character <= U'9'; }
bool isLetter(char32_t character) {
  return (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z') || character > 0x7f;
}

float squareOf(const Rect& box) {
  return box.size.width > 0 && box.size.height > 0 ? box.size.width * box.size.height : 0;
}

TimedAction* riseAndGo(Point from, Point rise) {
  return act::sequence({act::moveTo(kRiseSeconds, from + rise), act::removeSelf()});
}

}  // namespace

namespace writingtips {

bool overlaps(const Rect& one, const Rect& other) {
  const Rect both = one.intersection(other);
  return both.size.width > 0 && both.size.height > 0;
}

void keepFiguresWithTheirWords(Label& label) {
  const float asked = label.getDimensions().width;
  if (asked <= 0) return;
  SystemFont& font = SystemFont::get(label.getFontName(), label.getFontSize());
  const auto linesAt = [&](float width) {
    return breakLines(label.getString(), width, [&font](char32_t previous, char32_t character) {
      return static_cast<float>(font.advance(previous, character));
    });
  };
  const auto partsAFigure = [](const std::vector<TextLine>& lines) {
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      const std::u32string& line = lines[i].characters;
      const std::u32string& next = lines[i + 1].characters;
      if (!line.empty() && !next.empty() && isFigure(line.back()) && isLetter(next.front())) return true;
    }
    return false;
  };
  const std::vector<TextLine> lines = linesAt(asked);
  if (!partsAFigure(lines)) return;
  // The widest that parts none, in as many lines if it can be, else in the fewest more.
  std::optional<float> more;
  for (float width = asked - kNarrowingStep; width >= asked * kNarrowest; width -= kNarrowingStep) {
    const std::vector<TextLine> narrower = linesAt(width);
    if (partsAFigure(narrower)) continue;
    if (narrower.size() == lines.size()) return label.setDimensions({width, 0});
    if (!more) more = width;
  }
  if (more) label.setDimensions({*more, 0});
}

bool meetsWhatIsKept(const Rect& way, const std::vector<WritingTips::Shown>& shown) {
  const Rect kept = clearanceOf(way);
  return std::ranges::any_of(shown, [&](const WritingTips::Shown& one) { return one.kept && overlaps(kept, one.box); });
}

std::vector<Shown> shownBeneath(const Node& tips, bool asShownNow) {
  std::vector<Shown> boxes;
  const Node* scene = tips.getParent();
  if (!scene) return boxes;
  const Rect window({}, winSize());
  const auto note = [&](const Node& node, std::optional<Rect> clip, int opacity, bool inButton) {
    const Rect whole = node.getWorldBoundingBox();
    Rect box = clip ? clip->intersection(whole) : whole;
    if (box.size.width <= 0 || box.size.height <= 0 || !box.intersects(window)) return;
    const auto* label = dynamic_cast<const Label*>(&node);
    const bool isPicture = dynamic_cast<const Sprite*>(&node) || dynamic_cast<const NineSlice*>(&node);
    const bool isButton = inButton || dynamic_cast<const MenuItem*>(&node);
    const bool isIcon = box.size.width <= kLargestIcon && box.size.height <= kLargestIcon;
    if (label) {
      if (showsLetters(*label)) boxes.push_back({box, &node, true});
    } else if (dynamic_cast<const EditBox*>(&node)) {
      boxes.push_back({box, &node, true});  // where the player types, and reads what he typed
    } else if ((isPicture || isButton) && isIcon) {
      boxes.push_back({box, &node, isButton});
    } else if (const auto* slice = dynamic_cast<const NineSlice*>(&node);
               slice && !isButton && hidesWhatLiesUnder(*slice) &&
               (whole.size.width < window.size.width || whole.size.height < window.size.height)) {
      // A panel or a card: what lies wholly under it is not seen, where it is opaque, and a tip that crossed its edge
      // would seem to belong to it and to what lies beside it at once. One as large as the window is a shade, which
      // lets what is under it show through.
      if (opacity == kOpaque && box.size.width <= window.size.width * kWidestPanel &&
          box.size.height <= window.size.height * kWidestPanel) {
        if (asShownNow) {
          // Of what it covers in part, as a card whose edge it overlaps, only what lies outside it shows.
          std::vector<Shown> seen;
          for (const Shown& under : boxes) {
            for (const Rect& part : partsOutside(under.box, box))
              seen.push_back({part, under.node, under.kept, under.border});
          }
          boxes = std::move(seen);
        } else {
          std::erase_if(boxes, [&](const Shown& under) { return box.intersection(under.box) == under.box; });
        }
      }
      const float band = std::min({kBorderBand, whole.size.width / 2, whole.size.height / 2});
      for (const Rect& edge : {Rect(whole.origin, Size(band, whole.size.height)),
                               Rect(whole.maxX() - band, whole.minY(), band, whole.size.height),
                               Rect(whole.origin, Size(whole.size.width, band)),
                               Rect(whole.minX(), whole.maxY() - band, whole.size.width, band)}) {
        const Rect shown = clip ? clip->intersection(edge) : edge;
        if (shown.size.width > 0 && shown.size.height > 0) boxes.push_back({shown, &node, true, true});
      }
    }
  };
  const auto walk = [&](const auto& self, const Node& node, std::optional<Rect> clip, int handed, bool inScreen,
                        bool inButton) -> void {
    if (!node.isVisible() || node.getOpacity() == 0 || isParked(node) || &node == &tips ||
        dynamic_cast<const WritingTips*>(&node)) {
      return;
    }
    if (!inScreen && Screen::of(typeid(node))) {
      if (uiMgr().hides(node)) return;
      inScreen = true;
    }
    if (dynamic_cast<const ScrollView*>(&node) || dynamic_cast<const ClipNode*>(&node)) {
      const Rect box = node.getWorldBoundingBox();
      clip = clip ? clip->intersection(box) : box;
      if (clip->size.width <= 0 || clip->size.height <= 0) return;
    }
    const int opacity = handed * node.getOpacity() / kOpaque;
    const int childOpacity = node.isCascadingOpacity() ? opacity : handed;
    const bool childInButton = inButton || dynamic_cast<const MenuItem*>(&node);
    // In the order of painting: the children below the node first.
    const std::vector<Node*> children = node.getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getDepth() < 0; ++child)
      self(self, **child, clip, childOpacity, inScreen, childInButton);
    if (inScreen) note(node, clip, opacity, inButton);
    for (; child != children.end(); ++child) self(self, **child, clip, childOpacity, inScreen, childInButton);
  };
  walk(walk, *scene, std::nullopt, kOpaque, false, false);
  return boxes;
}

}  // namespace writingtips

/// The area that a line's plate takes, or its letters without one, in the layer, centred at `at`.
Rect WritingTips::plateAt(const Node& line, Point at) {
  Rect area = line.getBoundingBox();
  for (const Node* part : line.getChildren())
    area = area.united(line.getTransformToParent().apply(part->getBoundingBox()));
  area.origin += at - line.getPosition();
  return area;
}

void WritingTips::riseFrom(Node& tip, Point from, Point rise) {
  tip.runAction(riseAndGo(from, rise));
  // What shows as it sets out it may come to lie over as the screen changes it, as a count that grows; what the
  // screen shows later, as another page, it gives way to.
  std::vector<Shown> known = shownBeneath(*this);
  mRises.push_back({Weak<Node>(&tip), from, rise, std::move(known)});
  if (!isScheduled(kGuard)) schedule(kGuard, 0, [this] { guardTheRises(); });
}

void WritingTips::guardTheRises() {
  std::erase_if(mRises, [](const Rising& rising) { return !rising.tip || !rising.tip->getParent(); });
  if (mRises.empty()) {
    mPageChanges = false;
    return unschedule(kGuard);
  }
  std::optional<std::vector<Shown>> taken;  // looked for once a frame, and only while a tip rises on
  for (Rising& rising : mRises) {
    Node& tip = *rising.tip;
    if (!taken) taken = shownBeneath(*this);
    const Point at = tip.getPosition();
    const Rect now = plateAt(tip, at);
    const float risen = rising.rise.y > 0 ? (at.y - rising.from.y) / rising.rise.y : 1;
    // A screen shows something new where the tip is, as an award's picture once it has been presented or a tab's
    // page: the tip moves on to where the rest of its way is clear of it, and rises on.
    const auto isNew = [&](const Shown& shown) {
      return std::ranges::none_of(rising.known, [&](const Shown& was) {
        return was.node == shown.node && (was.box == shown.box || overlaps(plateAt(tip, at), was.box));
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
  std::vector<Shown> taken = shownBeneath(*this, asShownNow);
  // With nothing shown beneath, the asked start stands, unless it lies on a tip that rises still.
  const Rect onAsked = plateAt(tip, from);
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
  const auto coverOf = [&](Point start, Point by) -> std::optional<Cover> {
    const Rect plate = plateAt(tip, start);
    const Rect way = plate.united(plateAt(tip, start + by));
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
    for (const Shown& shown : taken) {
      const Rect both = kept.intersection(shown.box);
      if (both.size.width > 0 && both.size.height > 0)
        (shown.border ? cover.borders : shown.kept ? cover.kept : cover.icons) += both.size.width * both.size.height;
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
    const Rect kept = clearanceOf(plateAt(tip, start).united(plateAt(tip, start + up)));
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
      return Way{from, Point(rise.x, std::min(rise.y, std::max(0.f, window.maxY() - plateAt(tip, from).maxY())))};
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
  if (least && (!asked || least->first.rank() < asked->rank()))
    return Way{least->second, rise, false, !least->first.spares(), least->first.kept > 0};
  if (asked) return Way{from, rise, false, !asked->spares(), asked->kept > 0};
  return std::nullopt;
}

bool WritingTips::asksOverADialog(Point at) const {
  const std::optional<Rect> panel = panelAt(shownBeneath(*this), at);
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
  const auto area = [](const Rect& one, const Rect& other) {
    const Rect shared = one.intersection(other);
    return shared.size.width * shared.size.height;
  };
  // What the way up from a place covers, in square pixels, or nothing where it leaves the window.
  struct Cover {
    float faces = 0;    ///< of the faces of the town's people and the hero
    float figures = 0;  ///< of the rest of the town's people
    float names = 0;    ///< of the names over their heads
    float rest = 0;     ///< of the hero's body, the texts and buttons, and the lines that rise still
  };
  const auto coverFrom = [&](Point from) -> std::optional<Cover> {
    const Rect start = plateAt(line, from);
    const Rect way = start.united(plateAt(line, from + kLinesRise));
    if (!window.contains(way.origin) || !window.contains({way.maxX(), way.maxY()})) return std::nullopt;
    const Rect kept(way.origin - Point(kClearance, kClearance),
                    Size(way.size.width + 2 * kClearance, way.size.height + 2 * kClearance));
    Cover cover;
    for (const Rect& box : taken) cover.rest += area(kept, box);
    for (const Rect& name : names) cover.names += area(kept, name);
    for (const Rect& other : rising) cover.rest += area(start, other);
    for (const Rect& figure : figures) cover.figures += area(kept, figure);
    for (const Rect& face : faces) cover.faces += area(way, face);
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

std::optional<WritingTips::Stand> WritingTips::standInsideItsPanel(Label& tip, Point at, bool refusal) const {
  std::vector<Shown> shown = shownBeneath(*this, true);
  // The button that the tip answers, asked over it. A refusal stands off it, so that the player sees what he tapped
  // beside the reason why it did nothing; another tip may stand on it, as on the place the player looks at.
  const auto buttonOf = [refusal](const Node* node) -> const Node* {
    for (; node; node = node->getParent()) {
      if (dynamic_cast<const MenuItem*>(node) || (refusal && dynamic_cast<const Control*>(node))) return node;
    }
    return nullptr;
  };
  const Node* button = nullptr;
  for (const Shown& one : shown) {
    const Node* under = buttonOf(one.node);
    if (under && under->getWorldBoundingBox().contains(at)) button = under;
  }
  std::optional<Rect> answered;
  if (button && refusal) {
    answered = button->getWorldBoundingBox();
  } else if (button) {
    std::erase_if(shown, [&](const Shown& one) { return buttonOf(one.node) == button; });
  }
  // The tips that rise still, all their way up: one under its plate would go unread.
  for (const Rect& plate : risingPlates(nullptr)) shown.push_back({plate, nullptr, true});
  for (const Rect& way : risingWays()) shown.push_back({way, nullptr, true});
  // The panels of the screen painted last of those whose panels hold the asked place.
  std::vector<Rect> panels;
  const Node* front = nullptr;
  for (const Shown& one : shown) {
    if (!one.border || !one.node) continue;
    const Node* screen = screenOf(*one.node);
    const Rect whole = one.node->getWorldBoundingBox();
    if (!screen || !whole.contains(at)) continue;
    if (screen != front) {
      front = screen;
      panels.clear();
    }
    if (std::ranges::find(panels, whole) == panels.end()) panels.push_back(whole);
  }
  if (panels.empty()) return std::nullopt;
  std::ranges::sort(panels, {}, [](const Rect& panel) { return squareOf(panel); });
  // What a plate covers, in square pixels.
  struct Cover {
    float words = 0;  ///< of the words and buttons
    float borders = 0;
    float icons = 0;
    bool spares() const { return words == 0 && borders == 0; }
  };
  const auto nearOf = [](const Rect& plate) {
    return Rect(plate.origin - Point(kStandClearance, kStandClearance),
                Size(plate.size.width + 2 * kStandClearance, plate.size.height + 2 * kStandClearance));
  };
  // Of `among`, which holds all that the plate may cover, in the order shown.
  const auto coverOf = [&](const Rect& plate, std::span<const Shown* const> among) {
    const Rect near = nearOf(plate);
    Cover cover;
    for (const Shown* one : among)
      (one->border ? cover.borders : one->kept ? cover.words : cover.icons) += squareOf(near.intersection(one->box));
    return cover;
  };
  std::vector<const Shown*> everything;
  for (const Shown& one : shown) everything.push_back(&one);
  // A screen of long lists shows many things, and a tip tries hundreds of places in each of its shapes, so each place
  // is given only what lies near it: for a row of places `kStandStep` apart, what lies level with the row, at the
  // places whose plates reach it and one more on either side, in the order shown. Place p's are nearby[starts[p]]
  // up to nearby[starts[p + 1]]. The buffers serve one row after another.
  struct Reach {
    std::size_t from;
    std::size_t to;
    const Shown* one;
  };
  std::vector<Reach> reaches;
  std::vector<std::size_t> starts;
  std::vector<std::size_t> filled;
  std::vector<const Shown*> nearby;
  const auto takeRow = [&](const Rect& first, std::size_t count) {
    const Rect near = nearOf(first);
    const auto last = static_cast<float>(count - 1);
    reaches.clear();
    for (const Shown& one : shown) {
      if (std::min(near.maxY(), one.box.maxY()) - std::max(near.minY(), one.box.minY()) <= 0) continue;
      float from = std::floor((one.box.minX() - near.maxX()) / kStandStep) - 1;
      float to = std::ceil((one.box.maxX() - near.minX()) / kStandStep) + 1;
      if (std::isnan(from) || std::isnan(to)) {  // a box at no number, which each place measures for itself
        from = 0;
        to = last;
      }
      if (to < 0 || from > last) continue;
      reaches.push_back(
          {static_cast<std::size_t>(std::max(from, 0.f)), static_cast<std::size_t>(std::min(to, last)), &one});
    }
    starts.assign(count + 1, 0);
    for (const Reach& reach : reaches) {
      for (std::size_t place = reach.from; place <= reach.to; ++place) ++starts[place + 1];
    }
    for (std::size_t place = 0; place < count; ++place) starts[place + 1] += starts[place];
    nearby.resize(starts[count]);
    filled.assign(starts.begin(), starts.end() - 1);
    for (const Reach& reach : reaches) {
      for (std::size_t place = reach.from; place <= reach.to; ++place) nearby[filled[place]++] = reach.one;
    }
  };
  const auto nearPlace = [&](std::size_t place) {
    return std::span<const Shown* const>(nearby).subspan(starts[place], starts[place + 1] - starts[place]);
  };
  const auto plateOf = [](Size letters) {
    return Size(letters.width + 2 * kFailPadding.width, letters.height + 2 * kFailPadding.height);
  };
  const auto around = [](Point centre, Size plate) {
    return Rect(centre - Point(plate.width / 2, plate.height / 2), plate);
  };
  const Size oneLine = plateOf(tip.getBoundingBox().size);
  if (coverOf(around(at, oneLine), everything).spares()) return std::nullopt;
  // The shapes that the tip may take: one line, and then as few more as the room takes, each as narrow as its longest
  // line may be, a figure kept with its word.
  struct Shape {
    float letters = 0;
    Size plate;
  };
  std::vector<Shape> shapes{{0, oneLine}};
  const float natural = tip.getContentSize().width;
  for (int lines = 2; lines <= kMostStandingLines; ++lines) {
    tip.setDimensions({std::ceil(natural / static_cast<float>(lines)) + kFailPadding.width, 0});
    keepFiguresWithTheirWords(tip);
    if (tip.getLineCount() <= lines && !tip.isCut())
      shapes.push_back({tip.getDimensions().width, plateOf(tip.getBoundingBox().size)});
  }
  tip.setDimensions({});
  // Words first, then borders, then icons, then the fewest lines, then the distance from the asked place.
  using Rank = std::tuple<float, float, float, std::size_t, float>;
  const Size window = winSize();
  const auto insideOf = [&](const Rect& panel) {
    const float band = kBorderBand + kTipClearance + kStandClearance;  // off the gilt's inner line too
    const float left = std::max(panel.minX(), kEdgeMargin) + band;
    const float bottom = std::max(panel.minY(), kEdgeMargin) + band;
    const float right = std::min(panel.maxX(), window.width - kEdgeMargin) - band;
    const float top = std::min(panel.maxY(), window.height - kEdgeMargin) - band;
    return Rect(left, bottom, right - left, top - bottom);
  };
  // Failing a place that spares them, the one near the asked place that covers least.
  std::optional<std::pair<Rank, Stand>> nearest;
  const float reach = oneLine.height;
  // How far a plate lies from the asked place: from the answered button's edge, where there is one.
  const auto distanceOf = [&](const Rect& plate, Point centre) {
    if (!answered) return centre.distanceTo(at);
    const float across = std::max({answered->minX() - plate.maxX(), plate.minX() - answered->maxX(), 0.f});
    const float up = std::max({answered->minY() - plate.maxY(), plate.minY() - answered->maxY(), 0.f});
    return std::hypot(across, up);
  };
  for (const Rect& panel : panels) {
    const Rect inside = insideOf(panel);
    std::optional<std::pair<Rank, Stand>> best;
    for (std::size_t lines = 0; lines < shapes.size(); ++lines) {
      const Shape& shape = shapes[lines];
      const float halfAcross = shape.plate.width / 2;
      const float halfUp = shape.plate.height / 2;
      std::size_t across = 0;
      for (float x = inside.minX() + halfAcross; x <= inside.maxX() - halfAcross; x += kStandStep) ++across;
      for (float y = inside.minY() + halfUp; y <= inside.maxY() - halfUp && across > 0; y += kStandStep) {
        takeRow(around({inside.minX() + halfAcross, y}, shape.plate), across);
        std::size_t place = 0;
        for (float x = inside.minX() + halfAcross; x <= inside.maxX() - halfAcross; x += kStandStep, ++place) {
          const Point centre(x, y);
          const Rect plate = around(centre, shape.plate);
          if (answered && overlaps(plate, *answered)) continue;
          const Cover cover = coverOf(plate, nearPlace(place));
          const Rank rank{cover.words, cover.borders, cover.icons, lines, distanceOf(plate, centre)};
          if (!best || rank < best->first) best = {rank, Stand{centre, shape.letters}};
          if (std::get<4>(rank) <= reach && (!nearest || rank < nearest->first))
            nearest = {rank, Stand{centre, shape.letters, false}};
        }
      }
    }
    // The innermost panel with room that spares its words and borders.
    if (best && std::get<0>(best->first) == 0 && std::get<1>(best->first) == 0) return best->second;
  }
  // A refusal whose button's card has no room off its words stands over the card's cells, the things that it tells
  // of, nearest the button: clear of the button, of the card's other words and of every border.
  if (answered) {
    const Rect& card = panels.front();
    std::vector<Rect> cells;
    for (const Shown& one : shown) {
      if (!one.kept && !one.border && one.node && card.intersection(one.box) == one.box) cells.push_back(one.box);
    }
    const auto onACell = [&](const Rect& box) {
      return std::ranges::any_of(cells, [&](const Rect& cell) { return cell.contains(box.center()); });
    };
    // What a plate must keep off, found once for all the places: every border, and the words but those on a cell.
    std::vector<Rect> keptOff;
    for (const Shown& one : shown) {
      if (one.border || (one.kept && !onACell(one.box))) keptOff.push_back(one.box);
    }
    std::vector<Rect> level;  // of those, what lies level with the row of places being tried
    const auto spares = [&](const Rect& plate) {
      const Rect near = nearOf(plate);
      return std::ranges::none_of(level, [&](const Rect& box) { return overlaps(near, box); });
    };
    const Rect inside = insideOf(card);
    std::optional<std::pair<std::pair<std::size_t, float>, Stand>> over;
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
          if (overlaps(plate, *answered) || !spares(plate)) continue;
          const std::pair rank{lines, distanceOf(plate, {x, y})};
          if (!over || rank < over->first) over = {rank, Stand{{x, y}, shape.letters, false}};
        }
      }
    }
    if (over) return over->second;
  }
  // A tip asked in the window's middle, at no place of the screen's choosing, stays there, where it reads as the
  // window's own.
  if (at.distanceTo(screenCenter()) < 1) return Stand{at, 0, false};
  if (nearest) return nearest->second;
  // Else it stands where it was asked, as the screen chose that place, but moved inside the innermost panel that its
  // line fits, or in the lines that the outermost takes.
  const auto movedInto = [&](const Rect& inside, Size plate) {
    return Point(std::clamp(at.x, inside.minX() + plate.width / 2, inside.maxX() - plate.width / 2),
                 std::clamp(at.y, inside.minY() + plate.height / 2, inside.maxY() - plate.height / 2));
  };
  for (const Rect& panel : panels) {
    const Rect inside = insideOf(panel);
    if (oneLine.width <= inside.size.width && oneLine.height <= inside.size.height)
      return Stand{movedInto(inside, oneLine), 0, false};
  }
  const Rect inside = insideOf(panels.back());
  if (inside.size.width <= 2 * kFailPadding.width) return std::nullopt;
  tip.setDimensions({inside.size.width - 2 * kFailPadding.width, 0});
  keepFiguresWithTheirWords(tip);
  const float letters = tip.getDimensions().width;
  const Size plate = plateOf(tip.getBoundingBox().size);
  tip.setDimensions({});
  // A text taller than the panel, as a long answer of the server's, stands where it was asked.
  if (plate.width > inside.size.width || plate.height > inside.size.height) return std::nullopt;
  return Stand{movedInto(inside, plate), letters, false};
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
