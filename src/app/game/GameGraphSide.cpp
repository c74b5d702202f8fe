// What the display nodes and the map layer see of the game: the game's GraphSide and the game's own layers, installed
// as the game's library loads. Also the table of what a map places and who builds it.

#include "app/game/Game.h"
#include "app/login/LoginLayer.h"
#include "config/world/SceneCfg.h"
#include "core/object/Effects.h"
#include "core/object/LivingObject.h"
#include "engine/tilemap/TileMap.h"
#include "graph/GraphSide.h"
#include "graph/MapObject.h"
#include "graph/ObjLayer.h"

namespace {

/// An object group whose members the game builds, and what the loading screen says meanwhile.
struct CreatorGroup {
  const char* name;
  void (*create)(const Game::MapObject&);
  const char* progressText;
  const char* doneText;
};

constexpr CreatorGroup kCreatorGroups[] = {
    {"bg", Game::createSingleBG, "create background", "create background completed!"},
    {"mg", Game::createSingleMG, "create mgground", "create mgground completed!"},
    {"monster", Game::createSingleMonster, "create monster", "create monster completed!"},
    {"npc", Game::createSingleNPC, "create Npc", "create Npc completed!"},
    {"portal", Game::createSinglePortal, "create Portal", "create Portal completed!"},
    {"enemy", Game::createSingleEnemy, "create enemy", "create enemy completed!"},
    {"friend", Game::createSinglePartner, "create partner", "create partner completed!"},
    {"dunfriend", Game::createSingleDungeonParner, "create dungeonParner", "create dungeonParner completed!"},
    {"worldboss", Game::createSingleWorldBoss, "create worldBoss", "create worldBoss completed!"},
    {"statue", Game::createSingleStatue, "create statue", "create statue completed!"},
    {"petarenapet", Game::createSinglePetArenaPet, "create pet", "create pet completed!"},
    {"famous", Game::createSingleFamous, "create enemy", "create enemy completed!"},
    {"petelite", Game::createSinglePetEliteCopy, "create pet", "create pet completed!"},
    {"torturemonster", Game::createSingleTortureMonster, "create Monster", "create Monster completed!"},
    {"torturerole", Game::createSingleTortureRole, "create Role", "create role completed!"},
    {"mortarArmy", Game::createSingleMortarArmy, "create Monster", "create Monster completed!"},
    {"obstructions", Game::createSingleObstruction, "create Monster", "create Monster completed!"},
};

/// NPCs and decorative pets take picks while they are in play and shown.
bool isPickable(const LivingObject& object) {
  const ObjType type = object.getObjType();
  return (type == ObjType::Npc || type == ObjType::CutePet) && object.getState() != ObjState::None &&
         object.isVisible();
}

/// Whether what the figure of `object` draws, in its layer's coordinates, contains `point`: a tap on her helmet's
/// plume or on the spear she holds out, past the box she stands in, is a tap on her.
bool drawnContains(const LivingObject& object, engine::Point point) {
  const engine::Rect figure = object.getFigureArea();
  const engine::Node* layer = object.getParent();
  if (figure.size.isEmpty() || !layer) return false;
  const engine::Point from = layer->convertToLocal(figure.origin);
  const engine::Point to = layer->convertToLocal({figure.maxX(), figure.maxY()});
  return engine::Rect(from.x, from.y, to.x - from.x, to.y - from.y).contains(point);
}

class RealGame : public GraphSide {
 public:
  engine::Node* objectLayer() override { return Game::mObjLayer; }
  engine::Node* foregroundLayer() override { return Game::mForegroundLayer; }
  Graph* makeAttackLight(ObjType type, int resId, int arg) override {
    return engine::make<AttackEffect>(type, resId, arg);
  }

  float width() override { return Game::getWidth(); }
  bool isMovingOn() override { return Game::getState() == GameState::MovingOn; }
  SceneType sceneTypeOf(const Graph& node) override {
    const auto* object = dynamic_cast<const GameObject*>(&node);
    const SceneCfgDef* scene = object ? SceneCfg::getCfg(object->getSceneID()) : nullptr;
    return scene ? scene->getSceneType() : SceneType::Unknown;
  }

  bool mainRoleIsInTown() override { return Game::mainRoleIsInTown(); }
  engine::Point screenToWorld(engine::Point point) override { return Game::screenToWorldPos(point); }
  bool pick(engine::Node& child, engine::Point point, bool drawn) override {
    auto* object = dynamic_cast<LivingObject*>(&child);
    if (!object || !isPickable(*object)) return false;
    return (drawn ? drawnContains(*object, point) : object->getBoundingBox().contains(point)) && object->onPick();
  }

  void queueMapObjects(const engine::TileMap& map) override {
    Game* game = Game::current();
    if (!game) return;
    for (const CreatorGroup& group : kCreatorGroups) {
      CreateGameObjFunData entry(group.create, mapObjects(map, group.name));
      if (entry.objects.empty()) continue;
      entry.progressText = group.progressText;
      entry.doneText = group.doneText;
      game->addPreCreateObjData(std::move(entry));
    }
  }
};

[[maybe_unused]] const bool kInstalled = [] {
  static RealGame game;
  GraphSide::install(game);
  Layer::setMaker(LayerType::Game, []() -> Layer* { return engine::make<Game>(); });
  Layer::setMaker(LayerType::Login, []() -> Layer* { return LoginLayer::create(); });
  Layer::setMaker(LayerType::Creation, []() -> Layer* { return Creation::create(); });
  return true;
}();

}  // namespace
