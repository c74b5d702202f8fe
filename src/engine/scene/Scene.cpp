/*
 * Gives a new scene the window's size at construction and a central anchor.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene::Scene() {
  setIgnoreAnchorForPosition(true);
  setAnchorPoint(anchor::kCenter);
  setContentSize(winSize());
}

}  // namespace engine
