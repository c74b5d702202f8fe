#pragma once

#include <string>
#include <vector>

#include <optional>

#include "engine/base/Geometry.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace test {

/// What textFitFindings looks at beyond the texts of the screen and their first kinds of finding.
struct TextFitKinds {
  bool over = true;     ///< the texts painted over the screen outside its tree
  bool borders = true;  ///< a text over the border of its frame
  bool popUps = true;   ///< two pop-ups over each other, or one that cuts a text beside its edge
  bool twice = true;    ///< a title drawn twice
  bool art = true;      ///< a text over the drawing of a picture that is not its frame, or under one
  bool tabs = true;     ///< a tab out of the line of its row or column
  bool frames = true;   ///< a text in its frame's gilt, a plate over its panel's, a title off its ribbon, or over it
  /// A text whose colour stands too little from its ground, without an outline: asked by the sweep of every screen and
  /// by the journeys that want it.
  bool contrast = false;
  /// A guidance bubble across the border of a panel, with TextFitKinds::frames: asked by the sweep and by each step of
  /// a lesson, where a bubble finds a free place.
  bool bubbles = false;
  /// The screen is the HUD over the hero's scene: the names drawn over heads in the scene under it are looked at too.
  bool scene = false;
  /// The texts that a finger holding a control brought out (a tip, a help panel): the panel that they lie on is a
  /// pop-up over the screen, as a dialog is, though it has no button that closes it.
  std::vector<const engine::Node*> held;
};

/// How far a caption in the middle of its button's plate keeps from either side, clear of the gilt down the sides,
/// which is about 3 pixels wide.
constexpr float kCaptionRoomFromTheSides = 6;

