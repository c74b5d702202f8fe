#pragma once

// The count of monsters that the copies have made since the program began: each copy that makes its own monsters
// (the time-limited, wave, mystical and kings' war copies) adds one for each.

struct Monsters {
  static inline int mMonsterCounter = 0;
};
