#include "graph/ObjLayer.h"

#include "app/game/Game.h"
#include "core/object/LivingObject.h"

namespace {

constexpr int kTouchPriority = 5;

bool isPickable(const LivingObject& object) {
  const ObjType type = object.getObjType();
  return (type == ObjType::Npc || type == ObjType::CutePet) && object.getState() != ObjState::None &&
         object.isVisible();
}

}  // namespace

ObjLayer* ObjLayer::create() { return engine::make<ObjLayer>(); }

bool ObjLayer::init() {
  setTouchPriority(kTouchPriority);
  setTouchEnabled(true);
  return true;
}

bool ObjLayer::onTouchBegan(const engine::Touch& touch) {
  if (!mPickEnabled || !Game::mainRoleIsInTown()) return false;

  const engine::Point point = Game::screenToWorldPos(touch.location);
  for (Node* child : getChildren()) {
    auto* object = dynamic_cast<LivingObject*>(child);
    if (object && isPickable(*object) && object->getBoundingBox().contains(point) && object->onPick()) return true;
  }
  return false;
}
