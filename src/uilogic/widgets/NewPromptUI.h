#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Label;
}  // namespace engine

/// The guidance bubble: a text with an arrow, which bobs towards what it points at. Its owner removes it.
class NewPromptUI : public engine::Node {
 public:
  /// The side of its target on which the bubble stands.
  enum Side { kRight = 1, kBelow = 2, kLeft = 3, kAbove = 4 };

  /// What a bubble keeps to, in the window's space: it never covers `target`, the control that it points at (or the
  /// controls beside it that must stay in view), and it stays inside `frame`, the screen's frame, if there is one, as
  /// it always stays inside the window. With `words`, the boxes of the texts of the screen around the target, it
  /// stands where it covers none of them anywhere on its swing: on its own side if it can, else slid along that side
  /// or on another side of the target, its arrow still on the target, and failing those on two lines; where no such
  /// place exists it stands where it covers the fewest, captions and buttons' words first.
  struct Words {
    engine::Rect box;
    bool named;  ///< a caption or a button's words, which the player finds things by: kept clear before other texts
  };
  /// With `pictures`, the pictures of the other controls around the target, it keeps off them too where it can, after
  /// the texts; with `panels`, the panels of the screen and its title's ribbon, it stands inside one or wholly outside
  /// it where it can, and its arrow reaches the target across no panel's border but that of one on whose edge the
  /// target lies.
  /// Where a row or grid of controls leaves no such place, the bubble takes the place that covers least of them, by
  /// one rule for every screen: over no neighbour's caption (a named word), where it stands farther from its target
  /// with its arrow's point on no other control's picture, which would read as naming that one, before over no mark
  /// (`dots`), and over no more than kMostOfAPicture of any one neighbour's picture; across a panel's edge only
  /// where no place inside or outside it keeps to that, then over no more than kSmallPartOfAPicture of any one
  /// neighbour's picture, standing farther from its target along its arrow, past the row, where only there it keeps
  /// to that; and among the rest the place nearest its target that covers the least area of the pictures.
  struct Bounds {
    engine::Rect target;
    std::optional<engine::Rect> frame;
    std::vector<Words> words = {};
    std::vector<engine::Rect> pictures = {};
    std::vector<engine::Rect> panels = {};
    /// What the bubble keeps off as it keeps off a caption: the neighbours' marks, their red dots, and whatever else
    /// must stay in view, such as the people in the street and the names over their heads; where it covers as many
    /// of them anywhere, it takes the place that covers the least of their area.
    std::vector<engine::Rect> dots = {};
    /// What the arrow points at, where it is not the whole of `target`, such as a button of the panel that the bubble
    /// stands wholly beside: the bubble lines its arrow up with it and keeps clear of all of `target`, and where the
    /// part lies inside the edge of `target` that the bubble stands by, draws its arrow longer, across to the part's
    /// edge, and keeps that arrow off the marks (`dots`) as it keeps itself.
    std::optional<engine::Rect> aim = std::nullopt;
    /// Whether the bubble stands within kFarthestFromItsButton of what it aims at, along its arrow: where no place so
    /// near leaves all in view, it takes the near place that covers the least.
    bool nearAim = false;
    /// The figures of the people in the street, kept off as `dots`; the arrow's line crosses none of them where a
    /// place leaves it clear, as an arrow across someone reads as pointing at him first, but one who stands over
    /// what it aims at, whom every arrow crosses.
    std::vector<engine::Rect> people = {};
    /// The titles' ribbons among `panels`: a bubble keeps wholly off them, as it keeps inside or outside a panel, but
    /// before it: one that lies on a ribbon reads as a part of the title, so a place across another panel's edge, such
    /// as the frame's top border beside the ribbon's tail, comes first.
    std::vector<engine::Rect> ribbons = {};
  };

