#pragma once

#include "config/world/SceneType.h"
#include "engine/scene/Node.h"
#include "graph/ObjType.h"

namespace engine {
class TileMap;
}
class Graph;

/// All that the display nodes and the map layer see of the running game, so that each can be tried without one. The
/// game installs its own as its library loads; until then, and without a game, a stand-in knows of no layers, no main
/// role and no scene, and makes no attack lights. Main thread only.
class GraphSide {
 public:
  virtual ~GraphSide() = default;

  /// For the game. `real` must outlive every call.
  static void install(GraphSide& real);

  /// The game's layer of scene objects, and the one drawn over it; null while there is no game layer.
  virtual engine::Node* objectLayer() = 0;
  virtual engine::Node* foregroundLayer() = 0;
  /// A weapon trail of a physical attack, placed nowhere yet; null when the game makes none.
  virtual Graph* makeAttackLight(ObjType type, int resId, int arg) = 0;

  /// The width of the window, in points.
  virtual float width() = 0;
  /// While the party walks on to the next area of a copy.
  virtual bool isMovingOn() = 0;
  /// The type of the scene that a scene object lives in; Unknown for any other node.
  virtual SceneType sceneTypeOf(const Graph& node) = 0;

  virtual bool mainRoleIsInTown() = 0;
  /// A point of the window in the coordinates of the game layer's content.
  virtual engine::Point screenToWorld(engine::Point point) = 0;
  /// A tap at `point` (in the object layer's coordinates) on one of its children: true when the child takes picks,
  /// contains the point and its pick meant something. Its box contains it, or with `drawn`, what its figure draws
  /// past the box, as a hat, a plume or a spear held out.
  virtual bool pick(engine::Node& child, engine::Point point, bool drawn) = 0;

  /// Queues the creation of the objects that a map newly loaded places.
  virtual void queueMapObjects(const engine::TileMap& map) = 0;
};

GraphSide& graphSide();
