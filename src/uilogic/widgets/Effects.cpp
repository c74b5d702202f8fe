/*
 * Places animated effects from the resource table under a node, either to stay or to play once.
 * Both look up the row first, since it names the animation to run.
 */
#include "uilogic/widgets/Effects.h"

#include "config/world/ResCfg.h"
#include "core/object/Effects.h"
#include "graph/Graph.h"

engine::Node* addLoopingEffect(engine::Node& parent, int resourceId, engine::Point position) {
  const ResCfg* resource = ResCfg::getCfg(resourceId);
  Graph* effect = resource ? Graph::create(resourceId, ObjType::UIEffect) : nullptr;
  // Covers a missing row as well as a graph that could not be created, so callers have to expect
  // null.
  if (!effect) return nullptr;
  effect->runAnimation(resource->getAnimationName());
  effect->setPosition(position);
  parent.addChild(effect);
  return effect;
}

engine::Node* addPassingEffect(engine::Node& parent, int resourceId, engine::Point position, int depth) {
  const ResCfg* resource = ResCfg::getCfg(resourceId);
  if (!resource) return nullptr;
  UIEffect* effect = UIEffect::createEffect(ObjType::UIEffect, resourceId, 0, true);
  effect->runAnimation(resource->getAnimationName(), false);
  effect->setPosition(position);
  parent.addChild(effect, depth);
  return effect;
}
