#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of what is on screen; it has the size of the window. The director runs one at a time.
class Scene : public Node {
 public:
  Scene();
};

}  // namespace engine
