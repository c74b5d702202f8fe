#pragma once

// The pop-ups that the town HUD opens over the town by a tap on an icon of its own (a woken boss's notice, an
// alliance's request, a red gift): one at a time.

#include <functional>
#include <string>

namespace engine {
class Node;
}  // namespace engine

namespace hudpopups {

/// Lays a veil under `panel`, a pop-up that stands at the window's middle while it is open, and keeps every touch
/// beside the panel from the HUD's buttons and the town under it, as a dialog does; the panel's buttons, drawn in front
/// of the veil at the dialogs' priority, still take theirs. Both go with the panel when it is parked. A second call
/// adds nothing.
void holdTouches(engine::Node& panel);

/// Opens the pop-up `name` by `open` now when no other is open, and otherwise once those open or waiting before it have
/// closed, in the order in which they were asked for. Asked for again while it waits, it keeps its turn and opens by
/// the newer `open`; asked for while it is open, it opens again at once. A new HUD forgets those still waiting, whose
/// icons it shows again. Main thread.
void open(const std::string& name, std::function<void()> open);

/// The pop-up `name` has closed, or will not open: the next that waits opens. Nothing happens for one that is neither
/// open nor waiting.
void closed(const std::string& name);

/// The name of the open pop-up; empty when none is.
std::string shown();

}  // namespace hudpopups
