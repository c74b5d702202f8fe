// The way into the pet adventure from the trials: the hero stands still first.

#include "core/CoreSide.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/dailyactivity/OrdinaryActivityUI.h"
#include "features/petadventure/PetAdventure.h"

void OrdinaryActivityUI::playPetAdventure() {
  CoreSide& game = coreSide();
  if (game.getIsFindingPath()) game.setIsFindingPath(false);
  if (World::mMainRole) World::mMainRole->stand("stand");
  showPetAdventureUI();
}
