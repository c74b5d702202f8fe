#pragma once

// What the two files of the tips layer share. WritingTips.cpp shows the tips: the fail tip and its wait behind a
// level's card, the success tips' schedule and the rising lines' queue. WritingTipsWays.cpp finds each a clear way:
// what the screens beneath show, the ways tried, what a way covers least, the guard over the rises and the place of a
// line of the town. Only those two files include it, and it is hidden from other libraries.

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
constexpr engine::Size kFailPadding{36, 16};

bool overlaps(const engine::Rect& one, const engine::Rect& other);

/// Whether a tip's way, with its clearance, meets words, a button or a panel's border of `shown`.
bool meetsWhatIsKept(const engine::Rect& way, const std::vector<WritingTips::Shown>& shown);

/// What a tip that rises over the screens keeps clear of, in the window: the words, icons and buttons of the screens
/// and HUDs that show beneath the layer `tips`, and the edges of their panels and cards, as far as the lists and clips
/// above them let them show, but for those that an opaque panel painted after them covers, and for a screen that one
/// above it paints over whole. The scene's own people and names are the town lines' concern.
/// With `asShownNow`, what an opaque panel covers in part counts only where it shows; else the whole of it counts, as a
/// panel may be on its way out, as a chooser that closes as its choice is told.
std::vector<WritingTips::Shown> shownBeneath(const engine::Node& tips, bool asShownNow = false);

/// Narrows a label that wraps where a line would end on a figure whose word begins the next ("30" and "Battle Points"):
/// to the widest that leaves each figure on the line of its word, in as many lines if one does, else in the fewest.
void keepFiguresWithTheirWords(engine::Label& label);

}  // namespace writingtips

#pragma GCC visibility pop
