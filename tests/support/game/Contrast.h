#pragma once

// How well a text stands out from what it is drawn on, as a player reads it.

#include <string>
#include <vector>

#include "engine/text/Label.h"

namespace test {

class Stage;

/// The least contrast with its ground at which a bold name of 20 points or more reads on a card: 3 to 1.
inline constexpr double kNamesReadFrom = 3;

/// How far the label's letters stand from the ground that they lie on, as the ratio of their lightness (each with a
/// twentieth of white's added, for a screen's glare): 1 is alike, 21 black on white. The letters are taken as the
/// window shows them, within their strokes, so a shade or veil drawn over them counts; the ground is the middle
/// lightness of the window under the letters while the label is hidden, so an outline does not count: it sharpens thin
/// strokes, but does not lift a pale colour off a pale card. 0 when the label shows no letters.
double contrastWithTheGround(Stage& stage, engine::Label& label);

/// The texts on `screen`, shown in the window in the colour of an item's quality, that stand less than kNamesReadFrom
/// from their ground, each with its contrast: the names of a store's goods that a player cannot read on their cards.
/// Where the screen shows no such text, that is the one finding.
std::vector<std::string> faintQualityNames(Stage& stage, engine::Node& screen);

}  // namespace test
