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

/// Whether the texts of a screen fit, as a player sees them. It looks at what is drawn: the letters of each visible
/// text (their real extent in the rendered label, cut by the scroll views and clips above it), and the boxes that are
/// drawn beneath them. Each finding names the screen, the node and the text, and says one of these:
///
/// - a text sticks out of its frame: the last picture painted under its middle (a panel, a slot or ring around it,
///   the screen's background), or the button or cell above it in the tree when no picture of theirs lies there;
/// - two texts overlap;
/// - a text reaches outside the window;
/// - a label's box cuts off lines, or breaks a word in the middle;
/// - a text holds Chinese, which in this game only names typed by players may (`names`).
std::vector<std::string> textFitFindings(engine::Node& screen, const std::string& screenName,
                                         const std::vector<std::string>& names);

/// Where the letters of `label` are drawn, in the window; nothing when it shows none.
std::optional<engine::Rect> inkInWindow(engine::Label& label);

}  // namespace test
