#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}  // namespace engine

namespace test {

/// What a tip's plate keeps off.
enum class Kept {
  /// The words that show (their letters, or a name drawn in the art's letters) and the buttons, wherever the window
  /// has room off them, across a panel's border if need be: the names and figures that the player reads.
  WordsAndButtons,
  /// Those, and the icons and slots (pictures of an icon's size), where the window has room off them all inside the
  /// panels or wholly outside them.
  Everything,
};

/// What of `screen` a tip's plate at `plate` lies over, as a player reads the screen, of what `kept` names. Each is
/// named. The nodes under one of `except` are left out, as a lesson's own copy of its control.
std::vector<std::string> whatThePlateCovers(engine::Node& screen, const engine::Rect& plate, Kept kept,
                                            const std::vector<const engine::Node*>& except = {});

/// A place in the window, a tip's margin inside its edges, where a plate of `size` lies over nothing of `screen` that
/// whatThePlateCovers names, nor over `keepOff`, and for Kept::Everything across the border of no panel of the screen
/// (it lies inside each panel or wholly outside it); nothing where the screen leaves no such room.
std::optional<engine::Rect> roomOffTheScreen(engine::Node& screen, engine::Size size, Kept kept,
                                             const std::vector<engine::Rect>& keepOff = {},
                                             const std::vector<const engine::Node*>& except = {});

/// The tip that stands now on the layer of tips, as a refusal: where `screen` has room for its plate off what `kept`
/// names and off `keepOff`, the plate covers none of it. It fails the test naming each it covers, and the room it
/// might have stood in.
void expectTheStandingTipLeavesTheScreen(engine::Node& screen, const std::string& text, Kept kept,
                                         const std::vector<engine::Rect>& keepOff = {},
                                         const std::vector<const engine::Node*>& except = {});

/// The tip that stands now on the layer of tips, as a refusal, for a screen that has room for it inside a panel: it
/// stands inside the gilt of a panel of `screen`, across the border of none (nodes under one of `except` left out),
/// and its last line holds more than a word.
void expectTheStandingTipInsideOnePanel(engine::Node& screen, const std::string& text,
                                        const std::vector<const engine::Node*>& except = {});

}  // namespace test
