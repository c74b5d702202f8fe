// The text-fit check's rules about frames: what lies on a panel keeps inside its gilt, a guidance bubble stands inside
// a panel or wholly outside it, a screen's title hangs on a ribbon, and nothing else lies over that ribbon.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "engine/scene/ColorLayer.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/text/Label.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/TableView.h"
#include "support/game/TextFit.h"
#include "support/game/TextFitParts.h"
#include "uilogic/widgets/NewPromptUI.h"

using namespace engine;

namespace test::fit {
namespace {

/// A text at least this large is the title of a screen or a dialog, which hangs on a ribbon.
constexpr float kScreenTitleSize = 28;
/// A picture wider than this share of the window is the screen's window or its backdrop: no ribbon.
constexpr float kWidestRibbon = 0.7f;
/// A plate at least this large may be a pop-up's panel, which lies over what it likes.
constexpr float kLeastPopUpWidth = 280;
constexpr float kLeastPopUpHeight = 180;
/// A title hangs above this share of the window's height.
constexpr float kTitlesBand = 0.75f;
/// A ribbon is at most this many times as high as the letters of its title.
constexpr float kHighestRibbon = 4;
/// How far apart the points are that are looked at where two pictures meet.
constexpr float kStep = 2;
/// A panel smaller than this is a plate, a slot or a mark, which a guidance bubble may lie over whole.
constexpr float kSmallestPanel = 96;
/// The pictures of the tabs, by the starts of their names: the plain and the lit tab, and the frames that show them.
constexpr std::string_view kTabsPictures[] = {"ui_tab.", "ui_tab_", "lableframe-"};
/// A caption that lies this much nearer its plate's top or foot than the other, at least, and within a third of the
/// room on that side, lies on the plate's rim.
constexpr float kOffTheMiddle = 8;
constexpr float kRimShare = 1.0f / 3;
/// A caption whose middle lies further across than this share of its plate's width is set at a side, as a count.
constexpr float kAcrossTheMiddle = 1.0f / 6;
/// How far a text's letters keep under the innermost line of its frame's gilt above them, and over the one below:
/// nearer, the line runs along their tops or their feet and they read as set on the frame, as a heading crammed under
/// a window's top gilt.
constexpr float kOffTheGiltsLine = 4;
/// A frame whose inside is less than this many times as high as the letters on it is a strip that they fill by design,
/// as a bar holds its figures and a row's stripe its name: only a roomier one is held to kOffTheGiltsLine.
constexpr float kRoomyFrame = 2;
/// Less than this between a frame's edge and the inside of its gilt is no gilt on that side: the picture's colour runs
/// to its edge, as a band's does above and below.
constexpr float kNoGilt = 0.5f;

/// How near the letters `text` stand to the inner line of the gilt above or below them, inside the gilt `whole` of
/// `frame`; kOffTheGiltsLine where that is no concern of theirs: the frame is a strip that they fill, or has no gilt
/// above or below, as a title's band that fades only at its ends.
float roomOffTheGiltsLine(const Drawn& frame, const Rect& whole, const Rect& text) {
  if (whole.size.height < kRoomyFrame * text.size.height) return kOffTheGiltsLine;
  const Rect edges = frame.node->getTransformToWorld().apply(Rect({}, frame.node->getContentSize()));
  float room = kOffTheGiltsLine;
  if (edges.maxY() - whole.maxY() >= kNoGilt) room = std::min(room, whole.maxY() - text.maxY());
  if (whole.minY() - edges.minY() >= kNoGilt) room = std::min(room, text.minY() - whole.minY());
  return room;
}

/// Whether the caption `text`, with a letter, is set in the middle across of its frame, a button's plate no higher
/// than a button: as a button's caption, not a count at a side.
bool isInTheMiddleOfItsButtonsPlate(const Drawn& text, const Drawn& frame) {
  if (frame.kind != Kind::Box || !dynamic_cast<const NineSlice*>(frame.node) || !isOfAButton(*frame.node) ||
      !hasALetter(text.text)) {
    return false;
  }
  const Rect& plate = frame.area;
  return !(plate.size.height > kHighestButton ||
           std::abs(text.area.center().x - plate.center().x) > plate.size.width * kAcrossTheMiddle);
}

/// Whether the caption `text`, in the middle across of its button's plate, lies on the plate's rim: much nearer its
/// top or its foot than the other, where the plate's shading runs through its letters. A plate that holds two lines,
/// a name over what it gives, sets each nearer one edge.
bool liesOnItsButtonsRim(const Drawn& text, const Drawn& frame, const std::vector<Drawn>& drawn) {
  if (!isInTheMiddleOfItsButtonsPlate(text, frame)) return false;
  const Rect& plate = frame.area;
  const float below = text.area.minY() - plate.minY();
  const float above = plate.maxY() - text.area.maxY();
  if (std::abs(above - below) < kOffTheMiddle || std::min(above, below) >= kRimShare * std::max(above, below)) {
    return false;
  }
  return std::none_of(drawn.begin(), drawn.end(), [&](const Drawn& other) {
    return &other != &text && other.kind == Kind::Text && other.text != text.text && hasALetter(other.text) &&
           plate.contains(other.area.center());
  });
}

/// Whether a plate is one of the tabs' pictures, plain or lit, which are named for them.
bool isATabsPicture(const NineSlice& plate) {
  const SpriteFrame* picture = plate.getFrame();
  if (!picture) return false;
  std::string name = picture->getName();
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return std::any_of(std::begin(kTabsPictures), std::end(kTabsPictures),
                     [&](std::string_view prefix) { return name.starts_with(prefix); });
}

/// How near the caption `text`, in the middle across of its button's plate, comes to a side of the plate, where that is
/// nearer than the room that its gilt leaves: the letters run into the rim. A tab's caption is not held to it: tabs
/// stand edge to edge, each as wide as the row gives it, and the name of a page may fill one.
std::optional<float> crowdsItsButtonsSides(const Drawn& text, const Drawn& frame) {
  if (!isInTheMiddleOfItsButtonsPlate(text, frame) || isATabsPicture(static_cast<const NineSlice&>(*frame.node))) {
    return std::nullopt;
  }
  const Rect& plate = frame.area;
  const float room = std::min(text.area.minX() - plate.minX(), plate.maxX() - text.area.maxX());
  return room < kCaptionRoomFromTheSides ? std::optional(room) : std::nullopt;
}

/// Whether a frame is a plate or a button's picture, not a pop-up's panel, which lies over what it likes.
bool isAPlate(const Drawn& frame) {
  return frame.area.size.width < kLeastPopUpWidth || frame.area.size.height < kLeastPopUpHeight;
}

bool isShown(const Drawn& text, const std::vector<Drawn>& drawn, const Rect& window) {
  return text.kind == Kind::Text && text.part == Part::Screen && text.area.intersects(window) &&
         !isHidden(text.area, text.order, std::numeric_limits<int>::max(), drawn);
}

/// The panel with a border that the box lies on: the last one painted before it under its middle, whether it holds
/// the box or not; `inside` is what lies within its border, as far in as `gilt` says.
const Drawn* panelBeneath(const Drawn& box, const std::vector<Drawn>& drawn, std::optional<Rect>& inside,
                          Gilt gilt = Gilt::Outer) {
  const Drawn* found = nullptr;
  for (const Drawn& panel : drawn) {
    if (panel.order >= box.order) break;
    if (panel.node == box.node || !panel.area.contains(box.area.center()) || isBelow(*panel.node, *box.node)) continue;
    if (const auto within = insideTheBorder(panel, gilt)) {
      found = &panel;
      inside = within;
    }
  }
  return found;
}

/// The same, but nothing when the box hangs across that panel's edge, as a ribbon, a tab or a close button is set on
/// the edge.
const Drawn* panelUnder(const Drawn& box, const std::vector<Drawn>& drawn, std::optional<Rect>& inside) {
  const Drawn* found = panelBeneath(box, drawn, inside);
  return found && holdsExactly(found->area, box.area) ? found : nullptr;
}

/// Whether a button's picture, its middle on the panel, hangs across the panel's top edge as a tab does, and past one
/// of its sides as well: it lies across the corner, over the border of the side.
bool tabAcrossACorner(const Drawn& box, const Rect& panel) {
  const Rect& tab = box.area;
  const bool onTheTop = tab.maxY() > panel.maxY() + kSlack && tab.minY() > panel.minY();
  const bool pastASide = tab.minX() < panel.minX() - kSlack || tab.maxX() > panel.maxX() + kSlack;
  return onTheTop && pastASide && isOnAButton(*box.node);
}

/// The nearest button or cell above the node in the tree, or the node itself when it is one.
const Node* buttonOf(const Node& node) {
  for (const Node* up = &node; up; up = up->getParent()) {
    if (dynamic_cast<const MenuItem*>(up) || dynamic_cast<const Control*>(up) || dynamic_cast<const TableViewCell*>(up))
      return up;
  }
  return nullptr;
}

/// Whether `over` paints where `ribbon` shows, somewhere in the boxes' common part: for a text, with its letters.
bool liesOver(const Drawn& over, const Drawn& ribbon, const std::vector<Drawn>& drawn) {
  const Rect both = over.area.intersection(ribbon.area);
  if (both.size.width <= 0 || both.size.height <= 0) return false;
  auto* label = over.kind == Kind::Text ? dynamic_cast<Label*>(over.node) : nullptr;
  for (float y = both.minY() + kStep / 2; y < both.maxY(); y += kStep) {
    for (float x = both.minX() + kStep / 2; x < both.maxX(); x += kStep) {
      const bool drawnThere = label ? hasInkAt(*label, {x, y}) : paints(over, {x, y}, kSeen);
      // A pop-up's ribbon over the screen's hides it, with what lies on it.
      if (drawnThere && paints(ribbon, {x, y}, kSeen) && !isHidden(Rect({x, y}, {}), ribbon.order, over.order, drawn))
        return true;
    }
  }
  return false;
}

/// Whether `other` is the rest of the title, a figure set beside its word ("Floor" and "5"): a text as large as the
/// title, on its line, at most a letter's width before or after it.
bool continuesTheTitle(const Drawn& other, const Drawn& title) {
  const auto* part = dynamic_cast<const Label*>(other.node);
  const auto* word = dynamic_cast<const Label*>(title.node);
  if (!part || !word || part->getFontSize() != word->getFontSize()) return false;
  const float gap = std::max(title.area.minX(), other.area.minX()) - std::min(title.area.maxX(), other.area.maxX());
  return std::abs(title.area.center().y - other.area.center().y) <= kSlack && gap >= -kSlack &&
         gap <= word->getFontSize();
}

/// How far in from the plate's edges the button must show through it: an opaque panel's soft rim hides nothing.
constexpr float kWithinThePlate = 4;
/// A badge or a stamp on a button, as "Taken" on an award, lies within the button's picture: at least this share of
/// it. A plate laid across the button reaches out past it, however thin a band it is.
constexpr float kWithinTheButton = 0.5F;

float areaOf(const Rect& area) { return area.size.width * area.size.height; }

/// Whether the plate is one that the fight shows through, translucent in its middle, and the button's picture shows
/// through it somewhere in `both`, away from the plate's rim.
bool showsThrough(const Drawn& button, const Drawn& plate, const Rect& both) {
  const Point middle = plate.area.center();
  if (!paints(plate, middle, kSeen) || paints(plate, middle, kHiding)) return false;
  const Rect within(plate.area.minX() + kWithinThePlate, plate.area.minY() + kWithinThePlate,
                    plate.area.size.width - 2 * kWithinThePlate, plate.area.size.height - 2 * kWithinThePlate);
  const Rect inner = both.intersection(within);
  for (float y = inner.minY() + kStep / 2; y < inner.maxY(); y += kStep) {
    for (float x = inner.minX() + kStep / 2; x < inner.maxX(); x += kStep) {
      const Point at(x, y);
      if (paints(button, at, kSeen) && paints(plate, at, kSeen) && !paints(plate, at, kHiding)) return true;
    }
  }
  return false;
}

/// A rule is a line drawn across a panel: no thicker than this, and at least kLongestRuleShare times as long.
constexpr float kThickestRule = 4;
constexpr float kLongestRuleShare = 10;

/// A rule, a line that parts a panel, that runs under a button or a list's card painted after it, which paints over
/// some of its length while the rest shows: what shows reads as a stroke alone beside them, as one half of a pair
/// whose other half lies along the top rims of a list's cards, or the ends of a rule that stick out from under a
/// button. A tip or a pop-up lies over what it likes: where a pop-up's panel hides the rule, nothing is judged.
void findRulesUnderPictures(const std::vector<Drawn>& drawn, const Rect& window, const Node& screen,
                            const std::string& screenName, std::vector<std::string>& findings) {
  for (const Drawn& rule : drawn) {
    const Size size = rule.area.size;
    const bool across = size.width >= size.height;
    const float thickness = across ? size.height : size.width;
    const float length = across ? size.width : size.height;
    if (rule.kind != Kind::Box || rule.part != Part::Screen || !dynamic_cast<const Sprite*>(rule.node) ||
        isOnAButton(*rule.node) || thickness > kThickestRule || length < kLongestRuleShare * thickness ||
        !rule.area.intersects(window)) {
      continue;
    }
    const Drawn* cover = nullptr;
    int hidden = 0;
    int shown = 0;
    for (float along = kStep / 2; along < length; along += kStep) {
      const Point at = across ? Point(rule.area.minX() + along, rule.area.center().y)
                              : Point(rule.area.center().x, rule.area.minY() + along);
      const auto after = [&](const auto& covers) {
        return std::find_if(drawn.begin(), drawn.end(), [&](const Drawn& box) {
          return box.order > rule.order && box.part == Part::Screen && covers(box);
        });
      };
      if (!paints(rule, at, kSeen) ||
          after([&](const Drawn& box) { return !isAPlate(box) && paints(box, at, kHiding); }) != drawn.end()) {
        continue;
      }
      const auto over = after([&](const Drawn& box) { return isOnAButton(*box.node) && paints(box, at, kSeen); });
      if (over == drawn.end()) {
        ++shown;
      } else {
        ++hidden;
        if (!cover) cover = &*over;
      }
    }
    if (!cover || hidden < 2 || shown < 2) continue;
    findings.push_back(fmt::format("{}: the rule {} runs under {}, which hides {:g} of its {:g} pixels, at {}",
                                   screenName, describe(*rule.node, screen, screenName),
                                   describe(*cover->node, screen, screenName), hidden * kStep, length,
                                   describe(rule.area)));
  }
}

/// A text's plate, painted after a button that is not its own, that lies across part of the button while the button
/// shows through it: the button reads as set on the plate, half under its words or its rows, as a rank button under
/// the corner of a ranking or under the band of a countdown. An opaque plate hides what it covers, as a panel hung
/// over the foot of a tab does, and so does a pop-up's panel painted between the two; one that covers a button whole
/// lays a veil over it.
void findButtonsUnderPlates(const std::vector<Drawn>& drawn, const Rect& window, const Node& screen,
                            const std::string& screenName, std::vector<std::string>& findings) {
  std::set<std::pair<const Node*, const Node*>> found;
  for (const Drawn& text : drawn) {
    if (!isShown(text, drawn, window)) continue;
    const Drawn* plate = nullptr;
    if (!frameOf(text, drawn, plate) || !plate || plate->kind != Kind::Box || plate->part != Part::Screen ||
        isOnAButton(*plate->node) || plate->area.size.width > window.size.width * kWidestRibbon) {
      continue;
    }
    for (const Drawn& box : drawn) {
      if (box.order >= plate->order) break;
      const Node* button =
          box.kind == Kind::Box && box.part == Part::Screen && isOfAButton(*box.node) ? buttonOf(*box.node) : nullptr;
      if (!button || isBelow(*plate->node, *button) || !box.area.intersects(window)) continue;
      const Rect both = box.area.intersection(plate->area);
      if (both.size.width <= kSlack || both.size.height <= kSlack || holdsExactly(plate->area, box.area) ||
          areaOf(both) >= kWithinTheButton * areaOf(plate->area) || isHidden(both, box.order, plate->order, drawn) ||
          !showsThrough(box, *plate, both) || !found.insert({button, plate->node}).second) {
        continue;
      }
      findings.push_back(fmt::format("{}: {} lies under {}, the plate of \"{}\", which cuts it, at {}", screenName,
                                     describe(*button, screen, screenName), describe(*plate->node, screen, screenName),
                                     text.text, describe(both)));
    }
  }
}

}  // namespace

void findFrameFaults(const std::vector<Drawn>& drawn, const Rect& window, const Node& screen,
                     const std::string& screenName, std::vector<std::string>& findings) {
  std::set<const Drawn*> plates;
  std::set<const Drawn*> cutOff;
  struct Title {
    const Drawn* text;
    const Drawn* ribbon;
  };
  std::vector<Title> titles;
  for (const Drawn& text : drawn) {
    if (!isShown(text, drawn, window)) continue;
    const Drawn* frame = nullptr;
    const auto area = frameOf(text, drawn, frame);
    // A text that keeps inside its frame's outer band may still reach the inner line of its gilt, or the gilt of a
    // card that a list's cell draws beneath it; or, inside it, stand so close under or over the gilt's line along its
    // letters that it reads as set on the frame.
    if (area && holdsExactly(*area, text.area)) {
      const auto outer = insideTheBorder(*frame);
      const auto whole = insideTheBorder(*frame, Gilt::Whole);
      const bool withinTheOuterBand = !outer || holdsExactly(*outer, text.area);
      if (withinTheOuterBand && whole && !holdsExactly(*whole, text.area)) {
        findings.push_back(fmt::format("{}: {} \"{}\" reaches into the gilt of its frame, {} {}, at {}", screenName,
                                       describe(*text.node, screen, screenName), text.text,
                                       describe(*frame->node, screen, screenName), describe(*whole),
                                       describe(text.area)));
      } else if (const float room =
                     withinTheOuterBand && whole ? roomOffTheGiltsLine(*frame, *whole, text.area) : kOffTheGiltsLine;
                 room < kOffTheGiltsLine) {
        findings.push_back(
            fmt::format("{}: {} \"{}\" stands on the gilt of its frame, {:.1f} from its inner line, {} {}, "
                        "at {}",
                        screenName, describe(*text.node, screen, screenName), text.text, room,
                        describe(*frame->node, screen, screenName), describe(*whole), describe(text.area)));
      }
    }
    if (area && holdsExactly(*area, text.area) && liesOnItsButtonsRim(text, *frame, drawn)) {
      findings.push_back(fmt::format("{}: {} \"{}\" lies on the rim of its button, {} {}, at {}", screenName,
                                     describe(*text.node, screen, screenName), text.text,
                                     describe(*frame->node, screen, screenName), describe(frame->area),
                                     describe(text.area)));
    }
    if (const auto room = area && holdsExactly(*area, text.area) ? crowdsItsButtonsSides(text, *frame) : std::nullopt) {
      findings.push_back(fmt::format("{}: {} \"{}\" comes within {:g} of a side of its button, {} {}, at {}",
                                     screenName, describe(*text.node, screen, screenName), text.text, *room,
                                     describe(*frame->node, screen, screenName), describe(frame->area),
                                     describe(text.area)));
    }
    if (frame && isAPlate(*frame)) plates.insert(frame);
    // A picture under the letters, or laid over them (a shade over a card that cannot be chosen), that hangs out of
    // the panel beneath it, a row's card, past a side of its list is cut off there, as a name's band hung out of its
    // row; one over the letters spreads over the rows beside its own too.
    for (const Drawn& picture : drawn) {
      if (picture.kind != Kind::Box || !picture.cutAcross || !picture.area.intersects(text.area) ||
          cutOff.contains(&picture))
        continue;
      // Over the letters, the row's card is the panel beneath the picture even where it lies in a list's cell.
      const bool over = picture.order > text.order;
      std::optional<Rect> inside;
      const Drawn* row = panelBeneath(picture, drawn, inside, over ? Gilt::Whole : Gilt::Outer);
      if (!row || holdsExactly(row->area, picture.area)) continue;
      cutOff.insert(&picture);
      findings.push_back(fmt::format("{}: {} {} \"{}\" is cut off by the side of its list, at {}", screenName,
                                     describe(*picture.node, screen, screenName), over ? "over" : "under", text.text,
                                     describe(picture.area)));
    }
    const auto* label = dynamic_cast<const Label*>(text.node);
    // A title hangs in the window's upper quarter and holds a word.
    if (!label || label->getFontSize() < kScreenTitleSize || isOnAButton(*text.node) ||
        text.area.center().y < window.size.height * kTitlesBand ||
        std::none_of(text.text.begin(), text.text.end(),
                     [](char c) { return std::isalpha(static_cast<unsigned char>(c)); })) {
      continue;
    }
    // A title on the backdrop, or on nothing, hangs on no ribbon; one on a panel's body is a heading of the panel.
    if (!frame || (frame->area.size.width > window.size.width * kWidestRibbon && !insideTheBorder(*frame))) {
      findings.push_back(fmt::format("{}: {} \"{}\" is a title that hangs on no ribbon, at {}", screenName,
                                     describe(*text.node, screen, screenName), text.text, describe(text.area)));
      continue;
    }
    // A ribbon is a band: wider than it is high, and not much higher than its title.
    const Size band = frame->area.size;
    if (frame->kind != Kind::Box || band.width > window.size.width * kWidestRibbon || band.width < 2 * band.height ||
        band.height > kHighestRibbon * text.area.size.height) {
      continue;
    }
    // It hangs across the top of the window, not on a panel's body as a heading's band does.
    std::optional<Rect> inside;
    if (panelUnder(*frame, drawn, inside)) continue;
    titles.push_back({&text, frame});
  }

  // A button with no caption, as a page's arrow, keeps off the border as well, where it lies within the panel's edges;
  // one hung across an edge or a corner is set there. A close button may sit on a panel's edge, and a clear one, over
  // a card that it makes a button of, shows nothing.
  std::set<const Drawn*> captionless;
  for (const Drawn& box : drawn) {
    const auto* item = dynamic_cast<const MenuItem*>(box.node->getParent());
    if (item && box.kind == Kind::Box && box.part == Part::Screen &&
        item->getHandlerName().find("Close") == std::string::npos && box.area.intersects(window) && isAPlate(box) &&
        !plates.contains(&box) && paints(box, box.area.center(), kSeen) &&
        !isHidden(box.area, box.order, std::numeric_limits<int>::max(), drawn)) {
      plates.insert(&box);
      captionless.insert(&box);
    }
  }

  // A plate of a text, or a button, keeps inside the gilt of the panel that it lies on; a tab hung across the panel's
  // top keeps off its corners. A tip that floats over the panel's edge is not hung there, and a guidance bubble keeps
  // to a rule of its own (TextFitKinds::bubbles). A button keeps inside the whole gilt, its inner line too, where it
  // would read as set on the frame: to within a rim's width of that line.
  for (const Drawn* plate : plates) {
    if (bubbleOfPlate(*plate)) continue;
    const bool button = isOfAButton(*plate->node);
    std::optional<Rect> inside;
    const Drawn* panel = panelBeneath(*plate, drawn, inside, button ? Gilt::Whole : Gilt::Outer);
    if (!panel) continue;
    if (!holdsExactly(panel->area, plate->area)) {
      if (captionless.contains(plate) || !tabAcrossACorner(*plate, panel->area)) continue;
      findings.push_back(fmt::format("{}: {} lies across a corner of the panel beneath it, {} {}, at {}", screenName,
                                     describe(*plate->node, screen, screenName),
                                     describe(*panel->node, screen, screenName), describe(panel->area),
                                     describe(plate->area)));
      continue;
    }
    const Rect within = button ? Rect(inside->minX() - kSlack, inside->minY() - kSlack, inside->size.width + 2 * kSlack,
                                      inside->size.height + 2 * kSlack)
                               : *inside;
    if (holdsExactly(within, plate->area)) continue;
    findings.push_back(fmt::format("{}: {} lies over the border of the panel beneath it, {} {}, at {}", screenName,
                                   describe(*plate->node, screen, screenName),
                                   describe(*panel->node, screen, screenName), describe(*inside),
                                   describe(plate->area)));
  }

  findButtonsUnderPlates(drawn, window, screen, screenName, findings);
  findRulesUnderPictures(drawn, window, screen, screenName, findings);

  // Nothing but the title lies on its ribbon: no other text's letters, and no button's picture painted after it.
  for (const Title& title : titles) {
    std::set<const Node*> buttons;
    for (const Drawn& other : drawn) {
      // What the ribbon is painted over, as a pop-up's ribbon over the screen's tabs, lies under it.
      if (other.part != Part::Screen || other.order < title.ribbon->order || &other == title.ribbon ||
          other.node == title.ribbon->node || isBelow(*title.ribbon->node, *other.node)) {
        continue;
      }
      if (other.kind == Kind::Text) {
        // A shadow or outline is a copy of the title; a caption goes with its button.
        if (other.text == title.text->text || continuesTheTitle(other, *title.text) || isOnAButton(*other.node) ||
            !isShown(other, drawn, window) || !liesOver(other, *title.ribbon, drawn)) {
          continue;
        }
        findings.push_back(fmt::format("{}: {} \"{}\" lies over the ribbon of the title \"{}\", at {}", screenName,
                                       describe(*other.node, screen, screenName), other.text, title.text->text,
                                       describe(other.area.intersection(title.ribbon->area))));
      } else if (other.kind == Kind::Box && isOnAButton(*other.node)) {
        const Node* button = buttonOf(*other.node);
        if (!button || isBelow(*button, *title.ribbon->node) || buttons.contains(button) ||
            !liesOver(other, *title.ribbon, drawn)) {
          continue;
        }
        buttons.insert(button);
        const auto caption = std::find_if(drawn.begin(), drawn.end(), [&](const Drawn& text) {
          return text.kind == Kind::Text && isBelow(*text.node, *button);
        });
        findings.push_back(fmt::format("{}: {} \"{}\" lies over the ribbon of the title \"{}\", at {}", screenName,
                                       describe(*button, screen, screenName),
                                       caption == drawn.end() ? std::string() : caption->text, title.text->text,
                                       describe(button->getWorldBoundingBox().intersection(title.ribbon->area))));
      }
    }
  }
}

bool liesAcrossTheBorder(const Drawn& plate, const Drawn& panel, const std::vector<Drawn>& drawn, Gilt gilt) {
  const Rect both = panel.area.intersection(plate.area);
  if (both.size.width <= kSlack || both.size.height <= kSlack) return false;
  const auto inside = insideItsBorder(panel, gilt);
  if (!inside || holdsExactly(*inside, plate.area)) return false;
  // The plate covers a point of the panel's border, or of a panel that it reaches out of, which showed. Its last
  // pixels each way are looked at too, for a plate whose side rests on a gilt's inner line covers a pixel or two.
  const bool reachesOut = !holdsExactly(panel.area, plate.area);
  const auto across = [](float from, float to) {
    std::vector<float> points;
    for (float at = from + kStep / 2; at < to; at += kStep) points.push_back(at);
    if (points.empty() || points.back() < to - 1) points.push_back(to - 0.5f);
    return points;
  };
  const std::vector<float> columns = across(both.minX(), both.maxX());
  for (const float y : across(both.minY(), both.maxY())) {
    for (const float x : columns) {
      if ((reachesOut || !inside->contains({x, y})) && paints(panel, {x, y}, kSeen) &&
          !isHidden(Rect({x, y}, {}), panel.order, plate.order, drawn)) {
        return true;
      }
    }
  }
  return false;
}

/// A bubble inside a panel that comes nearer than this to the innermost line of the panel's gilt reads as set into the
/// frame, its rim and the gilt's one line. The placer keeps a bubble NewPromptUI::kPanelMargin (16) from a panel's
/// edges, which is a window's gilt of 11 points and 5 more: this bound stays below those 5, or every bubble that the
/// placer sets inside a panel would be found.
constexpr float kOffTheGilt = 4;

/// A guidance bubble stands inside the panel that it lies on, off its border, or wholly outside it, however small the
/// panel, as a card or a dialog: its plate across the panel's edge, or on its gilt, to its innermost line, or within
/// kOffTheGilt of that line, hides which panel its words belong to. A panel is an opaque nine-slice, a card in a list's
/// cell too but no button's picture, at least kSmallestPanel each way; what the bubble covers of it counts only where
/// it showed before the bubble came, not under a dialog painted after it.
void findBubblesAcrossPanels(const std::vector<Drawn>& drawn, const Rect& window, const Node& screen,
                             const std::string& screenName, std::vector<std::string>& findings) {
  for (const Drawn& plate : drawn) {
    const NewPromptUI* bubble = bubbleOfPlate(plate);
    if (!bubble || !plate.area.intersects(window)) continue;
    const auto words = std::find_if(drawn.begin(), drawn.end(), [&](const Drawn& text) {
      return text.kind == Kind::Text && isBelow(*text.node, *bubble);
    });
    for (const Drawn& panel : drawn) {
      if (panel.order >= plate.order) break;
      if (panel.kind != Kind::Box || isBelow(*panel.node, *bubble) || isOfAButton(*panel.node) ||
          panel.area.size.width < kSmallestPanel || panel.area.size.height < kSmallestPanel) {
        continue;
      }
      // Inside the panel, the plate is judged with the room that it keeps off the gilt; one wholly outside may stand
      // against the panel's edge.
      Drawn resting = plate;
      if (holdsExactly(panel.area, plate.area)) {
        const Rect room(plate.area.origin - Point(kOffTheGilt, kOffTheGilt),
                        Size(plate.area.size.width + 2 * kOffTheGilt, plate.area.size.height + 2 * kOffTheGilt));
        resting.area = room.intersection(panel.area);
      }
      if (!liesAcrossTheBorder(resting, panel, drawn, Gilt::Whole)) continue;
      findings.push_back(fmt::format(
          "{}: {} of the guidance bubble \"{}\" lies across the border of the panel beneath it, {} {}, at {}",
          screenName, describe(*plate.node, screen, screenName), words != drawn.end() ? words->text : std::string(),
          describe(*panel.node, screen, screenName), describe(panel.area), describe(plate.area)));
    }
  }
}

}  // namespace test::fit
