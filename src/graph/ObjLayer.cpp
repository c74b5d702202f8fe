#include "graph/ObjLayer.h"

#include "graph/GraphSide.h"

namespace {

constexpr int kTouchPriority = 5;

}  // namespace

ObjLayer* ObjLayer::create() { return engine::make<ObjLayer>(); }

bool ObjLayer::init() {
  setTouchPriority(kTouchPriority);
  setTouchEnabled(true);
  return true;
}

void ObjLayer::drawTree(engine::Canvas& canvas, const engine::Brush& brush) { drawTreeRaisingLast(canvas, brush); }

bool ObjLayer::onTouchBegan(const engine::Touch& touch) {
  GraphSide& game = graphSide();
  if (!mPickEnabled || !game.mainRoleIsInTown()) return false;

  const engine::Point point = game.screenToWorld(touch.location);
  for (Node* child : getChildren()) {
    if (game.pick(*child, point)) return true;
  }
  return false;
}
