#include "uilogic/widgets/Effects.h"

#include "config/world/ResCfg.h"
#include "graph/Graph.h"

engine::Node* addLoopingEffect(engine::Node& parent, int resourceId, engine::Point position) {
  const ResCfg* resource = ResCfg::getCfg(resourceId);
  Graph* effect = resource ? Graph::create(resourceId, ObjType::UIEffect) : nullptr;
  if (!effect) return nullptr;
  effect->runAnimation(resource->getAnimationName());
  effect->setPosition(position);
  parent.addChild(effect);
  return effect;
}