/// Whether the texts of a screen fit, as a player sees them. It looks at what is drawn: the letters of each visible
/// text (their real extent in the rendered label, cut by the scroll views and clips above it), and the boxes that are
/// drawn beneath them. Each finding names the screen, the node and the text, and says one of these:
///
/// - a text sticks out of its frame, by a pixel or more: the last picture painted under its middle (a panel, a slot or
///   ring around it, the screen's background), or the button or cell above it in the tree when no picture of theirs
///   lies there;
/// - two texts overlap;
/// - a text reaches outside the window;
/// - a label's box cuts off lines, or breaks a word in the middle;
/// - a text holds Chinese, which in this game only names typed by players may (`names`);
/// - a text shows an item's description with the marks ('*') between its parts, which belong on lines of their own;
/// - a text with a letter reads poorly on its ground (TextFitKinds::contrast): without an outline, its colour and the
///   colour that the screen's pictures paint under its middle stand less than 2.5 to 1 apart in lightness, as a pale
///   name of a quality on a light card; over a ground that the pictures leave partly clear it is not judged;
/// - a text lies under the plate of a guidance bubble, which leaves the words around what it points at to be read;
/// - a text that its fit width sets in smaller type reads smaller than the smallest type that the screens set (13);
/// - a text reads two points or more smaller than another of its set (texts with a word): a caption that its fit
///   width shrank, beside a caption of its kind (its class, size, colour and depth in the tree) in line with it, but
///   not a figure or a value of another colour beside it; or a text at its place in cells that repeat (of one class,
///   under one node, the texts of one class, place, room and place across), as a tab's caption beside the next tab's
///   or a card's name that its code set smaller than the names of the cards beside it. A text that holds one of
///   `names`, from outside and maybe longer than a player may type, may be set smaller;
/// - a guidance bubble's plate lies across the border of a panel that it covers (TextFitKinds::bubbles): over the
///   panel's edge, or on its gilt, however small the panel (a card, a dialog), down to 96 pixels each way;
/// - a text lies over the border of its frame (TextFitKinds::borders);
/// - a pop-up is open over another (TextFitKinds::popUps);
/// - a text of the screen is cut by the edge of a pop-up (TextFitKinds::popUps): the pop-up hides some of its letters
///   and others show beside it, with no layer that dims the whole window between the two, so that the part that shows
///   reads as a word of its own; behind such a veil the screen plainly lies beneath, and a text hidden whole is not
///   seen;
/// - a title is drawn twice (TextFitKinds::twice): two texts of one string with a letter in it, apart, neither the
///   caption of a button or a cell, and at least one of them as large as a heading;
/// - a text lies over the drawing of a picture (TextFitKinds::art): an edge of a picture that is not its frame runs
///   under its letters (a pillar, a portrait, an icon beside it, or one whose foot runs through the text, though it
///   holds only a part of it), or the picture that frames it is art, not a panel (a sprite larger than an icon, not a
///   button's, whose colours change sharply under the letters); a count that lies wholly on its icon is not;
/// - a text lies under the drawing of a picture painted after it (TextFitKinds::art): a picture larger than an icon,
///   not a colour layer, of the text's part of the window, hides some of its letters while the text shows through it
///   elsewhere, well inside its box, as an overlay's word across a card over the card's rows; a pop-up hides what
///   lies under its body whole, and a smaller picture over a letter cuts the text, as does a button's picture of any
///   size (a wide button over the foot of the line above it), unless it is a piece of a pop-up over the text;
/// - a tab is out of the line of its row or column (TextFitKinds::tabs): of the buttons that show one picture side by
///   side at about one height (their middles within a quarter of their height), one whose picture or caption stands
///   higher or lower than the others'; of those one above another at about one place across (their middles within a
///   quarter of their width), one whose picture or caption stands left or right of the others';
/// - a text reaches into the gilt of its frame (TextFitKinds::frames): inside the border's outer band, but over the
///   gilt's inner line (the gilt reaches in to the innermost pixel that differs from the middle's colour, as it may be
///   two lines with that colour between them), or over the gilt of a card that a list's cell draws beneath it;
/// - a text stands on the gilt of its frame (TextFitKinds::frames): inside the gilt, but with its letters' top or foot
///   nearer than 4 pixels to the gilt's inner line above or below them, as a heading crammed under a window's top gilt;
///   a frame less than twice as high inside as the letters, a bar or a row's stripe that they fill, is not held to it,
///   nor a side where the frame has no gilt, as a title's band that fades only at its ends;
/// - the frame of a text, a plate or a button, lies over the border of the panel beneath it (TextFitKinds::frames):
///   inside the panel's edges, but not inside its gilt; one hung across the edge, as a ribbon or a tab, is set there,
///   but not a tab (a button's picture) hung across the panel's top and past one of its sides, over the corner;
/// - a caption with a letter lies on the rim of its button (TextFitKinds::frames): on a button's plate, a nine-slice no
///   higher than 80, in its middle across, but much nearer its top or its foot than the other (8 pixels or more, and
///   within a third of the room on the other side), where the plate's shading runs through its letters;
/// - a caption with a letter in the middle of its button's plate comes nearer one of its sides than
///   kCaptionRoomFromTheSides (TextFitKinds::frames), where its letters run into the gilt; a tab's caption, on a
///   picture of the tabs ("ui_tab…", "LableFrame-…"), may fill its tab;
/// - a picture under a text's letters is cut off by the side of its list (TextFitKinds::frames): it reaches past the
///   sides of a list that scrolls up and down, or past the top or foot of one that scrolls sideways, as a name's band
///   hung out of its row;
/// - a screen's title hangs on no ribbon (TextFitKinds::frames): a word as large as a title (28) in the window's upper
///   quarter, on no button, whose frame is nothing or a picture as wide as a backdrop (70% of the window) with no
///   border; a heading on a panel's body is not a screen's title;
/// - a button lies under the plate of a text, a countdown's band or a ranking's ground, that is not its own and cuts it
///   (TextFitKinds::frames): the plate, painted after it, at least twice as large as its picture and translucent in
///   its middle, covers part of it, and the button shows through inside the plate's rim; an opaque plate, or a pop-up's
///   panel painted between the two, hides it, and a smaller plate is a badge or a stamp on it;
/// - something lies over a title's ribbon (TextFitKinds::frames), the ribbon being the band under the title (at least
///   twice as wide as high, at most four times as high as its letters) hung across the top edge of the panel beneath
///   it: another text's letters, or a button's picture, painted after it where it paints.
///
/// With TextFitKinds::scene, the names over the heads of the scene's people, players and companions (a name and what
/// stands with it over a player's head), which are painted before the HUD, are looked at too. A name that shows (the
/// HUDs leave out one that would lie under a caption or a button, and one hidden whole is not seen) is a finding
/// where a text of the HUD lies over its letters, or a box of the HUD (a button's picture, an icon, an opaque panel)
/// covers some of them; and two names that the HUDs keep apart (`overheadOf`: players', NPCs' and companions', not
/// monsters') are a finding where they lie over each other. A number rising over a fighter is a finding where its
/// digits meet those of another rising number, of the same fighter or another, or lie over the letters of any name
/// over a head, a monster's too, or stand on the line of such a name close beside it (level with half its letters or
/// more, and nearer to them than their height), where the number reads as a word of the name, and where one that is
/// seen at all is cut by the window's top, foot or sides.
///
/// With TextFitKinds::over, what is painted over the screen outside its tree (a floating text, a tip, a pop-up of the
/// HUD or another screen's dialog) is looked at as well, but for the screens that stay in the scene, a HUD or a panel,
/// which are checked by themselves; and two floating tips that lie over each other, each on a plate of its own (a
/// picture just under its letters, no more than a plate's margin larger), are a finding where the later one's plate
/// covers the earlier one's letters, which it hides; a rising tip that the layer of tips let cover words, buttons or
/// borders for want of room is one where the screen leaves a room, clear of them all, that holds it on one line; and so
/// is the plate of a tip set beside an input field of the
/// screen over a strip of the field's edge (a tip in the window's middle, or one that hides the whole field, as it may
/// hide the screen's texts, is not). So is a tip that stands, as a refusal or a notice, set in more than four lines of
/// a word or two each, as a room much narrower than its text sets it.
///
/// Texts that are meant to lie on something are told apart so:
/// - a text on a picture of its own button or cell, or on a smaller picture painted before it (a number on its icon,
///   a caption on a button's sprite), lies in that picture, its frame: only leaving it is a finding;
/// - a copy of the same string, as a shadow or an outline, overlaps its text freely;
/// - a text hidden by an opaque box painted after it (a pop-up's panel over the screen) is not seen and not checked;
/// - only a panel's frame has a border that texts keep off: a nine-slice larger than an icon and not a button's
///   picture, whose shading its caption may cross. The border is the band, at most 24 pixels in from each edge along
///   the lines through the middle, whose pixels differ from the middle's colour; a ring's clear middle has none, and a
///   picture shaded all the way to its middle neither;
/// - a pop-up is an opaque panel, a nine-slice larger than an icon (280 × 180) and no screen's window (one wider
///   than 70% of the window or higher than 80% of it, laid on the backdrop that its screen paints over the whole
///   window; the chat's panel, as large, opens over the town), not a button's picture, with a button of its own that
///   closes it (one whose handler's name holds "Close"), as a dialog has and a panel of a screen's own has not, or with
///   a text that a held control brought out on it (TextFitKinds::held), as a help that shows while its button is held.
///   A panel inside it (under its parent in the tree) is a part of it, and one over a layer that dims the whole window
///   is a question that it asks: both may lie over it.
std::vector<std::string> textFitFindings(engine::Node& screen, const std::string& screenName,
                                         const std::vector<std::string>& names, const TextFitKinds& kinds = {});

/// The size that the label's text is set in: its font's, or the smaller one that its fit width chose.
float setSizeOf(const engine::Label& label);

/// Where the letters of `label` are drawn, in the window; nothing when it shows none.
std::optional<engine::Rect> inkInWindow(engine::Label& label);

}  // namespace test
