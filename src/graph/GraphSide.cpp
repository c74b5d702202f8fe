/*
 * Keeps one pointer to the installed game and hands out either that or a shared do-nothing object,
 * so callers get a reference and never test for null.
 */
#include "graph/GraphSide.h"

namespace {

/// What the display nodes see before the game's library is loaded, and in programs without one.
class NoGame : public GraphSide {
 public:
  engine::Node* objectLayer() override { return nullptr; }
  engine::Node* foregroundLayer() override { return nullptr; }
  Graph* makeAttackLight(ObjType, int, int) override { return nullptr; }
  float width() override { return 0; }
  bool isMovingOn() override { return false; }
  SceneType sceneTypeOf(const Graph&) override { return SceneType::Unknown; }
  bool mainRoleIsInTown() override { return false; }
  engine::Point screenToWorld(engine::Point point) override { return point; }
  bool pick(engine::Node&, engine::Point, bool) override { return false; }
  void queueMapObjects(const engine::TileMap&) override {}
};

GraphSide* real = nullptr;

}  // namespace

// Stores only the address. A later call replaces it, but references already obtained from
// graphSide() still mean the earlier object.
void GraphSide::install(GraphSide& game) { real = &game; }

GraphSide& graphSide() {
  static NoGame none;
  return real ? *real : none;
}
