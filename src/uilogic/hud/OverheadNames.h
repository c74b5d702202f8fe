#pragma once

// The names over the heads of the people and companions of the hero's scene, which both HUDs keep readable. Three files
// hold what it declares: OverheadAreas.cpp whose names they are and where they lie (overheadOf and the ...InWindow
// lists), HudCaptions.cpp what of a HUD they keep clear of (HudCaptions, isUnderCaption), and NamePlacer.cpp how they
// are placed (keepNamesClear), with the quest marks, the fight's rules and the heads kept off in the files beside it
// (NamePlacerMarks.cpp, NamePlacerFights.cpp, NamePlacerHeads.cpp).

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {
class Label;
class MenuItem;
class Node;
}  // namespace engine

class GameObject;

/// How far a name's box may reach into the box of a caption of the HUD and still show: up or down, by the margins
/// above and below the letters of both but a few points, so that the two never read as one label; across, by no more
/// than their outlines.
constexpr float kNameUnderCaption = 4;
constexpr float kNameBesideCaption = 2;
/// How far a name keeps up and down from a text of the HUD whose columns it shares: as far as two names keep from each
/// other, about a capital's height between their boxes; nearer, a player reads it as the text's second line, as
/// "Wren" under a button's "Dailies".
constexpr float kNameOffACaptionsColumns = 14;
/// How far a name keeps across from a caption on its line, one whose letters share more than half of the name's
/// height: about the height of a name's letters, nearer than which a player reads the two as one line.
constexpr float kNameOffACaptionsLine = 20;
/// How far a name's box may reach into the picture of an icon of the HUD and still show. A square icon's picture is
/// round, as the HUD's are: its box's corners are clear, but the middle of each side is painted to the edge.
constexpr float kNameUnderIcon = 2;
/// How far a name keeps off the side of a button's picture or of a panel on its line, as off another name: about a
/// space between words, or the two read as one.
constexpr float kNameBesideIcon = 6;
/// How far a name's box may reach into a panel of the HUD, up or down, and still show: by the margin above and below
/// its letters.
constexpr float kNameUnderPanel = 4;

/// A text, a button's picture or a panel of a HUD, in the window, which the names keep clear of.
struct HudCaption {
  engine::Rect area;
  bool icon = false;     ///< a picture rather than a text
  bool panel = false;    ///< a plate that fills its box, such as the hero's frame, rather than a button's picture
  bool picture = false;  ///< a picture outside a button, as the way-finding button's ring
  bool words = false;    ///< a text drawn as a picture, as the way-finding button's caption on its plate
};

/// Whether a name in `name`, in the window, lies under `caption`: on it, or sharing its columns nearer than two names
/// keep apart, where it reads as the caption's second line.
bool isUnderCaption(const engine::Rect& name, const HudCaption& caption);
/// Whether what lies in `area`, in the window, is cut by `caption` or stands on its line: the first rule alone, for the
/// hero's own label (see the names placer) and a quest mark's sign.
bool isOnCaption(const engine::Rect& area, const HudCaption& caption);
/// Whether `caption` cuts a quest mark whose box, the faint glow round its sign and all, is `mark`, and whose sign is
/// `sign`, in the window: where the two boxes meet, as the HUD is drawn over the mark and a sliver of it beside a
/// button reads as the button's; or where the sign stands on the caption's line, where it reads as part of it
/// ("Dailies !"). A mark reads as no line of text: in the caption's columns, above or below it, it keeps no more room.
bool isMarkCutByCaption(const engine::Rect& mark, const engine::Rect& sign, const HudCaption& caption);

/// What of `object` the HUDs keep clear of the names in front and of the hero, and leave out under a caption: a
/// player's head (name, title and badges), or its name label when it shows its name alone so; the name of an NPC or a
/// companion, such as a pet, also the rival's in the pet arena; null for everyone else, such as a monster, whose name
/// stays where it stands.
engine::Node* overheadOf(const GameObject& object);

/// Where the names over the heads of the hero's scene, with their quest marks, and the hero's body lie in the window,
/// as the HUDs placed them: what a text that floats over the town keeps clear of. A name left out for the moment is
/// not.
std::vector<engine::Rect> overheadsInWindow();
/// The names alone of overheadsInWindow, without the hero's body.
std::vector<engine::Rect> namesInWindow();
/// Where the figures of the people and companions of the hero's scene but the hero are drawn, in the window: what a
/// text that floats over the town keeps clear of where it finds room. Of one who walks, the way that the walk sweeps
/// over the next `seconds` as well.
std::vector<engine::Rect> figuresInWindow(float seconds = 0);
/// Where the faces of the figures of the hero's scene, the hero's among them, are drawn in the window: the middle of
/// the upper half of each, as their heads are about as tall as their bodies, and a weapon or a hat's brim reaches the
/// sides. What a text that floats over the town covers last. Of one who walks, swept as figuresInWindow's.
std::vector<engine::Rect> facesInWindow(float seconds = 0);

