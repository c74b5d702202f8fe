// The way into the pet adventure from the trials: the hero stands still first.

#include "app/game/Game.h"
#include "core/CoreSide.h"
#include "core/role/MainRole.h"
#include "features/dailyactivity/OrdinaryActivityUI.h"
#include "features/petadventure/PetAdventureUI.h"

void OrdinaryActivityUI::playPetAdventure() {
  CoreSide& game = coreSide();
  if (game.getIsFindingPath()) game.setIsFindingPath(false);
  if (Game::mMainRole) Game::mMainRole->stand("stand");
  PetAdventureUI::open();
}
