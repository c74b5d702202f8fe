#pragma once

#include <optional>
#include <string>

// What the copies below the boss fights ask of the boss fights' result panel, which shows their ends as well. The
// boss fights answer in their declaration.

/// The statue's defence ended: the panel shows the wave reached and the seconds it took.
struct DefendStatueEnded {
  bool won = false;
  int wave = 0;
  int seconds = 0;
};

/// A famous-hall fight ended: the panel shows its awards as the server wrote them, or its two figures when there
/// are none.
struct FamousHallEnded {
  bool won = false;
  int first = 0;
  int second = 0;
  std::optional<std::string> awards;
};
