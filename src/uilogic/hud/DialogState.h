#pragma once

/// What follows the last line of a dialog in battle.
enum class DialogState : int {
  StartFight = 0,  ///< the count-down, and the copy's clock
  PassLevel = 1,
  OperationGuide = 2,
  Nothing = 3,
  MysticalBoss = 4,
  AngerTutorial = 5,
  ResumePlay = 6,
};
