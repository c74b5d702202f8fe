#pragma once

#include <string>

/// The red dots of the town HUD, by the names that the layout gives them (`member="dot:mail"`); each feature declares
/// when its own is lit. Main thread only.
namespace RedDots {

/// Asks the dot's feature again, and shows the answer on the town HUD if there is one. An unknown name is a fault.
void refresh(const std::string& name);

/// Set by the town HUD while it exists: shows or hides its dot of that name.
using Painter = void (*)(const std::string& name, bool lit);
void setPainter(Painter painter);

}  // namespace RedDots
