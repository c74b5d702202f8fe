/*
 * Finds the resource in the map, then searches its list from the front, so the first entry with
 * the name wins.
 */
#include "config/world/ResAnimationCfg.h"

int ResAnimationCfg::getAnimationDuration(const std::string& resourceName, const std::string& animationName) {
  const auto resource = cfg.find(resourceName);
  if (resource == cfg.end()) return 0;
  for (const auto& [name, duration] : resource->second.durations) {
    if (name == animationName) return duration;
  }
  return 0;
}
