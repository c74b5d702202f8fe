#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/widgets/Handler.h"

namespace engine {
class Node;
}

/// One step of a set's bonus: what the worn set must reach, what it gives then, and whether the set has reached it.
struct SetNoticeStep {
  std::string goal;
  std::string bonus;
  engine::Color goalColour;  ///< of a step reached
  bool reached = false;
};

/// The notice of a set's steps, as the bag and the pets' equipment show it: a dialog of `width` in the middle of the
/// window, its title after its two frames, then one step a line, each bonus a space after its goal, the steps not yet
/// reached dimmed. It keeps the touches from what lies under it, and a tap anywhere calls `close`, which removes it.
/// It is added to `parent` under `tag`; its closer's handler is named kSetNoticeCloser, which a screen lists among the
/// closers that Escape presses. Main thread only.
inline constexpr const char* kSetNoticeCloser = "onMenuItemCloseSetNoticeClicked";

engine::Node& addSetNotice(engine::Node& parent, int tag, float width, const std::string& title,
                           const std::vector<SetNoticeStep>& steps, engine::MenuHandler close);
