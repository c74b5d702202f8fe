#pragma once

#include <map>
#include <string>

#include "engine/layout/LayoutElement.h"

namespace engine {

class Node;
class Theme;
class Timelines;

/// A node with an `id`, and the frame that its positions are measured in.
struct TimelineTarget {
  Node* node = nullptr;
  LayoutFrame frame;
};

using TimelineTargets = std::map<std::string, TimelineTarget>;

/// Reads the timelines among the children of `rootElement`, and starts the one marked `autoplay`.
Timelines* readTimelines(const LayoutElement& rootElement, Node& root, const TimelineTargets& targets,
                         const Theme& theme);

}  // namespace engine
