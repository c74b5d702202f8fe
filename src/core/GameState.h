#pragma once

/// Where the stay in a scene stands. The controls work only in Playing, and some also in Won.
enum class GameState : int {
  CutScene = 0,  ///< a dialog of the opening battle runs
  Entering = 1,  ///< the scene has just been completed; the next frame decides how it starts
  Starting = 2,  ///< a copy waits for its count-down or its opening dialog
  Playing = 3,
  MovingOn = 4,  ///< the party walks to the next area
  Won = 5,
  Lost = 6,
};
