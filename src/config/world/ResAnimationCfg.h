#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

struct ResAnimationCfgDef {
  std::vector<std::pair<std::string, int>> durations;  ///< by animation name
};

/// Durations of animations by resource name. Display nodes take theirs from the skeleton, so no file fills it.
class ResAnimationCfg {
 public:
  static constexpr int fps = 40;

  /// Registers nothing: a resource's durations are only known once its skeleton is parsed.
  static void addResAnimation(const std::string& /*resourceName*/) {}
  /// 0 for an unknown resource or animation.
  static int getAnimationDuration(const std::string& resourceName, const std::string& animationName);

  static inline std::map<std::string, ResAnimationCfgDef> cfg;
};
