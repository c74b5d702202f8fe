#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/Utils.h"
#include "engine/base/Geometry.h"
#include "engine/tilemap/TileMap.h"
#include "engine/tilemap/TmxDocument.h"

// Reading an object of a map. Numbers are whole, and 0 when they are absent.

inline std::string mapText(const engine::TmxDictionary& object, std::string_view key) {
  const auto found = object.find(key);
  return found == object.end() ? std::string() : found->second;
}

inline int mapNumber(const engine::TmxDictionary& object, std::string_view key) {
  return Utils::safe_atoi(mapText(object, key));
}

inline engine::Point mapPosition(const engine::TmxDictionary& object) {
  return {mapNumber(object, "x"), mapNumber(object, "y")};
}

inline engine::Rect mapRect(const engine::TmxDictionary& object) {
  return {mapPosition(object), {mapNumber(object, "width"), mapNumber(object, "height")}};
}

/// The objects of a group of the map; none when the map lacks the group.
inline std::vector<engine::TmxDictionary> mapObjects(const engine::TileMap& map, std::string_view groupName) {
  const engine::TmxObjectGroup* group = map.getObjectGroup(groupName);
  return group ? group->objects : std::vector<engine::TmxDictionary>();
}