  /// How far a bubble bobs along its arrow's line and back: off its place, away from its target, or, standing above
  /// it, down towards it.
  static constexpr float kSwing = 30;
  /// How close a bubble may come to the edges of its frame, past its border.
  static constexpr float kFrameMargin = 20;
  /// How close a bubble standing inside a panel of its screen may come to the panel's edges: past its border and a few
  /// points clear of it, so that the bubble reads as lying in the panel, not as set into its frame. A window's or a
  /// dialog's gilt reaches 11 points in from its edges.
  static constexpr float kPanelMargin = 16;
  /// The part of a neighbour's picture that a bubble with no free place may cover: a quarter of it stays in view, with
  /// its caption and its red dot, by which the player tells it apart.
  static constexpr float kMostOfAPicture = 0.75f;
  /// The part of a neighbour's picture that a bubble covers before it looks for a place farther from its target: the
  /// player still sees the picture, not only its caption.
  static constexpr float kSmallPartOfAPicture = 0.25f;
  /// How far a bubble may stand from its target along its arrow, past the controls beside it.
  static constexpr float kFarthestAway = 240;
  /// How far the tip of the arrow of a bubble that aims at one button of a row may stand from that button
  /// (Bounds::nearAim), so that it reads as naming it.
  static constexpr float kFarthestFromItsButton = 80;

  static NewPromptUI* create() { return engine::make<NewPromptUI>(); }

  /// Where the letters of `words` lie in the window, as a bubble keeps off them: the text's box, but for the room
  /// that the type leaves above its letters, and below them where no letter has a tail, which reaches the foot of
  /// the box.
  static engine::Rect lettersOf(const engine::Label& words);

  /// The marks by which the player reads a screen, which a bubble keeps off (Bounds::dots): a red dot says that a
  /// control has news, a page dot counts the pages of a list and tells which one shows.
  enum class Mark { kNone, kRedDot, kPageDot };
  /// Which mark `node` draws, if any.
  static Mark markOf(const engine::Node& node);

  /// The picture of the ribbon that carries a screen's or a dialog's title, as the theme names it.
  static constexpr const char* kRibbonImage = "ui_ribbon.png";
  /// Whether `node` is the ribbon that carries a screen's or a dialog's title (kRibbonImage), which hangs over the
  /// frame's top border: a bubble keeps wholly off it, as off a panel that it cannot stand inside (Bounds::panels).
  static bool isTitleRibbon(const engine::Node& node);

  /// The point of a bubble's arrow, in the window's space: the part of `arrow` that reaches past `plate`, the
  /// bubble's box, on the side where it reaches farthest, towards what it points at; empty where it reaches past none.
  static engine::Rect pointOf(const engine::Rect& arrow, const engine::Rect& plate);
  /// Whether a bubble's arrow, its point (pointOf) at `point` at one place of its swing, names `target` there: it
  /// comes within a full swing (kSwing) of it, whichever swing the bubble takes. An arrow that does so all along its
  /// swing names its target, whatever picture its point grazes on the way, as the ring of the button beside; one that
  /// stops farther short somewhere names whatever else its point lies on. The placer weighs a place by this rule, at
  /// both ends of its swing, and the bubble's checks judge it by the same, at each frame.
  static bool arrowNamesItsTarget(const engine::Rect& point, const engine::Rect& target);

  /// Whether a bubble whose swing covers `reach`, in the window's space, leaves all of `bounds` in view: it covers
  /// neither the target nor any of the words, marks or pictures, and lies across no panel's edge. A place that
  /// keeps to this is one for which the placer looks no further.
  static bool leavesInView(const engine::Rect& reach, const Bounds& bounds);

  /// Builds the bubble beside `restPoint` of this node, and adds this node to `parent` at `position`. With `bounds`,
  /// a bubble that would cover its target moves off it to the side it stands on, and one that would run out of the
  /// frame moves inwards, its arrow still on the target.
  void showNewConfirmDialog(const std::string& text, int side, Node* parent, engine::Point position,
                            engine::Point restPoint, const std::optional<Bounds>& bounds = std::nullopt);

  /// The same on the town HUD, if there is one. An empty text makes no bubble.
  void setContent(const std::string& text, int side, engine::Point position, engine::Point restPoint,
                  const std::optional<Bounds>& bounds = std::nullopt);

  /// What the bubble covers over its whole swing, in the window's space, where it stands now; empty before it is
  /// laid out.
  engine::Rect reach() const;

 private:
  engine::Rect mReach;  ///< in this node's space
};
