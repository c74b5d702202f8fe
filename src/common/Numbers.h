#pragma once

#include <utility>

/// A skill id is its configuration id, a multiple of this, plus its level.
inline constexpr int SKILLID_MOD_FACTOR = 1000;

constexpr int makeSkillId(int base, int level) { return base + level; }

/// The configuration id and the level.
constexpr std::pair<int, int> calSkillCfgIdAndLevel(int skillId) {
  return {skillId / SKILLID_MOD_FACTOR * SKILLID_MOD_FACTOR, skillId % SKILLID_MOD_FACTOR};
}

/// The first index of a page of `total` entries and the one past its last; (0, 0) when there is no such page.
std::pair<int, int> checkPageRange(int total, int start, int pageSize, int maxCount);
