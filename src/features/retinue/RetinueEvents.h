#pragma once

#include <string>

#include "features/retinue/RetinueBiology.h"

// What the retinues' manager tells the retinue screen while it is on the stage.

/// The server made a new retinue of the named material; it is in the collection, and `entry` is its training row.
struct RetinueComposed {
  RetinueTrainInfo entry;
};

/// A summon was asked for: the collection stops its animation and holds its buttons until the answer.
struct RetinueSummonAsked {};

/// The summon was refused: the collection takes presses again.
struct RetinueSummonRefused {};

/// The summon brought `awardText`.
struct RetinueSummoned {
  std::string awardText;
};

/// The quest that asked for a collected retinue is finished.
struct RetinueCollectQuestFinished {};

/// Retinue `retinueId` went into or out of the fight.
struct RetinueFightingChanged {
  int retinueId = 0;
};

/// The training list of the last step is to be built again.
struct RetinueTrainListStale {};

/// Retinue `retinueId` reached a level with another model.
struct RetinueModelChanged {
  int retinueId = 0;
};

/// The training figures of retinue `retinueId` changed.
struct RetinueTrainChanged {
  int retinueId = 0;
};

/// The summon's cool-down and costs changed.
struct RetinueSummonCostsChanged {};

/// The marks of what can be done changed.
struct RetinueMarksChanged {};

/// A skill of family `family` was learned.
struct RetinueSkillLearned {
  int family = 0;
};

/// A skill was put into slot `slot`.
struct RetinueSkillEquipped {
  int slot = 0;
};

/// A spirit speak of `entry.step` came.
struct RetinueSpiritSpoken {
  const RetinueMosterInfo* entry = nullptr;
};
