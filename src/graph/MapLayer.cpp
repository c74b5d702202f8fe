/*
 * Loads a scene's map and keeps the player's current area, against which positions are tested and
 * corrected. changeTiledMap() first drops the old map, then reads areas, foreground layers and
 * entry points from the new one, and last queues its objects. mainRoleIn() or setCurArea() chooses
 * the current area and goNextArea() advances it; loading a map leaves it as it was.
 */
#include "graph/MapLayer.h"

#include <algorithm>

#include "config/CryptUtils.h"
#include "engine/base/Diagnostics.h"
#include "engine/files/FileUtils.h"
#include "engine/tilemap/TileMap.h"
#include "graph/Graph.h"
#include "graph/GraphSide.h"
#include "graph/MapObject.h"

using engine::Point;
using engine::Rect;
using engine::TileMap;

namespace {

constexpr int kTouchPriority = 2;
constexpr int kTileMapTag = 1;
constexpr float kSkillEffectHeadroom = 200;
constexpr float kGiftCopyHeight = 500;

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
  // The width is the furthest right edge so far, the height that of the latest node: edges at 1000
  // and then 1800 give 1800.
  extent = {std::max(extent.width, box.maxX()), box.size.height};
}

void MapLayer::Pictures::clear() {
  for (Node* node : nodes) {
    // Nodes are held weakly, so one already destroyed elsewhere reads as null and is skipped.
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
  graphSide().queueMapObjects(*mTileMap);
}

void MapLayer::clearMap() {
  // The member becomes null before the removal runs, so it never points at a map that is being
  // released.
  removeChild(std::exchange(mTileMap, nullptr));
  mAreas.clear();
  mBornPoints.clear();
  for (Pictures* pictures : {&mBackground, &mMiddleground, &mForeground}) pictures->clear();
}

void MapLayer::createAreas(const TileMap& map) {
  for (const auto& object : mapObjects(map, "area")) mAreas.push_back(mapRect(object));
  // getArea() and findNextArea() take the first match, so they rely on this order. Areas with
  // equal left edges keep the map's order.
  std::stable_sort(mAreas.begin(), mAreas.end(), [](const Rect& a, const Rect& b) { return a.minX() < b.minX(); });
}

void MapLayer::createAreaBorns(const TileMap& map) {
  for (const auto& object : mapObjects(map, "AreaBornPoint")) mBornPoints.push_back(mapPosition(object));
}

void MapLayer::createFG(const TileMap& map) {
  Node* foreground = graphSide().foregroundLayer();
  if (!foreground) return;
  // Numbers start at 1 and must have no gap: with Foreground1, 2 and 4, the loop ends at 3.
  for (int number = 1; Node* layer = map.getLayer(fmt::format("Foreground{}", number)); ++number) {
    // These layers hang under the foreground layer, not this one, so clearing and hiding must
    // reach them through mForeground.
    foreground->addChild(layer);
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
  // What the map places above or below the band in which creatures walk belongs to the area that it stands over or
  // under: it fights there, and counts among those that clear the area.
  for (const Rect& area : mAreas) {
    // Only x counts here: for an area spanning x 0 to 800 and y 100 to 300, the point (400, 350)
    // still belongs to it.
    if (point.x >= area.minX() && point.x <= area.maxX()) return area;
  }
  return {};
}

void MapLayer::mainRoleIn(const Node* obj) { mCurArea = getArea(obj->getPosition()); }

const Rect* MapLayer::findNextArea() const {
  for (const Rect& area : mAreas) {
    // Strictly greater, so areas sharing the current left edge are passed over: with edges 0, 0
    // and 800, the one after 0 is 800.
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
  // An area without an entry point of its own is entered at its centre.
  mNextAreaPoint = born != mBornPoints.end() ? *born : next->center();
  return true;
}

bool MapLayer::outOfArea(Graph* obj) {
  if (graphSide().isMovingOn()) return false;

  const SceneType type = graphSide().sceneTypeOf(*obj);
  Rect area = mCurArea;
  if (obj->getObjType() == ObjType::SkillEffect) area.size.height += kSkillEffectHeadroom;
  // Replaces the whole rectangle, including any headroom just added for a skill effect.
  if (type == SceneType::CatcherGiftCopy) area = Rect(0, 0, graphSide().width(), kGiftCopyHeight);

  Point position = obj->getPosition();
  // Judged before the correction below, so the result describes where the object stood on entry.
  const bool outside = !area.contains(position);
  if (type == SceneType::KingsWarBreakingOut) {
    position.x = std::max(position.x, 0.0f);  // the way back stays open
  } else if (position.x < area.minX()) {
    position.x = area.minX() + 1;
  }
  // Lands one point inside the edge: with a right edge of 800, an x of 805 becomes 799.
  if (position.x > area.maxX()) position.x = area.maxX() - 1;
  if (position.y < area.minY()) position.y = area.minY() + 1;
  if (position.y > area.maxY()) position.y = area.maxY() - 1;
  obj->setPosition(position);
  return outside;
}

int MapLayer::IsPointOutOfArea(const Graph*, Point point) const {
  if (graphSide().isMovingOn()) return 0;

  // The bits combine, so a point beyond a side and above the area gives 3.
  int sides = 0;
  if (point.x < mCurArea.minX() || point.x > mCurArea.maxX()) sides |= kOutSideways;
  if (point.y < mCurArea.minY() || point.y > mCurArea.maxY()) sides |= kOutUpOrDown;
  return sides;
}

// Clamps onto the edge itself, unlike outOfArea(), and does so even while the party is moving on.
void MapLayer::correctPoint(Point& point) const {
  point.x = std::max(std::min(point.x, mCurArea.maxX()), mCurArea.minX());
  point.y = std::max(std::min(point.y, mCurArea.maxY()), mCurArea.minY());
}

void MapLayer::onTouchMoved(const engine::Touch& touch) {
  if (mTileMap) mTileMap->setPosition(mTileMap->getPosition() + touch.delta());
}
