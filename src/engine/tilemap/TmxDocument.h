#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Properties, or an object's attributes and properties together. An object's "x" and "y" are its lower left corner
/// in points with y up.
using TmxDictionary = std::map<std::string, std::string, std::less<>>;

struct TmxObjectGroup {
  std::string name;
  TmxDictionary properties;
  std::vector<TmxDictionary> objects;
};

struct TmxTileset {
  uint32_t firstGid = 1;
  std::string image;
  int tileWidth = 0;
  int tileHeight = 0;
  int spacing = 0;
  int margin = 0;
};

struct TmxTileLayer {
  static constexpr uint32_t kFlippedX = 0x80000000;
  static constexpr uint32_t kFlippedY = 0x40000000;
  static constexpr uint32_t kGidMask = 0x1fffffff;

  std::string name;
  bool visible = true;
  float opacity = 1;
  TmxDictionary properties;
  std::vector<uint32_t> tiles;  ///< Row by row from the top; 0 is no tile.
};

/// The content of an orthogonal TMX map.
struct TmxDocument {
  /// Reports a broken map under `name` and returns nothing.
  static std::optional<TmxDocument> parse(const std::string& text, const std::string& name);

  int columns = 0;
  int rows = 0;
  int tileWidth = 0;
  int tileHeight = 0;
  TmxDictionary properties;
  std::vector<TmxTileset> tilesets;
  std::vector<TmxTileLayer> layers;
  std::vector<TmxObjectGroup> objectGroups;
};

}  // namespace engine
