#pragma once

// What the files of the names over the heads share: the people of the hero's scene, each with the name over his head,
// and where their figures and heads lie. Only those files include it, and it is hidden from other libraries, as it was
// when one file held it all.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}  // namespace engine

class LivingObject;
class MainRole;
class Scene;

#pragma GCC visibility push(hidden)
namespace overheads {

/// Someone of the scene, with the name over his head. The lower `depth`, the further in front; of two at one depth,
/// the one drawn later, as the scene draws them.
struct Overhead {
  engine::Node* node = nullptr;  ///< the name, or null for someone whose name is not placed
  engine::Rect area;
  float depth = 0;
  engine::Node* mark = nullptr;  ///< an NPC's quest mark above the name, which rises with it
  const LivingObject* owner = nullptr;
  engine::Rect box;       ///< the row's box at the feet, in the window
  bool liftOver = false;  ///< the names behind rise clear of the body, as of the hero's, rather than hide behind it
  std::pair<int, std::int64_t> drawn;  ///< the figure's depth and arrival among its siblings, the order of drawing
  /// What its bones draw, in the window, once asked (drawnOf): a walk over every bone, which a frame asks only of the
  /// figures near a name.
  std::optional<engine::Rect> figure;
  /// The same with its top as high as it reached while the figure breathes, asked with it: what its head is reckoned
  /// from (headOf).
  engine::Rect steadyFigure;
  /// The same holding its sides as well while the figure breathes, asked with it: what a quest mark beside the head
  /// reckons the head from, and in town every label (heldStill).
  engine::Rect stillFigure;
  /// Whether what its bones draw is read held still on all four sides (stillFigure), as in town: there a label stands
  /// still while nobody moves, and a box that sways with each breath would move the edge of its search, or take a
  /// place from it for a frame. A fight's names, which move with their fighters every frame, read the box as drawn.
  bool heldStill = false;
  /// Its head as its bones draw it, in the window, once asked (faceOf).
  std::optional<engine::Rect> face;
};

/// The names over the heads of the scene's people and companions, and the hero's body, in `overheads`; with
/// `withTheNameless`, the figures of those whose names stay where they stand as well, without a name.
void overheadsOf(const Scene& scene, const MainRole& hero, std::vector<Overhead>& overheads,
                 bool withTheNameless = false);

/// What the bones of `overhead` draw, in the window, or an empty area: asked of them once a frame at most. Held still
/// as it breathes where `heldStill` says so, and its steadied box with it.
const engine::Rect& drawnOf(Overhead& overhead);

/// Where the figure of `overhead` is drawn: what its bones draw, or its row's box where they draw nothing. The names
/// rise over all that the hero's figure draws (a hat or a raised weapon may stand above the row's box), and over the
/// box too.
engine::Rect bodyOf(Overhead& overhead);

/// The head of a figure: the middle half of its width, in the top third of its height. A name drawn across it, as by
/// someone who stands in front, hides the face or the hair.
engine::Rect headOf(const engine::Rect& figure);
/// The head of the figure of `overhead`, or of its row's box where its bones draw nothing.
engine::Rect headOf(Overhead& overhead);
/// The head of the figure of `overhead` as its bones draw it now, with the face, hair, hat, helmet or beard on it:
/// what a name in front keeps off, which would hide the face there, and what a fighter's name stepped aside stands
/// nearest. A staff, a flag or a spear held over the head, which makes the figure's box taller, is no part of it, nor
/// long hair falling behind the back. Of a figure whose skeleton has no head, as a slime's, it is its headOf. Asked of
/// the bones once a frame at most.
engine::Rect faceOf(Overhead& overhead);
/// The trunk of a figure: the middle half of its width, at its full height, under the head; beside it a weapon or a
/// cape may reach, across which a name still reads as the one beside it.
engine::Rect trunkOf(const engine::Rect& figure);

/// Where the line of a player's name lies on `overhead`, the head, with the badges beside it and the lines under it but
/// without the title over it, whose parts (its picture and the effects that play round it) go into `title`: nothing
/// and no parts for a head without a title, or a name label.
engine::Rect namesLineOf(engine::Node& overhead, std::vector<engine::Node*>& title);

/// Where the texts of a player's head lie, without the pictures beside them, as a VIP badge; or the name label.
engine::Rect textsOf(const engine::Node& overhead);

/// Whether a name in `name` lies across `figure`, beyond the margins above and below its letters, as across a caption;
/// beside a figure on its line, it reads as its own.
bool isAcrossFigure(const engine::Rect& name, const engine::Rect& figure);

}  // namespace overheads
#pragma GCC visibility pop
