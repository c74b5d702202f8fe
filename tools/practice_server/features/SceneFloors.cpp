// The floors of a scene, read from its map as the client reads them, so that what the server moves stays where a
// fighter may stand.

#include "practice_server/features/SceneFloors.h"

#include <algorithm>
#include <string>

#include <fmt/core.h>

#include "common/Utils.h"
#include "config/CryptUtils.h"
#include "engine/files/FileUtils.h"
#include "engine/tilemap/TmxDocument.h"

namespace practice {
namespace {

int numberOf(const engine::TmxDictionary& object, const char* key) {
  const auto found = object.find(key);
  return found == object.end() ? 0 : Utils::safe_atoi(found->second);
}

/// How far `point` lies outside `floor`; 0 inside it.
float distanceTo(const engine::Rect& floor, engine::Point point) {
  const float dx = std::max({floor.minX() - point.x, 0.0f, point.x - floor.maxX()});
  const float dy = std::max({floor.minY() - point.y, 0.0f, point.y - floor.maxY()});
  return dx + dy;
}

}  // namespace

std::vector<engine::Rect> sceneFloors(int sceneId) {
  const std::string file = fmt::format("{}.tmx", sceneId);
  if (!engine::FileUtils::exists(file)) return {};
  const std::vector<unsigned char> text = CryptUtils::decryptFile(engine::FileUtils::fullPath(file));
  const std::optional<engine::TmxDocument> map = engine::TmxDocument::parse({text.begin(), text.end()}, file);
  if (!map) return {};
  std::vector<engine::Rect> floors;
  for (const engine::TmxObjectGroup& group : map->objectGroups) {
    if (group.name != "area") continue;
    for (const engine::TmxDictionary& object : group.objects) {
      floors.emplace_back(numberOf(object, "x"), numberOf(object, "y"), numberOf(object, "width"),
                          numberOf(object, "height"));
    }
  }
  return floors;
}

const engine::Rect* floorUnder(const std::vector<engine::Rect>& floors, engine::Point point) {
  const auto nearest = std::min_element(
      floors.begin(), floors.end(),
      [&](const engine::Rect& a, const engine::Rect& b) { return distanceTo(a, point) < distanceTo(b, point); });
  return nearest == floors.end() ? nullptr : &*nearest;
}

}  // namespace practice
