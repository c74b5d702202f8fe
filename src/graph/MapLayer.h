#pragma once

#include <string>
#include <vector>

#include "graph/Layer.h"

namespace engine {
class TileMap;
}

class Graph;

/// The map of the current scene: its tiles, its pictures, and its areas, which bound where objects may stand and are
/// fought through from left to right. One layer serves all scenes: World::mMapLayer.
class MapLayer : public Layer {
 public:
  /// The bits of IsPointOutOfArea().
  enum OutOfArea { kOutSideways = 1, kOutUpOrDown = 2 };

  static MapLayer* create();
  bool init() override;

  /// Loads an enciphered TMX file and queues the creation of what it places. A missing or broken file is a fault,
  /// and leaves the layer without a map.
  void changeTiledMap(const std::string& file);
  /// Null before the first map.
  engine::TileMap* getTileMap() const { return mTileMap; }
  /// In points; empty without a map.
  engine::Size getMapExtent() const;
  void setMapVisible(bool visible);

  // The pictures behind the map. The extents say how far they reach, and so how fast they scroll.

  void addBgSprite(engine::Node* sprite);
  void addMgSprite(engine::Node* sprite);
  engine::Size getBgSize() const { return mBackground.extent; }
  engine::Size getMgSize() const { return mMiddleground.extent; }

  /// Where the camera has put the game layer; a shake of the screen returns to it.
  engine::Point getViewPosition() const { return mViewPosition; }
  void setViewPosition(engine::Point position) { mViewPosition = position; }

  // Areas

  /// The area that the player is in: the walkable rectangle.
  const engine::Rect& getCurArea() const { return mCurArea; }
  void setCurArea(const engine::Rect& area) { mCurArea = area; }
  /// The leftmost area that holds the point, or else the leftmost that it lies above or below, or an empty rectangle.
  engine::Rect getArea(engine::Point point) const;
  void mainRoleIn(const engine::Node* obj);
  /// False, with nothing changed, in the last area.
  bool goNextArea();
  bool isLastArea() const;
  /// Where the party enters the area that goNextArea() opened.
  engine::Point getNextAreaPoint() const { return mNextAreaPoint; }

  /// Puts the object back into the current area, and tells whether it was outside. While the party walks to the next
  /// area nothing counts as outside, here and in IsPointOutOfArea().
  bool outOfArea(Graph* obj);
  int IsPointOutOfArea(const Graph* obj, engine::Point point) const;
  void correctPoint(engine::Point& point) const;

  /// With touch switched on, which the game never does, a drag moves the tiles.
  bool onTouchBegan(const engine::Touch&) override { return true; }
  void onTouchMoved(const engine::Touch& touch) override;

 private:
  struct Pictures {
    std::vector<engine::Weak<engine::Node>> nodes;
    engine::Size extent;

    void add(engine::Node& node);
    void clear();
  };

  void clearMap();
  void createAreas(const engine::TileMap& map);
  void createAreaBorns(const engine::TileMap& map);
  void createFG(const engine::TileMap& map);
  const engine::Rect* findNextArea() const;

  engine::Rect mCurArea;
  engine::Point mNextAreaPoint;
  engine::Point mViewPosition;
  engine::TileMap* mTileMap = nullptr;
  std::vector<engine::Rect> mAreas;  // by left edge
  std::vector<engine::Point> mBornPoints;
  Pictures mBackground;
  Pictures mMiddleground;
  Pictures mForeground;
};
