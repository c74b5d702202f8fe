/*
 * Makes nodes from a parsed tile map and draws them. The map hands each of its layers to a child
 * node, which works out once, when it is made, the texture, source and target of each of its
 * tiles; drawing then only walks that list. The list holds plain texture pointers, which the
 * layer's handles, one for each tile set, keep alive.
 */
#include "engine/tilemap/TileMap.h"

#include <algorithm>

#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"
#include "engine/sprites/TextureCache.h"

namespace engine {
namespace {

/// Keeps filtering from reaching the neighbouring tile of the image, which would show as seams.
constexpr float kSourceInset = 0.5f;

Size sizeInPoints(const TmxDocument& map) { return {map.columns * map.tileWidth, map.rows * map.tileHeight}; }

}  // namespace

TileLayer::TileLayer(const TmxDocument& map, TmxTileLayer layer) : mLayer(std::move(layer)), mColumns(map.columns) {
  setContentSize(sizeInPoints(map));
  setVisible(mLayer.visible);
  setOpacity(static_cast<int>(mLayer.opacity * kOpaque));
  for (const TmxTileset& tileset : map.tilesets) {
    // A set whose image does not load still gets an entry, so that `mTextures` keeps the same
    // indices as `map.tilesets`. This must be done before the tiles are placed.
    Texture* texture = TextureCache::get().load(tileset.image);
    mTextures.emplace_back(texture ? texture : TextureCache::get().getPlaceholder());
  }
  for (int row = 0; row < map.rows; ++row) {
    for (int column = 0; column < map.columns; ++column) placeTile(map, column, row);
  }
}

uint32_t TileLayer::getTileGid(int column, int row) const {
  // A column past the edge would land in the next row, so it is checked here; a row past the end
  // is caught by the size of the list below.
  if (column < 0 || column >= mColumns || row < 0) return 0;
  const size_t cell = static_cast<size_t>(row) * mColumns + column;
  return cell < mLayer.tiles.size() ? mLayer.tiles[cell] & TmxTileLayer::kGidMask : 0;
}

void TileLayer::placeTile(const TmxDocument& map, int column, int row) {
  const uint32_t gid = getTileGid(column, row);
  // Searching from the back finds the last set that starts at or before the gid, which needs the
  // sets in ascending order. With sets starting at 1 and 65, gid 70 is tile 5 of the second. Gid
  // 0, an empty cell, matches none.
  const auto set = std::find_if(map.tilesets.rbegin(), map.tilesets.rend(),
                                [gid](const TmxTileset& each) { return each.firstGid <= gid; });
  if (set == map.tilesets.rend()) return;

  Texture* texture = mTextures[map.tilesets.rend() - set - 1];
  const int64_t strideX = set->tileWidth + set->spacing;
  const int64_t strideY = set->tileHeight + set->spacing;
  // The last tile of a row has no spacing after it, so one is added back: a width of 36 with
  // margin 1, spacing 2 and tiles of 16 gives 36 / 18 = 2 tiles.
  const int usableWidth = static_cast<int>(texture->getSize().width) - 2 * set->margin + set->spacing;
  // A texture narrower than one tile would give 0, and the divisions below would fail.
  const int64_t perRow = std::max<int64_t>(1, usableWidth / strideX);
  const int64_t index = gid - set->firstGid;
  // With 4 tiles in a row, index 5 is in the second column of the second row.
  const Rect source(set->margin + index % perRow * strideX + kSourceInset,
                    set->margin + index / perRow * strideY + kSourceInset, set->tileWidth - 2 * kSourceInset,
                    set->tileHeight - 2 * kSourceInset);

  // Rows count from the top but the origin is at the bottom: with 10 rows of 16, row 0 is at 144.
  Rect area(column * map.tileWidth, (map.rows - 1 - row) * map.tileHeight, set->tileWidth, set->tileHeight);
  // The raw entry is read because `getTileGid` masks the flip flags off.
  const uint32_t flags = mLayer.tiles[static_cast<size_t>(row) * mColumns + column];
  // A mirrored tile starts at its far edge and has a negative side: from 32 with width 16 it
  // becomes 48 with width -16.
  if (flags & TmxTileLayer::kFlippedX) area = Rect(area.maxX(), area.minY(), -area.size.width, area.size.height);
  if (flags & TmxTileLayer::kFlippedY) area = Rect(area.minX(), area.maxY(), area.size.width, -area.size.height);
  mTiles.push_back({texture, source, area});
}

// Tiles are drawn row by row from the top, so a large tile covers what it overlaps in the rows
// above.
void TileLayer::draw(Canvas& canvas, const Brush& brush) {
  for (const Tile& tile : mTiles) canvas.drawImage(brush, tile.area, *tile.texture, tile.source);
}

TileMap* TileMap::fromText(const std::string& tmx, const std::string& name) {
  std::optional<TmxDocument> map = TmxDocument::parse(tmx, name);
  return map ? make<TileMap>(std::move(*map)) : nullptr;
}

TileMap::TileMap(TmxDocument map) : mMap(std::move(map)) {
  setContentSize(sizeInPoints(mMap));
  int order = 0;
  // The layers are taken out, so the tile data is held by the children alone; `mMap` keeps the
  // tile sets that they are built from.
  for (TmxTileLayer& layer : std::exchange(mMap.layers, {})) {
    addChild(make<TileLayer>(mMap, std::move(layer)), order, order);
    ++order;
  }
}

// Looks among the children, so a layer that was moved out of the map is no longer found. The first
// of that name wins.
TileLayer* TileMap::getLayer(std::string_view name) const {
  for (Node* child : getChildren()) {
    auto* layer = dynamic_cast<TileLayer*>(child);
    if (layer && layer->getName() == name) return layer;
  }
  return nullptr;
}

// The pointer leads into `mMap` and is valid only as long as the map.
const TmxObjectGroup* TileMap::getObjectGroup(std::string_view name) const {
  for (const TmxObjectGroup& group : mMap.objectGroups) {
    if (group.name == name) return &group;
  }
  return nullptr;
}

}  // namespace engine
