#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/tilemap/TmxDocument.h"

namespace engine {

class Texture;

/// One layer of tiles. It holds all that it draws, so it may be moved out of its map. A tile larger than the grid
/// stands on the lower left corner of its cell.
class TileLayer : public Node {
 public:
  TileLayer(const TmxDocument& map, TmxTileLayer layer);

  const std::string& getName() const { return mLayer.name; }
  const TmxDictionary& getProperties() const { return mLayer.properties; }
  /// Rows count from the top. 0 for an empty cell and outside the map.
  uint32_t getTileGid(int column, int row) const;

 protected:
  void draw(Canvas& canvas, const Brush& brush) override;

 private:
  struct Tile {
    Texture* texture;
    Rect source;
    Rect area;
  };

  void placeTile(const TmxDocument& map, int column, int row);

  TmxTileLayer mLayer;
  int mColumns;
  std::vector<Handle<Texture>> mTextures;  // one for each tile set
  std::vector<Tile> mTiles;
};

/// A TMX map, with its origin at its lower left corner. Its tile layers are its children, with their order as depth
/// and tag. Tile set images are looked up on the search paths.
class TileMap : public Node {
 public:
  /// A broken map is a fault, reported under `name`, and gives null.
  static TileMap* fromText(const std::string& tmx, const std::string& name);

  explicit TileMap(TmxDocument map);

  /// In tiles.
  Size getMapSize() const { return {mMap.columns, mMap.rows}; }
  Size getTileSize() const { return {mMap.tileWidth, mMap.tileHeight}; }
  const TmxDictionary& getProperties() const { return mMap.properties; }

  /// Null when there is none of that name.
  TileLayer* getLayer(std::string_view name) const;
  const TmxObjectGroup* getObjectGroup(std::string_view name) const;

 private:
  TmxDocument mMap;
};

}  // namespace engine
