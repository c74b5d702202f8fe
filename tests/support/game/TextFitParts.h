#pragma once

// What the text-fit check notes of a screen as it walks it, and the measures of it that its rules share. Only the
// check's own files include this.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

class NewPromptUI;

namespace test::fit {

/// How far letters may reach over an edge, or into each other: the anti-aliased rim of a glyph, or an outline.
constexpr float kSlack = 2;
/// A pixel of a rendered label that is at least this opaque belongs to a letter.
constexpr std::uint8_t kInk = 96;
/// A box at least this opaque hides what was painted before it; through a lighter one, texts still show.
constexpr int kHiding = 250;
/// A picture is seen where it is at least this opaque.
constexpr int kSeen = 64;
/// A button's plate no higher than this holds its caption in its middle; a higher one, as a card, holds its words where
/// its drawing leaves room.
constexpr float kHighestButton = 80;

enum class Kind { Text, Button, Cell, Box };

/// Whether a node belongs to the screen, or is painted over it outside its tree (a floating text, a tip, a pop-up).
enum class Part { Screen, Over };

/// What the walk found: a visible text, or a box drawn where texts may lie on it.
struct Drawn {
  engine::Node* node;
  Kind kind;
  engine::Rect area;  ///< in the window, cut by the clips above it
  int order;          ///< in which it is painted
  int opacity;
  std::string text;
  Part part = Part::Screen;
  /// The box reaches past a side of a list that scrolls the other way (the left or right of one that scrolls up and
  /// down), whose clip then cuts it off: a list at rest cuts its rows only where they scroll out.
  bool cutAcross = false;
};

/// Whether the box paints `world` at least so opaque.
bool paints(const Drawn& box, engine::Point world, int leastOpacity);
/// The frame of a text: the picture, button or cell that it lies in, with the pieces that make one frame with it;
/// `found` is set to the one that was found.
std::optional<engine::Rect> frameOf(const Drawn& text, const std::vector<Drawn>& drawn, const Drawn*& found);
/// How much of a frame's picture is its border: its outer band, to the first pixel of the middle's colour; or the whole
/// gilt, to its innermost line, as a gilt may be two lines with the middle's colour between them.
enum class Gilt { Outer, Whole };
/// The part of a panel's picture within its border, in the window; nothing for a frame that has no border. Only the
/// whole gilt takes a card in a list's cell for a panel.
std::optional<engine::Rect> insideTheBorder(const Drawn& frame, Gilt gilt = Gilt::Outer);
/// The same for any nine-slice, however small and wherever it lies.
std::optional<engine::Rect> insideItsBorder(const Drawn& frame, Gilt gilt = Gilt::Outer);
/// Whether boxes painted after `since`, and before `until`, hide `area`.
bool isHidden(const engine::Rect& area, int since, int until, const std::vector<Drawn>& drawn);
/// Whether `inner` lies within `outer`, to a hair for the rounding of pixels.
bool holdsExactly(const engine::Rect& outer, const engine::Rect& inner);
/// Whether the label shows a letter's pixel at `world`.
bool hasInkAt(engine::Label& label, engine::Point world);
/// Whether the node is a picture of a button or cell.
bool isOnAButton(const engine::Node& node);
/// Whether the node is a picture of a button; a card in a list's cell is a panel.
bool isOfAButton(const engine::Node& node);
/// Whether two texts are labels of one kind: of one class and size, at one depth in the tree.
bool isOfOneKind(const Drawn& text, const Drawn& other);
/// Whether a text holds a letter, as a caption does and a figure does not.
bool hasALetter(const std::string& text);
/// Whether two texts stand in line: level with each other, or one under the other by its left, middle or right.
bool standInLine(const Drawn& text, const Drawn& other);
/// The guidance bubble whose plate `box` is; null for any other box.
const NewPromptUI* bubbleOfPlate(const Drawn& box);
bool isBelow(const engine::Node& node, const engine::Node& ancestor);

/// As the sweep names a node: the class, and the tags from the screen down to it.
std::string describe(const engine::Node& node, const engine::Node& screen, const std::string& screenName);
std::string describe(const engine::Rect& area);

/// The findings about frames: a text's plate or button over the border of the panel that it lies on, a text past the
/// card drawn beneath it, a screen's title on no ribbon, and what lies over the title's ribbon.
void findFrameFaults(const std::vector<Drawn>& drawn, const engine::Rect& window, const engine::Node& screen,
                     const std::string& screenName, std::vector<std::string>& findings);

/// A text that its fit width sets in smaller type than its row's, or than reads; but a name from outside (`names`).
void findTextsShrunkByTheirFit(const std::vector<Drawn>& drawn, const engine::Rect& window, const engine::Node& screen,
                               const std::string& screenName, const std::vector<std::string>& names,
                               std::vector<std::string>& findings);

/// Whether `plate`, painted after `panel`, covers some of the panel's border that showed before it came, or reaches out
/// of the panel across its edge; a panel without a border has none to cross. The border is its outer band, or with
/// Gilt::Whole all of its gilt, to the innermost line.
bool liesAcrossTheBorder(const Drawn& plate, const Drawn& panel, const std::vector<Drawn>& drawn,
                         Gilt gilt = Gilt::Outer);

/// A guidance bubble across the border of a panel, however small.
void findBubblesAcrossPanels(const std::vector<Drawn>& drawn, const engine::Rect& window, const engine::Node& screen,
                             const std::string& screenName, std::vector<std::string>& findings);

}  // namespace test::fit
