#pragma once

// How well a text stands out from what it is drawn on, as a player reads it.

#include <string>
#include <vector>

#include "engine/text/Label.h"

namespace test {

class Stage;

/// The lightness that the eye sees of a colour of 0-255 channels, from 0 (black) to 1 (white).
double lightnessOf(double red, double green, double blue);

/// How far two lightnesses stand apart, as their ratio with a twentieth of white's added to each for a screen's
/// glare: 1 is alike, 21 black on white.
double contrastOf(double oneLightness, double otherLightness);

/// The least contrast at which a bold caption without an outline reads, judged against the pictures under its middle.
inline constexpr double kLeastLegibleContrast = 2.5;

/// The least contrast with its ground at which a bold name of 20 points or more reads on a card: 3 to 1. A name asks
/// more than a caption: it is judged against the window under all its letters with its outline left out, and it is
/// what a player reads a card for, where a caption names a button that its place already tells.
inline constexpr double kNamesReadFrom = 3;

/// How far the label's letters stand from the ground that they lie on (`contrastOf`). The letters are taken as the
/// window shows them, within their strokes, so a shade or veil drawn over them counts; the ground is the middle
/// lightness of the window under the letters while the label is hidden, so an outline does not count: it sharpens thin
/// strokes, but does not lift a pale colour off a pale card. 0 when the label shows no letters.
double contrastWithTheGround(Stage& stage, engine::Label& label);

/// How far the letters of a figure laid on a picture stand from what borders their strokes in the window, where they
/// stand least: the contrast that all but the weakest tenth of the pixels round their strokes reach, with the strokes'
/// middle lightness. The ring is the window's pixels within two of a stroke that the label's own letters leave clear,
/// as the window shows them: an outline or a plate under the figure counts, for it is what the eye parts the letters
/// from, and a count whose digits run over a pale part of its icon, though most of them lie on a dark ground, stands
/// little there. 0 when the label shows no letters.
double contrastAtTheRim(Stage& stage, engine::Label& label);

/// The texts on `screen`, shown in the window in the colour of an item's quality, that stand less than kNamesReadFrom
/// from their ground, each with its contrast: the names of a store's goods that a player cannot read on their cards.
/// Where the screen shows no such text, that is the one finding.
std::vector<std::string> faintQualityNames(Stage& stage, engine::Node& screen);

}  // namespace test
