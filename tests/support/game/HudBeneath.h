#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}  // namespace engine

namespace test {

class Journey;

/// The buttons of the town's HUD that are drawn in the window, by handler, where they are.
std::vector<std::pair<std::string, engine::Point>> hudButtons();

/// The names of the screens that are open.
std::vector<std::string> openScreens();

/// Whether a button or control of `screen` is shown at `at`; a blocker that keeps touches from what lies behind the
/// screen is none.
bool hasControlAt(engine::Node& screen, engine::Point at);

/// Taps the middle of each button of the HUD that lies under the screen where the screen has no control of its own,
/// and gives those whose tap reached the HUD: it opened or closed a screen, or moved the HUD's buttons. It stops at
/// the first, as the game is elsewhere then.
std::vector<std::string> hudButtonsReachedThrough(Journey& journey, const std::function<engine::Node*()>& screen);

}  // namespace test
