#pragma once

#include "config/world/SceneType.h"

// How a copy whose feature settles it comes to its end, as the game sees it. Core and the game controller publish
// these only for such types; each feature checks the type and answers for its own. Leaving through the leave dialog
// is CopyGivenUp (WaveCopyEvents.h).

/// The last area of the copy was cleared.
struct CopyCleared {
  SceneType type = SceneType::Unknown;
};

/// The main character fell in the copy, and the game's state is Lost.
struct HeroFellInCopy {
  SceneType type = SceneType::Unknown;
};
