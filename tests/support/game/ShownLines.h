#pragma once

// A label's text as the player reads it on the screen.

#include <string>
#include <vector>

#include "engine/text/Label.h"

namespace test {

/// `text` with its no-break spaces, which hold a name together on one line, read as the spaces that they show.
std::string asRead(std::string text);

/// The lines into which `label` breaks its text, in the type in which it was set, each as read (`asRead`).
std::vector<std::string> shownLinesOf(const engine::Label& label);

}  // namespace test
