#pragma once

#include "hooks/Events.h"

// What the screens that offer cute pets ask of the cute pets' manager, which lives beside them.

/// Whether the player owns a cute pet of the model at the stage. The cute pets' manager sets `owned`; without it
/// the player owns none.
/// - CutePetMgr::isOwnerCutePet: with the model and stage.
struct CutePetOwnershipAsked {
  int modelId = 0;
  int stage = 0;
  bool* owned = nullptr;
};

/// Whether the player owns the cute pet, as its manager says.
inline bool ownsCutePet(int modelId, int stage) {
  bool owned = false;
  events::publish(CutePetOwnershipAsked{modelId, stage, &owned});
  return owned;
}