/// What the placing of the names changed this frame, which the next puts back: how far each name, or the mark above
/// it, moved, in its parent; and the parts of a title that it hid over the hero's name, whose line alone had room.
/// It also keeps where the hero's label stood, which the next frame keeps while he stands there and it is still good.
struct NameLifts {
  std::vector<std::pair<engine::Weak<engine::Node>, engine::Point>> moves;
  std::vector<engine::Weak<engine::Node>> hidden;
  /// Where the hero's label stood off its place over his head, in the window, with everyone of his scene standing
  /// where `standing` tells (NamesPlacer's whereTheyStand); whether the line of his name stood alone, and whether it
  /// stood off the faces drawn around him or off the estimates of their heads alone; none where it gave way.
  struct Held {
    std::size_t standing = 0;
    engine::Point moved;
    bool lineAlone = false;
    bool offTheFaces = false;
  };
  std::optional<Held> herosLabel;
  /// How far across the place of the hero's label stood aside of his head, with the line of his name alone or not,
  /// for the name of the one he came to talk to and stands on; none where it stood at its place.
  struct Aside {
    float across = 0;
    bool lineAlone = false;
    bool yields = false;  // his whole label gave way to her name
  };
  std::optional<Aside> herosAside;
  /// Where everyone stood, and what the HUD showed, when no step aside of the hero's label made room for the name of
  /// the one he came to talk to: the search is not made again until that changes.
  std::optional<std::size_t> noStepHelped;
};

/// What a name does where it would meet another or the head of someone behind: it rises clear, with `Rise` by a line at
/// most, beyond which, or onto the name over the head of one in front, it waits until the two part; and, with `Seek`,
/// it keeps a capital's height off another name, or three off one whose line it meets, so that the two read as two
/// labels,
/// and where it would then be left out, it first looks for a place a little aside or lower, beside the head under it,
/// and keeps clear of the heads of those behind and of the rows of the HUD's buttons; a quest mark whose name finds
/// no room stays over its owner's head where it has room of its own. The town seeks, so that the names of those whom
/// a player looks for there stay in sight.
enum class NameRoom { Rise, Seek };

/// The texts, buttons and panels of a HUD, which names keep clear of. A walk over the whole HUD finds them only when a
/// node has joined or left it since the last look; each frame then walks those and the nodes above them alone, and
/// reads which of them show, where, and what they show.
class HudCaptions {
 public:
  /// Adds where each text, button picture (a red dot on its corner among them) and panel that `hud` shows lies in the
  /// window, and with `pictures` each picture of its own as large as a button, such as the portrait of a way-finding
  /// button: what a name that looks for a place beside keeps clear of too. With `plates`, each plate counts however
  /// wide, as those of a dialog over the street.
  void collect(const engine::Node& hud, std::vector<HudCaption>& boxes, bool pictures = false, bool plates = false);
  /// Adds where each dialog over the street (StreetDialog) that the HUD of the last collect shows lies in the window.
  void collectDialogs(std::vector<engine::Rect>& areas) const;

 private:
  /// A text, a button or a panel, or a node above one; parents come before their children.
  struct Found {
    const engine::Node* node = nullptr;
    int parent = -1;  ///< its place in the list, or -1 for the HUD
    const engine::Label* label = nullptr;
    const engine::MenuItem* button = nullptr;
    bool panel = false;    ///< a plate, such as the frame of the hero's portrait and figures, painted over the scene
    bool picture = false;  ///< a picture as large as a button, outside a button
    bool mark = false;     ///< a picture of a button's own, such as its red dot, which may reach past the button
    bool skill = false;    ///< a fight's skill button, whose pictures are its own
    bool cue = false;      ///< a fight cue's figure, a panel however wide (isFightCueFigure)
  };
  /// Where a node of the list lies; left out for one that does not show.
  struct Placed {
    bool shown = false;
    engine::Transform toWorld;
  };

  void find(const engine::Node& node, int parent);

  const engine::Node* mHud = nullptr;
  bool mPictures = false;
  std::vector<Found> mFound;
  std::vector<const engine::Node*> mDialogs;
  std::vector<Placed> mPlaced;
};

/// How many layouts of the town's names have been made since the program began: one a frame, and one more for each
/// place of the hero's label tried aside. Main thread only.
std::size_t townsNamesLaidOut();

/// Puts back what `lifts` moved and shows what it hid, and forgets it.
void putNamesBack(NameLifts& lifts);

/// Puts back what `lifts` moved the frame before, then lifts each name clear of the names in front and of the hero (and
/// places it as `room` says; with `Rise`, as in a fight, a name that the window's side would cut first moves in whole),
/// and leaves out, for the moment, each but the hero's that would then lie across the figure of someone in front (a
/// monster among them, whose own name is not placed), or
/// under one of the texts or buttons of `hud` (null: none),
/// which `captions` keeps, or of the texts, buttons and plates of `board` (null: none), a screen of the mode that
/// stands over the HUD or a dialog over the street, which `boardCaptions` keeps.
void keepNamesClear(const engine::Node* hud, HudCaptions& captions, NameLifts& lifts,
                    const engine::Node* board = nullptr, HudCaptions* boardCaptions = nullptr,
                    NameRoom room = NameRoom::Rise);
