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

  // A tap on a figure's box first; only then on what a figure draws past its box, which may reach over a neighbour's.
  const engine::Point point = game.screenToWorld(touch.location);
  for (const bool drawn : {false, true}) {
    for (Node* child : getChildren()) {
      if (game.pick(*child, point, drawn)) return true;
    }
  }
  return false;
}
