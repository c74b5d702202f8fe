#include "graph/MapLayer.h"

#include <algorithm>

#include "app/game/Game.h"
#include "config/CryptUtils.h"
#include "config/world/SceneCfg.h"
#include "core/object/LivingObject.h"
#include "engine/base/Diagnostics.h"
#include "engine/files/FileUtils.h"
#include "engine/tilemap/TileMap.h"
#include "graph/MapObject.h"

using engine::Point;
using engine::Rect;
using engine::TileMap;

namespace {

constexpr int kTouchPriority = 2;
constexpr int kTileMapTag = 1;
constexpr float kSkillEffectHeadroom = 200;
constexpr float kGiftCopyHeight = 500;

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

std::vector<engine::TmxDictionary> objectsOf(const TileMap& map, std::string_view groupName) {
  const engine::TmxObjectGroup* group = map.getObjectGroup(groupName);
  return group ? group->objects : std::vector<engine::TmxDictionary>();
}

void queueObjects(const TileMap& map, Game& game) {
  for (const CreatorGroup& group : kCreatorGroups) {
    CreateGameObjFunData entry(group.create, objectsOf(map, group.name));
    if (entry.objects.empty()) continue;
    entry.progressText = group.progressText;
    entry.doneText = group.doneText;
    game.addPreCreateObjData(std::move(entry));
  }
}

TileMap* loadTileMap(const std::string& file) {
  if (!engine::FileUtils::exists(file)) {
    engine::reportFault("map {} is missing", file);
    return nullptr;
  }
  const std::vector<unsigned char> text = CryptUtils::decryptFile(engine::FileUtils::fullPath(file));
  return TileMap::fromText({text.begin(), text.end()}, file);
}

}  // namespace

void MapLayer::Pictures::add(Node& node) {
  nodes.emplace_back(&node);
  const Rect box = node.getBoundingBox();
  extent = {std::max(extent.width, box.maxX()), box.size.height};
}

void MapLayer::Pictures::clear() {
  for (Node* node : nodes) {
    if (node) node->removeFromParent();
  }
  *this = {};
}

MapLayer* MapLayer::create() { return engine::make<MapLayer>(); }

bool MapLayer::init() {
  setTouchPriority(kTouchPriority);
  return true;
}

void MapLayer::changeTiledMap(const std::string& file) {
  clearMap();
  mTileMap = loadTileMap(file);
  if (!mTileMap) return;

  addChild(mTileMap, 0, kTileMapTag);
  createAreas(*mTileMap);
  createFG(*mTileMap);
  createAreaBorns(*mTileMap);
  if (Game* game = Game::current()) queueObjects(*mTileMap, *game);
}

void MapLayer::clearMap() {
  removeChild(std::exchange(mTileMap, nullptr));
  mAreas.clear();
  mBornPoints.clear();
  for (Pictures* pictures : {&mBackground, &mMiddleground, &mForeground}) pictures->clear();
}

void MapLayer::createAreas(const TileMap& map) {
  for (const auto& object : objectsOf(map, "area")) mAreas.push_back(mapRect(object));
  std::stable_sort(mAreas.begin(), mAreas.end(), [](const Rect& a, const Rect& b) { return a.minX() < b.minX(); });
}

void MapLayer::createAreaBorns(const TileMap& map) {
  for (const auto& object : objectsOf(map, "AreaBornPoint")) mBornPoints.push_back(mapPosition(object));
}

void MapLayer::createFG(const TileMap& map) {
  if (!Game::mForegroundLayer) return;
  for (int number = 1; Node* layer = map.getLayer(fmt::format("Foreground{}", number)); ++number) {
    Game::mForegroundLayer->addChild(layer);
    mForeground.add(*layer);
  }
}

engine::Size MapLayer::getMapExtent() const { return mTileMap ? mTileMap->getContentSize() : engine::Size(); }

void MapLayer::setMapVisible(bool visible) {
  if (mTileMap) mTileMap->setVisible(visible);
  for (const Pictures* pictures : {&mBackground, &mMiddleground, &mForeground}) {
    for (Node* node : pictures->nodes) {
      if (node) node->setVisible(visible);
    }
  }
}

void MapLayer::addBgSprite(Node* sprite) { mBackground.add(*sprite); }

void MapLayer::addMgSprite(Node* sprite) { mMiddleground.add(*sprite); }

Rect MapLayer::getArea(Point point) const {
  for (const Rect& area : mAreas) {
    if (area.contains(point)) return area;
  }
  return {};
}

void MapLayer::mainRoleIn(LivingObject* obj) { mCurArea = getArea(obj->getPosition()); }

const Rect* MapLayer::findNextArea() const {
  for (const Rect& area : mAreas) {
    if (area.minX() > mCurArea.minX()) return &area;
  }
  return nullptr;
}

bool MapLayer::isLastArea() const { return findNextArea() == nullptr; }

bool MapLayer::goNextArea() {
  const Rect* next = findNextArea();
  if (!next) return false;

  mCurArea = *next;
  const auto born =
      std::find_if(mBornPoints.begin(), mBornPoints.end(), [next](Point point) { return next->contains(point); });
  mNextAreaPoint = born != mBornPoints.end() ? *born : next->center();
  return true;
}

bool MapLayer::outOfArea(GameObject* obj) {
  if (Game::getState() == GameState::MovingOn) return false;

  const SceneCfgDef* scene = SceneCfg::getCfg(obj->getSceneID());
  const SceneType type = scene ? scene->getSceneType() : SceneType::Unknown;
  Rect area = mCurArea;
  if (obj->getObjType() == ObjType::SkillEffect) area.size.height += kSkillEffectHeadroom;
  if (type == SceneType::CatcherGiftCopy) area = Rect(0, 0, Game::getWidth(), kGiftCopyHeight);

  Point position = obj->getPosition();
  const bool outside = !area.contains(position);
  if (type == SceneType::KingsWarBreakingOut) {
    position.x = std::max(position.x, 0.0f);  // the way back stays open
  } else if (position.x < area.minX()) {
    position.x = area.minX() + 1;
  }
  if (position.x > area.maxX()) position.x = area.maxX() - 1;
  if (position.y < area.minY()) position.y = area.minY() + 1;
  if (position.y > area.maxY()) position.y = area.maxY() - 1;
  obj->setPosition(position);
  return outside;
}

int MapLayer::IsPointOutOfArea(GameObject*, Point point) const {
  if (Game::getState() == GameState::MovingOn) return 0;

  int sides = 0;
  if (point.x < mCurArea.minX() || point.x > mCurArea.maxX()) sides |= kOutSideways;
  if (point.y < mCurArea.minY() || point.y > mCurArea.maxY()) sides |= kOutUpOrDown;
  return sides;
}

void MapLayer::correctPoint(Point& point) const {
  point.x = std::max(std::min(point.x, mCurArea.maxX()), mCurArea.minX());
  point.y = std::max(std::min(point.y, mCurArea.maxY()), mCurArea.minY());
}

void MapLayer::onTouchMoved(const engine::Touch& touch) {
  if (mTileMap) mTileMap->setPosition(mTileMap->getPosition() + touch.delta());
}
