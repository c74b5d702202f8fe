#pragma once

// What the files of the tips layer share. WritingTips.cpp shows the tips: the fail tip and its wait behind a level's
// card, the success tips' schedule and the rising lines' queue. The others find each a clear way:
// WritingTipsShownBeneath.cpp reads what the screens beneath show, WritingTipsRisingWays.cpp the ways that a tip or a
// line of the town rises by and the guard over the rises, and WritingTipsStandingPlaces.cpp where a tip that stands
// finds room inside its panel, and in what shape. Only those files include it, and it is hidden from other libraries.

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "uilogic/widgets/WritingTips.h"

#pragma GCC visibility push(hidden)

namespace writingtips {

/// How long a tip or a line takes to rise.
constexpr float kRiseSeconds = 1.2f;
/// How far a listed line rises.
constexpr engine::Point kLinesRise{0, 100};
/// How far from the window's edges a line keeps.
constexpr float kEdgeMargin = 8;
/// Tips that come together: how far apart their plates keep where one starts below another that still rises.
constexpr float kTipsGap = 4;
/// Around a tip's letters. The plate hides what lies behind, so that a tip that floats over a screen's texts is read
/// alone.
constexpr engine::Size kFailPadding = WritingTips::kFailPadding;
/// How far a rising tip's way keeps from the words and icons of the screens beneath.
constexpr float kTipClearance = 6;
/// How deep the strip along a panel's edges is that a tip keeps off, besides its clearance: the frame's line and the
/// pixels of its shading within it, and deep enough that a plate inside the frame stands off the faint inner line of
/// the gilt that a screen's window draws 10 pixels in, where it would seem set into the frame.
constexpr float kBorderBand = 8;

/// Whether `one` and `other` share an area, as their intersection has one. Here, as the searches for a tip's place ask
/// it of everything shown for each of thousands of places.
inline bool overlaps(const engine::Rect& one, const engine::Rect& other) {
  return std::min(one.maxX(), other.maxX()) - std::max(one.minX(), other.minX()) > 0 &&
         std::min(one.maxY(), other.maxY()) - std::max(one.minY(), other.minY()) > 0;
}

/// The area that `one` and `other` share, in square pixels, as that of their intersection, or 0 where they share none.
inline float sharedArea(const engine::Rect& one, const engine::Rect& other) {
  const float width = std::min(one.maxX(), other.maxX()) - std::max(one.minX(), other.minX());
  const float height = std::min(one.maxY(), other.maxY()) - std::max(one.minY(), other.minY());
  return width > 0 && height > 0 ? width * height : 0;
}

/// What a tip's way, the area that its plate passes over, keeps clear of: a little more than the way, as what pulses
/// or bounces on a screen reaches a few pixels past where it stands.
inline engine::Rect clearanceOf(const engine::Rect& way) {
  return {way.origin - engine::Point(kTipClearance, kTipClearance),
          engine::Size(way.size.width + 2 * kTipClearance, way.size.height + 2 * kTipClearance)};
}

/// Whether a tip's way, with its clearance, meets words, a button or a panel's border of `shown`.
bool meetsWhatIsKept(const engine::Rect& way, const std::vector<WritingTips::Shown>& shown);

/// What a tip that rises over the screens keeps clear of, in the window: the words, icons and buttons of the screens
/// and HUDs that show beneath the layer `tips`, and the edges of their panels and cards, as far as the lists and clips
/// above them let them show, but for those that an opaque panel painted after them covers, and for a screen that one
/// above it paints over whole. The scene's own people and names are the town lines' concern.
/// With `asShownNow`, what an opaque panel covers in part counts only where it shows; else the whole of it counts, as a
/// panel may be on its way out, as a chooser that closes as its choice is told.
/// With `evenUnderPanels`, what an opaque panel painted after them covers counts too: a panel's picture may be a shade
/// that lets it show through, as a sunken inset does.
/// A tip that stands keeps off the whole of a button wider than an icon, which it would seem to cover the way to, and
/// off the page dots, as off words; one that is `rising` passes over them, and keeps clear of a button's caption alone.
std::vector<WritingTips::Shown> shownBeneath(const engine::Node& tips, bool asShownNow = false,
                                             bool evenUnderPanels = false, bool rising = false);

/// Where a line of the town may not rise, in the window, but for the names over the heads of the town's people: the
/// hero's body, and every text and button that shows in the scene of `lines`, the HUD's and other tips' among them, but
/// for the lines' own and the names'. A box as large as half the window, as a mask, is no place of its own.
std::vector<engine::Rect> whatTheTownsLinesKeepClearOf(const engine::Node& lines);

/// Whether the town shows with no screen over it, as the street that a tip asked over it stands in.
bool townIsBare();

/// The screen that `node` is part of, or null.
const engine::Node* screenOf(const engine::Node& node);

/// The panel that a tip asked at `at` tells of: of the panels whose borders `shown` lists, those that hold `at`, the
/// largest of the screen painted last. A card or a list that holds it, inside the panel, is not the panel. Nothing
/// where no panel holds it, as over the town.
std::optional<engine::Rect> panelAt(const std::vector<WritingTips::Shown>& shown, engine::Point at);

/// Whether `panel` is the frame of a screen that takes the window, rather than a dialog.
bool isAScreensFrame(const engine::Rect& panel);

}  // namespace writingtips

#pragma GCC visibility pop
