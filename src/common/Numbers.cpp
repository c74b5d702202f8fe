#include "common/Numbers.h"

#include <algorithm>

std::pair<int, int> checkPageRange(int total, int start, int pageSize, int maxCount) {
  if (start < 0 || start >= total || pageSize < 0) return {0, 0};
  return {start, start + std::min({pageSize, maxCount, total - start})};
}
